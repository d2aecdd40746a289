#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/event.h"

namespace felumora::input {

enum class TouchPhase { began, moved, stationary, ended };

struct Touch {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::began;
    glm::vec2 position{0, 0};
};

/// What the keys, the mouse and the fingers are doing in this frame. The frame's events are applied
/// after `beginFrame`, and everything that runs in the frame then reads the same answers.
class InputState {
public:
    /// Forgets the last frame's presses, releases, movement and text; ended touches go, the rest stand still.
    void beginFrame();
    void apply(const Event& event);

    /// Mouse buttons are keys too: KeyCode::mouse0 is the left button.
    bool held(KeyCode key) const { return held_.contains(key); }
    bool pressed(KeyCode key) const { return pressed_.contains(key); }
    bool released(KeyCode key) const { return released_.contains(key); }

    /// Escape, and a handheld's back button, which arrives as Escape.
    bool backPressed() const { return pressed(KeyCode::escape); }

    /// Where the mouse, or the finger that the system lets steer it, was last seen.
    glm::vec2 pointer() const { return pointer_; }
    /// "Mouse X" and "Mouse Y": how far the pointer moved this frame, in window pixels; 0 for other names.
    float axis(std::string_view name) const;
    glm::vec2 wheel() const { return wheel_; }

    std::span<const Touch> touches() const { return touches_; }
    /// Off: only the first finger down counts until it is lifted.
    void setMultiTouch(bool on);
    bool multiTouch() const { return multiTouch_; }

    const std::string& typed() const { return typed_; }
    /// The frame's events in the order they came, key repeats included, for what compares them one by one.
    std::span<const Event> events() const { return events_; }
    const CompositionEvent& composition() const { return composition_; }

private:
    void applyKey(const KeyEvent& key);
    void applyPointer(const PointerEvent& pointer);
    void applyTouch(const PointerEvent& pointer);
    Touch* findTouch(std::int64_t id);

    std::set<KeyCode> held_, pressed_, released_;
    glm::vec2 pointer_{0, 0}, movement_{0, 0}, wheel_{0, 0};
    bool pointerSeen_ = false;
    std::vector<Touch> touches_;
    bool multiTouch_ = true;
    std::string typed_;
    std::vector<Event> events_;
    CompositionEvent composition_;
};

}  // namespace felumora::input
