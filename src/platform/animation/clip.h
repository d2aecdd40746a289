#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace felumora {

/// One picture of a clip and how long it stays. The name may hold the facing placeholder, which the animator
/// replaces by the facing code of the moment.
struct AnimationFrame {
    std::string sprite;
    float seconds = 0;
};

/// A method that the clip calls by name, on the components of the animator's object, when its time comes.
struct AnimationEvent {
    float time = 0;
    std::string method;
};

/// The few object properties that a clip can move over time.
enum class AnimatedProperty { x, y, scale, alpha };

struct Keyframe {
    float time = 0, value = 0;
};

/// A property's value over the clip's time, straight lines between keys, held before the first and after the last.
struct AnimationCurve {
    AnimatedProperty property = AnimatedProperty::x;
    std::vector<Keyframe> keys;  // by time

    float at(float time) const;
};

/// A run of sprite frames with events and property curves, played once or over and over.
struct AnimationClip {
    static constexpr std::string_view facingPlaceholder = "{facing}";

    std::string name;
    std::vector<AnimationFrame> frames;
    std::vector<AnimationEvent> events;  // by time
    std::vector<AnimationCurve> curves;
    bool loop = false;

    /// The longest of its frames, keys and events together, in seconds.
    float length() const;
    /// The frame shown at a time since the clip began; looping clips wrap, others hold their last frame.
    /// Nullptr for a clip without frames.
    const AnimationFrame* frameAt(float time) const;
    const AnimationCurve* curve(AnimatedProperty property) const;
    /// Where a time since the clip began falls within the clip, after wrapping.
    float localTime(float time) const;
};

}  // namespace felumora
