/*
 * Answers whether the thief may hit a target, may double hit it, or is blocked by what stands
 * behind the target. The rule functions take a board of card numbers and plain values; each
 * condition's Test resolves the scene's objects, turns them into that form and returns the rule's
 * answer. Being held back depends on the slot behind the thief, reach on the slot behind or in
 * front of the target. The road-block rule judges the thief by its own set of values and does not
 * use the hit rules.
 */
#include "battle/thief_rules.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace felumora {
namespace {

// The tens digit is the side and the last digit the place, so 12 and 22 are the middle ones.
constexpr std::array<int, 6> frontSlots{11, 12, 13, 21, 22, 23};
constexpr int thiefType = typedigit::D;
constexpr float lowLife = 4, awakenedSp = 10;

/// What holds a thief back when something stands behind it.
enum class Hold { never, realCards, anyCard };

Hold holdOf(const Thief& thief) {
    // Cursed is tested first, so for such a thief only mstUp counts here, whatever dup, life and
    // blood say.
    if (thief.cursed()) return thief.mstUp == 0 ? Hold::anyCard : Hold::never;
    if (thief.free()) return Hold::never;
    // Reached with dup set only when life is 4 or blood is set: that thief is held by clones too.
    // Without dup, clones are ignored.
    return thief.dup ? Hold::anyCard : Hold::realCards;
}

bool isMiddle(int slot) {
    return slot % 10 == 2;
}

}  // namespace

bool middlePass(float group, const Thief& thief) {
    if (group == 0) return true;
    // Written as a negation so that a negative or NaN group is refused as well.
    if (!(group > 0)) return false;
    if (thief.xsee > 0) return true;
    if (thief.xsee != 0) return false;
    // With cards in the group and xsee at 0, a thief that is not cursed passes with dup set, life
    // 3 and no blood, but not with life 4.
    return thief.cursed() ? thief.mstUp > 0 : thief.free();
}

bool thiefBlocked(const Board& board, int attacker, const Thief& thief, const CardGroups& groups,
                  const std::vector<int>& clones) {
    // Only a thief on a front slot can be blocked; on a back slot the loop finds no match. The
    // card group matters just for a middle slot with nothing behind it, and then it blocks under
    // either kind of hold.
    const Hold hold = holdOf(thief);
    if (hold == Hold::never) return false;
    for (int slot : frontSlots) {
        if (!board.holds(slot, attacker)) continue;
        const int behind = *slotBehind(slot);
        if (!board.empty(behind)) {
            const bool clone = std::find(clones.begin(), clones.end(), board.at(behind)) != clones.end();
            if (hold == Hold::anyCard || !clone) return true;
        } else if (isMiddle(slot) && groups.of(sideOf(slot)) > 0) {
            return true;
        }
    }
    return false;
}

namespace {

/// A front target is reachable when nothing stands behind it or the thief itself does; the middle one also
/// needs the card group's pass.
bool reachesFront(const Board& board, int slot, int attacker, const Thief& thief, const CardGroups& groups) {
    const int behind = *slotBehind(slot);
    // This has to come before the empty test: the thief makes that slot non-empty but does not
    // shield the target from itself. It also skips the card group's pass.
    if (board.holds(behind, attacker)) return true;
    if (!board.empty(behind)) return false;
    return !isMiddle(slot) || middlePass(groups.of(sideOf(slot)), thief);
}

bool sameCards(int attacker, int target) {
    // Number 0 on either side answers true too, so both hit rules refuse it.
    return attacker == 0 || target == 0 || attacker == target;
}

}  // namespace

bool thiefCanHit(const Board& board, int attacker, int target, const Thief& thief, const CardGroups& groups,
                 const std::vector<int>& clones) {
    if (sameCards(attacker, target)) return false;
    if (thiefBlocked(board, attacker, thief, groups, clones)) return false;
    const auto slot = board.slotOf(target);
    if (!slot) return false;
    if (isFrontSlot(*slot)) return reachesFront(board, *slot, attacker, thief, groups);
    // A back target is out of reach only when the thief itself stands in front of it and is not
    // free; another card in front is no obstacle.
    return !board.holds(*slotInFront(*slot), attacker) || thief.free();
}

// Does not ask thiefBlocked, so a yes here says nothing about whether the thief is held back.
// Front targets follow the same reach as a single hit; back targets are stricter, since another
// card in front refuses them.
bool thiefDoubleHits(const Board& board, int attacker, int target, const Thief& thief, const CardGroups& groups) {
    if (sameCards(attacker, target)) return false;
    const auto slot = board.slotOf(target);
    if (!slot) return false;
    if (isFrontSlot(*slot)) return reachesFront(board, *slot, attacker, thief, groups);
    const int front = *slotInFront(*slot);
    return board.empty(front) || (board.holds(front, attacker) && thief.free());
}

bool thiefRoadblocked(const Board& board, const std::array<bool, 12>& occupied, int attacker, int target,
                      const RoadblockThief& thief, const CardGroups& groups) {
    if (attacker == 0 || target == 0 || thief.type != thiefType) return false;
    const bool cursed = thief.type2 == subtype::cursed, unseen = thief.xsee == 0;
    // Without the curse, a thief that is not lonely is held back when xsee is 0, and a lonely one
    // when life is 4 or blood is set, whatever xsee is. A cursed one is held back when xsee is 0
    // and sp is not 10.
    const bool heldBack = (!thief.lonely && unseen && !cursed) || (thief.sp != awakenedSp && unseen && cursed) ||
                          (thief.lonely && thief.life == lowLife && !cursed) ||
                          (thief.lonely && thief.blood && !cursed);
    for (int slot : frontSlots) {
        if (!board.holds(slot, target)) continue;
        const int behind = *slotBehind(slot);
        // Uses occupied, not the board, so that something without a card there still blocks. This
        // block ignores the thief's values; heldBack counts only for the middle slot's card group
        // below. A target on a back slot matches no pass of the loop and is never blocked.
        if (occupied[slotIndex(behind)] && !board.holds(behind, attacker)) return true;
        if (isMiddle(slot) && groups.of(sideOf(slot)) > 0 && !board.holds(behind, attacker) && heldBack) return true;
    }
    return false;
}

namespace {

/// The fields that both hit conditions share, read as the rules want them.
template <class Condition>
struct HitView {
    BoardObjects objects;
    Thief thief;
    CardGroups groups;

    // The readers are static, so the initialiser list can call them before the members are set.
    // Any condition type with these field names fits the template.
    HitView(Engine& game, const Condition& f) : objects(slotsOf(game, f)), thief(thiefOf(game, f)) {
        groups = {number(game, f.P1GC), number(game, f.P2GC)};
    }

    static float number(Engine& game, const VariableRef& variable) {
        return asNumber(variable.Read(game).value_or(Value{}));
    }
    static bool flag(Engine& game, const VariableRef& variable) {
        return asBool(variable.Read(game).value_or(Value{}));
    }
    static std::array<ObjectRef, 12> slotsOf(Engine& game, const Condition& f) {
        // Side 1 fills indexes 0 to 5 and side 2 fills 6 to 11; P2_1 is index 6. BoardObjects gets
        // the cards in this order.
        const std::array<const VariableRef*, 12> slots{&f.P1_1, &f.P1_2, &f.P1_3, &f.P1_4, &f.P1_5, &f.P1_6,
                                                       &f.P2_1, &f.P2_2, &f.P2_3, &f.P2_4, &f.P2_5, &f.P2_6};
        std::array<ObjectRef, 12> cards;
        for (std::size_t i = 0; i < slots.size(); ++i) cards[i] = asObject(slots[i]->Read(game).value_or(Value{}));
        return cards;
    }
    static Thief thiefOf(Engine& game, const Condition& f) {
        // Filled by position in the field order of Thief; swapping two of the numbers would still
        // compile.
        return {number(game, f.selXsee),  number(game, f.sellife), number(game, f.seltype2),
                number(game, f.selMSTup), flag(game, f.Dup),       flag(game, f.selBlood)};
    }
};

}  // namespace

bool ConditionDRBcanHit::Test(ObjectRef invoker) {
    sc = SelCard.resolve(engine(), invoker);
    c = TGTCard.resolve(engine(), invoker);
    HitView view(engine(), *this);
    std::vector<int> clones;
    // Clones become card numbers from the same lookup as attacker and target, because thiefBlocked
    // compares them with the numbers on the board. Empty references are left out.
    for (ObjectRef clone : cloneC)
        if (clone) clones.push_back(view.objects.card(clone));
    const int attacker = view.objects.card(sc), target = view.objects.card(c);
    return thiefCanHit(view.objects.board(), attacker, target, view.thief, view.groups, clones);
}

bool ConditionDRB2Hit::Test(ObjectRef invoker) {
    sc = SelCard.resolve(engine(), invoker);
    c = TGTCard.resolve(engine(), invoker);
    HitView view(engine(), *this);
    const int attacker = view.objects.card(sc), target = view.objects.card(c);
    return thiefDoubleHits(view.objects.board(), attacker, target, view.thief, view.groups);
}

bool ConditionDrbAttackRoadblock::Test(ObjectRef invoker) {
    Engine& game = engine();
    selc = SelCard.resolve(game, invoker);
    tgtc = TGTCard.resolve(game, invoker);
    // A missing attacker or target means not blocked, decided before the slots are read.
    if (!selc || !tgtc) return false;
    const std::array<const TargetObject*, 12> slots{&TGTobjP1_1, &TGTobjP1_2, &TGTobjP1_3, &TGTobjP1_4,
                                                    &TGTobjP1_5, &TGTobjP1_6, &TGTobjP2_1, &TGTobjP2_2,
                                                    &TGTobjP2_3, &TGTobjP2_4, &TGTobjP2_5, &TGTobjP2_6};
    const std::array<const NumberSource*, 12> exists{&existP1_1, &existP1_2, &existP1_3, &existP1_4,
                                                     &existP1_5, &existP1_6, &existP2_1, &existP2_2,
                                                     &existP2_3, &existP2_4, &existP2_5, &existP2_6};
    std::array<ObjectRef, 12> cards;
    std::array<bool, 12> occupied{};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        cards[i] = slots[i]->resolve(game, invoker);
        // Occupancy comes from its own number sources, not from whether a card object was
        // resolved, so the two may differ for a slot.
        occupied[i] = exists[i]->get(game, invoker) > 0;
    }
    BoardObjects objects(cards);
    const RoadblockThief thief{SelType.get(game, invoker),  SelType2.get(game, invoker), SelXsee.get(game, invoker),
                               Sellife.get(game, invoker),  SelSP.get(game, invoker),    SelBlood.get(game, invoker),
                               SelLonely.get(game, invoker)};
    const CardGroups groups{hasGC_P1.get(game, invoker), hasGC_P2.get(game, invoker)};
    return thiefRoadblocked(objects.board(), occupied, objects.card(selc), objects.card(tgtc), thief, groups);
}

}  // namespace felumora
