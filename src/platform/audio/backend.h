#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/clip.h"

namespace felumora::audio {

/// What the output is told about one sound that plays: its clips, where the game's clock has it, and how
/// loud it is now. A new `key` is a new start; the same key carries on from where the output has it.
struct Voice {
    std::uint64_t key = 0;
    ClipRef intro;  // played once, when there is one
    ClipRef loop;   // then repeated, when there is one
    bool inLoop = false;
    double seconds = 0;  // into the clip now playing
    float gain = 0;
    bool paused = false;
};

/// Where the sound goes. The service decides what plays and for how long; an output only makes it heard.
class Backend {
public:
    virtual ~Backend() = default;
    /// Every sound that plays now, once a frame. Any sound missing from the list has stopped.
    virtual void play(std::vector<Voice> voices) = 0;
    virtual bool audible() const = 0;
};

/// Plays nothing: the game without a window or without a sound card runs on it, and every player still
/// advances, ends and fades on the game's clock exactly as it would with sound.
class SilentBackend final : public Backend {
public:
    void play(std::vector<Voice>) override {}
    bool audible() const override { return false; }
};

/// The default sound device. When none can be opened this says so in one line and the game runs silent.
std::unique_ptr<Backend> openSpeakers();

}  // namespace felumora::audio
