/*
 * Samples clips and curves at a moment in time. Frame lookup runs in a chain: frameAt folds the
 * time with localTime, which measures the clip with length. A curve does no folding and takes its
 * time as given.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace felumora {

float AnimationCurve::at(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    // At a key's exact time the segment after it applies. Keys 0:0, 1:2, 1:5 and 2:5 give 5 at
    // time 1, a jump.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time) {
            const Keyframe& from = keys[i - 1];
            const Keyframe& to = keys[i];
            return blend(from.value, to.value, progress(time - from.time, to.time - from.time));
        }
    return keys.back().value;
}

float AnimationClip::length() const {
    float frameTotal = 0;
    for (const auto& frame : frames) frameTotal += frame.seconds;
    float longest = frameTotal;
    for (const auto& curve : curves)
        if (!curve.keys.empty()) longest = std::max(longest, curve.keys.back().time);
    for (const auto& event : events) longest = std::max(longest, event.time);
    return longest;
}

float AnimationClip::localTime(float time) const {
    const float whole = length();
    if (whole <= 0) return 0;
    if (!loop) return std::min(time, whole);
    const float wrapped = std::fmod(time, whole);
    // fmod keeps the sign of the time: -0.5 in a 2-second clip becomes 1.5.
    return wrapped < 0 ? wrapped + whole : wrapped;
}

const AnimationFrame* AnimationClip::frameAt(float time) const {
    if (frames.empty()) return nullptr;
    const float at = localTime(time);
    float end = 0;
    for (const auto& frame : frames) {
        end += frame.seconds;
        if (at < end) return &frame;
    }
    // Also reached when events or keys outlast the frames.
    return &frames.back();
}

const AnimationCurve* AnimationClip::curve(AnimatedProperty property) const {
    for (const auto& one : curves)
        if (one.property == property) return &one;
    return nullptr;
}

}  // namespace felumora
