/*
 * Drives a VirtualPad with keys, controller events and on-screen controls, and checks what a game
 * would read from it. Input is applied at any moment: held() and axis() follow at once, while
 * pressed() and released() are edges that step() hands out, each to a single step. Several sources
 * can act on one button or direction, so the pad has to combine them and let go only when none is
 * left. Buttons and axes can be addressed by enumerator or by name.
 */
#include "platform/input/virtual_pad.h"

#include <gtest/gtest.h>

#include <optional>

namespace felumora::input {
namespace {

void key(VirtualPad& pad, KeyCode code, bool down) {
    pad.apply(KeyEvent{code, down});
}

TEST(VirtualPad, KeysPressTheirButtonOrDirection) {
    struct Case {
        KeyCode key;
        std::optional<PadButton> button;
        float horizontal, vertical;
    };
    using K = KeyCode;
    const Case cases[] = {
        {K::up, {}, 0, 1},
        {K::w, {}, 0, 1},
        {K::down, {}, 0, -1},
        {K::s, {}, 0, -1},
        {K::left, {}, -1, 0},
        {K::a, {}, -1, 0},
        {K::right, {}, 1, 0},
        {K::d, {}, 1, 0},
        {K::z, PadButton::o, 0, 0},
        {K::space, PadButton::o, 0, 0},
        {K::enter, PadButton::o, 0, 0},
        {K::x, PadButton::triangle, 0, 0},
        {K::backspace, PadButton::triangle, 0, 0},
        {K::tab, PadButton::start, 0, 0},
        {K::leftShift, PadButton::select, 0, 0},
        {K::rightShift, PadButton::select, 0, 0},
        {K::escape, {}, 0, 0},  // the back key is no pad button
        {K::q, {}, 0, 0},
    };
    for (const auto& c : cases) {
        // Each case gets a new pad, since a key left down by an earlier case would mix in: up
        // followed by down would read 0.
        VirtualPad pad;
        key(pad, c.key, true);
        pad.step();
        EXPECT_EQ(pad.axis("Horizontal"), c.horizontal) << int(c.key);
        EXPECT_EQ(pad.axis("Vertical"), c.vertical) << int(c.key);
        for (const auto button : {PadButton::o, PadButton::triangle, PadButton::start, PadButton::select}) {
            // An empty optional equals no button, so this one comparison also demands that
            // direction keys and unmapped keys press none of the four.
            EXPECT_EQ(pad.held(button), c.button == button) << int(c.key);
            EXPECT_EQ(pad.pressed(button), c.button == button) << int(c.key);
        }
    }
}

TEST(VirtualPad, OppositeDirectionsCancelWhateverTheirSource) {
    VirtualPad pad;
    key(pad, KeyCode::left, true);
    key(pad, KeyCode::d, true);
    // No step() is needed for axes. The left arrow gives -1 and the letter key +1, so the sum is
    // 0, and letting go of the letter brings back -1.
    EXPECT_EQ(pad.axis(PadAxis::horizontal), 0);
    key(pad, KeyCode::d, false);
    EXPECT_EQ(pad.axis(PadAxis::horizontal), -1);
    pad.setScreenAxis("Horizontal", 1);
    EXPECT_EQ(pad.axis(PadAxis::horizontal), 0);
    pad.apply(ControllerButtonEvent{7, ControllerButton::dpadRight, true});
    // Left arrow, screen and controller add up to -1 + 1 + 1 = 1.
    EXPECT_EQ(pad.axis(PadAxis::horizontal), 1) << "the sum is kept within -1 to 1";
}

TEST(VirtualPad, StickCountsOnlyOutsideTheDeadZone) {
    // 0.2 is the dead zone; beyond it the travel stretches over 0 to 1.
    for (auto [lean, axis] : {std::pair{0.0f, 0.0f},
                              {0.15f, 0.0f},
                              {-0.2f, 0.0f},
                              {0.6f, 0.5f},
                              {-0.6f, -0.5f},
                              {1.0f, 1.0f},
                              {-1.0f, -1.0f}}) {
        VirtualPad pad;
        pad.apply(ControllerAxisEvent{1, ControllerAxis::leftX, lean});
        pad.apply(ControllerAxisEvent{1, ControllerAxis::leftY, lean});
        // A lean of 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5, and exactly 0.2 still counts as rest.
        // The dead zone applies to each axis alone: 0.15 on both is a lean of about 0.21 in all,
        // yet both read 0.
        EXPECT_FLOAT_EQ(pad.axis("Horizontal"), axis) << lean;
        EXPECT_FLOAT_EQ(pad.axis("Vertical"), axis) << lean;
    }
}

TEST(VirtualPad, ControllerButtonsAndUnplugging) {
    VirtualPad pad;
    pad.apply(ControllerButtonEvent{3, ControllerButton::south, true});
    pad.apply(ControllerButtonEvent{3, ControllerButton::east, true});
    pad.apply(ControllerButtonEvent{3, ControllerButton::start, true});
    pad.apply(ControllerButtonEvent{3, ControllerButton::back, true});
    pad.apply(ControllerButtonEvent{3, ControllerButton::north, true});
    pad.apply(ControllerAxisEvent{3, ControllerAxis::leftY, 1});
    pad.step();
    for (const auto* name : {"O", "triangle", "start", "select"}) EXPECT_TRUE(pad.pressed(name)) << name;
    EXPECT_EQ(pad.axis("Vertical"), 1);

    // No button-up events come from an unplugged controller, so its removal must itself let go of
    // everything it held. The next step then reports ordinary releases, and the axis returns to 0.
    pad.apply(ControllerDeviceEvent{3, false});
    pad.step();
    for (const auto* name : {"O", "triangle", "start", "select"}) {
        EXPECT_FALSE(pad.held(name)) << name;
        EXPECT_TRUE(pad.released(name)) << name;
    }
    EXPECT_EQ(pad.axis("Vertical"), 0);
}

// A frame may run no fixed step or several, so a press has to be kept until a step takes it and
// must not be handed to the following one.
TEST(VirtualPad, EdgesWaitForTheNextFixedStep) {
    VirtualPad pad;
    key(pad, KeyCode::z, true);  // a frame without a step
    key(pad, KeyCode::z, true);  // and another; the key is still down
    EXPECT_FALSE(pad.pressed(PadButton::o)) << "not before a step takes it";
    EXPECT_TRUE(pad.held(PadButton::o));
    pad.step();
    EXPECT_TRUE(pad.pressed(PadButton::o));
    pad.step();  // a second step in the same frame
    EXPECT_FALSE(pad.pressed(PadButton::o)) << "each press is seen by one step only";
    EXPECT_TRUE(pad.held(PadButton::o));
}

TEST(VirtualPad, PressAndReleaseBetweenStepsAreEachSeenOnce) {
    VirtualPad pad;
    pad.setScreenButton("triangle", true);
    pad.setScreenButton("triangle", false);
    // The button is up before and after, so comparing the held state from step to step would miss
    // this tap; both edges have to be remembered separately.
    pad.step();
    EXPECT_TRUE(pad.pressed("triangle"));
    EXPECT_TRUE(pad.released("triangle"));
    EXPECT_FALSE(pad.held("triangle"));
    pad.step();
    EXPECT_FALSE(pad.pressed("triangle"));
    EXPECT_FALSE(pad.released("triangle"));
}

TEST(VirtualPad, ButtonHeldByTwoSourcesGoesUpWithTheLast) {
    VirtualPad pad;
    key(pad, KeyCode::z, true);
    pad.apply(ControllerButtonEvent{0, ControllerButton::south, true});
    key(pad, KeyCode::space, true);
    pad.step();
    key(pad, KeyCode::z, false);
    pad.apply(ControllerButtonEvent{0, ControllerButton::south, false});
    pad.step();
    // Two keys and a controller button held the same pad button. With two of the three gone it
    // stays down, without a new press or a release; only the last one, space, brings the release.
    EXPECT_TRUE(pad.held(PadButton::o));
    EXPECT_FALSE(pad.released(PadButton::o));
    EXPECT_FALSE(pad.pressed(PadButton::o));
    key(pad, KeyCode::space, false);
    pad.step();
    EXPECT_TRUE(pad.released(PadButton::o));
}

TEST(VirtualPad, TextFocusKeepsKeysOffThePad) {
    VirtualPad pad;
    key(pad, KeyCode::right, true);
    pad.step();
    // Taking the focus releases the keys that are already down. Otherwise their key-up, which
    // arrives while typing, would be kept off the pad and the direction would stick.
    pad.setTextFocus(true);
    pad.step();
    EXPECT_EQ(pad.axis("Horizontal"), 0) << "a key held as the field takes the focus lets go";

    key(pad, KeyCode::right, false);
    key(pad, KeyCode::z, true);
    key(pad, KeyCode::enter, true);
    pad.apply(ControllerButtonEvent{0, ControllerButton::east, true});
    pad.step();
    EXPECT_FALSE(pad.pressed(PadButton::o));
    EXPECT_TRUE(pad.pressed(PadButton::triangle)) << "a controller still plays";

    pad.setTextFocus(false);
    key(pad, KeyCode::z, false);  // went down while typing: its release is nobody's
    key(pad, KeyCode::x, true);
    pad.step();
    // The pad never saw this key go down, so its key-up after the focus ends must not turn into a
    // release.
    EXPECT_FALSE(pad.released(PadButton::o));
    EXPECT_TRUE(pad.held(PadButton::triangle));
}

TEST(VirtualPad, RepeatsAndUnknownNamesChangeNothing) {
    VirtualPad pad;
    key(pad, KeyCode::z, true);
    pad.step();
    // The last field marks the event as a repeat, which must not count as a second press.
    pad.apply(KeyEvent{KeyCode::z, true, {}, true});
    // Names the pad does not know are ignored by the setters and read as not held.
    pad.setScreenButton("X", true);
    pad.setScreenAxis("Sideways", 1);
    pad.step();
    EXPECT_FALSE(pad.pressed(PadButton::o));
    EXPECT_EQ(pad.axis("Horizontal"), 0);
    EXPECT_FALSE(pad.held("X"));
}

}  // namespace
}  // namespace felumora::input
