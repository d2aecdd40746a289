/*
 * Checks the battle steps that look for a card among the table slots, or for an object in a list
 * or array, and then start an action list or write the place found. The fixtures wire a step to
 * lists that write their name, target and parameters to a shared log; a test runs the step and
 * compares the log, which ran() empties at each read. frames() tells how many frames the step
 * took, so 0 means it finished at once, while run() starts it outside its own list.
 */
#include "battle/slot_dispatch.h"

#include "battle/slot_dispatch_scene.h"
#include "common/log.h"

namespace felumora {
namespace {

using testing::DispatchScene;
using Ran = DispatchScene::Ran;

// The invoker lies on no slot, so it can be the object a step is started with as well as a card
// that matches nothing.
struct SlotDispatch : DispatchScene {
    ObjectRef invoker = engine.scene().create("invoker").ref();
};

TEST_F(SlotDispatch, EachSlotStartsItsOwnListOnTheCardAtOnce) {
    auto& dispatch = step<ActionVarOBJExecuteAction>();
    ComponentRef<ActionList>* lists[]{&dispatch.exact1, &dispatch.exact2,  &dispatch.exact3,  &dispatch.exact4,
                                      &dispatch.exact5, &dispatch.exact6,  &dispatch.exact7,  &dispatch.exact8,
                                      &dispatch.exact9, &dispatch.exact10, &dispatch.exact11, &dispatch.exact12};
    for (int k = 0; k < 12; ++k) *lists[k] = noting("exact" + std::to_string(k + 1));
    for (int slot : slotCodes) place(slot);
    bindSlots(dispatch);
    dispatch.obj = TargetObject::invoker();
    for (int k = 0; k < 12; ++k) {
        const int slot = slotCodes[static_cast<std::size_t>(k)];
        EXPECT_EQ(frames(dispatch, on(slot)), 0) << slot;
        EXPECT_EQ(ran(), Ran{"exact" + std::to_string(k + 1) + "@card" + std::to_string(slot)});
    }

    // A card on no slot, or no card at all: nothing starts and no frame is lost.
    EXPECT_EQ(frames(dispatch, invoker), 0);
    EXPECT_EQ(frames(dispatch), 0);
    EXPECT_TRUE(ran().empty());
}

// The slot references are looked up again at each run. The ninth, tablecardP2_3, reads a variable
// that is empty at first, so the tenth matches and exact10 starts. Once the variable holds the
// card, exact9 comes first, and once tablecardP1_2 is the card too, exact2 does. One list starts
// per run, however many references match.
TEST_F(SlotDispatch, ReferencesAreResolvedAtTheirTurnAndTheEarlierSlotWins) {
    auto& dispatch = step<ActionVarOBJExecuteAction>();
    dispatch.exact2 = noting("exact2");
    dispatch.exact9 = noting("exact9");
    dispatch.exact10 = noting("exact10");
    const ObjectRef card = place(24);
    global("slot22", Value(ObjectRef{}));
    dispatch.obj = card;
    dispatch.tablecardP2_3 = TargetObject::variable(TargetObject::Mode::GlobalVariable, "slot22");
    dispatch.tablecardP2_4 = card;
    run(dispatch);
    EXPECT_EQ(ran(), Ran{"exact10@card24"});

    engine.variables().write("slot22", Value(card));
    run(dispatch);
    dispatch.tablecardP1_2 = card;
    run(dispatch);
    EXPECT_EQ(ran(), (Ran{"exact9@card24", "exact2@card24"}));
}

TEST_F(SlotDispatch, IconListRunsOnTheSlotsIconOnlyWhenEveryIconIsSet) {
    auto& dispatch = step<ActionIconOBJExecuteAction>();
    dispatch.exact = noting("exact");
    place(24);
    place(11);
    bindSlots(dispatch);
    bindIcons(dispatch);
    dispatch.obj = TargetObject::invoker();
    EXPECT_EQ(frames(dispatch, on(24)), 0);
    EXPECT_EQ(ran(), Ran{"exact@icon24"});

    // The card on 11 still has its own icon, yet one icon missing at another slot is enough to
    // stop the step.
    dispatch.iconOBJ_P2_6 = {};
    EXPECT_EQ(frames(dispatch, on(11)), 0);
    EXPECT_TRUE(ran().empty());
}

// Odd positions take exact2, not exact1: slot 11 gives exact2 and slot 24 gives exact1.
TEST_F(SlotDispatch, OddAndEvenPositionsStartOneOfTwoListsOnTheInvoker) {
    auto& dispatch = step<ActionTableCardExecute2Action>();
    dispatch.exact1 = noting("exact1");
    dispatch.exact2 = noting("exact2");
    for (int slot : slotCodes) place(slot);
    bindSlots(dispatch);
    const std::pair<int, const char*> cases[]{{11, "exact2"}, {12, "exact1"}, {13, "exact2"}, {14, "exact1"},
                                              {15, "exact2"}, {16, "exact1"}, {21, "exact2"}, {22, "exact1"},
                                              {23, "exact2"}, {24, "exact1"}, {25, "exact2"}, {26, "exact1"}};
    for (const auto& [slot, list] : cases) {
        dispatch.obj = on(slot);
        EXPECT_EQ(frames(dispatch, invoker), 0);
        EXPECT_EQ(ran(), Ran{std::string(list) + "@invoker"}) << slot;
    }
}

TEST_F(SlotDispatch, LetteredReferencesRunOnTheCardOrOnAnotherObject) {
    for (int slot : slotCodes) place(slot);
    auto& twelve = step<Action12VarOBJExecuteAction>();
    twelve.tablecard_A = on(26);
    twelve.tablecard_L = on(11);
    twelve.exact1 = noting("exact1");
    twelve.exact12 = noting("exact12");
    twelve.obj = on(11);
    run(twelve);
    EXPECT_EQ(ran(), Ran{"exact12@card11"});

    auto& six = step<Action6VarOBJExecuteAction>();
    six.tablecard_F = on(15);
    six.exact6 = noting("exact6");
    six.obj = on(15);
    run(six);
    EXPECT_EQ(ran(), Ran{"exact6@card15"});

    auto& other = step<Action6VarOtherOBJExecuteAction>();
    other.tablecard_C = on(13);
    other.exact3 = noting("exact3");
    other.obj = on(13);
    EXPECT_EQ(frames(other, invoker), 0);  // no GOobj: nothing
    other.GOobj = TargetObject::invoker();
    EXPECT_EQ(frames(other, invoker), 0);
    // The log was not read between the two runs, so a single entry here also shows that the run
    // without GOobj started nothing.
    EXPECT_EQ(ran(), Ran{"exact3@invoker"});
}

struct EveryButTwo : SlotDispatch {
    ObjectRef c1 = card("c1").ref(), c2 = card("c2").ref(), c3 = card("c3").ref();
    ListVariable& cards = engine.variables().declareList("cards", ValueKind::object);
    ActionOBJlistNoTgtExecuteAction& each = step<ActionOBJlistNoTgtExecuteAction>();
    EveryButTwo() {
        for (ObjectRef c : {c1, c2, c3}) cards.Insert(Value(c), ListPosition::Last);
        each.OBJlist = ListVariableRef::global("cards");
        each.exact = noting("exact");
    }
};

TEST_F(EveryButTwo, SkipsTheSelectedAndTheActingCardWalkingFromTheLast) {
    // The walk goes c3, c2, c1. The acting card c3 and the selected card c2 are passed over, which
    // leaves c1.
    each.SelCard = c2;
    each.ThisCard = c3;
    EXPECT_EQ(frames(each, invoker), 0);
    EXPECT_EQ(ran(), Ran{"exact@c1"});
    EXPECT_EQ(each.selC, c2);

    each.SelCard = invoker;
    each.ThisCard = {};
    run(each, invoker);
    EXPECT_EQ(ran(), (Ran{"exact@c3", "exact@c2", "exact@c1"}));

    // A list that waits is still running at the next start: only the first object visited gets it.
    each.exact = noting("slow", 1);
    run(each, invoker);
    // A hundred frames of 0.05 seconds make 5 seconds, enough for three waits of 1 second in a
    // row, so a start that was merely queued would show up in the log.
    for (int frame = 0; frame < 100; ++frame) engine.frame(0.05f);
    EXPECT_EQ(ran(), Ran{"slow@c3"});

    each.OBJlist = ListVariableRef::global("missing");
    EXPECT_EQ(frames(each, invoker), 0);
}

// The started list notes c4, the last of four entries, and then clears the list being walked. The
// step has to look at the list again after each start; with a remembered count of four it would go
// on to entries that are gone.
TEST_F(EveryButTwo, FollowsAListThatTheStartedListEmpties) {
    ActionList& emptying = *noting("emptying");
    emptying.add<ActionCall>([&] { cards.clear(); });
    engine.wakeNew();
    each.exact = &emptying;
    cards.Insert(Value(card("c4").ref()), ListPosition::Last);
    run(each, invoker);
    EXPECT_EQ(ran(), Ran{"emptying@c4"});
}

// The variable starts at -1, which no place plus the offset of 10 can give, so an unchanged -1
// proves that nothing was written.
struct Positions : SlotDispatch {
    std::vector<ObjectRef> five{card("a").ref(), card("b").ref(), card("c").ref(), card("d").ref(), card("e").ref()};
    ActionOBJNameGO18& position = step<ActionOBJNameGO18>();
    Positions() {
        global("place", Value(-1.0f));
        position.goVer = VariableRef::global("place");
        position.cards_list = five;
        position.EventVer = 10;
    }
};

TEST_F(Positions, WritesThePlacePlusTheOffset) {
    position.obj = TargetObject::invoker();
    // The fifth card has index 4, counted from zero, and 4 + 10 gives 14.
    EXPECT_EQ(frames(position, five[4]), 0);
    EXPECT_EQ(read("place"), Value(14.0f));
    EXPECT_EQ(position.n, 14.0f);
}

// Missing input and a failed search end differently: without an object or with an empty array the
// step takes one frame, while a search that finds nothing ends at once.
TEST_F(Positions, WithoutObjectOrArrayItWaitsAFrameAndWritesNothing) {
    position.obj = TargetObject::invoker();
    EXPECT_EQ(frames(position, {}), 1);
    position.obj = five[0];
    position.cards_list.clear();
    EXPECT_EQ(frames(position), 1);
    EXPECT_EQ(read("place"), Value(-1.0f));

    // An object that is not in the array has no place to write.
    position.cards_list = five;
    position.obj = invoker;
    EXPECT_EQ(frames(position), 0);
    EXPECT_EQ(read("place"), Value(-1.0f));
}

struct PositionCodes : SlotDispatch {
    Action18OBJNameCheck& check = step<Action18OBJNameCheck>();
    PositionCodes() {
        global("code", Value(0.0f));
        check.checkN = NumberSource::global("code");
        for (int at = 0; at < 18; ++at) check.cards_list.push_back(card("entry" + std::to_string(at)).ref());
        // These member pointers and the names below are matched by index, so both must keep the
        // same order, or a list would log another one's name.
        ComponentRef<ActionList> Action18OBJNameCheck::*named[]{
            &Action18OBJNameCheck::E11, &Action18OBJNameCheck::E12, &Action18OBJNameCheck::E13,
            &Action18OBJNameCheck::E21, &Action18OBJNameCheck::E22, &Action18OBJNameCheck::E23,
            &Action18OBJNameCheck::R11, &Action18OBJNameCheck::R12, &Action18OBJNameCheck::R13,
            &Action18OBJNameCheck::R21, &Action18OBJNameCheck::R22, &Action18OBJNameCheck::R23};
        const char* names[]{"E11", "E12", "E13", "E21", "E22", "E23", "R11", "R12", "R13", "R21", "R22", "R23"};
        for (int at = 0; at < 12; ++at) check.*named[at] = noting(names[at]);
    }
    Ran runCode(float code) {
        engine.variables().write("code", Value(code));
        EXPECT_EQ(frames(check, invoker), 0) << code;
        return ran();
    }
};

// In 12305 the digits 123 select R13 and 05 gives entry5. The selector's middle digit picks E for
// 1 or R for 2, and the outer two form the number: 213 is E23.
TEST_F(PositionCodes, TheFirstDigitsChooseTheListAndTheNextTwoTheEntry) {
    const std::pair<float, const char*> cases[]{
        {12305, "R13@entry5 by invoker"},    {21117, "E21@entry17 by invoker"},  {11100, "E11@entry0 by invoker"},
        {11200, "E12@entry0 by invoker"},    {22301, "R23@entry1 by invoker"},   {21302, "E23@entry2 by invoker"},
        {12103, "R11@entry3 by invoker"},    {1230599, "R13@entry5 by invoker"},  // later digits are ignored
        {12305.5f, "R13@entry5 by invoker"},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(runCode(code), Ran{expected}) << code;
}

// 31105 splits into 311, which selects none of the twelve lists, and place 5. The choice stays in
// the step between runs: none at first, then the list set in gogo18, then R13 left by 12305.
TEST_F(PositionCodes, AnUnknownSelectorRunsTheListChosenBefore) {
    EXPECT_TRUE(runCode(31105).empty());  // nothing chosen yet
    check.gogo18 = noting("preset");
    EXPECT_EQ(runCode(31105), Ran{"preset@entry5 by invoker"});
    runCode(12305);
    EXPECT_EQ(runCode(31105), Ran{"R13@entry5 by invoker"});
    EXPECT_EQ(check.A, "311");
    EXPECT_EQ(check.cc, 5);
}

TEST_F(PositionCodes, BadCodesAndShortArraysStartNothing) {
    // 11118 asks for place 18, one past the last index 17, while 9999 and 0 have fewer than five
    // digits. A sign or an early decimal point is refused too, though 123.5 is five characters
    // long.
    for (float code : {11118.0f, 9999.0f, 0.0f, -12305.0f, 123.5f, 1234.5f}) EXPECT_TRUE(runCode(code).empty()) << code;
    // Place 5 still exists among seventeen entries, yet nothing starts, because the array has to
    // be full.
    check.cards_list.pop_back();
    EXPECT_TRUE(runCode(12305).empty());
    // Back at eighteen entries, the next empty result can only come from the changed number
    // source.
    check.cards_list.push_back(invoker);
    check.checkN = NumberSource::global("");
    EXPECT_TRUE(runCode(12305).empty());
}

TEST_F(PositionCodes, ThePlaceReadGoesToTheLog) {
    log::Capture captured;
    runCode(21117);
    EXPECT_EQ(captured.text, "17\n");
}

}  // namespace
}  // namespace felumora
