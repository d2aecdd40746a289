/*
 * Feeds events to InputState and reads back what the game would see in that frame. beginFrame
 * opens each frame and clears what belongs to one frame only, such as presses, movement, typed
 * text and the event list, while held keys, the pointer position and fingers still down carry
 * over. Events applied between two calls of beginFrame count as one frame, so the order of these
 * calls decides the results.
 */
#include "platform/input/input_state.h"

#include <gtest/gtest.h>

namespace felumora::input {
namespace {

PointerEvent finger(std::int64_t id, PointerPhase phase, float x = 0, float y = 0) {
    return {PointerKind::touch, id, phase, {x, y}};
}

PointerEvent mouse(float x, float y) {
    return {PointerKind::mouse, 0, PointerPhase::move, {x, y}};
}

TEST(InputState, KeysAndMouseButtonsAreHeldPressedAndReleasedPerFrame) {
    InputState input;
    input.beginFrame();
    input.apply(KeyEvent{KeyCode::mouse0, true});
    // The last field marks a repeat sent while the key is held down.
    input.apply(KeyEvent{KeyCode::mouse0, true, {}, true});
    EXPECT_TRUE(input.pressed(KeyCode::mouse0));
    EXPECT_TRUE(input.held(KeyCode::mouse0));

    input.beginFrame();
    EXPECT_FALSE(input.pressed(KeyCode::mouse0)) << "a press belongs to its frame";
    EXPECT_TRUE(input.held(KeyCode::mouse0));
    input.apply(KeyEvent{KeyCode::mouse0, false});
    // A release counts only after a press, so a key that was already down before the game saw it
    // reports nothing.
    input.apply(KeyEvent{KeyCode::escape, false});  // never seen going down
    EXPECT_TRUE(input.released(KeyCode::mouse0));
    EXPECT_FALSE(input.released(KeyCode::escape));

    // The escape key also serves as the back button.
    input.apply(KeyEvent{KeyCode::escape, true});
    EXPECT_TRUE(input.backPressed());
}

TEST(InputState, MouseAxesAreThisFramesMovement) {
    InputState input;
    input.beginFrame();
    input.apply(mouse(100, 200));
    EXPECT_EQ(input.axis("Mouse X"), 0) << "the first position seen is no movement";
    input.apply(mouse(103, 190));
    input.apply(mouse(105, 195));
    // Movements within a frame add up: 3 + 2 = 5 across, and -10 + 5 = -5 down the other axis.
    EXPECT_EQ(input.axis("Mouse X"), 5);
    EXPECT_EQ(input.axis("Mouse Y"), -5);
    EXPECT_EQ(input.pointer(), glm::vec2(105, 195));
    input.beginFrame();
    EXPECT_EQ(input.axis("Mouse X"), 0);
    EXPECT_EQ(input.axis("Mouse Y"), 0);
    EXPECT_EQ(input.pointer(), glm::vec2(105, 195));
}

TEST(InputState, TouchGoesThroughItsPhasesOverFrames) {
    InputState input;
    input.beginFrame();
    input.apply(finger(4, PointerPhase::down, 10, 10));
    input.apply(finger(4, PointerPhase::move, 12, 10));
    ASSERT_EQ(input.touches().size(), 1u);
    // A move does not replace "began", or the game could miss the start of a touch; only the
    // position follows.
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::began) << "it began in this frame, wherever it went";
    EXPECT_EQ(input.touches()[0].position, glm::vec2(12, 10));

    input.beginFrame();
    // With no event yet in the new frame, a finger that is down counts as resting.
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::stationary);
    input.apply(finger(4, PointerPhase::move, 20, 10));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::moved);

    input.beginFrame();
    input.apply(finger(4, PointerPhase::up, 21, 10));
    input.apply(finger(4, PointerPhase::move, 50, 50));  // a lifted finger moves nothing
    // A lifted finger stays listed as ended, at the place where it was lifted, until the next
    // beginFrame, so the game gets one frame to see it.
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::ended);
    EXPECT_EQ(input.touches()[0].position, glm::vec2(21, 10));

    input.beginFrame();
    EXPECT_TRUE(input.touches().empty());
}

TEST(InputState, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    InputState input;
    input.setMultiTouch(false);
    input.beginFrame();
    input.apply(finger(1, PointerPhase::down));
    // Ignored from the start, so its later move adds no touch either.
    input.apply(finger(2, PointerPhase::down));
    input.apply(finger(2, PointerPhase::move));
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].id, 1);

    input.apply(finger(1, PointerPhase::up));
    input.apply(finger(3, PointerPhase::down));
    // Finger 1 is still listed as ended, since no new frame has begun; with finger 3 that makes
    // two.
    EXPECT_EQ(input.touches().size(), 2u) << "once the first is lifted the next one counts";

    input.setMultiTouch(true);
    input.apply(finger(5, PointerPhase::down));
    EXPECT_EQ(input.touches().size(), 3u);
    // Switching off also trims the touches already there, from three to one, without waiting for
    // the next frame.
    input.setMultiTouch(false);
    EXPECT_EQ(input.touches().size(), 1u);
}

TEST(InputState, TypedTextAndComposition) {
    InputState input;
    input.beginFrame();
    input.apply(CompositionEvent{"ねこ", 2});
    EXPECT_EQ(input.composition().text, "ねこ");
    EXPECT_EQ(input.composition().cursor, 2);
    // Committed text is joined within a frame, so two events give one string, and the composition
    // they replace is emptied.
    input.apply(TextEvent{"猫"});
    input.apply(TextEvent{"!"});
    EXPECT_EQ(input.typed(), "猫!");
    EXPECT_TRUE(input.composition().text.empty()) << "committing ends the composition";
    input.beginFrame();
    EXPECT_EQ(input.typed(), "");
}

TEST(InputState, KeepsTheFramesEventsInOrderRepeatsIncluded) {
    InputState input;
    input.beginFrame();
    input.apply(KeyEvent{KeyCode::s, true});
    input.apply(KeyEvent{KeyCode::s, true, {}, true});
    input.apply(mouse(3, 4));
    ASSERT_EQ(input.events().size(), 3u);
    // The list keeps events as they came, so code that wants repeats, such as a text field, can
    // find them here.
    EXPECT_TRUE(std::get<KeyEvent>(input.events()[1]).repeat);
    EXPECT_TRUE(std::holds_alternative<PointerEvent>(input.events()[2]));
    input.beginFrame();
    EXPECT_TRUE(input.events().empty()) << "events belong to their frame";
}

}  // namespace
}  // namespace felumora::input
