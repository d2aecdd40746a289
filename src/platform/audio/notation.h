#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth.h"

// What the tune and the sound-effect files have in common: lines of words, numbers, note names and the
// settings of a tone.
namespace felumora::audio::notation {

/// One line of a file without its comment, cut into words. Lines with no words are left out.
struct Line {
    int number = 0;
    std::vector<std::string_view> words;
};

std::vector<Line> linesOf(std::string_view text);

std::optional<float> number(std::string_view word);
std::optional<int> wholeNumber(std::string_view word);

/// "c4" is middle C, 60; "a4" is 69; "#" raises and "b" lowers by a semitone ("f#3", "bb2").
std::optional<int> semitoneOf(std::string_view name);

std::optional<Wave> waveNamed(std::string_view name);

/// Splits "key=value"; nothing when there is no "=".
std::optional<std::pair<std::string_view, std::string_view>> setting(std::string_view word);

/// Applies one setting of a tone ("duty=0.25", "attack=0.01", "vibrato=6", "depth=0.3", "pan=-0.5", ...).
/// Gives what is wrong with it, or nothing when it is right.
std::optional<std::string> applyToneSetting(Tone& tone, std::string_view key, std::string_view value);

}  // namespace felumora::audio::notation
