/*
 * Puts each kind of event source on an object beside a trigger, stirs it with variable writes,
 * input frames or direct event calls, and checks what fired. The trigger's one list holds a Note,
 * which appends to the fixture's shared `fired` and `held` vectors. Unless a test clears them,
 * these keep growing, so an expected count is a running total for the test so far. A source is
 * made first, its fields are set next, and a call to frame() then starts it before anything is
 * expected of it.
 */
#include "script_ext/trigger_sources.h"

#include "platform/device/data_folder.h"
#include "platform/draw/camera.h"
#include "platform/input/input_state.h"
#include "platform/physics/colliders2d.h"
#include "platform/ui/event_system.h"
#include "script_ext/object_scene.h"

namespace felumora {
namespace {

/// Notes the target of each run, and what a variable held at that moment.
struct Note : ScriptAction {
    std::vector<ObjectRef>* targets;
    std::vector<Value>* held;
    // An empty name means nothing is read, so `held` can be shorter than `targets` and their
    // indices need not match.
    std::string variable;
    Note(std::vector<ObjectRef>* targets, std::vector<Value>* held, std::string variable)
        : targets(targets), held(held), variable(std::move(variable)) {}
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        targets->push_back(target);
        // The variable is read during the run itself, so a value shows up here only if the source
        // wrote it before firing. A name that can't be read still adds an empty Value, which keeps
        // one entry per run.
        if (!variable.empty()) held->push_back(engine().variables().read(variable).value_or(Value{}));
        return true;
    }
};

struct Sources : testing::ObjectScene {
    std::vector<ObjectRef> fired;
    std::vector<Value> held;
    std::shared_ptr<input::InputState> input = std::make_shared<input::InputState>();

    // The fixture keeps its own pointer to the state it hands the engine, which is how frame() can
    // feed events to the sources.
    Sources() { engine.provide(input); }

    /// An object with a trigger whose one list notes every firing, and the source on it.
    template <class Source>
    Source& source(const std::string& name = "source", std::string noted = {}) {
        Object& at = make(name);
        auto& list = at.add<ActionList>();
        list.add<Note>(&fired, &held, std::move(noted));
        at.add<ScriptTrigger>().items.push_back(&list);
        auto& made = at.add<Source>();
        // Waking comes last, once the list and the trigger are in place beside the source. The
        // caller's settings come later still, so they count from the first frame on and not while
        // waking.
        engine.wakeNew();
        return made;
    }
    void frame(std::initializer_list<input::Event> events = {}) {
        // The input's frame is opened before the events go in, and the engine plays last, so the
        // sources meet the events in this same frame. Without events, a key that is down stays
        // down.
        input->beginFrame();
        for (const auto& event : events) input->apply(event);
        engine.frame(0.02f);
    }
};

TEST_F(Sources, AVariableFiresOnEveryWriteOfItsCode) {
    Variable& watched = global("code", 0.0f);
    auto& igniter = source<MyIgniterVariable>();
    igniter.variable.name = "code";
    igniter.TriggerCode = 3;
    frame();  // started
    // The second number is the total so far. Writing 3 twice counts twice, so a write matters even
    // when the value stays the same. 2.9999 is not rounded up to the code, and neither the text
    // "3" nor true is converted to a number.
    const std::pair<Value, int> writes[] = {
        {Value(3.0f), 1}, {Value(3.0f), 2}, {Value(2.9999f), 2}, {Value(std::string("3")), 2}, {Value(true), 2}};
    for (const auto& [value, count] : writes) {
        watched.write(value);
        EXPECT_EQ(static_cast<int>(fired.size()), count) << describe(value);
    }
    EXPECT_EQ(fired.back(), igniter.objectRef()) << "it fires with its own object";

    igniter.setEnabled(false);
    watched.write(3.0f);
    EXPECT_EQ(fired.size(), 3u) << "it listens while switched off too";
    engine.scene().destroyImmediate(igniter.objectRef());
    watched.write(3.0f);
    EXPECT_EQ(fired.size(), 3u) << "gone, it no longer listens";
}

TEST_F(Sources, AnObjectsOwnVariableIsJudgedByItsOwnValue) {
    global("code", 3.0f);  // a global of the same name must not count
    auto& igniter = source<MyIgniterVariable>();
    Variable& own = igniter.object().add<LocalVariables>().declare("code", Value(0.0f));
    igniter.variable = {MyIgniterVariable::VariableScope::Local, "code"};
    igniter.TriggerCode = 5;
    frame();
    own.write(4.0f);
    // The global gets the very code the source waits for, while its own variable stands at 4. A
    // source that looked up the name globally would fire here.
    engine.variables().write("code", 5.0f);
    EXPECT_TRUE(fired.empty());
    own.write(5.0f);
    EXPECT_EQ(fired.size(), 1u);

    // The variable's object goes first: the source must not reach into it when it goes.
    auto& other = source<MyIgniterVariable>("other");
    Object& child = make("holder", other.objectRef());
    child.add<LocalVariables>().declare("deep", Value(0.0f));
    // `deep` is declared on the child `holder`, not on the source's object; the third value lets
    // the search reach it.
    other.variable = {MyIgniterVariable::VariableScope::Local, "deep", true};
    frame();
    engine.scene().destroyImmediate(child.ref());
    // No expectation follows: the test passes if this second destruction gets by without touching
    // the variable that is already gone.
    engine.scene().destroyImmediate(other.objectRef());
}

TEST_F(Sources, AListFiresForEachItemThroughItsOwnOperations) {
    auto& igniter = source<MyIgniterVariable>();
    ListVariable& hand = igniter.object().add<LocalVariables>().declareList("hand", ValueKind::number);
    igniter.variable = {MyIgniterVariable::VariableScope::List, "hand"};
    frame();
    // Two inserts and one removal make the three firings; no trigger code is set for the list.
    hand.Insert(1.0f, ListPosition::Last);
    hand.Insert(2.0f, ListPosition::Last);
    hand.RemoveAt(ListPosition::First);
    EXPECT_EQ(fired.size(), 3u);
    hand.clearSilently();
    EXPECT_EQ(fired.size(), 3u) << "emptied directly: no notice";
}

TEST_F(Sources, AReleaseOverABoxFiresWithWhatWasHitAndStoresItFirst) {
    Object& eye = make("camera", {}, "MainCamera");
    eye.add<Camera>();
    eye.setPosition({0, 0, -10});
    Object& box = make("box");
    box.add<BoxCollider3D>();
    global("hit", Value(ObjectRef{}));
    global("where", Value(glm::vec3(0, 0, 0)));
    source<IgniterCursorRaycastAny>();
    // Only this source's Note reads a variable, so a single release adds two entries to `fired`
    // but one to `held`.
    auto& storing = source<IgniterCursorRaycastAnyandStore>("storing", "hit");
    storing.storeCollider = VariableRef::global("hit");
    storing.storeWorldPosition = VariableRef::global("where");

    // The ray through `centre` meets the box at the origin, and the one through `corner` passes it
    // by.
    const input::PointerEvent centre{input::PointerKind::mouse, 0, input::PointerPhase::move, {180, 390}};
    const input::PointerEvent corner{input::PointerKind::mouse, 0, input::PointerPhase::move, {2, 2}};
    frame({corner, input::KeyEvent{input::KeyCode::mouse0, true}});
    frame({input::KeyEvent{input::KeyCode::mouse0, false}});
    EXPECT_TRUE(fired.empty()) << "released over nothing";
    // The pointer stays at the centre for the frames that follow, which send key events alone.
    // From here on only the button decides.
    frame({centre, input::KeyEvent{input::KeyCode::mouse1, true}});
    frame({input::KeyEvent{input::KeyCode::mouse1, false}});
    EXPECT_TRUE(fired.empty()) << "another button";
    frame({input::KeyEvent{input::KeyCode::mouse0, true}});
    EXPECT_TRUE(fired.empty()) << "a press is not a release";
    frame({input::KeyEvent{input::KeyCode::mouse0, false}});
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0], box.ref());
    EXPECT_EQ(fired[1], box.ref());
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(asObject(held[0]), box.ref()) << "written before the trigger ran";
    // The box spans -0.5 to 0.5 about the origin and the camera looks from z = -10, so the near
    // face is struck at -0.5.
    EXPECT_NEAR(asVector3(*engine.variables().read("where")).z, -0.5f, 1e-4);
}

TEST_F(Sources, APressOnTheElementFiresOnceInTheFrameAfterIt) {
    auto& pressed = source<IgniterMouseLeftPressed>();
    frame();
    EXPECT_NE(engine.service<ui::EventSystem>(), nullptr) << "it makes sure pointer events are sent";
    const ui::PointerEvent left{};
    ui::PointerEvent right{};
    right.button = ui::PointerButton::right;

    frame({input::KeyEvent{input::KeyCode::mouse0, true}});
    // The handler is called directly, next to the key event that puts the button down. It only
    // prepares the firing, which comes with the next frame.
    pressed.onPointerDown(left);
    EXPECT_TRUE(fired.empty());
    frame();
    frame();
    EXPECT_EQ(fired.size(), 1u) << "held on: once";

    frame({input::KeyEvent{input::KeyCode::mouse0, false}});
    pressed.onPointerUp(left);
    frame({input::KeyEvent{input::KeyCode::mouse0, true}});
    pressed.onPointerDown(left);
    frame();
    EXPECT_EQ(fired.size(), 2u) << "pressed again";

    // The left key is still down from the step before, so it must be the exit that cancels this
    // press.
    pressed.onPointerDown(left);
    pressed.onPointerExit(left);
    frame();
    pressed.onPointerDown(right);
    frame();
    EXPECT_EQ(fired.size(), 2u) << "slid off before the next frame, then another button";
}

TEST_F(Sources, OnlyThePlayersBodyOpensAZone) {
    auto& zone = source<IgniterMyOnTagEnter>();
    struct Row {
        const char* tag;
        bool trigger;
        bool fires;
    };
    // The tag has to be exactly "P": "Player" is refused although it starts with it. The right tag
    // on a collider that isn't a trigger is refused too.
    const Row rows[] = {{"P", true, true}, {"P", false, false}, {"Player", true, false}};
    for (const Row& row : rows) {
        fired.clear();
        auto& body = make("body", {}, row.tag).add<BoxCollider2D>();
        body.isTrigger = row.trigger;
        zone.onTriggerEnter2D(body);
        EXPECT_EQ(fired.size(), row.fires ? 1u : 0u) << row.tag << " " << row.trigger;
    }
}

TEST_F(Sources, AHandheldWithoutTheFocusFiresEveryFrame) {
    auto flags = std::make_shared<device::DeviceFlags>();
    engine.provide(flags);
    source<IgniterOnApplication>();
    frame();
    engine.applicationFocus(false);
    frame();
    EXPECT_TRUE(fired.empty()) << "a desktop";
    // The focus was lost two steps earlier and isn't reported again. The source goes by the
    // current state in each frame, so two frames give two firings.
    flags->handheld = true;
    frame();
    frame();
    EXPECT_EQ(fired.size(), 2u);
    engine.applicationFocus(true);
    frame();
    EXPECT_EQ(fired.size(), 2u);
}

}  // namespace
}  // namespace felumora
