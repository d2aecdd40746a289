/*
 * Keeps the list of sounding voices and mixes them into the device's buffer. adopt matches the new
 * list to the old by key and marks what is gone as leaving. render mixes chunk by chunk through
 * mixInto, which asks settle for the right clip at each frame, and drops the leaving sounds once
 * the buffer is full.
 */
#include "platform/audio/mixdown.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "platform/audio/synth.h"

namespace felumora::audio {
namespace {

constexpr int chunkFrames = 2048;

// Counted at the clip's own rate: 0.5 s of a 22050 Hz clip is frame 11025.
double frameOf(const Voice& voice) {
    const auto& clip = voice.inLoop ? voice.loop : voice.intro;
    return clip ? voice.seconds * clip->rate() : 0;
}

}  // namespace

Mixdown::Mixdown() : mix_(chunkFrames * 2) {
    playing_.reserve(256);
    spare_.reserve(256);
}

void Mixdown::adopt(const std::vector<Voice>& voices) {
    spare_.clear();
    for (const auto& voice : voices) {
        const auto old =
            std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.voice.key == voice.key; });
        if (old == playing_.end()) {
            spare_.push_back({voice, frameOf(voice), voice.gain});
        } else if (sameSounds(old->voice, voice)) {
            // Keeps the mix's own place and clip, not those of the game's clock, as the two drift
            // apart and a correction would be heard as a jump.
            spare_.push_back({voice, old->frame, old->gain, false, old->finished});
            spare_.back().voice.inLoop = old->voice.inLoop;
        } else {
            // Same key but other clips, as after Player::setLooping: the place comes from the
            // game's clock, while the old gain lets the level glide.
            spare_.push_back({voice, frameOf(voice), old->gain});
        }
    }
    for (auto& old : playing_) {
        const bool kept =
            std::any_of(voices.begin(), voices.end(), [&](const Voice& v) { return v.key == old.voice.key; });
        // A sound already leaving has not been heard fading yet, or render would have dropped it.
        if (!kept && !old.finished && !old.voice.paused) {
            old.leaving = true;
            spare_.push_back(std::move(old));
        }
    }
    std::swap(playing_, spare_);
    spare_.clear();
}

// Finds the clip to read and brings the frame inside it. Frames past the intro's end carry over,
// so frame 1000.5 of a 1000-frame intro becomes 0.5 of the loop. Null means the sound is over or
// its loop has no frames.
const Clip* Mixdown::settle(Playing& playing) {
    auto& voice = playing.voice;
    while (true) {
        const Clip* clip = (voice.inLoop ? voice.loop : voice.intro).get();
        if (clip && playing.frame < clip->frames()) return clip;
        if (!voice.inLoop) {
            playing.frame -= clip ? clip->frames() : 0;
            voice.inLoop = true;
            if (!voice.loop) return nullptr;
            continue;
        }
        if (!clip || clip->empty()) return nullptr;
        playing.frame = std::fmod(playing.frame, clip->frames());
    }
}

void Mixdown::mixInto(Playing& playing, std::span<float> mix) {
    // Leaves the gain alone, so a resumed sound glides on from its last level.
    if (playing.voice.paused || playing.finished) return;
    const int frames = static_cast<int>(mix.size() / 2);
    const float from = playing.gain, to = playing.leaving ? 0 : playing.voice.gain;
    playing.gain = to;
    for (int i = 0; i < frames; ++i) {
        const Clip* clip = settle(playing);
        if (!clip) {
            playing.finished = true;
            return;
        }
        const int frame = static_cast<int>(playing.frame);
        // Counting from i + 1 makes the last frame reach the new gain exactly, where the next
        // chunk begins.
        const float gain = blend(from, to, static_cast<float>(i + 1) / static_cast<float>(frames)) / 32768.0f;
        mix[i * 2] += clip->at(frame, 0) * gain;
        mix[i * 2 + 1] += clip->at(frame, 1) * gain;
        // A 22050 Hz clip moves half a frame each time, so each of its frames is used twice.
        playing.frame += static_cast<double>(clip->rate()) / outputRate;
    }
}

void Mixdown::render(std::span<std::int16_t> out) {
    for (std::size_t done = 0; done < out.size();) {
        // Whole frames only; a single sample left over gives 0 and ends the loop.
        const auto samples = std::min(out.size() - done, mix_.size()) / 2 * 2;
        if (samples == 0) break;
        const std::span<float> mix(mix_.data(), samples);
        std::fill(mix.begin(), mix.end(), 0.0f);
        for (auto& playing : playing_) mixInto(playing, mix);
        for (std::size_t i = 0; i < samples; ++i)
            out[done + i] = static_cast<std::int16_t>(roundToInt(softLimit(mix[i]) * 32767.0f));
        done += samples;
    }
    std::erase_if(playing_, [](const Playing& playing) { return playing.leaving; });
}

}  // namespace felumora::audio
