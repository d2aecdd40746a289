/*
 * Drives the slider, scrollbar, button, toggles and event trigger with simulated mouse input and
 * checks what they report and show. Each test builds its objects on the fixture's canvas, attaches
 * callbacks that write into local variables, and then runs whole frames in which the event system
 * turns the input into pointer events for the control. The results are read back from the control,
 * from the rectangles it places or from the image it tints.
 */
#include "platform/ui/controls.h"

#include "platform/ui/fixture.h"
#include "platform/ui/input_field.h"

namespace felumora::ui {
namespace {

using namespace testing;
using input::KeyCode;

struct Controls : InterfaceTest {
    // Press, move and release take a frame each, so the control first sees the press at the
    // starting point and then the movement. The release carries no position and happens where the
    // last move left the pointer.
    void drag(glm::vec2 from, glm::vec2 to) {
        frame({moveTo(from), mouse(KeyCode::mouse0, true)});
        frame({moveTo(to)});
        frame({mouse(KeyCode::mouse0, false)});
    }
};

// A position on the area turns into a value by its share of the width: x = 128 gives (128 - 20) /
// 200 * 10 = 5.4, which rounds to 5.
TEST_F(Controls, SliderFollowsPressAndDragInWholeNumbers) {
    // A 0 to 10 slider whose handle runs over an area from x = 20 to 220.
    Object& root = block("slider", {0, 0}, {240, 20});
    auto& slider = root.add<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    Object& area = widget("area", {20, 0}, {200, 20}, &root);
    Object& handle = block("handle", {0, 0}, {10, 20}, &area);
    handle.get<Rect>()->pivot.x = 0.5f;
    Object& fill = block("fill", {0, 0}, {0, 20}, &area);
    slider.handle = handle.ref();
    slider.fill = fill.ref();
    std::vector<float> heard;
    // Only a changed value is heard. The second drag presses at 128, where the slider already
    // stands at 5, so it adds the 10 alone; the third adds one 0, not two.
    slider.onValueChanged.push_back([&](float value) { heard.push_back(value); });

    drag({50, 10}, {128, 10});   // 1.5 rounds to 2, then 5.4 to 5
    drag({128, 10}, {400, 10});  // beyond the end: the maximum
    drag({21, 10}, {0, 10});     // 0.05 rounds to 0, then below the start stays 0
    EXPECT_EQ(heard, (std::vector<float>{2, 5, 10, 0}));
    // A value set by code is rounded as well, and it moves the handle and the fill at once, with
    // no frame in between.
    slider.setValue(7.4f);
    EXPECT_EQ(slider.value(), 7);
    EXPECT_FLOAT_EQ(handle.get<Rect>()->area().min.x, 20 + 140 - 5);  // the handle's middle at 70 %
    EXPECT_FLOAT_EQ(fill.get<Rect>()->area().max.x, 20 + 140);
    slider.interactable = false;
    drag({50, 10}, {60, 10});
    EXPECT_EQ(slider.value(), 7);
}

// The value is the handle's bottom edge divided by its travel. The grip is kept during a drag:
// taken at 70, 20 above the handle's middle at 50, and pulled to 220, the middle comes to 200 and
// the bottom to 150, and 150 / 300 = 0.5.
TEST_F(Controls, ScrollbarHandleMovesWithThePointer) {
    // Upright, 400 high, with a handle a quarter of it: 300 pixels of travel.
    Object& root = block("scrollbar", {0, 0}, {20, 400});
    auto& bar = root.add<Scrollbar>();
    bar.direction = Scrollbar::Direction::bottomToTop;
    bar.size = 0.25f;
    Object& handle = block("handle", {0, 0}, {0, 0}, &root);
    auto& rect = *handle.get<Rect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0.25f};
    bar.handle = handle.ref();
    engine.frame(0);
    // Held 20 pixels above its middle and pulled up 150: half way.
    drag({10, 70}, {10, 220});
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
    EXPECT_FLOAT_EQ(rect.area().min.y, 150);
    // Pressing the track puts the handle's middle at the pointer.
    frame({moveTo({10, 380}), mouse(KeyCode::mouse0, true)});
    // With its middle at 380 the handle would start at 330, beyond the 300 it can travel, so the
    // value stops at 1.
    frame({mouse(KeyCode::mouse0, false)});
    EXPECT_FLOAT_EQ(bar.value(), 1);
    bar.setValue(-3);
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(Controls, ButtonsTintAndClick) {
    Object& object = block("button", {0, 0}, {100, 40});
    auto& button = object.add<Button>();
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });
    // A reference, so that each check reads the tint as the latest frame left it.
    const Image& image = *object.get<Image>();
    frame({moveTo({50, 20})});
    EXPECT_EQ(image.tint, button.tints.highlighted);
    frame({mouse(KeyCode::mouse0, true)});
    EXPECT_EQ(image.tint, button.tints.pressed);
    frame({mouse(KeyCode::mouse0, false)});
    frame({mouse(KeyCode::mouse1, true)});
    frame({mouse(KeyCode::mouse1, false)});  // only the left button clicks
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    // A disabled button keeps its disabled tint even while the pointer rests on it and presses.
    clickAt({50, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.tint, button.tints.disabled);
    EXPECT_EQ(image.color, Color::white());  // the colour itself is the scene's
}

TEST_F(Controls, TogglesInAGroupKeepOneOn) {
    Object& group = engine.scene().create("group");
    group.add<ToggleGroup>();
    Toggle* toggles[2];
    Object* marks[2];
    for (int i = 0; i < 2; ++i) {
        Object& object = block("toggle" + std::to_string(i), {i * 100.0f, 0}, {100, 100});
        marks[i] = &block("mark", {0, 0}, {10, 10}, &object);
        toggles[i] = &object.add<Toggle>();
        toggles[i]->group = group.ref();
        toggles[i]->checkmark = marks[i]->ref();
    }
    std::vector<std::string> changes;
    // Both toggles write to one list, which shows the order between them: the toggle that was on
    // reports its change before the newly clicked one does.
    toggles[0]->onValueChanged.push_back([&](bool on) { changes.push_back(on ? "0 on" : "0 off"); });
    toggles[1]->onValueChanged.push_back([&](bool on) { changes.push_back(on ? "1 on" : "1 off"); });
    engine.frame(0);
    clickAt({50, 50});
    clickAt({150, 50});
    clickAt({150, 50});  // the one that is on stays on
    EXPECT_EQ(changes, (std::vector<std::string>{"0 on", "0 off", "1 on"}));
    EXPECT_FALSE(marks[0]->activeSelf());
    EXPECT_TRUE(marks[1]->activeSelf());
    // With this set, a click on the toggle that is on turns it off and the group may have none on.
    group.get<ToggleGroup>()->allowSwitchOff = true;
    clickAt({150, 50});
    EXPECT_FALSE(toggles[1]->isOn());
}

// The click's own move causes the enter. Entries for the same event run in the order they were
// added, and the up and the click pass unheard because they have no entry.
TEST_F(Controls, EventTriggerRunsTheEntriesOfEachEvent) {
    Object& area = block("area", {0, 0}, {100, 100});
    auto& trigger = area.add<EventTrigger>();
    std::vector<std::string> ran;
    trigger.add(PointerEventType::enter, [&](const PointerEvent&) { ran.push_back("enter"); });
    trigger.add(PointerEventType::down,
                [&](const PointerEvent& e) { ran.push_back(e.button == PointerButton::left ? "left" : "?"); });
    trigger.add(PointerEventType::down, [&](const PointerEvent&) { ran.push_back("second"); });
    clickAt({10, 10});
    EXPECT_EQ(ran, (std::vector<std::string>{"enter", "left", "second"}));
}

}  // namespace
}  // namespace felumora::ui
