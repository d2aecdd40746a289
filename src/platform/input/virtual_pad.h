#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/input/event.h"

namespace felumora::input {

enum class PadButton { o, triangle, start, select };
enum class PadAxis { horizontal, vertical };

/// "O", "triangle", "start", "select"; nothing for any other name.
std::optional<PadButton> padButtonNamed(std::string_view name);
/// "Horizontal", "Vertical".
std::optional<PadAxis> padAxisNamed(std::string_view name);

/// The handheld-console pad that steers the game: a direction pad and four buttons, fed at once by the keys,
/// any connected controller and the on-screen controls. A button is held while any of them holds it.
///
/// How frames and steps meet: events arrive once a frame, but the player's input is read at the fixed
/// physics step, and a frame may hold no step (a fast display) or several (a slow one). So a button's
/// presses and releases are latched as they come, and `step()`, called at the start of every fixed step,
/// hands everything latched since the previous step to this one and clears the latch. Each press is then
/// seen by exactly one step, even when the button went down and up again between two steps.
class VirtualPad {
public:
    /// How far a stick must lean before it counts; the rest of its travel is stretched over 0 to 1.
    static constexpr float deadZone = 0.2f;

    void apply(const Event& event);

    /// While a text field has the focus the keys type into it and press nothing here.
    void setTextFocus(bool focused);
    bool textFocus() const { return textFocus_; }

    /// The on-screen controls, which the interface draws and presses.
    void setScreenButton(PadButton button, bool held);
    void setScreenButton(std::string_view name, bool held);
    void setScreenAxis(PadAxis axis, float value);
    void setScreenAxis(std::string_view name, float value);

    /// Starts a fixed step: the edges latched since the last one become this step's.
    void step();

    /// From -1 to 1: right and up are positive. Opposite directions held together cancel.
    float axis(PadAxis axis) const;
    float axis(std::string_view name) const;

    bool held(PadButton button) const { return held_[index(button)]; }
    /// Went down, or up, since the step before this one.
    bool pressed(PadButton button) const { return pressed_[index(button)]; }
    bool released(PadButton button) const { return released_[index(button)]; }
    bool held(std::string_view name) const;
    bool pressed(std::string_view name) const;
    bool released(std::string_view name) const;

private:
    // The four buttons first, in PadButton order, then the four directions.
    enum Control { o, triangle, start, select, up, down, left, right, controlCount };
    using Controls = std::bitset<controlCount>;

    struct Controller {
        Controls buttons;
        glm::vec2 stick{0, 0};  // after the dead zone
    };

    static int index(PadButton button) { return static_cast<int>(button); }
    void applyKey(const KeyEvent& key);
    void applyButton(const ControllerButtonEvent& button);
    void applyAxis(const ControllerAxisEvent& axis);
    Controls keyControls() const;
    Controls heldControls() const;
    void latchEdges();

    std::set<KeyCode> keys_;  // held since the text field last let go of the keys
    std::map<int, Controller> controllers_;
    Controls screen_;
    glm::vec2 screenAxes_{0, 0};
    bool textFocus_ = false;

    Controls held_, pressedLatch_, releasedLatch_, pressed_, released_;
};

}  // namespace felumora::input
