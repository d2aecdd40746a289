/*
 * Checks the battle rules that decide who may attack, who is shielded, what badges and types say
 * and how many cards survive. Plain functions are tried on hand-made values, while conditions and
 * steps are bound to scene objects or global variables and then run through Test or a step list.
 * Tables of cases often reuse one rule object, which keeps what the last Test left in its fields.
 * The frame counts matter too: 0 means the step finished as its list started, 1 that it let a
 * frame pass.
 */
#include "battle/board_rules.h"

#include <map>
#include <set>

#include "board_scene.h"
#include "common/log.h"
#include "platform/script/steps.h"

namespace felumora {
namespace {

/// Which targets a Strong Cat on each slot may act on, as the rules lay it down.
const std::map<int, std::set<int>> strongTargets{
    {11, {12, 13, 14, 23, 26}}, {12, {11, 13, 15, 22, 25}}, {13, {11, 12, 16, 21, 24}}, {14, {11, 15, 16, 23, 26}},
    {15, {12, 14, 16, 22, 25}}, {16, {13, 14, 15, 21, 24}}, {21, {13, 16, 22, 23, 24}}, {22, {12, 15, 21, 23, 25}},
    {23, {11, 14, 21, 22, 26}}, {24, {13, 16, 21, 25, 26}}, {25, {12, 15, 22, 24, 26}}, {26, {11, 14, 23, 24, 25}},
};

// Each entry of the table holds the two other slots of the attacker's row and the three others of
// its column. So 11 reaches 12 and 13, then 14, 23 and 26, but not itself.
TEST(StrongReach, EveryAttackerAndTargetSlotAgreesWithTheTableWhateverElseStands) {
    Board full;
    // Cards are numbered from 1 because 0 stands for no card.
    for (int i = 0; i < 12; ++i) full.cards[i] = i + 1;
    for (int from : slotCodes)
        for (int to : slotCodes) {
            const bool expected = strongTargets.at(from).count(to) > 0;
            EXPECT_EQ(strongReaches(full, full.at(from), full.at(to)), expected) << from << " to " << to;
            Board two;  // only the two cards: the others do not change the answer
            two.put(from, 1);
            // Putting card 2 on the attacker's own slot would replace card 1, so a card aiming at
            // itself is asked about as 1 to 1.
            if (to != from) two.put(to, 2);
            EXPECT_EQ(strongReaches(two, 1, to == from ? 1 : 2), expected) << from << " to " << to << " alone";
        }
    Board one;
    one.put(11, 1);
    // Card 7 was not put on this board. An absent card passes as a target but fails as an
    // attacker, and the number 0 fails in both places.
    EXPECT_TRUE(strongReaches(one, 1, 7)) << "a target on no slot passes";
    EXPECT_FALSE(strongReaches(one, 7, 1)) << "an attacker on no slot reaches nothing";
    EXPECT_FALSE(strongReaches(one, 1, 0));
    EXPECT_FALSE(strongReaches(one, 0, 1));
}

using BoardRules = testing::BoardScene;

TEST_F(BoardRules, TheStrongConditionReadsTheSlotObjects) {
    auto& rule = component<ConditionSTRcanA>();
    for (int slot : {11, 21, 22, 23, 26}) place(slot);
    TargetObject* cards[] = {&rule.Cards_11, &rule.Cards_12, &rule.Cards_13, &rule.Cards_14,
                             &rule.Cards_15, &rule.Cards_16, &rule.Cards_21, &rule.Cards_22,
                             &rule.Cards_23, &rule.Cards_24, &rule.Cards_25, &rule.Cards_26};
    // Both lists run in slot order, so index 0 is slot 11 and index 11 is slot 26. Slots without a
    // card are bound to an empty reference.
    for (int i = 0; i < 12; ++i) *cards[i] = TargetObject(slots[i]);
    rule.selCard = TargetObject::invoker();
    const ObjectRef stray = card("stray").ref();
    // Seen from slot 11: 23 and 26 share its column and pass, 21 and 22 lie in other columns and
    // fail. The stray card passes because it has no slot; the attacker itself and an empty target
    // fail.
    const std::pair<ObjectRef, bool> targets[] = {{on(23), true}, {on(26), true},  {on(21), false}, {on(22), false},
                                                  {stray, true},  {on(11), false}, {{}, false}};
    for (auto [target, passes] : targets) {
        rule.tgtCard = TargetObject(target);
        EXPECT_EQ(rule.Test(on(11)), passes) << (target ? target->name() : "nothing");
    }
    // Test leaves the objects it resolved in the rule's fields, with an empty slot as an empty
    // reference.
    EXPECT_EQ(rule.selC, on(11));
    EXPECT_EQ(rule.C_26, on(26));
    EXPECT_FALSE(rule.C_12);
    rule.tgtCard = TargetObject(on(23));
    EXPECT_FALSE(rule.Test(stray)) << "an attacker on no slot";
}

/// A board with a dog on 12 and a cat behind it on 15, and the dog tables the shield condition reads.
struct DogScene : testing::BoardScene {
    ObjectRef dog = place(12), cat = place(15), front = place(11), back = place(14);

    // A template because the shield condition and the dog step name their slot fields alike. It
    // binds the objects standing there now, so a card placed later is not seen; here only 11, 12,
    // 14 and 15 are filled.
    template <class Rule>
    void bindSlots(Rule& rule) {
        rule.TableCard = TargetObject::invoker();
        rule.B_14 = slotTarget(14), rule.B_15 = slotTarget(15), rule.B_16 = slotTarget(16);
        rule.B_24 = slotTarget(24), rule.B_25 = slotTarget(25), rule.B_26 = slotTarget(26);
        rule.F_11 = slotTarget(11), rule.F_12 = slotTarget(12), rule.F_13 = slotTarget(13);
        rule.F_21 = slotTarget(21), rule.F_22 = slotTarget(22), rule.F_23 = slotTarget(23);
    }
    /// Adds an entry to the dog tables, its four values in global variables.
    void describe(ConditionINU& rule, ObjectRef object, DogCheck values) {
        // The entry's position makes its names unique within a rule: the first entry uses dog0_0
        // to dog0_3, the second dog1_0 to dog1_3. A new rule starts at dog0_0 again and declares
        // those names anew.
        const std::string at = std::to_string(rule.cardobjs.size());
        rule.cardobjs.push_back(object);
        const std::pair<std::vector<VariableRef>*, float> columns[] = {
            {&rule.isdog, values.isdog}, {&rule.zzz, values.zzz}, {&rule.ty, values.type}, {&rule.ty2, values.type2}};
        int column = 0;
        for (auto [list, value] : columns) {
            const std::string name = "dog" + at + "_" + std::to_string(column++);
            global(name, value);
            list->push_back(VariableRef::global(name));
        }
    }
};
using DogShield = DogScene;

TEST_F(DogShield, AnAwakeDogThatIsNotFatCursedOrMechaShieldsTheCardBehindIt) {
    struct Case {
        DogCheck dog;
        bool shields;
    };
    // The values are isdog, zzz, type and type2. isdog must be 1, as both 0 and 2 fail, and zzz
    // must be 0. A 5 rules the dog out in either type part: {5, 0} and {4, 5} both fail. So do 10
    // and 22 as the second part, while {6, 1} passes.
    const Case cases[] = {
        {{1, 0, 2, 0}, true},   {{1, 1, 2, 0}, false},  {{1, 0, 5, 0}, false},
        {{1, 0, 2, 10}, false}, {{1, 0, 2, 22}, false}, {{1, 0, 4, 5}, false},
        {{0, 0, 2, 0}, false},  {{2, 0, 2, 0}, false},  {{1, 0, 6, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ableDog(c.dog), c.shields) << c.dog.isdog << c.dog.zzz << c.dog.type << c.dog.type2;
        auto& rule = component<ConditionINU>();
        bindSlots(rule);
        describe(rule, dog, c.dog);
        EXPECT_EQ(rule.Test(cat), c.shields);
        // The card in front is recorded even when it cannot shield.
        EXPECT_EQ(rule.checkcard, dog);
        EXPECT_EQ(rule.mamorucard, cat);
    }
}

TEST_F(DogShield, TheFirstAbleEntryOfTheFrontCardCountsAndIsLogged) {
    auto& rule = component<ConditionINU>();
    bindSlots(rule);
    describe(rule, front, {1, 0, 2, 0});  // a dog, but not the one in front of 15
    describe(rule, dog, {1, 1, 2, 0});    // asleep
    describe(rule, dog, {1, 0, 2, 0});
    log::Capture capture;
    EXPECT_TRUE(rule.Test(cat));
    // The number is the entry's place in the dog tables, counted from 0. Entry 0 belongs to
    // another card and entry 1 is asleep, so the search goes on to entry 2.
    EXPECT_TRUE(capture.contains("inu: 2"));
    // Nothing shields a front card or a card on no slot, and an empty front slot shields nothing.
    EXPECT_FALSE(rule.Test(dog));
    EXPECT_FALSE(rule.Test(card("stray").ref()));
    EXPECT_FALSE(rule.Test({}));
    // The tables still hold an able dog, but with no card bound to 12 there is nothing to look up
    // in front of 15.
    rule.F_12 = TargetObject();
    EXPECT_FALSE(rule.Test(cat));
}

TEST_F(DogShield, ShortDogTablesAndMissingValuesShieldNothing) {
    auto& rule = component<ConditionINU>();
    bindSlots(rule);
    rule.cardobjs = {dog};
    // The entry exists but its variable does not, so no value can be read and the answer is no.
    rule.isdog = {VariableRef::global("no such")};
    EXPECT_FALSE(rule.Test(cat));
    global("yes", 1.0f);
    rule.isdog = {VariableRef::global("yes")};
    EXPECT_FALSE(rule.Test(cat)) << "the other tables have no entry";
}

TEST_F(DogShield, TheDogListRunsOnTheFrontCardAndTheStepGoesOnAtOnce) {
    auto& check = step<ActioncheckDOGcanMAMORU>();
    bindSlots(check);
    auto& dogList = engine.scene().create("dog list").add<ActionList>();
    // Starts as a real object, so that an empty target can be told from a list that did not run.
    ObjectRef seen = card("unseen").ref();
    int runs = 0;
    dogList.add<ActionCall>([&] { ++runs; });
    // The dog list's target is recorded by a step that sees it.
    struct Record : ScriptAction {
        ObjectRef* into = nullptr;
        bool RunInstant(ObjectRef target, ActionList&, int) override {
            *into = target;
            return false;  // keeps the dog list running for a frame
        }
    };
    dogList.add<Record>().into = &seen;
    check.checkinuact = &dogList;
    engine.wakeNew();

    EXPECT_EQ(frames(check, cat), 0);
    EXPECT_EQ(runs, 1) << "started before the step reported done";
    EXPECT_EQ(seen, dog);
    EXPECT_EQ(check.checkcard, dog);
    EXPECT_EQ(check.card_15, cat);
    EXPECT_TRUE(dogList.running()) << "not waited for";

    // Lets the list held by Record come to its end before the step starts it a second time.
    engine.frame(0.02f);
    EXPECT_EQ(frames(check, dog), 0);  // a front card has nothing in front: the list runs with no target
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(seen);

    check.checkinuact = nullptr;
    EXPECT_EQ(frames(check, cat), 0);
}

TEST_F(BoardRules, DiagonalLinesAreOddDirectionsAndTheSameSpotKeepsTheLast) {
    auto& rule = component<ConditionStrDirectioncanAttack>();
    const ObjectRef attacker = card("attacker").ref(), target = card("target").ref();
    rule.SelCard = TargetObject::invoker();
    rule.TGTCard = TargetObject(target);
    struct Case {
        glm::vec3 at;
        bool diagonal;
        float digit;
    };
    // The order matters, because the one rule carries its last digit from case to case. {0, 2, 0}
    // differs from the attacker only in height, so it keeps the 8 of the case before it; the last
    // case likewise keeps 1 and still counts as diagonal.
    const Case cases[] = {
        {{0, 0, 0}, false, 0},  // the same spot before any direction: 0, not diagonal
        {{1, 0, 1}, true, 9},   {{0, 0, 1}, false, 8}, {{0, 2, 0}, false, 8},  // same spot again: keeps 8
        {{-1, 0, -1}, true, 1}, {{0, 0, 0}, true, 1},
    };
    for (const Case& c : cases) {
        target->setPosition(c.at);
        EXPECT_EQ(rule.Test(attacker), c.diagonal) << c.at.x << "," << c.at.z;
        EXPECT_EQ(rule.d, c.digit);
    }
    rule.TGTCard = TargetObject();
    EXPECT_FALSE(rule.Test(attacker));
    EXPECT_EQ(rule.d, 1) << "a missing card leaves the last direction";
}

TEST_F(BoardRules, TheDirectionStepWritesAWholeDigitOrNothing) {
    auto& write = step<ActionMyAttackDirection>();
    global("from", glm::vec3{2, 9, 2});
    // From {2, 9, 2} the offset is -1 in x and 0 in z, which is 4 on the keypad. The height
    // difference of 9 plays no part.
    global("to", glm::vec3{1, 0, 2});
    global("way", 0.0f);
    write.SelXYZ = VariableRef::global("from");
    write.TgtXYZ = VariableRef::global("to");
    write.Direction = VariableRef::global("way");
    EXPECT_EQ(frames(write), 0);
    EXPECT_EQ(read("way"), Value(4.0f));
    engine.variables().write("to", glm::vec3{2, 0, 2});
    // 5 is the middle of the keypad and no direction yields it, so finding it afterwards proves
    // that nothing was written.
    engine.variables().write("way", 5.0f);
    EXPECT_EQ(frames(write), 0);
    EXPECT_EQ(read("way"), Value(5.0f)) << "the same spot writes nothing";
    write.TgtXYZ = VariableRef::global("missing");
    EXPECT_EQ(frames(write), 0);
    EXPECT_EQ(read("way"), Value(5.0f));
}

TEST_F(BoardRules, TypePairsDifferWhenEitherPartDoes) {
    auto& rule = component<Conditiontypecheck>();
    struct Case {
        float a, a2, b, b2;
        bool different;
    };
    const Case cases[] = {{2, 0, 2, 0, false}, {2, 0, 2, 2, true}, {2, 10, 5, 10, true}, {4, 5, 4, 5, false}};
    for (const Case& c : cases) {
        rule.Atype = c.a, rule.Atype2 = c.a2, rule.Btype = c.b, rule.Btype2 = c.b2;
        EXPECT_EQ(rule.Test(ObjectRef{}), c.different) << c.a << c.a2 << c.b << c.b2;
    }
    // Read from the invoker's own stats.
    Object& cat = card("cat");
    // Only type needs writing, as card() declares type2 as 0. The pair read is then 2 and 0, equal
    // to the fixed one below.
    VariableStore::local(cat, "type")->write(2.0f);
    rule.Atype = NumberSource::local("type"), rule.Atype2 = NumberSource::local("type2");
    rule.Btype = 2.0f, rule.Btype2 = 0.0f;
    EXPECT_FALSE(rule.Test(cat.ref()));
}

TEST_F(BoardRules, BadgeCodesAnswerByTypeDigitAndStrongByTwentyTwo) {
    auto& badge = component<ConditionBadgesCODE>();
    global("badges");
    badge.BadgesCODE = VariableRef::global("badges");
    struct Case {
        Value code;
        int type;
        bool holds;
    };
    // Types 1 to 7 ask for the digit at that place, so "01000000" answers type 2. The eighth digit
    // answers only to 22, not to 8. Seven digits are too few, but extra ones do no harm: in
    // "0000000100" the eighth is still 1. An empty value or a number is no code.
    const Case cases[] = {
        {"00000001", 22, true}, {"00000001", 8, false},   {"00000001", 2, false}, {"01000000", 2, true},
        {"10000000", 1, true},  {"00000010", 7, true},    {"11111111", 0, false}, {"11111111", 9, false},
        {"1111111", 1, false},  {"0000000100", 22, true}, {Value{}, 1, false},    {1.0f, 1, false},
    };
    for (const Case& c : cases) {
        engine.variables().write("badges", c.code);
        badge.type = c.type;
        EXPECT_EQ(badge.Test(ObjectRef{}), c.holds) << describe(c.code) << " type " << c.type;
    }
    engine.variables().write("badges", std::string("01234567"));
    // Called for its side effect of splitting the code into fields. In "01234567" each digit
    // equals its index, so the 6 and 7 below show which places were read.
    badge.Test(ObjectRef{});
    EXPECT_EQ(badge.checkbadges_E, "0");
    EXPECT_EQ(badge.checkbadges_ESP, "6");
    EXPECT_EQ(badge.checkbadges_STR, "7");
    badge.BadgesCODE = VariableRef::global("no such");
    EXPECT_FALSE(badge.Test(ObjectRef{}));
}

TEST_F(BoardRules, BadgeCountsCompareAsAsked) {
    auto& has = component<ConditionBadgesHAS>();
    global("badges");
    has.BadgesCODE = VariableRef::global("badges");
    using C = ConditionBadgesHAS::Comparison;
    struct Case {
        std::string code;
        C comparison;
        int count;
        bool passes;
    };
    // The number of ones stands on the left of the comparison: "10100000" has 2, and 2 < 3 passes
    // while 2 > 2 fails. Digits past the eighth count as well, since both ones of "0000000011" lie
    // there.
    const Case cases[] = {
        {"11111111", C::Equals, 8, true},   {"11111111", C::Different, 8, false},
        {"10100000", C::LessThan, 3, true}, {"10100000", C::GreaterThan, 2, false},
        {"0000000011", C::Equals, 2, true}, {"1111111", C::Equals, 7, false},  // too short
        {"00000000", C::LessThan, 1, true}, {"11000000", C::GreaterThan, 1, true},
    };
    for (const Case& c : cases) {
        engine.variables().write("badges", c.code);
        has.comparison = c.comparison;
        has.BadgesHas = c.count;
        EXPECT_EQ(has.Test(ObjectRef{}), c.passes) << c.code << " " << static_cast<int>(c.comparison) << c.count;
    }
}

struct SurvivalScene : testing::BoardScene {
    ActionMySurvivalCards& count = step<ActionMySurvivalCards>();

    SurvivalScene() {
        const std::pair<ListVariableRef*, std::string> lists[] = {
            {&count.TableCard_P1, "table1"},        {&count.CardGroup_P1, "group1"},
            {&count.ShadowcloneCard_P1, "clones1"}, {&count.Bubble_P1, "bubbles1"},
            {&count.TableCard_P2, "table2"},        {&count.CardGroup_P2, "group2"},
            {&count.ShadowcloneCard_P2, "clones2"}, {&count.Bubble_P2, "bubbles2"}};
        for (auto [ref, name] : lists) *ref = ListVariableRef::global(name);
        // A marker for an untouched count. It is not -1, because the step can write -1 as a real
        // result.
        global("live1", -9.0f);
        global("live2", -9.0f);
        count.P1_live = VariableRef::global("live1");
        count.P2_live = VariableRef::global("live2");
    }
    // With 0 items the list is still declared. An empty list counts as 0, while a list that was
    // not declared keeps its side from being counted.
    void fill(const std::string& name, int items) {
        auto& list = engine.variables().declareList(name, ValueKind::object);
        for (int i = 0; i < items; ++i) list.Insert(Value(card(name).ref()), ListPosition::Last);
    }
};
using SurvivorCount = SurvivalScene;

TEST_F(SurvivorCount, CountsCardsLessDecoysAndLetsAFramePass) {
    fill("table1", 1), fill("group1", 0), fill("clones1", 0), fill("bubbles1", 0);
    fill("table2", 2), fill("group2", 3), fill("clones2", 4), fill("bubbles2", 2);
    EXPECT_EQ(frames(count), 1);
    EXPECT_EQ(read("live1"), Value(1.0f));
    // Table plus group less clones and bubbles: 2 + 3 - 4 - 2 = -1, not raised to 0.
    EXPECT_EQ(read("live2"), Value(-1.0f)) << "more decoys than cards is written as it is";
    EXPECT_EQ(count.Survival_P2, -1);
    EXPECT_EQ(survivors({5, 4, 1, 1}), 7);
}

TEST_F(SurvivorCount, ASideWithAMissingListKeepsItsCount) {
    fill("table1", 2), fill("group1", 1), fill("clones1", 0);  // no bubbles list for player 1
    fill("table2", 0), fill("group2", 0), fill("clones2", 0), fill("bubbles2", 0);
    EXPECT_EQ(frames(count), 1);
    // Three of the four lists are there, yet no partial count is written. The other side is still
    // counted, so one missing list does not stop the whole step.
    EXPECT_EQ(read("live1"), Value(-9.0f));
    EXPECT_EQ(read("live2"), Value(0.0f));
}

}  // namespace
}  // namespace felumora
