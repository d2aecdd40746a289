/*
 * Translates SDL events into the game's own event types, so that key codes, button numbers,
 * coordinates and signs follow the game's conventions. The translate method picks the conversion
 * by event type and returns an empty list for what the game has no use for. It also keeps state:
 * the window size, which the position conversions depend on, and the open controllers, stored by
 * instance id. Every window event therefore has to pass through it, even those that yield nothing.
 */
#include "platform/input/sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

#include "common/log.h"

namespace felumora::input {
namespace {

// Keys whose SDL code is not already our code. SDL numbers letters, digits, Escape, Return, Backspace,
// Tab, Space and Delete by their ASCII codes, as we do.
constexpr auto sdlKeys = std::to_array<std::pair<SDL_Keycode, KeyCode>>({
    {SDLK_UP, KeyCode::up},
    {SDLK_DOWN, KeyCode::down},
    {SDLK_RIGHT, KeyCode::right},
    {SDLK_LEFT, KeyCode::left},
    {SDLK_INSERT, KeyCode::insert},
    {SDLK_HOME, KeyCode::home},
    {SDLK_END, KeyCode::end},
    {SDLK_PAGEUP, KeyCode::pageUp},
    {SDLK_PAGEDOWN, KeyCode::pageDown},
    {SDLK_F1, KeyCode::f1},
    {SDLK_F2, KeyCode::f2},
    {SDLK_F3, KeyCode::f3},
    {SDLK_F4, KeyCode::f4},
    {SDLK_F5, KeyCode::f5},
    {SDLK_F6, KeyCode::f6},
    {SDLK_F7, KeyCode::f7},
    {SDLK_F8, KeyCode::f8},
    {SDLK_F9, KeyCode::f9},
    {SDLK_F10, KeyCode::f10},
    {SDLK_F11, KeyCode::f11},
    {SDLK_F12, KeyCode::f12},
    {SDLK_RSHIFT, KeyCode::rightShift},
    {SDLK_LSHIFT, KeyCode::leftShift},
    {SDLK_RCTRL, KeyCode::rightControl},
    {SDLK_LCTRL, KeyCode::leftControl},
    {SDLK_RALT, KeyCode::rightAlt},
    {SDLK_LALT, KeyCode::leftAlt},
    {SDLK_KP_ENTER, KeyCode::enter},
    {SDLK_AC_BACK, KeyCode::escape},  // a handheld's back button is our back key
});

// Only these codes may be cast straight to KeyCode. Other SDL codes, such as those for
// punctuation, are also ASCII but have no name in our enum.
bool sameAsAscii(SDL_Keycode key) {
    return (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9') || key == SDLK_ESCAPE || key == SDLK_RETURN ||
           key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_SPACE || key == SDLK_DELETE;
}

// Each KMOD mask covers both the left and the right key, so either one sets the flag.
Modifiers modifiersOf(Uint16 mod) {
    return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

// SDL orders the buttons left, middle, right, while ours go left, right, middle, so the number
// cannot simply be shifted.
KeyCode mouseKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return KeyCode::mouse0;
        case SDL_BUTTON_RIGHT:
            return KeyCode::mouse1;
        case SDL_BUTTON_MIDDLE:
            return KeyCode::mouse2;
        default:
            return KeyCode::none;
    }
}

// SDL and we number the buttons and axes in the same order; anything past the end is not ours.
static_assert(SDL_CONTROLLER_BUTTON_A == int(ControllerButton::south));
// These checks pin a few points of the sequence; the values between them match because both enums
// count up by one.
static_assert(SDL_CONTROLLER_BUTTON_BACK == int(ControllerButton::back));
static_assert(SDL_CONTROLLER_BUTTON_DPAD_RIGHT == int(ControllerButton::dpadRight));
static_assert(SDL_CONTROLLER_AXIS_TRIGGERRIGHT == int(ControllerAxis::rightTrigger));

// The limit also rejects SDL's invalid button, -1, which reads as 255 in a Uint8.
std::optional<ControllerButton> controllerButton(Uint8 button) {
    if (button > static_cast<Uint8>(ControllerButton::dpadRight)) return std::nullopt;
    return static_cast<ControllerButton>(button);
}

// Without the range check, the cast could yield an axis that no ControllerAxis name stands for.
std::optional<ControllerAxis> controllerAxis(Uint8 axis) {
    if (axis > static_cast<Uint8>(ControllerAxis::rightTrigger)) return std::nullopt;
    return static_cast<ControllerAxis>(axis);
}

// SDL's sticks count down as positive; ours count up.
float axisValue(ControllerAxis axis, Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, so the lower end is clamped;
    // 32767 gives exactly 1.
    const float value = std::max(raw / 32767.0f, -1.0f);
    return axis == ControllerAxis::leftY || axis == ControllerAxis::rightY ? -value : value;
}

}  // namespace

// Tries the direct cast first and searches the table only for the rest. A key found in neither
// becomes none, and translate drops it.
KeyCode keyCodeFor(int sdlKey) {
    if (sameAsAscii(sdlKey)) return static_cast<KeyCode>(sdlKey);
    for (const auto& [sdl, ours] : sdlKeys)
        if (sdl == sdlKey) return ours;
    return KeyCode::none;
}

// The size given here holds until the first size change arrives through translate.
SdlEvents::SdlEvents(int windowWidth, int windowHeight) : width_(windowWidth), height_(windowHeight) {}

// Closes the controllers that are still plugged in. SDL's game-controller part must still be
// running at this point, since shutting it down invalidates these pointers.
SdlEvents::~SdlEvents() {
    for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

// SDL counts rows from the top; the game counts them from the bottom, as the screen's drawing does.
glm::vec2 SdlEvents::mousePosition(int x, int y) const {
    // In a window 720 pixels high, SDL's top row 0 becomes 719 and its bottom row 719 becomes 0.
    return {static_cast<float>(x), static_cast<float>(height_ - 1 - y)};
}

// A finger comes as a fraction of the window.
glm::vec2 SdlEvents::fingerPosition(float x, float y) const {
    // Scaling by size minus one puts fractions 0 and 1 on the outermost pixels, in line with the
    // mouse: at width 1280, x = 1 gives 1279.
    return {x * static_cast<float>(width_ - 1), (1 - y) * static_cast<float>(height_ - 1)};
}

std::vector<Event> SdlEvents::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto key = keyCodeFor(event.key.keysym.sym);
            if (key == KeyCode::none) return {};
            // Repeats are passed on with their flag set, and the receiver decides whether they
            // count.
            return {KeyEvent{key, event.type == SDL_KEYDOWN, modifiersOf(event.key.keysym.mod), event.key.repeat != 0}};
        }
        case SDL_TEXTINPUT:
            // TextEvent holds a std::string, so the text is copied out of SDL's event and outlives
            // it.
            return {TextEvent{event.text.text}};
        case SDL_TEXTEDITING:
            return {CompositionEvent{event.edit.text, event.edit.start}};
        case SDL_MOUSEMOTION:
            return {
                PointerEvent{PointerKind::mouse, 0, PointerPhase::move, mousePosition(event.motion.x, event.motion.y)}};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // The pointer event goes first in the list, so a receiver that applies them in order
            // has the click's position before the button reads as pressed.
            const PointerEvent pointer{PointerKind::mouse, 0, down ? PointerPhase::down : PointerPhase::up,
                                       mousePosition(event.button.x, event.button.y)};
            const auto key = mouseKey(event.button.button);
            // Further buttons, such as side buttons, have no key but still report the pointer.
            if (key == KeyCode::none) return {pointer};
            // SDL's mouse button events carry no modifiers, so the current keyboard state is asked
            // for instead.
            return {pointer, KeyEvent{key, down, modifiersOf(static_cast<Uint16>(SDL_GetModState()))}};
        }
        case SDL_MOUSEWHEEL: {
            // With a flipped direction SDL reports both axes with opposite signs; multiplying by
            // -1 restores the usual meaning.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            return {WheelEvent{{event.wheel.preciseX * flip, event.wheel.preciseY * flip}}};
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto phase = event.type == SDL_FINGERDOWN ? PointerPhase::down
                               : event.type == SDL_FINGERUP ? PointerPhase::up
                                                            : PointerPhase::move;
            // The finger id goes along unchanged, since it is what ties the down, move and up of
            // one finger together.
            return {PointerEvent{PointerKind::touch, event.tfinger.fingerId, phase,
                                 fingerPosition(event.tfinger.x, event.tfinger.y)}};
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = controllerButton(event.cbutton.button);
            if (!button) return {};
            // Here "which" is the instance id, the same number that controllerAdded reports.
            return {ControllerButtonEvent{event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN}};
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = controllerAxis(event.caxis.axis);
            if (!axis) return {};
            return {ControllerAxisEvent{event.caxis.which, *axis, axisValue(*axis, event.caxis.value)}};
        }
        case SDL_CONTROLLERDEVICEADDED:
            return controllerAdded(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
            return controllerRemoved(event.cdevice.which);
        case SDL_WINDOWEVENT:
            // SDL sends this for any change of size, whether by the user or by the program, with
            // the new width in data1 and height in data2.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                width_ = event.window.data1;
                height_ = event.window.data2;
            }
            return {};
        default:
            return {};
    }
}

// SDL names a new controller by its place in the device list, and every later event by its instance id.
std::vector<Event> SdlEvents::controllerAdded(int deviceIndex) {
    // SDL sends button and axis events only for controllers that have been opened.
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        log::warning("A game controller could not be opened: {}", SDL_GetError());
        return {};
    }
    // The instance id is the map's key because the removal event names the controller by it, not
    // by its device index.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (!controllers_.emplace(id, controller).second) {
        SDL_GameControllerClose(controller);  // already open: SDL counted a second opening
        return {};
    }
    return {ControllerDeviceEvent{id, true}};
}

std::vector<Event> SdlEvents::controllerRemoved(int controller) {
    if (const auto found = controllers_.find(controller); found != controllers_.end()) {
        SDL_GameControllerClose(found->second);
        // Dropping the entry keeps the destructor from closing the same controller again.
        controllers_.erase(found);
    }
    // Said even for a controller that we never opened, so the pad drops whatever it had from it.
    return {ControllerDeviceEvent{controller, false}};
}

}  // namespace felumora::input
