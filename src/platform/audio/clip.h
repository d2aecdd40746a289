#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace felumora::audio {

/// The rate at which the game makes and plays every sound.
constexpr int outputRate = 44100;

/// A sound in memory: 16-bit samples, the channels of a frame side by side.
class Clip {
public:
    Clip() = default;
    Clip(std::vector<std::int16_t> samples, int rate, int channels);

    std::span<const std::int16_t> samples() const { return samples_; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    int frames() const { return channels_ > 0 ? static_cast<int>(samples_.size()) / channels_ : 0; }
    float seconds() const { return rate_ > 0 ? static_cast<float>(frames()) / static_cast<float>(rate_) : 0; }
    bool empty() const { return frames() == 0; }

    /// One channel of one frame; a mono clip gives its one channel for both.
    std::int16_t at(int frame, int channel) const {
        return samples_[frame * channels_ + (channels_ > 1 ? channel : 0)];
    }

    friend bool operator==(const Clip&, const Clip&) = default;

private:
    std::vector<std::int16_t> samples_;
    int rate_ = outputRate;
    int channels_ = 2;
};

/// Players share their clips, so that a clip outlives every sound still playing it.
using ClipRef = std::shared_ptr<const Clip>;

}  // namespace felumora::audio
