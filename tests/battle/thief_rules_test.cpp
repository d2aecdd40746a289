/*
 * Checks the thief's attack rules in two ways: a second statement of them, written as tables, is
 * walked against the real functions, and hand-written cases pin single outcomes. holdRowOf feeds
 * blockedByTable, which tells whether the attacker is held in its place, while reachByTable tells
 * whether the target can be got at. A hit needs both answers, a double hit only the reach. Slot
 * codes carry the player in the tens, with 1 to 3 in front and 4 to 6 behind them. The ThiefScene
 * tests then put condition components, bound to variables, through the same kind of cases.
 */
#include "battle/thief_rules.h"

#include <set>

#include "board_scene.h"
#include "common/random.h"

namespace felumora {
namespace {

// The thief's rules, written down once more as the tables that lay them down, for the walks below.

/// How each attacker state is held back: by the card behind it, and on the middle front slot.
enum class Behind { never, unlessClone, anyCard };
// behind applies when the slot three higher is taken, middle when it is empty and the attacker's
// side has cards, so at most one of them decides.
struct HoldRow {
    Behind behind;
    bool middle;
};
// The lines are tried in order. A Cursed thief skips the first two whatever its dup, life and
// blood are, and only mstUp decides for it. With type2 0 and dup set, life 4 gives anyCard, while
// life 3 without blood gives never.
HoldRow holdRowOf(const Thief& t) {
    const bool cursed = t.type2 == 10, free = t.dup && t.life != 4 && !t.blood;
    if (!cursed && !t.dup) return {Behind::unlessClone, true};
    if (!cursed && !free) return {Behind::anyCard, true};
    if (cursed && t.mstUp == 0) return {Behind::anyCard, true};
    // An mstUp of -1 lands here too, as only exactly 0 holds a Cursed thief back; middlePassByText
    // asks for more than 0 instead.
    return {Behind::never, false};  // free, or Cursed with its count up
}

// Tells whether a middle front target with nothing behind it can be hit. A group of 0 lets anyone
// through. Above 0 the thief needs xsee above 0, or xsee exactly 0 together with being free or
// Cursed with mstUp above 0. A negative group passes nobody, and neither does a negative xsee
// against a positive group.
bool middlePassByText(float group, const Thief& t) {
    const bool cursed = t.type2 == 10, free = t.dup && t.life != 4 && !t.blood;
    return group == 0 || (group > 0 && t.xsee > 0) || (group > 0 && t.xsee == 0 && !cursed && free) ||
           (group > 0 && t.xsee == 0 && cursed && t.mstUp > 0);
}

// Only an attacker in a front slot can be held back; from a back slot, or from no slot, the loop
// finds nothing and the answer is false.
bool blockedByTable(const Board& b, int attacker, const Thief& t, const CardGroups& g, const std::set<int>& clones) {
    const HoldRow row = holdRowOf(t);
    for (int front : {11, 12, 13, 21, 22, 23}) {
        if (!b.holds(front, attacker)) continue;
        const int behind = front + 3;
        if (!b.empty(behind)) {
            if (row.behind == Behind::anyCard) return true;
            // A clone does not end the search here, but it still fills the slot, so the middle
            // check below, which wants that slot empty, cannot block either.
            if (row.behind == Behind::unlessClone && !clones.count(b.at(behind))) return true;
        }
        const float group = front == 12 ? g.p1 : g.p2;
        // A plain thief on 12 with 15 empty and p1 at 1 is blocked; with p1 at 0 it is not. On 22
        // the same goes for 25 and p2.
        if ((front == 12 || front == 22) && b.empty(behind) && group > 0 && row.middle) return true;
    }
    return false;
}

/// The reach tables, one row per target slot: the slot that guards it and how.
enum class Reach { guardEmptyOrSelf, middle, back };
struct ReachRow {
    int target, guard;
    Reach reach;
};
// The guard of a front slot is the slot behind it, and the guard of a back slot is the one in
// front, so each pair appears twice with its roles swapped.
constexpr ReachRow reachRows[] = {
    {11, 14, Reach::guardEmptyOrSelf},
    {12, 15, Reach::middle},
    {13, 16, Reach::guardEmptyOrSelf},
    {21, 24, Reach::guardEmptyOrSelf},
    {22, 25, Reach::middle},
    {23, 26, Reach::guardEmptyOrSelf},
    {14, 11, Reach::back},
    {15, 12, Reach::back},
    {16, 13, Reach::back},
    {24, 21, Reach::back},
    {25, 22, Reach::back},
    {26, 23, Reach::back},
};

// The row whose slot holds the target decides alone, and a target on no slot is out of reach.
// Being free is judged here without looking at type2, so a Cursed thief needs dup, life and blood
// right as well.
bool reachByTable(const Board& b, int attacker, int target, const Thief& t, const CardGroups& g, bool doubleHit) {
    const bool free = t.dup && t.life != 4 && !t.blood;
    for (const ReachRow& row : reachRows) {
        if (!b.holds(row.target, target)) continue;
        const bool self = b.holds(row.guard, attacker), empty = b.empty(row.guard);
        switch (row.reach) {
            case Reach::guardEmptyOrSelf:
                return empty || self;
            case Reach::middle:
                // Dividing the slot code by 10 gives the target's side: 12 / 10 is 1 and takes p1,
                // 22 / 10 is 2 and takes p2. An attacker standing on the guard slot needs no pass.
                return (empty && middlePassByText(row.target / 10 == 1 ? g.p1 : g.p2, t)) || self;
            case Reach::back:
                // A single hit on a back slot fails only if the attacker itself stands in front of
                // it and is not free; another card there does not matter. A double hit is stricter
                // and wants that front slot empty, or held by a free attacker.
                return doubleHit ? empty || (self && free) : !self || free;
        }
    }
    return false;
}

/// Every state the attacker values can put a thief in, and a few that differ only where the rules look.
std::vector<Thief> thieves() {
    // The loops give 3 * 2 * 2 * 3 * 2 * 2 = 144 states. The -1 values are there because the rules
    // treat zero, above zero and below zero differently.
    std::vector<Thief> all;
    for (float xsee : {0.0f, 1.0f, -1.0f})
        for (float life : {3.0f, 4.0f})
            for (float type2 : {0.0f, 10.0f})
                for (float mstUp : {0.0f, 1.0f, -1.0f})
                    for (bool dup : {false, true})
                        for (bool blood : {false, true}) all.push_back({xsee, life, type2, mstUp, dup, blood});
    return all;
}

/// Boards to walk: only the two cards, every slot full, a clone behind the attacker, and seeded mixes.
struct Walk {
    Board board;
    // Holds card numbers, not slots: those cards on the board that count as clones.
    std::set<int> clones;
};
// The attacker is card 1 and the target card 2. When both slots are the same, only card 1 is
// placed and no target card exists.
std::vector<Walk> boardsFor(int from, int to) {
    std::vector<Walk> walks;
    Walk two;
    two.board.put(from, 1);
    if (to != from) two.board.put(to, 2);
    walks.push_back(two);
    Walk full;
    // Filler cards start at 10, so they cannot be mistaken for card 1 or 2.
    for (int i = 0; i < 12; ++i) full.board.cards[i] = i + 10;
    full.board.put(from, 1);
    if (to != from) full.board.put(to, 2);
    walks.push_back(full);
    // Back slots have nothing behind them, and if the target stands there it must stay an ordinary
    // card, so neither case gets a clone board.
    if (auto behind = slotBehind(from); behind && *behind != to) {
        Walk clone = full;
        clone.clones = {clone.board.at(*behind)};
        walks.push_back(clone);
    }
    // The seed comes from the two slots, 1113 for 11 to 13, so a failing mix comes back the same
    // on the next run.
    Random random(static_cast<std::uint64_t>(from * 100 + to));
    for (int mix = 0; mix < 3; ++mix) {
        Walk some;
        for (int i = 0; i < 12; ++i) some.board.cards[i] = random.range(0, 3) == 0 ? 0 : i + 10;
        // The two cards go in after the random fill, which could otherwise leave their slots empty
        // or overwrite them.
        some.board.put(from, 1);
        if (to != from) some.board.put(to, 2);
        for (int i = 0; i < 12; ++i)
            if (some.board.cards[i] >= 10 && random.range(0, 2) == 0) some.clones.insert(some.board.cards[i]);
        walks.push_back(some);
    }
    return walks;
}

TEST(ThiefRules, EveryAttackerAndTargetSlotAgreesWithTheTablesInEveryState) {
    const auto states = thieves();
    // Both sides empty, both filled, each side alone, and a negative count that is neither empty
    // nor above zero.
    const CardGroups groups[] = {{0, 0}, {1, 1}, {2, 0}, {0, 3}, {-1, -1}};
    int checked = 0;
    for (int from : slotCodes)
        for (int to : slotCodes)
            for (const Walk& walk : boardsFor(from, to))
                for (const Thief& thief : states)
                    for (const CardGroups& group : groups) {
                        const int target = to == from ? 1 : 2;
                        const std::vector<int> clones(walk.clones.begin(), walk.clones.end());
                        // The hold on the attacker and the reach to the target are separate
                        // tables, and both must allow the hit. An attacker aiming at its own slot
                        // is refused before either is asked.
                        const bool hit = to != from && !blockedByTable(walk.board, 1, thief, group, walk.clones) &&
                                         reachByTable(walk.board, 1, target, thief, group, false);
                        // No blockedByTable here: a double hit is not stopped by what holds the
                        // attacker back, and thiefDoubleHits takes no clones.
                        const bool twice = to != from && reachByTable(walk.board, 1, target, thief, group, true);
                        ASSERT_EQ(thiefCanHit(walk.board, 1, target, thief, group, clones), hit)
                            << from << " to " << to << " xsee " << thief.xsee << " life " << thief.life << " type2 "
                            << thief.type2 << " up " << thief.mstUp << " dup " << thief.dup << " blood " << thief.blood
                            << " groups " << group.p1 << "/" << group.p2;
                        ASSERT_EQ(thiefDoubleHits(walk.board, 1, target, thief, group), twice)
                            << from << " to " << to << " double, xsee " << thief.xsee << " dup " << thief.dup;
                        ++checked;
                    }
    // Guards against a walk that silently shrinks. Each pair of slots gets at least 5 boards, 144
    // states and 5 groups, or 3600 checks, far above this floor.
    EXPECT_GT(checked, 144 * 4 * 100);
}

TEST(ThiefRules, OnAFullBoardAPlainThiefActsOnlyFromTheBackRow) {
    Board full;
    for (int i = 0; i < 12; ++i) full.cards[i] = i + 1;
    const Thief plain;
    // A front attacker has a real card behind it and is missing from the map, so it hits nothing.
    // From 14 the front target 11 is open because its guard is the attacker itself, while 12 is
    // shut by the card on 15. Back targets are open except its own slot.
    const std::map<int, std::set<int>> reach{
        {14, {11, 15, 16, 24, 25, 26}}, {15, {12, 14, 16, 24, 25, 26}}, {16, {13, 14, 15, 24, 25, 26}},
        {24, {21, 25, 26, 14, 15, 16}}, {25, {22, 24, 26, 14, 15, 16}}, {26, {23, 24, 25, 14, 15, 16}},
    };
    for (int from : slotCodes)
        for (int to : slotCodes) {
            const bool expected = reach.count(from) && reach.at(from).count(to);
            EXPECT_EQ(thiefCanHit(full, full.at(from), full.at(to), plain, {}, {}), expected) << from << " " << to;
        }
    EXPECT_FALSE(thiefCanHit(full, full.at(14), 99, plain, {}, {})) << "a target on no slot";
    EXPECT_FALSE(thiefCanHit(full, 0, full.at(11), plain, {}, {})) << "no attacker";
    EXPECT_TRUE(thiefCanHit(full, 99, full.at(15), plain, {}, {})) << "an attacker on no slot is never blocked";
}

TEST(ThiefRules, TheRoadblockTakesTheBackSlotsAndTheMiddlePass) {
    Board board;
    board.put(11, 1), board.put(12, 2), board.put(14, 3), board.put(22, 4), board.put(24, 5);
    std::array<bool, 12> occupied{};
    for (int i = 0; i < 12; ++i) occupied[i] = board.cards[i] != 0;
    // The leading 6 marks a thief; the case further down that starts with 2 is let through
    // although 14 is taken. The two flags at the end are bleeding and lonely, in that order.
    const RoadblockThief plain{6, 0, 0, 3, 0, false, false};
    // Cards are given by number, as placed above: 4 attacks from 22, and 3 is the card on 14. A 0
    // stands for no card.
    struct Case {
        int attacker, target;
        RoadblockThief thief;
        CardGroups groups;
        bool blocked;
    };
    const Case cases[] = {
        {4, 1, plain, {}, true},       // 14 stands behind 11
        {3, 1, plain, {}, false},      // unless the thief itself is there
        {4, 3, plain, {1, 1}, false},  // a back target is never blocked
        {4, 2, plain, {}, false},      // 15 empty, no cards in hand
        {4, 2, plain, {1, 0}, true},   // 15 empty but cards in hand, and the thief neither sees nor waits
        {4, 2, {6, 0, 1, 3, 0, false, false}, {1, 0}, false},  // seeing through
        {4, 2, {6, 0, 0, 3, 0, false, true}, {1, 0}, false},   // lonely and well
        {4, 2, {6, 0, 0, 4, 0, false, true}, {1, 0}, true},    // lonely at 4
        {4, 2, {6, 0, 0, 3, 0, true, true}, {1, 0}, true},     // lonely and bleeding
        {4, 2, {6, 10, 0, 3, 0, false, true}, {1, 0}, true},   // Cursed without its power
        {4, 2, {6, 10, 0, 3, 10, false, false}, {1, 0}, false},
        {1, 4, plain, {0, 1}, true},  // player 2's middle
        {1, 4, plain, {1, 0}, false},
        {2, 1, {2, 0, 0, 3, 0, false, false}, {1, 1}, false},  // not a thief
        {0, 1, plain, {}, false},
        {1, 0, plain, {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thiefRoadblocked(board, occupied, c.attacker, c.target, c.thief, c.groups), c.blocked)
            << c.attacker << " on " << c.target << " type2 " << c.thief.type2 << " lonely " << c.thief.lonely;
    // What the exist values say stands there counts, not the cards: a decoy behind 12.
    occupied[slotIndex(15)] = true;
    // With the same arguments the fourth case above was not blocked. Only the flag for 15 has
    // changed; the board still has no card there.
    EXPECT_TRUE(thiefRoadblocked(board, occupied, 4, 2, plain, {}));
}

/// The thief conditions bound to a scene: slot objects in global variables "slot11" to "slot26", the attacker
/// values in globals of their own names.
struct ThiefScene : testing::BoardScene {
    // Every global a rule refers to exists before a test binds it. All slots start empty and life
    // starts at 3, as 4 would keep a dup thief from being free.
    ThiefScene() {
        for (int slot : slotCodes) global("slot" + std::to_string(slot), ObjectRef{});
        for (auto name : {"xsee", "life", "type2", "up", "gc1", "gc2"}) global(name, 0.0f);
        global("life", 3.0f);
        for (auto name : {"dup", "blood"}) global(name, false);
    }
    ObjectRef put(int slot, ObjectRef card) {
        engine.variables().write("slot" + std::to_string(slot), card);
        return card;
    }
    ObjectRef put(int slot) { return put(slot, card("card" + std::to_string(slot)).ref()); }
    void set(const std::string& name, Value value) { engine.variables().write(name, std::move(value)); }

    // Works for the hit and the double hit rule, which share these field names. The fields refer
    // to globals, so a later set() or put() changes the next Test without binding again.
    template <class Rule>
    Rule& hitRule() {
        auto& rule = component<Rule>();
        rule.SelCard = TargetObject::invoker();
        rule.selXsee = VariableRef::global("xsee"), rule.sellife = VariableRef::global("life");
        rule.seltype2 = VariableRef::global("type2"), rule.selMSTup = VariableRef::global("up");
        rule.P1GC = VariableRef::global("gc1"), rule.P2GC = VariableRef::global("gc2");
        rule.Dup = VariableRef::global("dup"), rule.selBlood = VariableRef::global("blood");
        // The order must follow slotCodes, since the loop pairs field i with slot code i.
        VariableRef* slots[] = {&rule.P1_1, &rule.P1_2, &rule.P1_3, &rule.P1_4, &rule.P1_5, &rule.P1_6,
                                &rule.P2_1, &rule.P2_2, &rule.P2_3, &rule.P2_4, &rule.P2_5, &rule.P2_6};
        for (int i = 0; i < 12; ++i) *slots[i] = VariableRef::global("slot" + std::to_string(slotCodes[i]));
        return rule;
    }
    template <class Rule>
    bool test(Rule& rule, ObjectRef attacker, ObjectRef target) {
        // The target is stored in the rule, whereas the attacker comes in as the invoker, which
        // SelCard was bound to.
        rule.TGTCard = TargetObject(target);
        return rule.Test(attacker);
    }
};
using ThiefConditions = ThiefScene;

TEST_F(ThiefConditions, AShadowCloneBehindAPlainThiefDoesNotHoldItBack) {
    auto& hit = hitRule<ConditionDRBcanHit>();
    // The target on 13 has nothing on 16 behind it, so it is within reach and only the card on 14
    // decides the results below.
    const ObjectRef thief = put(11), target = put(13), clone = put(14, card("clone").ref());
    hit.cloneC = {clone};
    EXPECT_TRUE(test(hit, thief, target));
    EXPECT_EQ(hit.sc, thief);
    EXPECT_EQ(hit.c, target);
    put(14);  // a real card behind
    EXPECT_FALSE(test(hit, thief, target));
    set("dup", true), set("life", 4.0f);  // awakened but not free: even the clone holds it back
    put(14, clone);
    EXPECT_FALSE(test(hit, thief, target));

    // The same on player 2's middle slot.
    set("dup", false), set("life", 3.0f);
    const ObjectRef thief2 = put(22), clone2 = put(25, card("clone2").ref());
    hit.cloneC = {clone, clone2};
    EXPECT_TRUE(test(hit, thief2, target));
    put(25);
    EXPECT_FALSE(test(hit, thief2, target));
    EXPECT_FALSE(test(hit, thief2, thief2)) << "never itself";
}

TEST_F(ThiefConditions, TheMiddleSlotHoldsBackAPlainThiefWhileItsSideHasCardsInHand) {
    auto& hit = hitRule<ConditionDRBcanHit>();
    // Nothing stands behind either card, and 21 is no middle slot, so only the hold on 12 can
    // change the answer.
    const ObjectRef thief = put(12), target = put(21);
    EXPECT_TRUE(test(hit, thief, target));
    set("gc1", 1.0f);
    EXPECT_FALSE(test(hit, thief, target));
    set("gc2", 0.0f), set("dup", true);  // free
    EXPECT_TRUE(test(hit, thief, target));
}

TEST_F(ThiefConditions, FromBehindAThiefReachesTheCardInFrontOfIt) {
    auto& hit = hitRule<ConditionDRBcanHit>();
    // The guard slot of 11 is 14, where the thief itself stands, and a back slot is not held back.
    const ObjectRef thief = put(14), front = put(11);
    EXPECT_TRUE(test(hit, thief, front));
    // And from the front it reaches the card behind only when free, which a Cursed thief must also be let.
    const ObjectRef back = put(15), middle = put(12);
    EXPECT_FALSE(test(hit, middle, back));
    set("dup", true);
    EXPECT_TRUE(test(hit, middle, back));
    set("type2", 10.0f);
    EXPECT_FALSE(test(hit, middle, back)) << "Cursed with its count at 0 is held back by the card behind";
    set("up", 1.0f);
    EXPECT_TRUE(test(hit, middle, back));
    // 11 also has a card behind it, but the thief is still Cursed with its count up, so nothing
    // holds it.
    EXPECT_TRUE(test(hit, front, back)) << "from any other slot";
}

TEST_F(ThiefConditions, TheDoubleHitNeedsTheFrontOfABackTargetEmptyOrItself) {
    auto& twice = hitRule<ConditionDRB2Hit>();
    const ObjectRef thief = put(21), back = put(15), guard = put(12);
    EXPECT_FALSE(test(twice, thief, back));
    EXPECT_FALSE(test(twice, guard, back)) << "the thief in front, not free";
    set("dup", true);
    EXPECT_TRUE(test(twice, guard, back));
    // dup goes back to false along with this, so the next hit can only come from the emptied slot
    // 12.
    put(12, ObjectRef{});
    set("dup", false);
    EXPECT_TRUE(test(twice, thief, back));
    EXPECT_FALSE(test(twice, thief, card("stray").ref()));
    EXPECT_FALSE(test(twice, ObjectRef{}, back)) << "no attacker";
}

// Each refusal below changes one input from the blocked state and puts the earlier one back, so
// the reason for each false is clear.
TEST_F(ThiefConditions, TheRoadblockConditionReadsSourcesWithTheInvoker) {
    auto& block = component<ConditionDrbAttackRoadblock>();
    const ObjectRef thief = card("thief").ref(), target = card("target").ref(), behind = card("behind").ref();
    block.SelCard = TargetObject::invoker();
    block.TGTCard = TargetObject(target);
    block.TGTobjP1_1 = TargetObject(target);
    block.TGTobjP1_4 = TargetObject(behind);
    // Writing 1 to Xsee therefore says that 14 is taken, and writing 0 says it is empty, whatever
    // TGTobjP1_4 holds.
    block.existP1_4 = NumberSource::local("Xsee");  // any number source: here the invoker's own stat
    VariableStore::local(*thief, "Xsee")->write(1.0f);
    block.SelType = NumberSource::local("type");
    VariableStore::local(*thief, "type")->write(6.0f);
    EXPECT_TRUE(block.Test(thief));
    EXPECT_EQ(block.tgtc, target);
    VariableStore::local(*thief, "type")->write(2.0f);
    EXPECT_FALSE(block.Test(thief)) << "not a thief";
    VariableStore::local(*thief, "type")->write(6.0f);
    VariableStore::local(*thief, "Xsee")->write(0.0f);
    EXPECT_FALSE(block.Test(thief)) << "nothing stands behind";
    block.TGTCard = TargetObject();
    // The slot counts as taken again, now by a fixed number, so the missing target alone explains
    // the result.
    block.existP1_4 = 1.0f;
    EXPECT_FALSE(block.Test(thief)) << "no target";
}

}  // namespace
}  // namespace felumora
