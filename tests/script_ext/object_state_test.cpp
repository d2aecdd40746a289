/*
 * Runs steps and components that change scene objects and compares the scene with what is expected
 * afterwards. The State fixture builds on ObjectScene, so a step made by step() sits on its own
 * list and is started either directly with run() or through that list with frames(), which counts
 * the frames it took. Watchers write into the fixture's log, which turns the order of changes into
 * something to compare. Box, Layers and Area are handed to step templates as the component type.
 * Components that work over time are driven by calling engine.frame().
 */
#include "script_ext/object_state.h"

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "platform/draw/renderers.h"
#include "platform/input/input_state.h"
#include "script_ext/object_scene.h"

namespace felumora {
namespace {

/// Notes when its object is shown or hidden.
struct Watcher : Component {
    // Borrows the log and does not own it. Watchers of several objects share one vector, so the
    // order of its entries is the order of the calls.
    Watcher(std::vector<std::string>* log) : log(log) {}
    void onEnable() override { log->push_back("show " + object().name()); }
    void onDisable() override { log->push_back("hide " + object().name()); }
    std::vector<std::string>* log;
};

/// Stand-ins for the physics, animation and interface components: the steps need only these members.
struct Box : Component {
    bool isTrigger = false;
};
struct Layers : Component {
    // A map rather than a fixed table, so that comparing it whole also shows that no other layer
    // was written.
    std::map<int, float> weights;
    void setLayerWeight(int layer, float weight) { weights[layer] = weight; }
};
struct Area : Component {
    glm::vec2 size{0, 0}, anchoredPosition{0, 0};
    void setSize(glm::vec2 to) { size = to; }
};

// Tests that compare the log clear it after building their objects, because waking watchers can
// write entries too.
struct State : testing::ObjectScene {
    std::vector<std::string> log;
    Object& watched(const std::string& name, ObjectRef parent = {}) {
        Object& made = make(name, parent);
        made.add<Watcher>(&log);
        // Waking the component here puts whatever it logs on waking into the log before the test
        // clears it.
        engine.wakeNew();
        return made;
    }
};

TEST_F(State, ListedObjectsChangeFromTheLastToTheFirst) {
    std::vector<ObjectRef> pets;
    for (const char* name : {"p1", "p2", "p3", "p4", "p5"}) pets.push_back(watched(name).ref());
    // The walk meets p5, p4, p3, then the gap, p2, p1 and last the text put in front below. That
    // p2 and p1 are still hidden shows that an empty entry is passed over and does not end the
    // walk.
    auto& list = objectList("pets", {pets[0], pets[1], {}, pets[2], pets[3], pets[4]});
    list.Insert(Value(std::string("not an object")), ListPosition::First);
    log.clear();
    auto& hide = step<ActionOBJListSetActive>();
    hide.OBJlist = ListVariableRef::global("pets");
    hide.SetActive = false;
    // Zero frames means that all five objects changed within the start of the list.
    EXPECT_EQ(frames(hide), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"hide p5", "hide p4", "hide p3", "hide p2", "hide p1"}));

    log.clear();
    auto& show = step<ActionOBJsSetActive>();
    // Read from the end, this is p3, an empty entry, the invoker p5 and p1. The invoker is
    // resolved at its place in the table, so its entry lands between the other two.
    show.targelist = {pets[0], TargetObject::invoker(), ObjectRef{}, pets[2]};
    run(show, pets[4]);
    EXPECT_EQ(log, (std::vector<std::string>{"show p3", "show p5", "show p1"}));
}

TEST_F(State, AFlagVariableIsReadWithoutAnInvokerAndMustHoldTrueOrFalse) {
    Object& door = make("door");
    Object& asker = make("asker");
    asker.add<LocalVariables>().declare("open", Value(true));
    auto& set = step<ActionMySetActive>();
    set.target = door.ref();
    // The reference is local, yet the value comes from the global "open": the asker's own flag
    // stays true throughout, while the first row below must switch the door off.
    set.MyActive = VariableRef::local("open");
    run(set, asker.ref());
    EXPECT_TRUE(door.activeSelf());  // no global "open": nothing happens
    // The rows share one door, so their order matters. The first turns it off, and the number 1
    // and the text "True" must leave it off; either one counting as true would turn it on. The
    // last row proves that it can still be turned on.
    const std::pair<Value, bool> rows[] = {
        {Value(false), false}, {number(1), false}, {Value(std::string("True")), false}, {Value(true), true}};
    for (const auto& [held, active] : rows) {
        global("open", held);
        run(set, asker.ref());
        EXPECT_EQ(door.activeSelf(), active) << describe(held);
    }
}

TEST_F(State, ALayerGoesToTheObjectAndWhatIsShownBelowIt) {
    Object& top = make("top");
    Object& shown = make("shown", top.ref());
    Object& hidden = make("hidden", top.ref());
    Object& belowHidden = make("belowHidden", hidden.ref());
    // Only this object's own flag is cleared. The object below it is still active by itself but
    // not shown, so checking each object's own flag alone would not be enough to leave it on layer
    // 0.
    hidden.setActive(false);
    auto& change = step<ActionChangeLayer>();
    change.layer = 9;
    run(change, top.ref());
    EXPECT_EQ(top.layer(), 9);
    EXPECT_EQ(shown.layer(), 9);
    EXPECT_EQ(hidden.layer(), 0);
    EXPECT_EQ(belowHidden.layer(), 0);

    auto& rename = step<ActionRenameGameObject>();
    rename.target = shown.ref();
    // No new name was set, so the expected text is the one the step carries by default.
    run(rename);
    EXPECT_EQ(shown.name(), "New Name");
}

TEST_F(State, ACopyIsMadeAtTheInvokersPlaceAndHandedToTheVariable) {
    Object& original = engine.scene().createTemplate("card");
    original.setTag("P1cards");
    Object& spot = make("spot");
    spot.local.position = {1, 2, 3};
    spot.local.rotation = glm::angleAxis(1.0f, glm::vec3(0, 0, 1));
    // Declared without a value, so reading it as an object gives an empty reference until a copy
    // is stored.
    global("copy");
    auto& copy = step<ActionInstantiateToVariable>();
    copy.assignToVariable = VariableRef::global("copy");
    run(copy, spot.ref());
    EXPECT_FALSE(objectIn("copy"));  // no original: nothing made
    copy.template_ = original.ref();
    EXPECT_EQ(frames(copy, spot.ref()), 0);
    const ObjectRef made = objectIn("copy");
    ASSERT_TRUE(made);
    // The variable must hold the copy, not the template it was made from, while the tag is carried
    // over.
    EXPECT_NE(made, original.ref());
    EXPECT_TRUE(made->activeInHierarchy());
    EXPECT_EQ(made->tag(), "P1cards");
    EXPECT_EQ(made->position(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(glm::angle(made->rotation()), 1.0f, 1e-5f);
}

TEST_F(State, SortingOrdersAreCutTowardZero) {
    Object& card = make("card");
    auto& group = card.add<SortingGroup>();
    auto& order = step<ActionsortingOrder>();
    order.target = card.ref();
    // Flooring would turn -2.7 into -3, so that row tells cutting from rounding down. Converting
    // NaN or 1e20f to int is undefined in C++, so the last two rows fix definite results: 0 and
    // the largest int.
    const std::pair<float, int> rows[] = {
        {2.7f, 2}, {-2.7f, -2}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1e20f, std::numeric_limits<int>::max()}};
    for (const auto& [number, expected] : rows) {
        order.sortingOrder = number;
        run(order);
        EXPECT_EQ(group.sortingOrder, expected) << number;
    }
}

TEST_F(State, TransformXTakesThePointsWorldXAsWorldOrLocalX) {
    Object& parent = make("parent");
    parent.local.position = {5, 0, 0};
    Object& child = make("child", parent.ref());
    child.local.position = {1, 2, 3};
    Object& mark = make("mark");
    mark.local.position = {3, 7, 7};
    auto& move = step<ActionTransformX>();
    move.target = child.ref();
    move.position = TargetPoint::of(TargetPoint::Mode::FixedObject, mark.ref());
    move.positionRelativity = ActionTransformX::RELATIVE::Local;
    // The mark's world x of 3 becomes the child's local x unchanged, which puts the child at world
    // x 5 + 3 = 8. The child's y and z stay, and the mark's 7s are not taken.
    run(move);
    EXPECT_EQ(child.local.position, glm::vec3(3, 2, 3));
    move.positionRelativity = ActionTransformX::RELATIVE::Global;
    // Now the world x becomes 3, which is local x 3 - 5 = -2 under this parent.
    run(move);
    EXPECT_EQ(child.position(), glm::vec3(3, 2, 3));
    // Still in Global mode: world x -1 under a parent at 5 is local x -6.
    move.position = TargetPoint::at({-1, 0, 0});
    run(move);
    EXPECT_EQ(child.local.position, glm::vec3(-6, 2, 3));
    // The player is the default target; without one nothing moves.
    move.target = TargetObject::player();
    run(move);
    EXPECT_EQ(child.local.position, glm::vec3(-6, 2, 3));
}

TEST_F(State, TheSortAxisGoesBackToDepth) {
    auto& camera = make("camera").add<Camera>();
    // Set to another axis first, so that the expected depth axis can only come from the step.
    camera.sortAxis = {0, 1, 0};
    auto& reset = step<ActionChangetransparencySortAxis>();
    run(reset);  // no camera: nothing
    reset.target = &camera;
    run(reset);
    EXPECT_EQ(camera.sortAxis, glm::vec3(0, 0, 1));
}

TEST_F(State, XchildrenKeepsOnlyTheLastChildWhereItStands) {
    Object& holder = make("holder");
    holder.local.position = {10, 0, 0};
    std::vector<Object*> children;
    for (const char* name : {"a", "b", "c"}) {
        children.push_back(&make(name, holder.ref()));
        children.back()->local.position = {1, 0, 0};
    }
    holder.add<Xchildren>();
    engine.frame(0.016f);
    ASSERT_EQ(holder.children(), std::vector<ObjectRef>{children[2]->ref()});
    EXPECT_FALSE(children[0]->parent());
    // A child that is let go keeps its world place, 10 + 1 = 11. Keeping its local position
    // instead would move it to 1.
    EXPECT_EQ(children[0]->position(), glm::vec3(11, 0, 0));
    // The new child is now the last one, so the next frame must let go of c as well: the component
    // repeats its work and does not stop after the first frame.
    Object& late = make("late", holder.ref());
    engine.frame(0.016f);
    EXPECT_EQ(holder.children(), std::vector<ObjectRef>{late.ref()});
    EXPECT_FALSE(children[2]->parent());
}

TEST_F(State, FmcFollowsThePointerThirtyUnitsInFrontOfTheMainCamera) {
    auto input = std::make_shared<input::InputState>();
    engine.provide(input);
    Object& eye = make("eye", {}, "MainCamera");
    eye.local.position = {1, 2, -10};
    auto& camera = eye.add<Camera>();
    Object& cursor = make("cursor");
    auto& follow = cursor.add<fmc>();
    // The camera stands at z -10, so 30 units ahead is z 20. The second row is a corner of a 360
    // by 780 window: half the view's height is orthographicSize, and half its width is that times
    // 360 / 780.
    const std::pair<glm::vec2, glm::vec3> rows[] = {
        {{180, 390}, {1, 2, 20}},  // the middle of the window
        {{360, 780}, {1 + camera.orthographicSize * 360 / 780, 2 + camera.orthographicSize, 20}},
    };
    for (const auto& [pointer, expected] : rows) {
        // The event goes in before the frame, so that this same frame already sees the new pointer
        // place.
        input->apply(input::PointerEvent{input::PointerKind::mouse, 0, input::PointerPhase::move, pointer});
        engine.frame(0.016f);
        EXPECT_NEAR(glm::distance(cursor.position(), expected), 0, 1e-4f) << pointer.x;
        // The field keeps the pointer in window units with the depth 30 as z, before it is turned
        // into a world point.
        EXPECT_EQ(follow.pos, glm::vec3(pointer, 30));
    }
}

TEST_F(State, WaitdestroyRemovesItselfTenSecondsAfterItStarts) {
    Object& holder = make("holder");
    holder.add<waitdestroy>();
    engine.frame(0.25f);  // it starts in its first frame
    int quarters = 0;
    // The bound of 100 ends the test with a failure instead of a hang if the component never goes.
    // Forty quarters are ten seconds, and 0.25 adds up without rounding error in binary.
    while (holder.get<waitdestroy>() && quarters < 100) {
        engine.frame(0.25f);
        ++quarters;
    }
    EXPECT_EQ(quarters, 40);
    // Only the component is removed; its object stays.
    EXPECT_TRUE(holder.ref());
}

TEST_F(State, BoxesAreSwitchedOneByOneFromTablesAndFromListVariables) {
    std::vector<Box*> boxes;
    std::vector<ObjectRef> objects;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(make("box" + std::to_string(i)).ref());
        boxes.push_back(&objects.back()->add<Box>());
    }
    // Has no Box, so its entry in the table below must be passed over without harm to the others.
    make("bare");
    const auto enabled = [&] {
        std::vector<bool> on;
        for (auto* box : boxes) on.push_back(box->enabled());
        return on;
    };
    auto& one = step<ActionBoxColliderEnabledOf<Box>>();
    one.target = objects[0];
    one.useBoxCollider = false;
    run(one);
    auto& table = step<ActionBoxColliderListOf<Box>>();
    table.targelist = {objects[1], engine.scene().find("bare"), ObjectRef{}};
    table.useBoxCollider = false;
    run(table);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, true}));

    objectList("first", {objects[0], objects[1]});
    objectList("second", {objects[2], {}});
    auto& lists = step<ActionListBoxColliderEnabledOf<Box>>();
    lists.listFrom2 = ListVariableRef::global("second");
    lists.listFrom3 = ListVariableRef::global("no such list");
    // With the flag left at its default nothing changes: box2 is on already, and boxes 0 and 1 are
    // on no list yet. The unset list and the unknown name cost no frame.
    EXPECT_EQ(frames(lists), 0);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, true}));
    lists.useBoxCollider = false;
    run(lists);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, true}));
    lists.listFrom = ListVariableRef::global("first");
    lists.useBoxCollider = true;
    run(lists);
    // The first list brings back boxes 0 and 1, the second box2. Box3 is on no list and was never
    // switched off.
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(State, TheTriggerSwitchTakesAFrameAndAMissingAnimatorCostsOne) {
    Object& thing = make("thing");
    auto& box = thing.add<Box>();
    auto& trigger = step<ActionSetIsTriggerOf<Box>>();
    trigger.target = thing.ref();
    trigger.isTrigger = true;
    // The frame is spent even though the object has its Box, unlike the animator step below, which
    // waits only when the component is missing.
    EXPECT_EQ(frames(trigger), 1);
    EXPECT_TRUE(box.isTrigger);

    auto& weight = step<ActionMyAnimatorLayerOf<Layers>>();
    weight.target = thing.ref();
    weight.weight = 0.5f;
    EXPECT_EQ(frames(weight), 1);
    auto& layers = thing.add<Layers>();
    // The same step is run again after the component was added, so it must look the component up
    // on each run.
    EXPECT_EQ(frames(weight), 0);
    // The test sets no layer number, so layer 1 is the step's default.
    EXPECT_EQ(layers.weights, (std::map<int, float>{{1, 0.5f}}));

    auto& area = make("panel").add<Area>();
    auto& place = step<ActionChangeUIRectTransformOf<Area>>();
    // Only x and y reach the two-dimensional anchored position; the 6 is dropped.
    place.MyRectPosXYZ = {4, 5, 6};
    place.MyRectWH = {30, 40};
    run(place);  // no rectangle: nothing
    place.ChangeUIRectTransformOBJ = &area;
    run(place);
    EXPECT_EQ(area.size, glm::vec2(30, 40));
    EXPECT_EQ(area.anchoredPosition, glm::vec2(4, 5));
}

}  // namespace
}  // namespace felumora
