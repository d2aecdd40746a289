#include <cmath>

#include "common/files.h"
#include "platform/audio/tune.h"

namespace felumora::audio {
namespace {

// Four channels at full volume sum to well over full scale; this leaves the limiter only the loudest peaks.
constexpr float mixGain = 0.5f;

// How long the end of the intro takes to turn into the sound that precedes the loop's start.
constexpr double introJoinSeconds = 0.008;

void renderNotes(const Tune& tune, const Section& section, Canvas& canvas) {
    for (const auto& note : section.notes) {
        const auto& instrument = tune.instruments[note.instrument];
        const auto start = tune.frameAt(note.start);
        if (instrument.drums) {
            renderDrum(note.drum, instrument.tone.volume, instrument.tone.pan, start, canvas);
            continue;
        }
        const double held = static_cast<double>(tune.frameAt(note.start + note.length) - start) / outputRate;
        const double hertz = noteFrequency(note.semitone);
        renderTone(
            instrument.tone, [hertz](double) { return hertz; }, start, held, canvas);
    }
}

}  // namespace

TuneClips renderTune(const Tune& tune) {
    Canvas loop(tune.frameAt(tune.loop.ticks), true);
    renderNotes(tune, tune.loop, loop);
    // The intro's own tails cannot reach into the loop, which starts with the tails of its own end; so the
    // intro's last moment leads into that end instead, and the two clips meet with no step between them.
    Canvas intro(tune.frameAt(tune.intro.ticks), false);
    renderNotes(tune, tune.intro, intro);
    intro.crossfadeInto(loop, static_cast<std::int64_t>(std::lround(introJoinSeconds * outputRate)));
    return {intro.toClip(mixGain), loop.toClip(mixGain)};
}

TuneClips loadTune(const std::filesystem::path& file) {
    return renderTune(parseTune(readAsset(file), file));
}

}  // namespace felumora::audio
