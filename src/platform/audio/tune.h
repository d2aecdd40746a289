#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/synth.h"

namespace felumora::audio {

/// Lengths in a tune count in ticks: a whole note is this many, so that every note down to a 64th and every
/// triplet down to a 48th is a whole number of them.
constexpr int ticksPerWhole = 192;

/// A voice that a channel plays: a tone, or the drum kit.
struct Instrument {
    std::string name;
    bool drums = false;
    Tone tone;
};

/// One note, or one drum hit, of a channel.
struct Note {
    int start = 0, length = 0;  // ticks from the start of its section
    int instrument = 0;
    int semitone = 0;  // 69 is the A at 440 Hz; unused by drums
    Drum drum = Drum::kick;
};

/// The notes of the intro or of the loop.
struct Section {
    int ticks = 0;
    std::vector<Note> notes;
};

/// A piece of music as written: what is played once, and what then repeats for as long as the music plays.
struct Tune {
    float tempo = 120;  // quarter notes a minute
    int barTicks = ticksPerWhole;
    std::vector<Instrument> instruments;
    Section intro, loop;

    /// Where a tick falls, in frames at the output rate. Exact, so that no note drifts over a long loop.
    std::int64_t frameAt(int tick) const;
};

/// Reads a tune; throws StartError naming the file and line of the first fault.
Tune parseTune(std::string_view text, const std::filesystem::path& file);

/// A tune made into sound: the intro, which leads without a gap into the loop, which joins itself.
struct TuneClips {
    Clip intro, loop;
};

/// The same tune always gives the same samples.
TuneClips renderTune(const Tune& tune);

/// Reads and renders a tune of the game's assets.
TuneClips loadTune(const std::filesystem::path& file);

}  // namespace felumora::audio
