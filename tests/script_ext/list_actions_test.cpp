/*
 * Runs list steps and conditions against list variables and checks the items, cursors and change
 * notices left behind. Steps go into the game's one action list, so a single run() also runs the
 * steps a test added earlier; conditions sit on the holder and are asked directly through Test().
 * Global lists are found by name, which lets a test point a step at a name that no list has. Where
 * earlier steps or notices would get in the way, a test builds another ListGame.
 */
#include "script_ext/list_actions.h"

#include "script_ext/variable_steps.h"

namespace felumora {
namespace {

using testing::Fixture;
using testing::numbers;
using testing::StepGame;

struct ListGame : StepGame {
    /// A number list whose change notices are counted.
    ListVariable& watched(std::string name, std::initializer_list<float> items) {
        ListVariable& list = globalList(std::move(name), ValueKind::number, numbers(items));
        list.watch([this] { ++notices; });
        return list;
    }
    int notices = 0;
};
using ListSteps = Fixture<ListGame>;

ListVariableRef named(const char* name) {
    return ListVariableRef::global(name);
}

ListItemRef item(const char* name, ListPosition position = ListPosition::Last, int index = 0) {
    ListItemRef ref;
    ref.name = name, ref.position = position, ref.index = index;
    return ref;
}

std::vector<float> contents(const ListVariable& list) {
    std::vector<float> made;
    for (const auto& value : list.items()) made.push_back(asNumber(value));
    return made;
}

TEST_F(ListSteps, DifferencesAreDistinctValuesOfAInNoneOfTheOthers) {
    struct Case {
        std::initializer_list<float> a, b, c, d;
        std::vector<float> expected;
    };
    // First case: 2 is in C and 4 in D, which leaves 1 and 3, and the old nines of B are gone. In
    // the second the double 2 arrives once. In the third an empty A still empties B.
    const Case cases[] = {
        {{1, 2, 2, 3, 4}, {9, 9}, {2}, {4}, {1, 3}},
        {{1, 2, 2, 3, 4}, {}, {}, {}, {1, 2, 3, 4}},
        {{}, {7}, {}, {}, {}},
    };
    for (const auto& one : cases) {
        ListGame t;
        t.globalList("a", ValueKind::number, numbers(one.a));
        t.globalList("c", ValueKind::number, numbers(one.c));
        t.globalList("d", ValueKind::number, numbers(one.d));
        auto& b = t.watched("b", one.b);
        auto& s = t.step<ActionlistA2listBNotInlistCD>();
        s.listA = named("a"), s.listB = named("b"), s.notINlistC = named("c"), s.notINlistD = named("d");
        EXPECT_EQ(t.run(), 0);
        EXPECT_EQ(contents(b), one.expected);
        EXPECT_EQ(t.notices, static_cast<int>(one.expected.size()));  // emptying B told no one
    }

    // One exclusion list, a missing one, and a list named twice.
    auto& a = globalList("a", ValueKind::number, numbers({1, 2, 3}));
    auto& b = globalList("b", ValueKind::number, numbers({5}));
    auto& s = step<ActionlistA2listBNotInlistC>();
    s.listA = named("a"), s.listB = named("b"), s.notINlistC = named("nowhere");
    run();
    EXPECT_EQ(contents(b), (std::vector<float>{1, 2, 3}));
    s.notINlistC = named("b");  // B is emptied before it is read
    run();
    // Read before the emptying, B would have held 1, 2 and 3 and excluded them all.
    EXPECT_EQ(contents(b), (std::vector<float>{1, 2, 3}));
    // With A and B the same list, emptying B leaves nothing to copy.
    s.listB = named("a");
    run();
    EXPECT_EQ(a.count(), 0);
    // A missing source stops the step before it empties B, so B keeps its three.
    s.listA = named("nowhere"), s.listB = named("b");
    run();
    EXPECT_EQ(b.count(), 3);
}

TEST_F(ListSteps, AddingNumbers) {
    globalList("a", ValueKind::number, numbers({5, 5, 6, 7}));
    globalList("b", ValueKind::number, numbers({7}));
    globalList("c", ValueKind::number);
    auto& d = globalList("d", ValueKind::number, numbers({1}));
    auto& s = step<ActionAddNumbersNotInLists>();
    s.listAVariables = item("a"), s.listBVariables = item("b"), s.listCVariables = item("c");
    s.listDVariables = item("d", ListPosition::First);
    run();
    // 5 goes in front of 1, the second 5 is left out as a duplicate, 6 goes in front of 5, and 7
    // is dropped because b has it.
    EXPECT_EQ(contents(d), (std::vector<float>{6, 5, 1}));
    s.listCVariables = item("nowhere");
    run();
    EXPECT_EQ(d.count(), 3);

    auto& one = step<ActionMyListAddNumber>();
    one.listVariables = item("d", ListPosition::Index, 1);
    // Zero is not added; 8 lands at index 1, between 6 and 5. The first step runs along each time
    // and adds nothing.
    for (float value : {0.0f, 8.0f}) {
        one.item = value;
        run();
    }
    EXPECT_EQ(contents(d), (std::vector<float>{6, 8, 5, 1}));
}

TEST_F(ListSteps, CopyingPutsFromAheadOfTo) {
    auto& from = globalList("from", ValueKind::text, {Value(std::string("x")), Value(std::string("y"))});
    auto& to = globalList("to", ValueKind::text, {Value(std::string("z"))});
    auto& s = step<ActionMylist2list>();
    s.listFrom = named("from"), s.listTo = named("to");
    run();
    // The copied items keep their order ahead of the old z. Putting them at the front one by one,
    // x first, would give y, x, z.
    EXPECT_EQ(to.items(), (std::vector<Value>{std::string("x"), std::string("y"), std::string("z")}));
    // Copying a list onto itself must leave it alone; otherwise its two items would double, or the
    // loop would chase a list that grows as it is read.
    s.listTo = named("from");
    run();
    EXPECT_EQ(from.count(), 2);
}

TEST_F(ListSteps, ShufflesAreFairAndSilent) {
    auto& pair = watched("pair", {1, 2});
    auto& s = step<ActionMyShuffleHelperList>();
    s.listToShuffle = named("pair");
    int swapped = 0;
    for (int i = 0; i < 400; ++i) {
        run();
        swapped += asNumber(pair.items()[0]) == 2;
    }
    // A fair shuffle puts 2 first in about half of the 400 runs, with a standard deviation of
    // sqrt(400 * 0.25) = 10, so the margin of 40 is four deviations wide. Each run starts from the
    // order the last one left, which does not bias a fair shuffle.
    EXPECT_NEAR(swapped, 200, 40);
    EXPECT_EQ(notices, 0);
    auto& lone = globalList("lone", ValueKind::number, numbers({4}));
    s.listToShuffle = named("lone");
    run();
    EXPECT_EQ(contents(lone), std::vector<float>{4});
    s.listToShuffle = named("nowhere");
    EXPECT_EQ(run(), 0);
}

TEST_F(ListSteps, ClearingOneByOneTellsAndClearingDirectlyDoesNot) {
    auto& one = watched("one", {1, 2, 3});
    auto& s = step<ActionMyListVariableClear>();
    s.listVariables = named("one");
    run();
    EXPECT_EQ(one.count(), 0);
    EXPECT_EQ(notices, 3);

    // A game of its own, because the clearing step above would run along and its three notices
    // would still be counted.
    ListGame t;
    auto& a = t.watched("a", {1, 2});
    auto& b = t.watched("b", {3});
    auto& all = t.step<ActionMyClearListVariable>();
    // The missing name in the middle must not keep b from being cleared.
    all.Clearlist = {named("a"), named("nowhere"), named("b")};
    EXPECT_EQ(t.run(), 0);
    EXPECT_EQ(a.count() + b.count(), 0);
    EXPECT_EQ(t.notices, 0);
}

TEST_F(ListSteps, RemovingAndFindingAnObject) {
    Object& tama = engine.scene().create("tama");
    Object& mike = engine.scene().create("mike");
    auto& cats = globalList("cats", ValueKind::object, {tama.ref(), mike.ref(), tama.ref(), mike.ref()});
    auto& find = step<ActionMyListIterator>();
    find.listVariables = named("cats"), find.obj = mike.ref();
    run();
    // mike is at 1 and 3, and the cursor stops at the first match. For an object that is not in
    // the list it stays where it was.
    EXPECT_EQ(cats.cursor(), 1);
    find.obj = engine.scene().create("stranger").ref();
    run();
    EXPECT_EQ(cats.cursor(), 1);

    ListGame t;
    auto& list = t.globalList("cats", ValueKind::object, {tama.ref(), mike.ref(), tama.ref()});
    auto& remove = t.step<ActionMyListVariableRemove>();
    // The object to remove is the one passed to run(). Both entries of tama go, at 0 and 2, and an
    // empty invoker removes nothing.
    remove.listVariables = named("cats"), remove.obj = TargetObject::invoker();
    t.run(tama.ref());
    EXPECT_EQ(list.items(), std::vector<Value>{mike.ref()});
    t.run(ObjectRef{});
    EXPECT_EQ(list.count(), 1);
}

TEST_F(ListSteps, CountsAndCursors) {
    locals.declare("n", 0.0f), locals.declare("i", 0.0f);
    auto& list = globalList("cards", ValueKind::number, numbers({3, 4, 5}));
    list.setCursorIndex(2);
    auto& count = step<ActionMyGetListCount>();
    count.mylistVariables = named("cards"), count.myVariable = VariableRef::local("n");
    run();
    EXPECT_EQ(asNumber(local("n")), 3);
    // A missing list gives -1, a value no count can take, so it cannot be mistaken for an empty
    // one.
    count.mylistVariables = named("nowhere");
    run();
    EXPECT_EQ(asNumber(local("n")), -1);

    Object& deck = engine.scene().create("deck");
    auto& own = deck.add<LocalVariables>().declareList("hand", ValueKind::number);
    own.Insert(1.0f, ListPosition::Last), own.Insert(2.0f, ListPosition::Last);
    own.setCursorIndex(1);
    engine.variables().declare("deck", deck.ref());
    // These two read their object with no invoker, so a local source reads the global variable.
    auto& objects = step<ActionGetListVariablesCount>();
    objects.countOfItemsInListVariables = VariableRef::local("n");
    auto& cursor = step<ActionGetListVariablesIterator>();
    cursor.listVariablesIterator = VariableRef::local("i");
    // The counting step from above still runs and puts -1 into n; the next step overwrites it, so
    // the 2 shows that this one ran later. The invoker was given no list and the empty source
    // names no object; both give -1 for count and cursor.
    for (auto [source, expectedCount, expectedCursor] : {std::tuple{ObjectSource(deck.ref()), 2.0f, 1.0f},
                                                         {ObjectSource::local("deck"), 2.0f, 1.0f},
                                                         {ObjectSource(invoker.ref()), -1.0f, -1.0f},
                                                         {ObjectSource(), -1.0f, -1.0f}}) {
        objects.gameObjectContainingListVariables = cursor.gameObjectContainingListVariables = source;
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(asNumber(local("n")), expectedCount);
        EXPECT_EQ(asNumber(local("i")), expectedCursor);
    }
}

TEST_F(ListSteps, TruthValuesIntoSeveralVariables) {
    locals.declare("a", false), locals.declare("b", false);
    auto& s = step<ActionMyBoollist>();
    s.bolls = {VariableRef::local("a"), VariableRef::local("missing"), VariableRef::local("b")};
    s.mybool = true;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(local("a"), Value(true));
    EXPECT_EQ(local("b"), Value(true));
    // With no variables to set, run() gives 1 instead of the 0 above.
    s.bolls.clear();
    EXPECT_EQ(run(), 1);
}

TEST_F(ListSteps, NumberMembershipNeverMatchesTheEmptyEntry) {
    globalList("cards", ValueKind::number, numbers({0, 12, 40}));
    globalList("names", ValueKind::text, {Value(std::string("12"))});
    globalList("empty", ValueKind::number);
    auto& in = holder.add<ConditionVariableInList>();
    auto& notIn = holder.add<ConditionVariableNotInList>();
    struct Case {
        const char* list;
        float number;
        bool in, notIn;
    };
    // The two conditions are not opposites. For 0, which cards does hold, both are false; the
    // empty list has no 0, so there notIn is true. The text "12" does not match the number 12, and
    // a missing list counts as not containing it.
    const Case cases[] = {
        {"cards", 12, true, false}, {"cards", 13, false, true}, {"cards", 0, false, false},
        {"empty", 0, false, true},  {"names", 12, false, true}, {"nowhere", 12, false, true},
    };
    for (const auto& one : cases) {
        in.listVariables = notIn.listVariables = named(one.list);
        in.containsVariable = notIn.containsVariable = one.number;
        EXPECT_EQ(in.Test(invoker.ref()), one.in) << one.list << " " << one.number;
        EXPECT_EQ(notIn.Test(invoker.ref()), one.notIn) << one.list << " " << one.number;
    }
}

TEST_F(ListSteps, ObjectMembership) {
    Object& tama = engine.scene().create("tama");
    Object& mike = engine.scene().create("mike");
    globalList("cats", ValueKind::object, {tama.ref()});
    globalList("cards", ValueKind::number, numbers({1}));
    Object& basket = engine.scene().create("basket");
    basket.add<LocalVariables>().declareList("inside", ValueKind::object).Insert(tama.ref(), ListPosition::Last);
    auto& global = holder.add<ConditionGameObjectNotInList>();
    auto& carried = holder.add<ConditionObjectNotInMYList>();
    struct Case {
        const char* list;
        ObjectRef carrier, cat;
        bool expected;
    };
    // Both conditions get the same question, one through a global list name and one through the
    // object that carries the list. An empty cat gives false, and so does a list that is missing
    // or, for the global one, holds numbers. The number condition ConditionVariableNotInList
    // differs here: it answers true for a missing list.
    const Case cases[] = {
        {"cats", basket.ref(), tama.ref(), false}, {"cats", basket.ref(), mike.ref(), true},
        {"cats", basket.ref(), {}, false},         {"nowhere", invoker.ref(), mike.ref(), false},
        {"cards", {}, mike.ref(), false},
    };
    for (const auto& one : cases) {
        global.listVariables = named(one.list), global.containsObject = one.cat;
        carried.listVariables = one.carrier, carried.containsObject = one.cat;
        EXPECT_EQ(global.Test(invoker.ref()), one.expected) << one.list;
        EXPECT_EQ(carried.Test(invoker.ref()), one.expected) << one.list;
    }
}

TEST_F(ListSteps, CountComparisons) {
    globalList("two", ValueKind::number, numbers({1, 2}));
    globalList("three", ValueKind::number, numbers({2, 2, 3}));
    auto& sum = holder.add<ConditionListListCount>();
    sum.listVariableA = named("two"), sum.listVariableB = named("three");
    auto& versus = holder.add<ConditionMyListVariableCountEquals>();
    versus.listVariable = named("two"), versus.listVariable2 = named("three");
    auto& apart = holder.add<ConditionListACountNotInListB>();
    apart.listVarA = named("three"), apart.listVarB = named("two");  // 3 is the one value of three not in two

    struct Case {
        CompareKind kind;
        int count;
        bool sum, versus, apart;
    };
    // sum compares 2 + 3 = 5 with count and apart compares 1 with it; versus compares 2 with 3 and
    // does not use count. So LessThan 6 holds as 5 < 6, 2 < 3 and 1 < 6, while GreaterThan 0 fails
    // for versus, as 2 > 3 is false. A kind outside the known ones makes all three false.
    const Case cases[] = {
        {CompareKind::Equals, 5, true, false, false},   {CompareKind::Equals, 1, false, false, true},
        {CompareKind::LessThan, 6, true, true, true},   {CompareKind::GreaterThan, 0, true, false, true},
        {CompareKind::Different, 5, false, true, true}, {static_cast<CompareKind>(7), 5, false, false, false},
    };
    for (const auto& one : cases) {
        sum.comparison = versus.comparison = apart.comparison = one.kind;
        sum.count = apart.count = one.count;
        EXPECT_EQ(sum.Test(invoker.ref()), one.sum) << static_cast<int>(one.kind) << " " << one.count;
        EXPECT_EQ(versus.Test(invoker.ref()), one.versus) << static_cast<int>(one.kind);
        EXPECT_EQ(apart.Test(invoker.ref()), one.apart) << static_cast<int>(one.kind) << " " << one.count;
    }
    sum.listVariableB = versus.listVariable2 = apart.listVarB = named("nowhere");
    // Different is the telling choice: count is still 5, so if a missing list were taken as empty,
    // sum would compare 2 with 5 and hold. A missing list makes the condition false instead.
    sum.comparison = versus.comparison = apart.comparison = CompareKind::Different;
    EXPECT_FALSE(sum.Test(invoker.ref()) || versus.Test(invoker.ref()) || apart.Test(invoker.ref()));
}

TEST_F(ListSteps, ListEquality) {
    globalList("a", ValueKind::number, numbers({1, 2}));
    globalList("same", ValueKind::number, numbers({1, 2}));
    globalList("other", ValueKind::number, numbers({2, 1}));
    globalList("short", ValueKind::number, numbers({1}));
    globalList("texts", ValueKind::text, {Value(std::string("1")), Value(std::string("2"))});
    globalList("t2", ValueKind::text, {Value(std::string("1")), Value(std::string("2"))});
    auto& differs = holder.add<ConditionListNotEqualList>();
    // To be equal, the lists need the same values in the same order and length, and must hold
    // numbers: the two text lists have the same texts and still count as different.
    for (auto [a, b, expected] : {std::tuple{"a", "same", false},
                                  {"a", "other", true},
                                  {"a", "short", true},
                                  {"a", "texts", true},
                                  {"texts", "t2", true},
                                  {"a", "nowhere", true},
                                  {"a", "", true}}) {
        differs.listA = named(a), differs.listB = named(b);
        EXPECT_EQ(differs.Test(invoker.ref()), expected) << a << " " << b;
    }

    auto& numbersDiffer = holder.add<ConditionNumberListNotEqualNumberList>();
    EXPECT_FALSE(numbersDiffer.Test(invoker.ref()));
    locals.declare("x", 2.0f);
    // Sources are compared by the value they give, so the variable x, which is 2, equals the plain
    // 2.
    numbersDiffer.A = {NumberSource(1), NumberSource::local("x")};
    numbersDiffer.B = {NumberSource(1), NumberSource(2)};
    EXPECT_FALSE(numbersDiffer.Test(invoker.ref()));
    numbersDiffer.B.back() = NumberSource(3);
    EXPECT_TRUE(numbersDiffer.Test(invoker.ref()));
    numbersDiffer.B.pop_back();
    EXPECT_TRUE(numbersDiffer.Test(invoker.ref()));
}

}  // namespace
}  // namespace felumora
