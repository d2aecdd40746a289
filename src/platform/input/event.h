#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace felumora::input {

/// The game's own key numbering. Letters and digits are their lower-case ASCII codes, so a key read from a
/// table or typed in a test is just its character.
// clang-format off
enum class KeyCode : int {
    none = 0,
    backspace = 8,
    tab = 9,
    enter = 13,
    escape = 27,
    space = 32,
    digit0 = '0', digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    a = 'a', b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    deleteKey = 127,
    up = 273, down, right, left, insert, home, end, pageUp, pageDown,
    f1 = 282, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    rightShift = 303, leftShift, rightControl, leftControl, rightAlt, leftAlt,
    // Mouse buttons count as keys, so "held", "pressed" and key descriptions work for them alike.
    mouse0 = 323, mouse1, mouse2,
};
// clang-format on

/// The modifier keys held with a key.
struct Modifiers {
    bool shift = false, control = false, alt = false;
    friend constexpr bool operator==(Modifiers, Modifiers) = default;
};

struct KeyEvent {
    KeyCode key = KeyCode::none;
    bool down = true;
    Modifiers modifiers;
    bool repeat = false;  // sent again while the key stays down
};

/// Text that the player typed, in UTF-8; also what an input method commits.
struct TextEvent {
    std::string text;
};

/// The text that an input method is still composing, with its cursor counted in characters.
struct CompositionEvent {
    std::string text;
    int cursor = 0;
};

enum class PointerKind { mouse, touch };
enum class PointerPhase { down, move, up };

/// A mouse or a finger. Positions are window pixels with y counted from the bottom row.
struct PointerEvent {
    PointerKind kind = PointerKind::mouse;
    std::int64_t id = 0;  // the finger; 0 for the mouse
    PointerPhase phase = PointerPhase::move;
    glm::vec2 position{0, 0};
};

/// Wheel movement; positive y scrolls away from the player, positive x to the right.
struct WheelEvent {
    glm::vec2 delta{0, 0};
};

/// Buttons by their place on the controller, not by the letter printed on them.
// clang-format off
enum class ControllerButton {
    south, east, west, north, back, guide, start, leftStick, rightStick, leftShoulder, rightShoulder,
    dpadUp, dpadDown, dpadLeft, dpadRight,
};
// clang-format on

enum class ControllerAxis { leftX, leftY, rightX, rightY, leftTrigger, rightTrigger };

/// `controller` tells the connected controllers apart; it stays the same from added to removed.
struct ControllerButtonEvent {
    int controller = 0;
    ControllerButton button = ControllerButton::south;
    bool down = true;
};

/// Sticks from -1 to 1 with up and right positive; triggers from 0 to 1.
struct ControllerAxisEvent {
    int controller = 0;
    ControllerAxis axis = ControllerAxis::leftX;
    float value = 0;
};

struct ControllerDeviceEvent {
    int controller = 0;
    bool added = true;
};

/// One thing that the player did. The window's events and the headless driver's synthetic ones both arrive
/// as these, so the game cannot tell them apart.
using Event = std::variant<KeyEvent, TextEvent, CompositionEvent, PointerEvent, WheelEvent, ControllerButtonEvent,
                           ControllerAxisEvent, ControllerDeviceEvent>;

}  // namespace felumora::input
