/*
 * Answers the battle's yes-or-no questions about reach, shielding, direction, types and badges,
 * and counts what each side has left. The rules at the top take plain values and know nothing of
 * the scene. The components resolve their scene references on every run, keep what they found in
 * their own members, and pass plain values on to a rule. The two dog components share resolveRows
 * and Rows, which pair each back slot with the front slot before it, so both pick the same
 * shielding card.
 */
#include "battle/board_rules.h"

#include <algorithm>

#include "battle/card_model.h"
#include "common/log.h"
#include "common/text.h"
#include "platform/engine/engine.h"

namespace felumora {

bool strongReaches(const Board& board, int attacker, int target) {
    if (attacker == 0 || target == 0 || attacker == target) return false;
    const auto from = board.slotOf(attacker);
    if (!from) return false;
    // Looks for the target on a slot out of reach rather than on one within it, which is why a
    // target on no slot passes. From 11 (row 2, column 1) a target on 23 is in column 1 and
    // passes; one on 24 is in row 0, column 3 and fails.
    for (int slot : slotCodes)
        if (!sameRow(slot, *from) && !sameColumn(slot, *from) && board.holds(slot, target)) return false;
    return true;
}

std::optional<int> shieldSlot(const Board& board, int card) {
    // Card 0 is held by no slot, so it gets no shield, and neither does a card that stands only in
    // a front row.
    for (int slot : slotCodes)
        if (isBackSlot(slot) && board.holds(slot, card)) return slotInFront(slot);
    return std::nullopt;
}

bool ableDog(const DogCheck& dog) {
    return dog.isdog == 1 && dog.zzz == 0 && dog.type != typedigit::F && dog.type2 != subtype::Sfat &&
           dog.type2 != subtype::cursed && dog.type2 != subtype::mecha;
}

bool differentTypes(float atype, float atype2, float btype, float btype2) {
    return atype2 != btype2 || atype != btype;
}

namespace {

// The shortest code that can be read. A longer one is accepted, and its first eight characters are
// the ones matched to types.
constexpr int badgeCodeLength = 8;
constexpr int strongBadge = 22;

/// Where a type's badge sits in the code: E, A, R, S, F, D, ESP by type digit, then STR.
std::optional<int> badgeIndex(int type) {
    if (type >= typedigit::E && type <= typedigit::ESP) return type - 1;
    if (type == strongBadge) return 7;
    return std::nullopt;
}

}  // namespace

std::optional<bool> holdsBadge(std::string_view code, int type) {
    if (text::length(code) < badgeCodeLength) return std::nullopt;
    const auto index = badgeIndex(type);
    // A type that has no badge gives false, not nothing; nothing is kept for a short code. With
    // "00100000", type 3 looks at index 2 and is held, while 22 looks at index 7 and is not.
    return index && text::charAt(code, *index) == u'1';
}

int badgeCount(std::string_view code) {
    return static_cast<int>(std::count(code.begin(), code.end(), '1'));
}

int survivors(const SideCounts& side) {
    // With 4 cards on the table, 10 in the group, 1 clone and 2 bubbles, the side has 4 + 10 - 1 -
    // 2 = 11 left.
    return side.tableCards + side.cardGroup - side.shadowClones - side.bubbles;
}

bool ConditionSTRcanA::Test(ObjectRef invoker) {
    Engine& game = engine();
    selC = selCard.resolve(game, invoker);
    tgtC = tgtCard.resolve(game, invoker);
    // Both arrays must stay in slotCodes order, because BoardObjects takes the place in the array
    // as the slot.
    const std::array<TargetObject*, 12> slots{&Cards_11, &Cards_12, &Cards_13, &Cards_14, &Cards_15, &Cards_16,
                                              &Cards_21, &Cards_22, &Cards_23, &Cards_24, &Cards_25, &Cards_26};
    const std::array<ObjectRef*, 12> seen{&C_11, &C_12, &C_13, &C_14, &C_15, &C_16,
                                          &C_21, &C_22, &C_23, &C_24, &C_25, &C_26};
    std::array<ObjectRef, 12> cards;
    for (std::size_t i = 0; i < slots.size(); ++i) cards[i] = *seen[i] = slots[i]->resolve(game, invoker);
    BoardObjects board(cards);
    // An attacker or target that matches no slot object gets a fresh number here, and an
    // unresolved one gets 0, which strongReaches refuses.
    return strongReaches(board.board(), board.card(selC), board.card(tgtC));
}

namespace {

/// The cards on the back slots and on the front slots, each in slot order.
struct Rows {
    // Entry i of one array stands directly behind or before entry i of the other.
    std::array<ObjectRef, 6> back, front;

    /// The front card of the first back slot that holds `card`.
    ObjectRef inFrontOf(ObjectRef card) const {
        // Without this an empty reference would match the first empty back slot and return the
        // card in front of it.
        if (!card) return {};
        for (std::size_t i = 0; i < back.size(); ++i)
            if (back[i] == card) return front[i];
        return {};
    }
};

// Works for any type with these twelve field names. The order here sets the pairing in Rows: 14
// with 11, up to 26 with 23.
template <class Fields>
Rows resolveRows(Engine& game, ObjectRef invoker, const Fields& f) {
    return {{f.B_14.resolve(game, invoker), f.B_15.resolve(game, invoker), f.B_16.resolve(game, invoker),
             f.B_24.resolve(game, invoker), f.B_25.resolve(game, invoker), f.B_26.resolve(game, invoker)},
            {f.F_11.resolve(game, invoker), f.F_12.resolve(game, invoker), f.F_13.resolve(game, invoker),
             f.F_21.resolve(game, invoker), f.F_22.resolve(game, invoker), f.F_23.resolve(game, invoker)}};
}

std::optional<float> readNumber(Engine& game, const VariableRef& variable) {
    const auto value = variable.Read(game);
    if (!value) return std::nullopt;
    return asNumber(*value);
}

}  // namespace

bool ConditionINU::Test(ObjectRef invoker) {
    Engine& game = engine();
    mamorucard = TableCard.resolve(game, invoker);
    checkcard = resolveRows(game, invoker, *this).inFrontOf(mamorucard);
    if (!checkcard) return false;
    for (std::size_t j = 0; j < cardobjs.size(); ++j) {
        // An entry that fails does not end the search, so a card listed more than once is shielded
        // if any of its entries is able.
        if (cardobjs[j] != checkcard || !ableAt(j)) continue;
        log::info("inu: {}", j);
        return true;
    }
    return false;
}

bool ConditionINU::ableAt(std::size_t j) const {
    // Read one value at a time and stop at the first that fails, as the checks are listed.
    const auto at = [&](const std::vector<VariableRef>& values) {
        // A list shorter than cardobjs counts as a missing value, and a missing value means the
        // dog is not able.
        return j < values.size() ? readNumber(engine(), values[j]) : std::nullopt;
    };
    const auto isDog = at(isdog);
    if (!isDog || *isDog != 1) return false;
    const auto sleep = at(zzz);
    if (!sleep || *sleep != 0) return false;
    const auto type = at(ty);
    if (!type || *type == typedigit::F) return false;
    const auto type2 = at(ty2);
    return type2 && ableDog({*isDog, *sleep, *type, *type2});
}

bool ActioncheckDOGcanMAMORU::RunInstant(ObjectRef invoker, ActionList&, int) {
    Engine& game = engine();
    mamorucard = TableCard.resolve(game, invoker);
    const Rows rows = resolveRows(game, invoker, *this);
    // The indexes undo the order of resolveRows: 0 to 2 are side 1 and 3 to 5 are side 2, in both
    // rows.
    card_11 = rows.front[0], card_12 = rows.front[1], card_13 = rows.front[2];
    card_21 = rows.front[3], card_22 = rows.front[4], card_23 = rows.front[5];
    card_14 = rows.back[0], card_15 = rows.back[1], card_16 = rows.back[2];
    card_24 = rows.back[3], card_25 = rows.back[4], card_26 = rows.back[5];
    checkcard = rows.inFrontOf(mamorucard);
    // Runs even when checkcard is empty, so the list has to cope with having no target.
    if (checkinuact) checkinuact->Run(checkcard, {});
    return true;
}

bool ConditionStrDirectioncanAttack::Test(ObjectRef invoker) {
    str = SelCard.resolve(engine(), invoker);
    tgt = TGTCard.resolve(engine(), invoker);
    if (!str || !tgt) return false;
    S = str->position();
    T = tgt->position();
    // Two cards at one spot leave d as the last test set it. Before any direction is found it is
    // 0, which is even and so not diagonal.
    if (const auto digit = direction(S, T)) d = static_cast<float>(*digit);
    return isDiagonal(toInt(d));
}

bool ActionMyAttackDirection::RunInstant(ObjectRef invoker, ActionList&, int) {
    const auto from = SelXYZ.Read(engine()), to = TgtXYZ.Read(engine());
    // A position that cannot be read leaves Direction as it was, and the list still goes on.
    if (!from || !to) return true;
    if (const auto digit = direction(asVector3(*from), asVector3(*to)))
        Direction.Write(engine(), number(*digit), invoker);
    return true;
}

bool Conditiontypecheck::Test(ObjectRef invoker) {
    Engine& game = engine();
    const float atype = Atype.get(game, invoker), atype2 = Atype2.get(game, invoker);
    const float btype = Btype.get(game, invoker), btype2 = Btype2.get(game, invoker);
    // The pairs are compared in order and exactly: (1, 2) and (2, 1) are different.
    return differentTypes(atype, atype2, btype, btype2);
}

namespace {

/// The badge code as text; nothing when the variable is missing or holds no text.
std::optional<std::string> readCode(Engine& game, const VariableRef& variable, ObjectRef invoker) {
    const auto value = variable.Read(game, invoker);
    if (!value || kindOf(*value) != ValueKind::text) return std::nullopt;
    return asText(*value);
}

}  // namespace

bool ConditionBadgesCODE::Test(ObjectRef invoker) {
    const auto code = readCode(engine(), BadgesCODE, invoker);
    if (!code || text::length(*code) < badgeCodeLength) return false;
    // Reached only with a code long enough to read, so after a failed read the check fields still
    // show the last good code.
    BadgesCODE_check = *code;
    // In the same order as badgeIndex, so that each field shows the character that holdsBadge
    // would look at for its type.
    std::string* const badges[] = {&checkbadges_E, &checkbadges_A, &checkbadges_R,   &checkbadges_S,
                                   &checkbadges_F, &checkbadges_D, &checkbadges_ESP, &checkbadges_STR};
    for (int i = 0; i < badgeCodeLength; ++i) *badges[i] = text::substring(*code, i, 1);
    return holdsBadge(*code, type).value_or(false);
}

bool ConditionBadgesHAS::Test(ObjectRef invoker) {
    const auto code = readCode(engine(), BadgesCODE, invoker);
    if (!code || text::length(*code) < badgeCodeLength) return false;
    BadgesCODE_check = *code;
    const int count = badgeCount(*code);
    switch (comparison) {
        case Comparison::Equals:
            return count == BadgesHas;
        case Comparison::Different:
            return count != BadgesHas;
        case Comparison::LessThan:
            return count < BadgesHas;
        case Comparison::GreaterThan:
            return count > BadgesHas;
    }
    // Reached only if comparison holds a value outside the enum.
    return false;
}

bool ActionMySurvivalCards::RunInstant(ObjectRef invoker, ActionList&, int) {
    Engine& game = engine();
    // The lists are looked up again on each run, and a pointer that comes back null makes count
    // skip that side.
    TC1 = TableCard_P1.find(game, invoker), GC1 = CardGroup_P1.find(game, invoker);
    SC1 = ShadowcloneCard_P1.find(game, invoker), BB1 = Bubble_P1.find(game, invoker);
    TC2 = TableCard_P2.find(game, invoker), GC2 = CardGroup_P2.find(game, invoker);
    SC2 = ShadowcloneCard_P2.find(game, invoker), BB2 = Bubble_P2.find(game, invoker);
    // A side whose lists are not all there keeps its old count: a missing list must not read as a lost side.
    const auto count = [&](ListVariable* table, ListVariable* group, ListVariable* clones, ListVariable* bubbles,
                           int& into, const VariableRef& live) {
        if (!table || !group || !clones || !bubbles) return;
        // The count is kept in the member as well as written to the scene variable, so the two
        // agree after each full count.
        into = survivors({table->count(), group->count(), clones->count(), bubbles->count()});
        live.Write(game, number(into), invoker);
    };
    count(TC1, GC1, SC1, BB1, Survival_P1, P1_live);
    count(TC2, GC2, SC2, BB2, Survival_P2, P2_live);
    return false;
}

}  // namespace felumora
