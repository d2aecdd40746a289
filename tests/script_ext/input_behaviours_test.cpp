/*
 * Puts behaviours on objects of a small test scene, feeds them pointer events, text, keys or
 * frames by hand, and checks what they raised, drew or played. Results come back through plain
 * counters: a callback or a counting action list adds to an int local to the test, and the
 * counting lists share one record of their last target. The input state is held by both the
 * fixture and the engine, so key events a test writes are there for the next frame.
 */
#include "script_ext/input_behaviours.h"

#include "platform/audio/service.h"
#include "platform/input/input_state.h"
#include "platform/script/steps.h"
#include "script_ext/object_scene.h"

namespace felumora {
namespace {

/// Counts its runs and notes the target of the last one.
struct Count : ScriptAction {
    int* runs;
    ObjectRef* target;
    Count(int* runs, ObjectRef* target) : runs(runs), target(target) {}
    bool RunInstant(ObjectRef on, ActionList&, int) override {
        ++*runs;
        *target = on;
        return true;
    }
};

struct Behaviours : testing::ObjectScene {
    std::shared_ptr<input::InputState> input = std::make_shared<input::InputState>();
    Behaviours() { engine.provide(input); }

    ObjectRef lastTarget;
    /// A list that counts its runs.
    ActionList& counter(int* runs) {
        // Each call makes a new object with a list of its own, so several counters can sit side by
        // side, while lastTarget keeps the latest run of them all.
        auto& list = make("list").add<ActionList>();
        list.add<Count>(runs, &lastTarget);
        return list;
    }
};

TEST_F(Behaviours, ADoublePressCountsFromTheFirstPressOfARun) {
    auto& clicks = component<DBlick1>();
    int raised = 0;
    clicks.doubleClick.push_back([&] { ++raised; });
    // At scale 3 a real gap of 0.4 s is 1.2 s of game time, longer than the 0.6 s gap that must
    // not count, so measuring game time would miss the double press.
    engine.clock().setTimeScale(3);  // real time counts, not game time
    // Presses at real times 1.0, 1.4, 1.7 (0.7 after the first), 2.5, 3.1 (0.6 after).
    struct Row {
        int frames;  // of a tenth of a second before the press
        int raised;
    };
    // The expected number is a running total. The third press comes 0.3 s after the second, so
    // measuring from the previous press would raise again.
    const Row rows[] = {{10, 0}, {4, 1}, {3, 1}, {8, 1}, {6, 1}};
    for (const Row& row : rows) {
        for (int i = 0; i < row.frames; ++i) engine.frame(0.1f);
        clicks.onPointerDown({});
        EXPECT_EQ(raised, row.raised) << "at " << engine.clock().unscaledTime();
    }
}

TEST_F(Behaviours, ADragRunsTheListOfItsDirectionOnTheObject) {
    auto& drag = component<DragActions>();
    int left = 0, right = 0, up = 0, down = 0;
    drag.DragActions_L = &counter(&left);
    drag.DragActions_R = &counter(&right);
    drag.DragActions_U = &counter(&up);
    drag.DragActions_D = &counter(&down);
    drag.DragActions_obj = make("card").ref();
    drag.can_dragY = true;
    const auto at = [](float x, float y) {
        ui::PointerEvent event;
        event.type = ui::PointerEventType::drag;
        event.screenPosition = {x, y};
        return event;
    };
    drag.onDrag(at(100, 100));
    EXPECT_EQ(left + right + up + down, 0) << "the first event only marks the start";
    drag.onDrag(at(101, 98));
    EXPECT_EQ(down, 1) << "more down than right";
    EXPECT_EQ(lastTarget, drag.DragActions_obj);
    // The distance is taken from the first event at (100, 100), not from the previous one: 30
    // right and 1 down. From (101, 98) the same point would be 1 up.
    drag.onDrag(at(130, 99));
    EXPECT_EQ(right, 0) << "sideways is not allowed";
    EXPECT_EQ(down, 2) << "and the vertical part still counts";
    drag.can_dragX = true;
    drag.onDrag(at(130, 99));
    EXPECT_EQ(right, 1);
    // Leaving drops the start mark. The next event, at (0, 0), sets a new one without running a
    // list, and 5 more in y from there is up.
    drag.onPointerExit({});
    drag.onDrag(at(0, 0));
    drag.onDrag(at(0, 5));
    EXPECT_EQ(up, 1) << "a new gesture starts where it is";
    drag.can_dragX = drag.can_dragY = false;
    drag.onDrag(at(0, -50));
    EXPECT_EQ(left + right + up + down, 4);
}

TEST_F(Behaviours, AFieldsLengthPicksTheList) {
    Object& at = make("seed");
    auto& field = at.add<ui::InputField>();
    field.setText("abcd");
    auto& validator = at.add<InputValidator>();
    int on = 0, off = 0;
    validator.SeedON = &counter(&on);
    validator.SeedOFF = &counter(&off);
    // Waking and the first edit after it together give a single run of the off list.
    engine.wakeNew();
    field.setText("abce");
    EXPECT_EQ(off, 1) << "four characters, at every change";
    field.setText("abcde");
    EXPECT_EQ(on, 1);
    field.setText("ねこねこ🐈");  // five characters as the game counts them: the cat is two units
    EXPECT_EQ(on, 2);
    validator.setEnabled(false);
    validator.setEnabled(true);
    EXPECT_EQ(on, 3) << "checked when switched on";
    // One character would run the off list, so an unchanged count shows that the removed validator
    // no longer hears the field's changes.
    at.removeComponent(&validator);
    field.setText("a");  // the field outlives the validator
    EXPECT_EQ(off, 1);
}

TEST_F(Behaviours, AShortcutRaisesForEachMatchingKeyDown) {
    auto& shortcut = component<TriggerKey>();
    shortcut.key = "^s";
    int raised = 0;
    shortcut.OnTriggerKey.push_back([&] { ++raised; });
    // beginFrame() comes first, so that the events applied after it belong to the frame the engine
    // then runs.
    const auto frame = [&](std::initializer_list<input::Event> events) {
        input->beginFrame();
        for (const auto& event : events) input->apply(event);
        engine.frame(0.02f);
    };
    frame({input::KeyEvent{input::KeyCode::s, true}});
    EXPECT_EQ(raised, 0) << "without control";
    input::Modifiers control;
    control.control = true;
    // A press and its repeat in the same frame raise once each: the count is per event, not per
    // frame.
    frame({input::KeyEvent{input::KeyCode::s, true, control}, input::KeyEvent{input::KeyCode::s, true, control, true}});
    EXPECT_EQ(raised, 2) << "the repeat counts too";
    frame({input::KeyEvent{input::KeyCode::s, false, control}});
    EXPECT_EQ(raised, 2);
    shortcut.key = "no such key";
    frame({input::KeyEvent{input::KeyCode::s, true, control}});
    EXPECT_EQ(raised, 2);
}

TEST_F(Behaviours, ANumberIsDrawnInDigitSprites) {
    auto& display = component<NumberDisplay>();
    for (int digit = 0; digit < 10; ++digit) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::to_string(digit);
        display.digitSprites.push_back(sprite);
    }
    Object& anchor = make("anchor");
    anchor.setPosition({10, 2, 0});
    display.alignmentReference = anchor.ref();
    display.myNumber = VariableRef::global("score");
    std::vector<SpriteRenderer*> places;
    for (int i = 0; i < 6; ++i) {
        places.push_back(&make("digit").add<SpriteRenderer>());
        display.digitRenderers.emplace_back(places.back());
    }
    const auto shown = [&](int renderers) {
        std::string seen;
        for (int i = 0; i < renderers; ++i) seen += places[i]->enabled() ? places[i]->sprite->name : "_";
        return seen;
    };

    display.digitRenderers.resize(3);
    global("score", 42.5f);
    EXPECT_TRUE(display.call("SpriteNumberDisplay"));
    EXPECT_EQ(shown(3), "42_") << "a half goes to the even neighbour";
    // Digits stand one unit apart. Two of them centred on the anchor at x = 10 put the first at
    // 9.5.
    EXPECT_EQ(places[0]->object().position(), glm::vec3(9.5f, 2, 0));
    EXPECT_EQ(places[1]->object().position(), glm::vec3(10.5f, 2, 0));
    EXPECT_EQ(display.myvalue, 42.5f);

    display.digitRenderers = {places.begin(), places.end()};
    struct Row {
        Value score;
        int mode;
        bool reverse;
        std::string digits;
        float first;
    };
    // Order matters: the row with text expects the drawing of the row before it, since text leaves
    // the display as it was. Below zero and NaN both show 0, and 1234567 becomes the largest
    // number six places hold. For 123, mode 1 starts at the anchor and mode 2 ends there, at 8, 9,
    // 10; mode 0 centres, so six digits start at 10 - 2.5 = 7.5.
    const Row rows[] = {
        {Value(-5.0f), 0, false, "0_____", 10},         {Value(1234567.0f), 0, false, "999999", 7.5f},
        {Value(123.0f), 1, false, "123___", 10},        {Value(123.0f), 2, false, "123___", 8},
        {Value(120.0f), 1, true, "021___", 10},         {Value(std::string("7")), 1, false, "021___", 10},
        {Value(std::nanf("")), 1, false, "0_____", 10},
    };
    for (const Row& row : rows) {
        engine.variables().write("score", row.score);
        display.alignmentMode = row.mode;
        display.reverseOrder = row.reverse;
        display.SpriteNumberDisplay();
        EXPECT_EQ(shown(6), row.digits) << describe(row.score);
        EXPECT_FLOAT_EQ(places[0]->object().position().x, row.first) << describe(row.score);
    }
}

TEST_F(Behaviours, TheMemoryReadOutListsTheFiguresThatAreThere) {
    auto& stats = component<MemoryStatsScript>();
    engine.frame(0.02f);
    EXPECT_NE(stats.statsText.find("System Used Memory: "), std::string::npos);
    EXPECT_EQ(stats.statsText.find("GC Reserved Memory"), std::string::npos) << "no collected heap to tell of";
    stats.setEnabled(false);
    EXPECT_FALSE(stats.systemUsedMemoryRecorder.running);
}

TEST_F(Behaviours, ASoundCodeOutOfRangeTakesTheSecondClip) {
    auto sound = std::make_shared<audio::AudioService>();
    engine.provide(sound);
    sound->SetChannelVolume(static_cast<int>(audio::Channel::sound), 0.5f);
    auto& play = step<ActionMyPlaySound>();
    for (int i = 0; i < 5; ++i)
        play.audioClip_list.push_back(std::make_shared<audio::Clip>(std::vector<std::int16_t>(200, 1), 44100, 2));
    struct Row {
        float code;
        int clip;
    };
    // A fraction is cut off, 4.9 to 4, NaN counts as 0, and what lies outside the five clips takes
    // clip 1. 1e30 does not fit an int, so the range has to be checked before any conversion.
    const Row rows[] = {{3, 3}, {7, 1}, {-1, 1}, {4.9f, 4}, {std::nanf(""), 0}, {1e30f, 1}};
    // Each run lands on the next effect player. After six rows this is 6, the player that the
    // silent run must leave free and the last step then takes.
    int player = 0;
    for (const Row& row : rows) {
        play.audioClip_CODE = row.code;
        EXPECT_EQ(frames(play), 0);
        EXPECT_EQ(play.myclip, play.audioClip_list[row.clip]) << row.code;
        EXPECT_TRUE(sound->effect(player).busy());
        EXPECT_EQ(sound->effect(player++).volume(), 0.5f) << "the sound channel's volume, not the field's";
    }
    play.audioClip_list.resize(1);
    play.audioClip_CODE = 9.0f;
    run(play);
    EXPECT_FALSE(sound->effect(player).busy()) << "no second clip: nothing plays";

    auto& single = step<ActionPlaySound>();
    single.audioClip = play.audioClip_list[0];
    run(single);
    EXPECT_TRUE(sound->effect(player).busy());
}

}  // namespace
}  // namespace felumora
