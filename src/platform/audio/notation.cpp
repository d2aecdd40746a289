/*
 * Cuts the text of tune and effect files into numbered lines of words and turns single words into
 * numbers, notes, waves and tone settings. Nothing here throws: a word that does not fit gives an
 * empty result, or a message from applyToneSetting, and the caller reports it with its line. The
 * words are views into the text, which must outlive them.
 */
#include "platform/audio/notation.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace felumora::audio::notation {

std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank and comment lines count too, so the numbers match the file as an editor shows it.
        ++number;
        Line cut{number, {}};
        std::size_t at = 0;
        while ((at = line.find_first_not_of(" \t\r", at)) != std::string_view::npos) {
            if (line[at] == '#') break;  // a comment starts a word; inside one it is a sharp
            const auto stop = line.find_first_of(" \t\r", at);
            cut.words.push_back(line.substr(at, stop == std::string_view::npos ? stop : stop - at));
            // At the end of the line this is npos, from which the next search finds nothing,
            // ending the loop.
            at = stop;
        }
        if (!cut.words.empty()) lines.push_back(std::move(cut));
    }
    return lines;
}

// from_chars takes no leading plus, so it is cut off first. It does accept "inf" and "nan", hence
// the finite test, and it stops quietly at "10x", hence the test of where it ended.
std::optional<float> number(std::string_view word) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> wholeNumber(std::string_view word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<int> semitoneOf(std::string_view name) {
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // a to g above the octave's C
    if (name.size() < 2 || name[0] < 'a' || name[0] > 'g') return std::nullopt;
    int semitone = steps[name[0] - 'a'];
    name.remove_prefix(1);
    // A digit must still follow, so "b2" is a plain b while "bb2" is lowered: 11 - 1 + 36 = 46.
    if (name.size() > 1 && (name[0] == '#' || name[0] == 'b')) {
        semitone += name[0] == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    const auto octave = wholeNumber(name);
    if (!octave || *octave < 0 || *octave > 8) return std::nullopt;
    return (*octave + 1) * 12 + semitone;
}

std::optional<Wave> waveNamed(std::string_view name) {
    if (name == "pulse") return Wave::pulse;
    if (name == "triangle") return Wave::triangle;
    if (name == "saw") return Wave::saw;
    if (name == "noise") return Wave::noise;
    return std::nullopt;
}

// Splits at the first "=", so any later one belongs to the value.
std::optional<std::pair<std::string_view, std::string_view>> setting(std::string_view word) {
    const auto equals = word.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return std::pair{word.substr(0, equals), word.substr(equals + 1)};
}

namespace {

// The limits of one setting and where it is stored. Each row sets either field or stage, never
// both; applyToneSetting uses stage when field is null.
struct Range {
    std::string_view key;
    float low, high;
    float Tone::*field = nullptr;
    float Envelope::*stage = nullptr;
};

constexpr Range ranges[] = {
    {"duty", 0.01f, 0.99f, &Tone::duty},
    {"vibrato", 0, 30, &Tone::vibratoRate},
    {"depth", 0, 12, &Tone::vibratoDepth},
    {"volume", 0, 1, &Tone::volume},
    {"pan", -1, 1, &Tone::pan},
    {"attack", 0, 10, nullptr, &Envelope::attack},
    {"decay", 0, 10, nullptr, &Envelope::decay},
    {"sustain", 0, 1, nullptr, &Envelope::sustain},
    {"release", 0, 10, nullptr, &Envelope::release},
};

}  // namespace

// Looks the key up in the table, so a further numeric setting needs just a row there. The limits
// themselves are allowed, and a refused value leaves the tone as it was.
std::optional<std::string> applyToneSetting(Tone& tone, std::string_view key, std::string_view value) {
    for (const auto& range : ranges) {
        if (range.key != key) continue;
        const auto read = number(value);
        if (!read || *read < range.low || *read > range.high)
            return fmt::format("{} must be a number from {} to {}, not \"{}\"", key, range.low, range.high, value);
        (range.field ? tone.*range.field : tone.envelope.*range.stage) = *read;
        return std::nullopt;
    }
    return fmt::format("unknown setting \"{}\"", key);
}

}  // namespace felumora::audio::notation
