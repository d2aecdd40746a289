/*
 * Checks which objects hear which pointer events, and in what order, when the event system handles
 * mouse and touch input. Recorders on the objects write into one shared diary, so a single
 * comparison covers both the receivers and the sequence. Which events a recorder accepts matters
 * as much as where its object lies, since an event passes over objects that do not receive it. The
 * later tests cover the world behind the interface, the stacking of canvases, and several pointers
 * at once.
 */
#include "platform/ui/event_system.h"

#include "platform/draw/camera.h"
#include "platform/ui/fixture.h"

namespace felumora::ui {
namespace {

using namespace testing;
using input::KeyCode;
using enum PointerEventType;
using Lines = std::vector<std::string>;

// Hovering is left out by default, so that the moves needed to reach an object do not fill the
// diary.
constexpr PointerEventSet withoutHover = allPointerEvents & ~events(enter, exit);

struct PointerEvents : InterfaceTest {
    Lines diary;
    Recorder& record(Object& object, PointerEventSet set = withoutHover) { return object.add<Recorder>(&diary, set); }
    // The move comes before the button within the frame, so the press already lands at the new
    // position.
    void press(glm::vec2 at) { frame({moveTo(at), mouse(KeyCode::mouse0, true)}); }
    void release() { frame({mouse(KeyCode::mouse0, false)}); }
};

TEST_F(PointerEvents, AClickIsDownUpClick) {
    Object& button = block("button", {10, 10}, {50, 50});
    record(button);
    press({20, 20});
    // The distance is about 5.4 canvas pixels, under the 10 at which a drag starts.
    frame({moveTo({25, 22})});  // a little movement is no drag
    release();
    EXPECT_EQ(diary, (Lines{"button.down", "button.up", "button.click"}));
}

TEST_F(PointerEvents, ReleasingElsewhereIsNoClick) {
    Object& button = block("button", {10, 10}, {50, 50});
    record(button, events(down, up, click));
    press({20, 20});
    // The up still goes to the object that was pressed, although the pointer has left it; the
    // click needs the release to be over it too.
    frame({moveTo({200, 200})});
    release();
    EXPECT_EQ(diary, (Lines{"button.down", "button.up"}));
}

TEST_F(PointerEvents, DragAndDropEndsWithReleaseClickDropEndDrag) {
    Object& card = block("card", {10, 10}, {50, 50});
    Object& seat = block("seat", {200, 10}, {50, 50});
    Recorder& dragged = record(card);
    record(seat);
    press({20, 20});
    // The move that passes the threshold brings both beginDrag and the first drag. The next move
    // brings only a drag.
    frame({moveTo({120, 20})});
    frame({moveTo({210, 20})});
    release();
    EXPECT_EQ(diary,
              (Lines{"card.down", "card.beginDrag", "card.drag", "card.drag", "card.up", "seat.drop", "card.endDrag"}));
    // The last event the card heard is its endDrag. It still names the object being dragged, the
    // one under the pointer and the place of the press.
    const PointerEvent& end = dragged.heard.back();
    EXPECT_EQ(end.dragged, card.ref());
    EXPECT_EQ(end.under, seat.ref());
    EXPECT_EQ(end.pressPosition, glm::vec2(20, 20));

    // Dropped back onto itself it is also a click, and the click comes before the drop.
    diary.clear();
    press({20, 20});
    frame({moveTo({45, 20})});
    frame({moveTo({22, 20})});
    release();
    EXPECT_EQ(diary, (Lines{"card.down", "card.beginDrag", "card.drag", "card.drag", "card.up", "card.click",
                            "card.drop", "card.endDrag"}));
}

// The press goes to the row and the drag to the list that holds it. Once the list begins its drag,
// the row gets its up at once, before the list's first drag, and the later release brings the row
// neither a second up nor a click.
TEST_F(PointerEvents, ADragOfAnotherObjectEndsThePressWithoutAClick) {
    Object& list = block("list", {0, 0}, {200, 200});
    Object& row = block("row", {0, 0}, {200, 20}, &list);
    record(list, events(beginDrag, drag, endDrag));
    record(row, events(down, up, click));
    press({10, 10});
    frame({moveTo({10, 40})});
    release();
    EXPECT_EQ(diary, (Lines{"row.down", "list.beginDrag", "row.up", "list.drag", "list.endDrag"}));
}

TEST_F(PointerEvents, ADragStartsAtTheThresholdInCanvasPixels) {
    struct Case {
        glm::ivec2 window;
        float windowPixels;  // how far the pointer moves, on the window
        bool drags;
    };
    // The second window is twice the canvas in both directions, so 20 window pixels make the 10
    // canvas pixels a drag needs, while 19 make only 9.5.
    for (const Case& c :
         {Case{{360, 780}, 9, false}, {{360, 780}, 10, true}, {{720, 1560}, 19, false}, {{720, 1560}, 20, true}}) {
        diary.clear();
        box.window = c.window;
        Object& card = block("card", {0, 0}, {360, 780});
        record(card, events(beginDrag));
        const glm::vec2 start = box.toWindow({100, 100});
        press(start);
        frame({moveTo(start + glm::vec2(0, c.windowPixels))});
        release();
        EXPECT_EQ(diary.size(), c.drags ? 1u : 0u) << c.window.x << " moved " << c.windowPixels;
        // The next case puts a new card in the same place, so the old one has to be gone before
        // then.
        engine.scene().destroyImmediate(card.ref());
    }
}

// Enter runs from the innermost object outwards. Between left and right the panel hears nothing,
// because it holds both; it hears its exit only when the pointer leaves the two of them.
TEST_F(PointerEvents, EnterAndExitSkipWhatHoldsBothObjects) {
    Object& panel = block("panel", {0, 0}, {200, 100});
    Object& left = block("left", {0, 0}, {100, 100}, &panel);
    Object& right = block("right", {100, 0}, {100, 100}, &panel);
    for (Object* object : {&panel, &left, &right}) record(*object, events(enter, exit));
    frame({moveTo({50, 50})});
    frame({moveTo({150, 50})});
    frame({moveTo({300, 300})});
    EXPECT_EQ(diary, (Lines{"left.enter", "panel.enter", "left.exit", "right.enter", "right.exit", "panel.exit"}));
}

TEST_F(PointerEvents, EventsGoUpToTheNearestReceiver) {
    Object& grand = block("grand", {0, 0}, {300, 300});
    Object& parent = widget("parent", {0, 0}, {300, 300}, &grand);
    Object& icon = block("icon", {10, 10}, {20, 20}, &parent);
    record(grand, events(click));
    record(parent, events(down, up));
    record(icon, events(drop));  // takes none of a click's events
    clickAt({15, 15});
    EXPECT_EQ(diary, (Lines{"parent.down", "parent.up"}));  // the press went to parent, so the click did not
    diary.clear();
    // The set is changed in the middle of the test. With nobody left to take the down, no other
    // object owns the press and the click can climb to grand.
    parent.getAll<Recorder>().front()->set = events(drop);
    clickAt({15, 15});
    EXPECT_EQ(diary, (Lines{"grand.click"}));
}

// A world that holds one object everywhere, as the physics would find it under the pointer.
struct Everywhere : WorldPicker {
    ObjectRef object;
    mutable int asked = 0;
    ObjectRef pick(const Camera&, glm::vec2, glm::vec2) const override {
        ++asked;
        return object;
    }
};

TEST_F(PointerEvents, TheInterfaceCoversTheWorld) {
    Object& camera = engine.scene().create("camera");
    // The picker is handed a camera, so the scene needs one before the world can be asked.
    camera.add<Camera>();
    Object& ground = engine.scene().create("ground");
    record(ground, events(click));
    auto world = std::make_shared<Everywhere>();
    world->object = ground.ref();
    // The world answers with the ground at every point, so a button click shows that the interface
    // was asked first.
    eventSystem.worldPicker = world;
    Object& button = block("button", {0, 0}, {100, 100});
    record(button, events(click));

    clickAt({50, 50});
    EXPECT_TRUE(eventSystem.isPointerOverInterface());
    clickAt({200, 200});
    EXPECT_FALSE(eventSystem.isPointerOverInterface());
    // With its raycaster off the canvas lets the pointer through.
    canvas.get<Raycaster>()->setEnabled(false);
    clickAt({50, 50});
    // Without raycast target a graphic is only a picture.
    canvas.get<Raycaster>()->setEnabled(true);
    button.get<Image>()->raycastTarget = false;
    clickAt({50, 50});
    EXPECT_EQ(diary, (Lines{"button.click", "ground.click", "ground.click", "ground.click"}));
}

// Within a canvas the later sibling wins, so high covers low. Between canvases the sort order
// decides, whatever the order of creation.
TEST_F(PointerEvents, HigherCanvasesAndLaterSiblingsAreOnTop) {
    Object& low = block("low", {0, 0}, {100, 100});
    Object& high = block("high", {0, 0}, {100, 100});
    Object& other = engine.scene().create("other");
    other.add<Canvas>().sortOrder = -1;
    other.add<Raycaster>();
    Object& under = engine.scene().create("under", other.ref());
    auto& whole = under.add<Rect>();
    // Anchors at opposite corners and no extra size make the rectangle fill its canvas, so it lies
    // under the same click as the other two.
    whole.anchorMin = {0, 0};
    whole.anchorMax = {1, 1};
    whole.sizeDelta = {0, 0};
    under.add<Image>();
    for (Object* object : {&low, &high, &under}) record(*object, events(click));
    clickAt({50, 50});
    // Moves the fixture's canvas from above the other one, at -1, to below it.
    canvas.get<Canvas>()->sortOrder = -2;
    clickAt({50, 50});
    EXPECT_EQ(diary, (Lines{"high.click", "under.click"}));
}

TEST_F(PointerEvents, FingersAndMouseButtonsArePointersOfTheirOwn) {
    Object& a = block("a", {0, 0}, {100, 100});
    Object& b = block("b", {200, 0}, {100, 100});
    Recorder& heardA = record(a, allPointerEvents);
    record(b, allPointerEvents);
    using P = input::PointerPhase;
    // Each finger presses and releases by itself: lifting the second completes b's click while a
    // stays pressed.
    frame({touch(1, P::down, {50, 50}), touch(2, P::down, {250, 50})});
    frame({touch(2, P::up, {250, 50})});
    frame({touch(1, P::up, {50, 50})});
    // A lifted finger is gone, so its object hears an exit after the click. The mouse stays where
    // it was, which is why the second diary ends without one.
    EXPECT_EQ(diary, (Lines{"a.enter", "a.down", "b.enter", "b.down", "b.up", "b.click", "b.exit", "a.up", "a.click",
                            "a.exit"}));
    // Index 0 is the enter and index 1 the down.
    EXPECT_EQ(heardA.heard[1].pointerId, 1);

    diary.clear();
    frame({moveTo({50, 50}), mouse(KeyCode::mouse1, true)});
    frame({mouse(KeyCode::mouse1, false)});
    EXPECT_EQ(diary, (Lines{"a.enter", "a.down", "a.up", "a.click"}));
    EXPECT_EQ(heardA.heard.back().button, PointerButton::right);
    EXPECT_EQ(heardA.heard.back().pointerId, mousePointer);
}

}  // namespace
}  // namespace felumora::ui
