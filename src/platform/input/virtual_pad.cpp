/*
 * Merges keyboard, game controllers and on-screen controls into one pad with a few buttons and two
 * axes. Each source keeps its own held state, and after a change to buttons or keys latchEdges
 * compares the merged result with the previous one and collects presses and releases. They become
 * visible to the game when step moves them out of the latches, so step has to run once before each
 * round of game logic that asks for them. Axes are summed afresh at each query.
 */
#include "platform/input/virtual_pad.h"

#include <array>
#include <cmath>
#include <utility>

#include "common/numbers.h"

namespace felumora::input {
namespace {

// The order must follow PadButton's values, because padButtonNamed casts the index into this
// array.
constexpr auto buttonNames = std::to_array<std::string_view>({"O", "triangle", "start", "select"});

// Rescales what lies beyond the dead zone so the value grows from 0 without a jump and still
// reaches 1. With a dead zone of 0.2, for example, a lean of -0.6 would give -0.5.
float outsideDeadZone(float value) {
    const float lean = std::fabs(value);
    if (lean <= VirtualPad::deadZone) return 0;
    return std::copysign(clamp01((lean - VirtualPad::deadZone) / (1 - VirtualPad::deadZone)), value);
}

}  // namespace

// The match is exact, case included; an unknown name gives nothing.
std::optional<PadButton> padButtonNamed(std::string_view name) {
    for (std::size_t i = 0; i < buttonNames.size(); ++i)
        if (buttonNames[i] == name) return static_cast<PadButton>(i);
    return std::nullopt;
}

std::optional<PadAxis> padAxisNamed(std::string_view name) {
    if (name == "Horizontal") return PadAxis::horizontal;
    if (name == "Vertical") return PadAxis::vertical;
    return std::nullopt;
}

VirtualPad::Controls VirtualPad::keyControls() const {
    using K = KeyCode;
    // Several keys may share a control, which stays held as long as one of them is down.
    static constexpr auto bindings = std::to_array<std::pair<KeyCode, Control>>({
        {K::up, up},
        {K::w, up},
        {K::down, down},
        {K::s, down},
        {K::left, left},
        {K::a, left},
        {K::right, right},
        {K::d, right},
        {K::z, o},
        {K::space, o},
        {K::enter, o},
        {K::x, triangle},
        {K::backspace, triangle},
        {K::tab, start},
        {K::leftShift, select},
        {K::rightShift, select},
    });
    Controls controls;
    for (const auto& [key, control] : bindings)
        if (keys_.contains(key)) controls.set(control);
    return controls;
}

// Stick leans and screen axes are not part of this, so they never cause a press or release.
VirtualPad::Controls VirtualPad::heldControls() const {
    Controls controls = keyControls() | screen_;
    for (const auto& [id, controller] : controllers_) controls |= controller.buttons;
    return controls;
}

// Compares what is held now with what was held before the last change, so that a button pressed by two
// sources at once goes down once, and goes up only when the last of them lets go.
void VirtualPad::latchEdges() {
    const Controls now = heldControls();
    // Edges are added to the latch, not assigned, so a quick tap between two steps leaves both its
    // press and its release for the next step.
    pressedLatch_ |= now & ~held_;
    releasedLatch_ |= held_ & ~now;
    // Must come last, as both lines above need the old value.
    held_ = now;
}

void VirtualPad::apply(const Event& event) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        applyKey(*key);
    } else if (const auto* button = std::get_if<ControllerButtonEvent>(&event)) {
        applyButton(*button);
    } else if (const auto* axis = std::get_if<ControllerAxisEvent>(&event)) {
        applyAxis(*axis);
    } else if (const auto* device = std::get_if<ControllerDeviceEvent>(&event)) {
        // An unplugged controller lets go of everything it held.
        if (!device->added) controllers_.erase(device->controller);
    }
    // Runs after each single event; comparing only after a batch would miss a button that went
    // down and up within it.
    latchEdges();
}

void VirtualPad::applyKey(const KeyEvent& key) {
    // Under text focus key releases are ignored as well, which leaves nothing stuck because
    // setTextFocus has emptied keys_. A key still held when the focus ends counts only after it is
    // pressed anew, since repeats are skipped.
    if (key.repeat || textFocus_) return;
    if (key.down)
        keys_.insert(key.key);
    else
        keys_.erase(key.key);
}

void VirtualPad::applyButton(const ControllerButtonEvent& event) {
    static constexpr auto bindings = std::to_array<std::pair<ControllerButton, Control>>({
        {ControllerButton::south, o},
        {ControllerButton::east, triangle},
        {ControllerButton::start, start},
        {ControllerButton::back, select},
        {ControllerButton::dpadUp, up},
        {ControllerButton::dpadDown, down},
        {ControllerButton::dpadLeft, left},
        {ControllerButton::dpadRight, right},
    });
    // A button without a binding changes nothing and creates no controller entry.
    for (const auto& [button, control] : bindings)
        if (button == event.button) controllers_[event.controller].buttons.set(control, event.down);
}

void VirtualPad::applyAxis(const ControllerAxisEvent& event) {
    // An event carries one axis only, so the other coordinate keeps its last value.
    if (event.axis == ControllerAxis::leftX) controllers_[event.controller].stick.x = outsideDeadZone(event.value);
    if (event.axis == ControllerAxis::leftY) controllers_[event.controller].stick.y = outsideDeadZone(event.value);
}

void VirtualPad::setTextFocus(bool focused) {
    textFocus_ = focused;
    // Keys held when the field takes the focus let go of the pad now: their releases will go to the field.
    if (focused) keys_.clear();
    // Latching after the clear reports the dropped keys as released, unless another source still
    // holds the same control.
    latchEdges();
}

void VirtualPad::setScreenButton(PadButton button, bool held) {
    screen_.set(index(button), held);
    latchEdges();
}

void VirtualPad::setScreenButton(std::string_view name, bool held) {
    if (const auto button = padButtonNamed(name)) setScreenButton(*button, held);
}

// Nothing is latched here, because axes have no edges.
void VirtualPad::setScreenAxis(PadAxis axis, float value) {
    (axis == PadAxis::horizontal ? screenAxes_.x : screenAxes_.y) = clampTo(value, -1, 1);
}

void VirtualPad::setScreenAxis(std::string_view name, float value) {
    if (const auto axis = padAxisNamed(name)) setScreenAxis(*axis, value);
}

void VirtualPad::step() {
    // Taking the latches and leaving them empty makes each edge last for one step; a second step
    // with no change in between reports none.
    pressed_ = std::exchange(pressedLatch_, {});
    released_ = std::exchange(releasedLatch_, {});
}

float VirtualPad::axis(PadAxis axis) const {
    const bool horizontal = axis == PadAxis::horizontal;
    const Control plus = horizontal ? right : up, minus = horizontal ? left : down;
    // Every source adds its lean, so opposite directions cancel whichever sources they come from.
    const Controls controls = heldControls();
    // Merged controls count once, so a right key and a d-pad right together still give 1. With the
    // stick at -0.4 as well, the sum is 0.6.
    float sum = float(controls[plus]) - float(controls[minus]);
    for (const auto& [id, controller] : controllers_) sum += horizontal ? controller.stick.x : controller.stick.y;
    sum += horizontal ? screenAxes_.x : screenAxes_.y;
    // Sources leaning the same way can exceed the range: a right key plus a stick at 0.5 makes
    // 1.5, which is cut to 1.
    return clampTo(sum, -1, 1);
}

float VirtualPad::axis(std::string_view name) const {
    const auto named = padAxisNamed(name);
    // An unknown name reads as a centred axis.
    return named ? axis(*named) : 0;
}

bool VirtualPad::held(std::string_view name) const {
    const auto button = padButtonNamed(name);
    // An unknown name reads as not held; pressed and released treat it the same way.
    return button && held(*button);
}

bool VirtualPad::pressed(std::string_view name) const {
    const auto button = padButtonNamed(name);
    return button && pressed(*button);
}

bool VirtualPad::released(std::string_view name) const {
    const auto button = padButtonNamed(name);
    return button && released(*button);
}

}  // namespace felumora::input
