/*
 * Checks steps that start other action lists: for each object in a list variable, for one object,
 * for matching pairs, and by conditions. The lists being started come from noting() and end in a
 * NoteTarget, so the shared log shows which objects were reached and in what order. The calling
 * step sits on a separate list, whose frames are counted by frames() where the cost matters.
 */
#include "script_ext/run_lists.h"

#include "platform/script/steps.h"
#include "script_ext/object_scene.h"

namespace felumora {
namespace {

/// Notes the name of the object it runs on.
struct NoteTarget : ScriptAction {
    explicit NoteTarget(std::vector<std::string>* log) : log(log) {}
    // One call leaves one entry: the target's name, or "none", followed by the parameters. Running
    // on b with a as parameter gives "b by a".
    bool RunInstant(ObjectRef target, ActionList&, int, const Parameters& parameters) override {
        log->push_back(target ? target->name() : "none");
        for (const auto& parameter : parameters) log->back() += " by " + describe(parameter);
        return true;
    }
    std::vector<std::string>* log;
};

// Gives a fixed answer whatever object it is asked about, so the outcome of a choice depends only
// on how its clauses are arranged.
struct Passes : ScriptCondition {
    explicit Passes(bool answer) : answer(answer) {}
    bool Test(ObjectRef) override { return answer; }
    bool answer;
};

// The members are initialised in the order they are written and before the constructor's body, so
// a, b and c exist when the body puts them into the list variable.
struct Runs : testing::ObjectScene {
    std::vector<std::string> log;
    Object& a = make("a", {}, "P1cards");
    Object& b = make("b", {}, "P2cards");
    Object& c = make("c");
    /// A list that notes its target, after waiting `seconds` when asked to.
    ActionList& noting(float seconds = 0) {
        auto& list = engine.scene().create("list").add<ActionList>();
        // Must be added before the noting step: the list runs its steps in order, and the wait has
        // to hold back the note.
        if (seconds > 0) list.add<ActionWait>(NumberSource(seconds));
        list.add<NoteTarget>(&log);
        engine.wakeNew();
        return list;
    }
    // The empty entry sits between a and b, so reaching a from the end shows that the walk gets
    // past it.
    Runs() { objectList("cards", {a.ref(), {}, b.ref(), c.ref()}); }
};

TEST_F(Runs, EveryListedObjectIsReachedLastFirstWhenTheListIsDoneAtOnce) {
    auto& each = step<ActionOBJlistExecuteAction>();
    each.OBJlist = ListVariableRef::global("cards");
    each.exact = &noting();
    EXPECT_EQ(frames(each), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));

    // A list that waits is still running when the next start comes, so only the last object is reached.
    log.clear();
    each.exact = &noting(1);
    run(each);
    // Ten seconds is far beyond the one-second wait, so any later start would have left its entry
    // by now.
    for (int frame = 0; frame < 100; ++frame) engine.frame(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"c"});
}

TEST_F(Runs, ExcludedTagsAreSkippedAndEmptyOnesExcludeNothing) {
    auto& each = step<ActionOBJNotTagExecuteAction>();
    each.OBJlist = ListVariableRef::global("cards");
    each.exact = &noting();
    run(each);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));
    log.clear();
    each.Tag2 = "P2cards";
    // Objects made without a tag carry "Untagged", so this drops c while Tag2 drops b, leaving a.
    each.Tag3 = "Untagged";
    run(each);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    // Nothing to run or nothing to visit: nothing happens.
    log.clear();
    each.exact = {};
    run(each);
    each.exact = &noting();
    each.OBJlist = ListVariableRef::global("no such list");
    EXPECT_TRUE(run(each));
    EXPECT_TRUE(log.empty());
}

TEST_F(Runs, OneObjectAndTheListHeldByAVariable) {
    auto& one = step<ActionOBJExecuteAction>();
    one.obj = TargetObject::invoker();
    one.exact = &noting();
    run(one, b.ref());
    run(one);  // no object
    EXPECT_EQ(log, std::vector<std::string>{"b"});

    log.clear();
    Object& invoker = make("invoker");
    auto& locals = invoker.add<LocalVariables>();
    locals.declare("behaviour", Value(c.ref()));
    auto& held = step<ActionOBJExecuteVarAction>();
    held.variable = VariableRef::local("behaviour");
    held.obj = a.ref();
    EXPECT_EQ(frames(held, invoker.ref()), 1);  // c carries no list: a frame, nothing run
    ActionList& carried = noting();
    // The step runs the list found on the object that the variable holds, not the variable's
    // object itself as a target; the target is still held.obj.
    locals.declare("behaviour", Value(carried.objectRef()));
    EXPECT_EQ(frames(held, invoker.ref()), 0);
    held.obj = ObjectRef{};
    // A missing target costs a frame just as a missing list does, and adds nothing to the log.
    EXPECT_EQ(frames(held, invoker.ref()), 1);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(Runs, PairsWhoseObjectIsTheChosenOneRunLastPairFirst) {
    auto& first = noting();
    auto& second = noting();
    // Both lists note the same target name, so these callbacks tell which of them ran.
    first.onFinished([&] { log.push_back("first"); });
    second.onFinished([&] { log.push_back("second"); });
    auto& pairs = step<ActionIsListVarOBJExecuteAction>();
    pairs.myOBJ = TargetObject::invoker();
    pairs.OBJlist = {a.ref(), b.ref(), TargetObject::invoker()};
    pairs.Actionslist = {&first, &first, &second};
    // With a as invoker the third pair matches first and runs second, the middle pair belongs to b
    // and is skipped, and the first pair then runs first.
    run(pairs, a.ref());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "second", "a", "first"}));

    log.clear();
    pairs.Actionslist.pop_back();  // tables of unequal length run nothing
    run(pairs, a.ref());
    pairs.Actionslist = {&first, {}, &second};
    run(pairs, b.ref());  // b's pair has no list; the invoker's pair does
    // The log was cleared before the unequal run, so that run's silence is checked here too.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "second"}));
}

TEST_F(Runs, ConditionChoicesRunOnTheObjectWithTheInvokerAsParameter) {
    auto& yes = component<Passes>(true);
    auto& no = component<Passes>(false);
    auto& passed = noting();
    auto& otherwise = noting();
    auto& choose = step<ActionMyConditions>();
    choose.tgtOBJ = b.ref();
    EXPECT_EQ(frames(choose, a.ref()), 1);  // no choices: a frame, nothing run
    // In the first choice the failing clause is passed over and the second runs its list on b, so
    // the default is not used. In the second choice no clause holds, so its default list runs and
    // notes "none".
    choose.conditions = {ConditionChoice{{ConditionClause{ConditionList{{&no}}, &otherwise},
                                          ConditionClause{ConditionList{{&yes}}, &passed}},
                                         &otherwise},
                         ConditionChoice{{ConditionClause{ConditionList{{&no}}, &passed}}, &otherwise}};
    EXPECT_EQ(frames(choose, a.ref()), 0);
    // The default list runs without target or parameters.
    EXPECT_EQ(log, (std::vector<std::string>{"b by a", "none"}));
    EXPECT_EQ(choose.myconditionsToExecute, 1);
}

}  // namespace
}  // namespace felumora
