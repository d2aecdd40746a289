#pragma once

#include <cstdint>

#include "platform/audio/backend.h"
#include "platform/audio/clip.h"
#include "platform/audio/mixer.h"

namespace felumora::audio {

/// Where one sound is in its clips and how far its fade has come. It plays an intro once, then repeats its
/// loop; a one-shot is an intro with no loop, plain music a loop with no intro. Advanced by the game's clock.
class Player {
public:
    void start(std::uint64_t key, ClipRef intro, ClipRef loop, float fadeIn, float volume, MixerGroup group);
    void stop();
    /// Moves the fade evenly to `target` in `seconds`; at 0 the player then stops when `stopAtSilence`.
    void fadeTo(float target, float seconds, bool stopAtSilence);
    void pause() { paused_ = playing_; }
    void resume() { paused_ = false; }

    /// Turns a one-shot into a loop of its clip or back, from where it is.
    void setLooping(bool loops);
    void setVolume(float volume);
    void setGroup(MixerGroup group) { group_ = group; }

    void advance(float dt);

    bool playing() const { return playing_ && !paused_; }
    bool paused() const { return paused_; }
    bool busy() const { return playing_; }
    /// Seconds into the clip now playing.
    float time() const { return static_cast<float>(seconds_); }
    bool inLoop() const { return inLoop_; }
    float fade() const { return fade_; }
    float volume() const { return volume_; }
    MixerGroup group() const { return group_; }

    Voice voice(float gain) const { return {key_, intro_, loop_, inLoop_, seconds_, gain, paused_}; }

private:
    const ClipRef& current() const { return inLoop_ ? loop_ : intro_; }

    std::uint64_t key_ = 0;
    ClipRef intro_, loop_;
    bool inLoop_ = false, playing_ = false, paused_ = false;
    double seconds_ = 0;
    float volume_ = 1;
    MixerGroup group_;
    float fade_ = 1, fadeFrom_ = 1, fadeTarget_ = 1, fadeElapsed_ = 0, fadeSeconds_ = 0;
    bool stopAtSilence_ = false;
};

}  // namespace felumora::audio
