#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/backend.h"

namespace felumora::audio {

/// Mixes the sounds that play into 16-bit stereo at the output rate, each with its own place in its clips.
/// A gain change glides over one buffer and a sound that stops fades out over one, so neither clicks.
/// The sound device's thread calls `render`; `adopt` is called with the device held.
class Mixdown {
public:
    Mixdown();

    /// Takes the new list of sounds in place of the old. Sounds that carry on keep their place; sounds that
    /// are gone get one more buffer to fade out.
    void adopt(const std::vector<Voice>& voices);

    /// Fills the buffer, two samples a frame.
    void render(std::span<std::int16_t> out);

private:
    struct Playing {
        Voice voice;
        double frame = 0;  // into the clip now playing
        float gain = 0;    // at the start of the next buffer
        bool leaving = false;
        bool finished = false;  // a one-shot at its end, kept until the game's clock ends it too
    };

    static const Clip* settle(Playing& playing);
    static void mixInto(Playing& playing, std::span<float> mix);
    static bool sameSounds(const Voice& a, const Voice& b) {
        return a.key == b.key && a.intro == b.intro && a.loop == b.loop;
    }

    std::vector<Playing> playing_, spare_;
    std::vector<float> mix_;
};

}  // namespace felumora::audio
