#include "platform/audio/clip.h"

#include <utility>

namespace felumora::audio {

Clip::Clip(std::vector<std::int16_t> samples, int rate, int channels)
    : samples_(std::move(samples)), rate_(rate > 0 ? rate : outputRate), channels_(channels == 1 ? 1 : 2) {
    // A half frame at the end would be read past; it is dropped.
    samples_.resize(samples_.size() / channels_ * channels_);
}

}  // namespace felumora::audio
