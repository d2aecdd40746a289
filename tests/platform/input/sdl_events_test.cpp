/*
 * Feeds hand-filled SDL_Event structures to SdlEvents::translate and checks the list of input
 * events that comes back. The translator starts with a window size and takes a new one from
 * size-change events; pointer positions depend on it, so the order of events matters. Input
 * without a counterpart gives an empty list. Results are unpacked with std::get, which throws when
 * an event of another type comes out.
 */
#include "platform/input/sdl_events.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace felumora::input {
namespace {

TEST(SdlEvents, KeyMap) {
    using K = KeyCode;
    // Only the first entry spells out its type: the braced ones after it take no part in the
    // deduction and are converted to the same pair. Two SDL keys may share one code, as both enter
    // keys do, and keys without a code map to none.
    for (auto [sdl, ours] : {std::pair{int{SDLK_a}, K::a},
                             {SDLK_z, K::z},
                             {SDLK_0, K::digit0},
                             {SDLK_9, K::digit9},
                             {SDLK_ESCAPE, K::escape},
                             {SDLK_RETURN, K::enter},
                             {SDLK_KP_ENTER, K::enter},
                             {SDLK_BACKSPACE, K::backspace},
                             {SDLK_TAB, K::tab},
                             {SDLK_SPACE, K::space},
                             {SDLK_UP, K::up},
                             {SDLK_DOWN, K::down},
                             {SDLK_LEFT, K::left},
                             {SDLK_RIGHT, K::right},
                             {SDLK_LSHIFT, K::leftShift},
                             {SDLK_RSHIFT, K::rightShift},
                             {SDLK_F12, K::f12},
                             {SDLK_AC_BACK, K::escape},
                             {SDLK_CAPSLOCK, K::none},
                             {SDLK_KP_1, K::none}})
        EXPECT_EQ(keyCodeFor(sdl), ours) << sdl;
    // The numeric values are pinned as well as the names, so inserting or reordering enumerators
    // shows up here.
    EXPECT_EQ(int(K::enter), 13);
    EXPECT_EQ(int(K::mouse0), 323);
    EXPECT_EQ(int(K::mouse2), 325);
}

TEST(SdlEvents, KeysCarryModifiersAndRepeats) {
    SdlEvents events(360, 780);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_s;
    // Left and right variants fold into one flag each: left control becomes control, right shift
    // becomes shift.
    key.key.keysym.mod = KMOD_LCTRL | KMOD_RSHIFT;
    key.key.repeat = 1;
    const auto translated = events.translate(key);
    ASSERT_EQ(translated.size(), 1u);
    const auto& out = std::get<KeyEvent>(translated[0]);
    EXPECT_EQ(out.key, KeyCode::s);
    EXPECT_TRUE(out.down);
    EXPECT_TRUE(out.repeat);
    EXPECT_EQ(out.modifiers, (Modifiers{.shift = true, .control = true}));

    // The event is reused with only the key changed. A key that maps to none yields no event at
    // all.
    key.key.keysym.sym = SDLK_CAPSLOCK;
    EXPECT_TRUE(events.translate(key).empty());
}

TEST(SdlEvents, MouseButtonIsAPointerAndAKeyWithRowsFromTheBottom) {
    SdlEvents events(360, 780);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    click.button.x = 10;
    click.button.y = 0;
    auto translated = events.translate(click);
    ASSERT_EQ(translated.size(), 2u);
    const auto& pointer = std::get<PointerEvent>(translated[0]);
    EXPECT_EQ(pointer.kind, PointerKind::mouse);
    EXPECT_EQ(pointer.phase, PointerPhase::down);
    // Rows are flipped with the window height: 780 - 1 - 0 = 779.
    EXPECT_EQ(pointer.position, glm::vec2(10, 779)) << "the top row is the last one";
    EXPECT_EQ(std::get<KeyEvent>(translated[1]).key, KeyCode::mouse1);

    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 720;
    resize.window.data2 = 1560;
    // The resize produces no event, but the translator must remember it: row 1559 now gives 1560 -
    // 1 - 1559 = 0, where the old height would give -780.
    EXPECT_TRUE(events.translate(resize).empty());
    click.type = SDL_MOUSEBUTTONUP;
    click.button.y = 1559;
    translated = events.translate(click);
    EXPECT_EQ(std::get<PointerEvent>(translated[0]).position, glm::vec2(10, 0));
    EXPECT_FALSE(std::get<KeyEvent>(translated[1]).down);
}

TEST(SdlEvents, FingersComeAsFractionsOfTheWindow) {
    SdlEvents events(361, 781);
    SDL_Event touch{};
    touch.type = SDL_FINGERMOTION;
    touch.tfinger.fingerId = 42;
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.25f;
    const auto pointer = std::get<PointerEvent>(events.translate(touch).at(0));
    EXPECT_EQ(pointer.kind, PointerKind::touch);
    EXPECT_EQ(pointer.id, 42);
    EXPECT_EQ(pointer.phase, PointerPhase::move);
    // Half way across 361 columns is column 180. A quarter of the way down from the top row, 780,
    // is 780 - 195 = 585.
    EXPECT_EQ(pointer.position, glm::vec2(180, 585));
}

TEST(SdlEvents, ControllerSticksCountUpAsPositive) {
    SdlEvents events(360, 780);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 5;
    // The raw range is lopsided, yet both ends must give exactly 1 in size; dividing -32768 by
    // 32767 would overshoot. The vertical axis also changes sign, because SDL counts downwards as
    // positive.
    for (auto [sdlAxis, raw, ours, value] :
         {std::tuple{SDL_CONTROLLER_AXIS_LEFTX, Sint16{32767}, ControllerAxis::leftX, 1.0f},
          {SDL_CONTROLLER_AXIS_LEFTX, Sint16{-32768}, ControllerAxis::leftX, -1.0f},
          {SDL_CONTROLLER_AXIS_LEFTY, Sint16{32767}, ControllerAxis::leftY, -1.0f},
          {SDL_CONTROLLER_AXIS_LEFTY, Sint16{-32768}, ControllerAxis::leftY, 1.0f}}) {
        axis.caxis.axis = sdlAxis;
        axis.caxis.value = raw;
        const auto out = std::get<ControllerAxisEvent>(events.translate(axis).at(0));
        EXPECT_EQ(out.controller, 5);
        EXPECT_EQ(out.axis, ours);
        EXPECT_EQ(out.value, value) << raw;
    }

    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.which = 5;
    // Face buttons are named by their place on the pad, so SDL's B comes out as east.
    button.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    EXPECT_EQ(std::get<ControllerButtonEvent>(events.translate(button).at(0)).button, ControllerButton::east);
    button.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    EXPECT_EQ(std::get<ControllerButtonEvent>(events.translate(button).at(0)).button, ControllerButton::dpadRight);
    button.cbutton.button = SDL_CONTROLLER_BUTTON_MISC1;
    EXPECT_TRUE(events.translate(button).empty());
}

TEST(SdlEvents, RemovedControllerIsReportedEvenIfNeverOpened) {
    SdlEvents events(360, 780);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // On removal SDL passes the instance id, the same number that axis and button events carry, so
    // it can be reported without an opened controller to look up.
    removed.cdevice.which = 9;
    const auto out = std::get<ControllerDeviceEvent>(events.translate(removed).at(0));
    EXPECT_EQ(out.controller, 9);
    EXPECT_FALSE(out.added);
}

}  // namespace
}  // namespace felumora::input
