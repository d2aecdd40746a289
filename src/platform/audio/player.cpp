/*
 * Tracks a sound by the game's clock alone: start sets the clips, the place and the fade, advance
 * moves them on, and voice hands out a snapshot for the output. A player with neither clip is
 * never busy.
 */
#include "platform/audio/player.h"

#include <cmath>
#include <utility>

#include "common/numbers.h"

namespace felumora::audio {

void Player::start(std::uint64_t key, ClipRef intro, ClipRef loop, float fadeIn, float volume, MixerGroup group) {
    key_ = key;
    intro_ = std::move(intro);
    loop_ = std::move(loop);
    inLoop_ = !intro_;
    playing_ = intro_ || loop_;
    paused_ = false;
    seconds_ = 0;
    setVolume(volume);
    group_ = group;
    // Must precede fadeTo, which begins from the present fade.
    fade_ = fadeIn > 0 ? 0.0f : 1.0f;
    fadeTo(1, fadeIn, false);
}

void Player::stop() {
    playing_ = paused_ = false;
    intro_.reset();
    loop_.reset();
}

void Player::fadeTo(float target, float seconds, bool stopAtSilence) {
    fadeFrom_ = fade_;
    fadeTarget_ = clamp01(target);
    fadeElapsed_ = 0;
    fadeSeconds_ = seconds > 0 ? seconds : 0;
    stopAtSilence_ = stopAtSilence;
    if (fadeSeconds_ == 0) advance(0);  // at once
}

void Player::setLooping(bool loops) {
    if (intro_ && loop_) return;  // music with an intro keeps its shape
    if (loops == (loop_ != nullptr)) return;
    // A lone clip is a one-shot as intro and repeats as loop, so swapping changes its kind and
    // keeps its place.
    std::swap(intro_, loop_);
    inLoop_ = !intro_;
}

void Player::setVolume(float volume) {
    volume_ = clampTo(volume, 0, 1);
}

void Player::advance(float dt) {
    if (!playing_ || paused_) return;
    // Negative and NaN steps count as none.
    dt = dt > 0 ? dt : 0;
    fadeElapsed_ += dt;
    fade_ = blend(fadeFrom_, fadeTarget_, progress(fadeElapsed_, fadeSeconds_));
    if (stopAtSilence_ && fade_ <= 0) return stop();

    seconds_ += dt;
    if (!inLoop_) {
        const double length = intro_->seconds();
        if (seconds_ < length) return;
        if (!loop_) return stop();
        // The overshoot carries into the loop: 2.1 s with a 2 s intro is 0.1 s into it.
        seconds_ -= length;
        inLoop_ = true;
    }
    const double length = loop_->seconds();
    seconds_ = length > 0 ? std::fmod(seconds_, length) : 0;
}

}  // namespace felumora::audio
