/*
 * Turns the text of a sound effect into a clip in two stages. EffectReader reads the lines in
 * order into the parts of an Effect, remembering where the last part ended so that the next can
 * follow it. renderEffect then draws the parts on one shared canvas and scales the result by the
 * effect's volume. The pitch curves refer to the parts instead of copying them, so the effect must
 * outlive the drawing.
 */
#include "platform/audio/effect.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "common/files.h"
#include "platform/audio/notation.h"

namespace felumora::audio {
namespace {

/// Reads an effect line by line; every fault is thrown at once with its file and line.
class EffectReader {
public:
    explicit EffectReader(const std::filesystem::path& file) : file_(file) {}

    // Moves the finished effect out, so a reader serves for one text.
    Effect read(std::string_view text) {
        for (const auto& line : notation::linesOf(text)) {
            line_ = line.number;
            readLine(line.words);
        }
        if (effect_.parts.empty()) throw StartError(file_, line_, "the effect has no tone, run or noise");
        return std::move(effect_);
    }

private:
    [[noreturn]] void fail(std::string_view what) const { throw StartError(file_, line_, what); }

    void readLine(const std::vector<std::string_view>& words) {
        const auto kind = words[0];
        if (kind == "volume") {
            const auto volume = words.size() == 2 ? notation::number(words[1]) : std::nullopt;
            if (!volume || *volume < 0 || *volume > 1) fail("write it as \"volume N\", N from 0 to 1");
            effect_.volume = *volume;
            return;
        }
        EffectPart part;
        // Set before the settings are read, so that a line replaces just the stages it names.
        part.tone.envelope = {0.002f, 0, 1, 0.02f};
        std::size_t next = 1;
        if (kind == "noise") {
            part.tone.wave = Wave::noise;
        } else if (kind == "tone" || kind == "arp") {
            const auto wave = words.size() > 1 ? notation::waveNamed(words[1]) : std::nullopt;
            if (!wave || *wave == Wave::noise) fail("a tone or arp names its wave: pulse, triangle or saw");
            part.tone.wave = *wave;
            part.run = kind == "arp";
            next = 2;
        } else {
            fail(fmt::format("unknown line \"{}\": use tone, arp, noise or volume", kind));
        }
        // The default must come before the settings, because at= overwrites it; at=0 on a second
        // line lets both parts sound together.
        part.start = end_;
        for (; next < words.size(); ++next) readSetting(part, words[next]);
        check(part);
        // Follows this part even if an earlier one lasts longer: after at=0.5 time=0.1 the next
        // part starts at 0.6. The envelope's release is not counted.
        end_ = part.start + part.length();
        effect_.parts.push_back(std::move(part));
    }

    void readSetting(EffectPart& part, std::string_view word) {
        const auto setting = notation::setting(word);
        if (!setting) fail(fmt::format("\"{}\" is not a setting=value", word));
        const auto [key, value] = *setting;
        if (key == "from" || key == "to") {
            const auto index = key == "from" ? 0u : 1u;
            if (part.run) fail("an arp has notes=, not from= and to=");
            // A zero marks the end not given yet. check finds it, since no written pitch gives 0
            // Hz.
            part.hertz.resize(2, 0);
            part.hertz[index] = pitch(value);
        } else if (key == "notes") {
            if (!part.run) fail("only an arp has notes=");
            // The bound includes the end of the value, so "c4," yields an empty last note, which
            // pitch refuses.
            for (std::size_t at = 0; at <= value.size();) {
                const auto comma = std::min(value.find(',', at), value.size());
                part.hertz.push_back(pitch(value.substr(at, comma - at)));
                at = comma + 1;
            }
        } else if (key == "time" || key == "step" || key == "at") {
            const auto seconds = notation::number(value);
            if (!seconds || *seconds < 0 || *seconds > 10) fail(fmt::format("{} must be seconds from 0 to 10", key));
            // Zero gets past the range test because at=0 is valid; check refuses it for time= and
            // step=.
            if (key != "at" && (key == "step") != part.run)
                fail(part.run ? "an arp has step=, not time=" : "only an arp has step=");
            (key == "at" ? part.start : part.seconds) = *seconds;
        } else if (key == "repeat") {
            const auto repeats = part.run ? notation::wholeNumber(value) : std::nullopt;
            if (!repeats || *repeats < 1 || *repeats > 32) fail("an arp repeats from 1 to 32 times");
            part.repeats = *repeats;
        } else if (const auto fault = notation::applyToneSetting(part.tone, key, value)) {
            fail(*fault);
        }
    }

    /// A note name, or a frequency in Hz.
    double pitch(std::string_view written) const {
        if (const auto semitone = notation::semitoneOf(written)) return noteFrequency(*semitone);
        const auto hertz = notation::number(written);
        if (!hertz || *hertz < 20 || *hertz > 44100)
            fail(fmt::format("\"{}\" is neither a note nor 20 to 44100 Hz", written));
        return *hertz;
    }

    // Runs after the whole line is read, as settings may come in any order. Noise also needs from=
    // and to=, and pitchOf relies on the notes and the positive length ensured here.
    void check(EffectPart& part) const {
        if (part.run ? part.hertz.empty() : (part.hertz.size() != 2 || part.hertz[0] == 0 || part.hertz[1] == 0))
            fail(part.run ? "an arp needs notes=" : "give from= and to=, the same for a steady pitch");
        if (part.seconds <= 0) fail(part.run ? "an arp needs step=" : "give time=");
    }

    const std::filesystem::path& file_;
    int line_ = 0;
    Effect effect_;
    double end_ = 0;
};

PitchCurve pitchOf(const EffectPart& part) {
    if (part.run) {
        return [&part](double seconds) {
            // With step=0.1, three notes and two repeats, 0.45 s is step 4, and 4 % 3 gives the
            // second note. The cap at step 5 holds the last note through the release instead of
            // starting the run again.
            const auto step = static_cast<std::size_t>(std::max(0.0, seconds / part.seconds));
            return part.hertz[std::min(step, part.hertz.size() * part.repeats - 1) % part.hertz.size()];
        };
    }
    // Slides by equal ratios in equal times, as pitch is heard: from 200 to 800 Hz, halfway is
    // 400. After the end the last pitch holds.
    return [&part](double seconds) {
        return part.hertz[0] * std::pow(part.hertz[1] / part.hertz[0], std::min(seconds / part.seconds, 1.0));
    };
}

std::int64_t frameAt(double seconds) {
    return static_cast<std::int64_t>(std::floor(seconds * outputRate));
}

}  // namespace

Effect parseEffect(std::string_view text, const std::filesystem::path& file) {
    return EffectReader(file).read(text);
}

Clip renderEffect(const Effect& effect) {
    double end = 0;
    // Takes the latest end of all parts, releases included, since the last part written need not
    // be the last to fall silent.
    for (const auto& part : effect.parts) end = std::max(end, part.start + part.tone.envelope.length(part.length()));
    // frameAt rounds down, so one more frame covers the fraction it drops.
    Canvas canvas(frameAt(end) + 1, false);
    for (const auto& part : effect.parts)
        renderTone(part.tone, pitchOf(part), frameAt(part.start), part.length(), canvas);
    return canvas.toClip(effect.volume);
}

Clip loadEffect(const std::filesystem::path& file) {
    return renderEffect(parseEffect(readAsset(file), file));
}

}  // namespace felumora::audio
