/*
 * Runs scripted lists of steps in a real engine and checks their order, timing and ways of ending,
 * then the variables, conditions and triggers that work with them. Steps note their names in a log
 * owned by the fixture, so the log shows what ran and in which order. A list is built by
 * makeList(), started with Run() and carried on by engine frames, which framesUntilDone() counts.
 * Variables and comparisons are tested without a list.
 */
#include "platform/script/action.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/script/condition.h"
#include "platform/script/trigger.h"

namespace felumora {
namespace {

/// Notes its name and is done at once.
struct Note : ScriptAction {
    Note(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    // Returning true reports the step as done, so the list goes on to the next one within the same
    // call.
    bool RunInstant(ObjectRef, ActionList&, int) override {
        log->push_back(name);
        return true;
    }
    std::vector<std::string>* log;
    std::string name;
};

/// Notes its name, waits `frames` frames and yields a jump (or nothing).
struct Jump : ScriptAction {
    Jump(std::vector<std::string>* log, std::string name, std::optional<int> offset, int frames = 1, int times = 1)
        : log(log), name(std::move(name)), offset(offset), frames(frames), times(times) {}
    // The routine reaches the log and its counters through the component, also after a wait, so it
    // must not be resumed once that component is gone.
    FrameRoutine RunOverFrames(ObjectRef, ActionList&, int) override {
        log->push_back(name);
        // The count starts at 1, so frames = 10 waits nine times and frames = 1 not at all. A halt
        // is noticed at the next resume.
        for (int i = 1; i < frames && !halted; ++i) co_await nextFrame();
        // Jumps only for its first `times` runs, then goes on.
        if (--times >= 0 && offset)
            co_yield *offset;
        else if (times < 0)
            co_yield 0;
        else
            co_yield empty;
    }
    // This cuts the wait short but does not end the routine, which still yields its value. It is
    // up to the list not to start the next step after that.
    void Halt() override { halted = true; }
    std::vector<std::string>* log;
    std::string name;
    std::optional<int> offset;
    int frames, times;
    bool halted = false;
};

struct ListTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    bool finished = false;
    // All lists of a test report to the same `finished` flag, so a test with several cases has to
    // reset it. wakeNew() runs before the list is handed out, so a test can call Run() without a
    // frame in between.
    ActionList& makeList(const char* name = "list") {
        Object& object = engine.scene().create(name);
        auto& list = object.add<ActionList>();
        list.onFinished([this] { finished = true; });
        engine.wakeNew();
        return list;
    }
    // Gives 0 for a list that is already done and -1 when the limit is used up. The check comes
    // before each frame, so a list that ends in the last permitted frame also gives -1.
    int framesUntilDone(ActionList& list, int limit = 50) {
        for (int frame = 0; frame < limit; ++frame) {
            if (!list.running()) return frame;
            engine.frame(0.016f);
        }
        return -1;
    }
};

TEST_F(ListTest, InstantStepsCostNoFrameAndAPlainStepCostsOne) {
    auto& list = makeList();
    list.add<Note>(&log, "a");
    list.add<ScriptAction>();
    list.add<Note>(&log, "b");
    list.add<Note>(&log, "c");
    list.Run();
    // Run() itself performs "a" and then waits in the plain step. The next frame ends that step
    // and runs "b" and "c" as well.
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(framesUntilDone(list), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(finished);
}

TEST_F(ListTest, TheLastYieldSaysWhereTheListGoesOn) {
    struct Case {
        std::optional<int> offset;
        std::vector<std::string> steps;
        bool completes;
    };
    // Offsets count from the step after the one that yields. "y" has index 1, so -1 leads to 2 - 1
    // = 1, and -5 to -3, which is raised to 0. On its second run "y" has used up its `times` and
    // yields 0, which keeps these two cases from looping for ever.
    const Case cases[] = {
        {0, {"x", "y", "z"}, true},             // the next step
        {1, {"x", "y"}, true},                  // skips one step, here the last
        {-1, {"x", "y", "y", "z"}, true},       // y again
        {-5, {"x", "y", "x", "y", "z"}, true},  // below 0: from the start
        {9, {"x", "y"}, true},                  // past the end: finished
        {std::nullopt, {"x", "y"}, false},      // no value: stopped without completion
    };
    for (const auto& c : cases) {
        log.clear();
        finished = false;
        auto& list = makeList();
        list.add<Note>(&log, "x");
        list.add<Jump>(&log, "y", c.offset);
        list.add<Note>(&log, "z");
        list.Run();
        framesUntilDone(list);
        EXPECT_EQ(log, c.steps) << c.offset.value_or(99);
        EXPECT_EQ(finished, c.completes) << c.offset.value_or(99);
    }
}

TEST_F(ListTest, ARunWhileRunningIsIgnoredAndForegroundListsTakeTurns) {
    auto& first = makeList("first");
    first.add<Jump>(&log, "wait", 0, 3);
    auto& second = makeList("second");
    second.add<Note>(&log, "second");
    first.background = second.background = false;
    first.Run();
    first.Run();
    // The refused run is not kept for later: if it were, the log would end with "second" twice
    // after the explicit run below.
    second.Run();
    EXPECT_EQ(log, std::vector<std::string>{"wait"});
    framesUntilDone(first);
    second.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"wait", "second"}));
}

TEST_F(ListTest, CancelLetsTheStepFinishAndHaltCutsItShort) {
    for (bool halt : {false, true}) {
        log.clear();
        finished = false;
        auto& list = makeList();
        list.add<Jump>(&log, "long", 0, 10);
        list.add<Note>(&log, "after");
        list.Run();
        engine.frame(0.016f);
        halt ? list.Halt() : list.Cancel();
        const int frames = framesUntilDone(list);
        EXPECT_EQ(log, std::vector<std::string>{"long"});
        // Both ways of stopping count as completion, unlike a step that yields no value.
        EXPECT_TRUE(finished);
        // The step waits nine frames and one has passed. After Cancel() at least the other eight
        // must go by, after Halt() just one or two. The lower bounds also catch the -1 of a list
        // that never ends.
        EXPECT_LT(frames, halt ? 3 : 20);
        EXPECT_GT(frames, halt ? 0 : 7);
    }
}

TEST_F(ListTest, AListWhoseObjectGoesAwayStopsWithoutResumingIt) {
    auto& list = makeList();
    list.add<Jump>(&log, "long", 0, 10);
    list.add<Note>(&log, "after");
    list.Run();
    engine.scene().destroy(list.objectRef());
    // The frames are counted here because framesUntilDone() would go on asking a list whose object
    // has been destroyed. Twenty frames outlast the ten of the step.
    for (int i = 0; i < 20; ++i) engine.frame(0.016f);
    EXPECT_EQ(log, std::vector<std::string>{"long"});
}

TEST(Variables, WritesTellWatchersEvenWhenUnchangedAndMissingOnesStayMissing) {
    Engine engine;
    auto& money = engine.variables().declare("kane", number(100));
    int told = 0;
    money.watch([&](const Value&) { ++told; });
    EXPECT_TRUE(VariableRef::global("kane").Write(engine, number(100)));
    // Writing to a name that was never declared fails and does not create the variable, as the
    // read below confirms.
    EXPECT_FALSE(VariableRef::global("okane").Write(engine, number(5)));
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(engine.variables().read("okane"));

    Object& card = engine.scene().create("card");
    Object& face = engine.scene().create("face", card.ref());
    face.add<LocalVariables>().declare("life", number(3));
    VariableRef life = VariableRef::local("life");
    // The variable sits on the child object, so reading through the card finds nothing until
    // searchChildren is on.
    EXPECT_FALSE(life.Read(engine, card.ref()));
    life.searchChildren = true;
    EXPECT_EQ(life.Read(engine, card.ref()), number(3));
    // Without an invoker, a read addresses the global variable of that name.
    engine.variables().declare("life", number(9));
    EXPECT_EQ(life.Read(engine), number(9));
}

TEST(Variables, ListsInsertRemoveAndTellPerItem) {
    ListVariable list;
    int told = 0;
    list.watch([&] { ++told; });
    for (int i : {1, 2, 3}) list.Insert(number(i), ListPosition::Last);
    list.Insert(number(0), ListPosition::First);
    list.Insert(number(9), ListPosition::Index, 99);  // past the end appends
    // The list is now 0, 1, 2, 3, 9 with the cursor on 2. The two reads below do not move it: had
    // the first one stepped back to 1, the next item would be 2 instead of 3.
    EXPECT_TRUE(list.SetCursor(number(2)));
    EXPECT_EQ(list.get(ListPosition::Previous), number(1));
    EXPECT_EQ(list.get(ListPosition::Next), number(3));
    list.RemoveAt(ListPosition::Current);
    EXPECT_FALSE(list.get(ListPosition::Index, 7));
    // Five inserts and one removal make six notices; moving the cursor and reading tell nobody.
    EXPECT_EQ(told, 6);
    list.clearSilently();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(told, 6);
}

TEST(Conditions, ComparisonsOfNumbersTextsAndOthers) {
    struct Case {
        Value left;
        Comparison comparison;
        Value right;
        bool result;
    };
    // EqualInteger rounds down: 3.5 becomes 3, but -0.5 becomes -1, whereas cutting towards zero
    // would make it equal to 0. A true flag equals the number 1, colours have no order, and a text
    // is not converted to compare it with a number.
    const Case cases[] = {
        {number(3), Comparison::Equal, number(3), true},
        {Value(3.5f), Comparison::EqualInteger, Value(3.0f), true},
        {Value(-0.5f), Comparison::EqualInteger, Value(0.0f), false},
        {number(2), Comparison::Less, number(3), true},
        {number(3), Comparison::GreaterOrEqual, number(3), true},
        {Value(true), Comparison::Equal, number(1), true},
        {Value(std::string("abc")), Comparison::Less, Value(std::string("abd")), true},
        {Value(std::string("a")), Comparison::NotEqual, Value(std::string("a")), false},
        {Value(Color{1, 0, 0, 1}), Comparison::Greater, Value(Color{}), false},
        {Value(std::string("3")), Comparison::Equal, number(3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compare(c.left, c.comparison, c.right), c.result) << describe(c.left) << " " << describe(c.right);
}

struct Always : ScriptCondition {
    explicit Always(bool answer) : answer(answer) {}
    bool Test(ObjectRef) override { return answer; }
    bool answer;
};

TEST_F(ListTest, TriggersRunTheirItemsUntilAConditionFails) {
    Object& object = engine.scene().create("door");
    auto& trigger = object.add<ScriptTrigger>();
    auto& source = object.add<TriggerSource>();
    auto& yes = object.add<Always>(true);
    auto& no = object.add<Always>(false);
    auto& first = makeList("first");
    first.add<Note>(&log, "first");
    auto& second = makeList("second");
    second.add<Note>(&log, "second");
    // Items are worked through in order and a condition list passes if all its conditions do.
    // {yes} lets the first list run; {yes, no} fails and ends the round before the second.
    trigger.items = {ConditionList{{&yes}}, &first, ConditionList{{&yes, &no}}, &second};
    engine.frame(0.016f);
    source.Fire();
    EXPECT_EQ(log, std::vector<std::string>{"first"});

    trigger.setEnabled(false);
    source.Fire();
    EXPECT_EQ(log, std::vector<std::string>{"first"});

    trigger.setEnabled(true);
    trigger.distanceGate = true;
    Object& player = engine.scene().create("player");
    player.setTag("Player");
    // With the gate on, the player's distance decides: at 6 units nothing runs, at 4 the items run
    // again. The door stays at its default position throughout.
    player.local.position = {6, 0, 0};
    source.Fire();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    player.local.position = {4, 0, 0};
    source.Fire();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
}

}  // namespace
}  // namespace felumora
