#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/synth.h"

namespace felumora::audio {

/// One piece of a sound effect: a tone that slides from one pitch to another, a run of notes, or a burst of
/// noise whose grain slides from one clock to another.
struct EffectPart {
    Tone tone;
    std::vector<double> hertz;  // a slide: from and to; a run: each note in turn
    bool run = false;
    double start = 0, seconds = 0;  // the run's seconds are those of each note
    int repeats = 1;                // of a run

    double length() const { return run ? seconds * static_cast<double>(hertz.size()) * repeats : seconds; }
};

/// A short sound made of parts, each starting where the one before it stopped unless it says otherwise.
struct Effect {
    float volume = 1;
    std::vector<EffectPart> parts;
};

/// Reads an effect; throws StartError naming the file and line of the first fault.
Effect parseEffect(std::string_view text, const std::filesystem::path& file);

/// The same effect always gives the same samples.
Clip renderEffect(const Effect& effect);

/// Reads and renders an effect of the game's assets.
Clip loadEffect(const std::filesystem::path& file);

}  // namespace felumora::audio
