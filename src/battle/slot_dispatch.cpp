/*
 * Finds the slot a card stands on and starts the action list paired with that slot. Most steps
 * resolve the card, pass it to slotHolding with the slots in a fixed order, and use the returned
 * index on lists or icons laid out in the same order, so both orders must stay in step. Two steps
 * work on object arrays instead: one writes an object's index to a variable, the other reads an
 * index out of a number code. A step with nothing to start still returns true.
 */
#include "battle/slot_dispatch.h"

#include <cmath>

#include <fmt/format.h>

#include "common/log.h"
#include "platform/engine/engine.h"

namespace felumora {

// The early return for a missing card matters: a slot that resolves to nothing would otherwise
// compare equal to it, null to null, and count as a match. Slots after the first match are not
// resolved.
int slotHolding(Engine& engine, ObjectRef invoker, ObjectRef card, std::span<const TargetObject* const> slots) {
    const Object* wanted = card.get();
    if (!wanted) return -1;
    for (std::size_t at = 0; at < slots.size(); ++at)
        if (slots[at]->resolve(engine, invoker).get() == wanted) return static_cast<int>(at);
    return -1;
}

// The pointers borrow from `slots` and last just for this call.
int slotHolding(Engine& engine, ObjectRef invoker, ObjectRef card, const std::vector<TargetObject>& slots) {
    std::vector<const TargetObject*> each;
    for (const auto& slot : slots) each.push_back(&slot);
    return slotHolding(engine, invoker, card, each);
}

namespace {

void startList(const ComponentRef<ActionList>& list, ObjectRef on, Parameters parameters = {}) {
    if (ActionList* found = list.get()) found->Run(on, std::move(parameters));
}

// A slot of -1 starts nothing; without the test the cast would turn it into a huge index. The
// caller passes as many lists as it searched slots, so a found index fits.
template <std::size_t Count>
void startAt(int slot, const std::array<const ComponentRef<ActionList>*, Count>& lists, ObjectRef on) {
    if (slot >= 0) startList(*lists[static_cast<std::size_t>(slot)], on);
}

}  // namespace

bool ActionVarOBJExecuteAction::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef card = obj.resolve(engine(), target);
    if (!card) return true;
    // A card on tablecardP2_1 has index 6 and starts exact7.
    startAt(slotHolding(engine(), target, card, tableSlots()), twelveLists(), card);
    return true;
}

bool ActionIconOBJExecuteAction::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef card = obj.resolve(engine(), target);
    const auto icons = slotIcons();
    if (!card) return true;
    // Tested before the slot is looked up, so one unset icon stops the step even when the card's
    // own icon is set.
    for (const ObjectRef& icon : icons)
        if (!icon) return true;
    const int slot = slotHolding(engine(), target, card, tableSlots());
    if (slot >= 0) startList(exact, icons[static_cast<std::size_t>(slot)]);
    return true;
}

bool ActionTableCardExecute2Action::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef card = obj.resolve(engine(), target);
    if (!card) return true;
    // The index counts from 0 across both sides: tablecardP2_2 is index 7, which is odd and starts
    // exact1.
    const int slot = slotHolding(engine(), target, card, tableSlots());
    // Slot order runs 1 to 6 on each side, so an even place in it is an odd position on the board.
    if (slot >= 0) startList(slot % 2 == 0 ? exact2 : exact1, target);
    return true;
}

bool Action12VarOBJExecuteAction::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef card = obj.resolve(engine(), target);
    if (!card) return true;
    // A to F come from the shared base and G to L from this class, so the full order is put
    // together here.
    const std::array<const TargetObject*, 12> lettered{&tablecard_A, &tablecard_B, &tablecard_C, &tablecard_D,
                                                       &tablecard_E, &tablecard_F, &tablecard_G, &tablecard_H,
                                                       &tablecard_I, &tablecard_J, &tablecard_K, &tablecard_L};
    startAt(slotHolding(engine(), target, card, lettered), twelveLists(), card);
    return true;
}

bool Action6VarOBJExecuteAction::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef card = obj.resolve(engine(), target);
    if (!card) return true;
    startAt(slotHolding(engine(), target, card, sixLettered()), sixLists(), card);
    return true;
}

bool Action6VarOtherOBJExecuteAction::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef card = obj.resolve(engine(), target);
    const ObjectRef other = GOobj.resolve(engine(), target);
    if (!card || !other) return true;
    // The card just picks the list; the list itself runs on the other object.
    startAt(slotHolding(engine(), target, card, sixLettered()), sixLists(), other);
    return true;
}

bool ActionOBJlistNoTgtExecuteAction::RunInstant(ObjectRef target, ActionList&, int) {
    const auto objects = [&]() -> const ListVariable* {
        return OBJlist.name.empty() ? nullptr : OBJlist.find(engine(), target);
    };
    const ListVariable* first = objects();
    if (!first) return true;
    // Resolved once before the walk, so lists started below do not change which two cards are left
    // out. If either is missing it excludes nothing, since the walk compares it with entries that
    // exist.
    selC = SelCard.resolve(engine(), target);
    thisC = ThisCard.resolve(engine(), target);
    // A started list may change the list variable under the walk, or take away the object that holds it;
    // so the list is looked up again and each entry read at its turn.
    for (int at = first->count() - 1; at >= 0; --at) {
        const ListVariable* now = objects();
        if (!now || at >= now->count()) continue;
        const ObjectRef item = asObject(now->items()[static_cast<std::size_t>(at)]);
        const Object* found = item.get();
        if (!found || found == selC.get() || found == thisC.get()) continue;
        startList(exact, item);
    }
    return true;
}

bool ActionOBJNameGO18::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef wanted = obj.resolve(engine(), target);
    // Returning false is what makes the step wait and try again; an object that is present but not
    // in the array ends the step with true.
    if (!wanted || cards_list.empty()) return false;
    for (std::size_t at = 0; at < cards_list.size(); ++at) {
        if (cards_list[at].get() != wanted.get()) continue;
        // The first match wins: place 4 with an EventVer of 100 writes 104.
        n = static_cast<float>(at) + EventVer;
        goVer.Write(engine(), Value(n), target);
        return true;
    }
    return true;
}

namespace {

// A constant needs no name; any other mode without one has nothing to read from.
bool unbound(const NumberSource& source) {
    return source.mode != NumberSource::Mode::Constant && source.name.empty();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A whole number as its decimal digits alone, anything else in its shortest form.
std::string codeText(float code) {
    // Infinity equals its own floor, so the isfinite test is needed to keep it out of the
    // whole-number branch.
    if (std::isfinite(code) && std::floor(code) == code) return fmt::format("{:.0f}", code);
    return fmt::format("{}", code);
}

}  // namespace

// Code 11207 gives A = "112", N = "07" and cc = 7. Characters after the fifth are ignored, and the
// first three are not checked here. On failure Ns already holds the new text, while N, A and cc
// keep their earlier values.
bool Action18OBJNameCheck::readCode() {
    Ns = codeText(Ncode);
    if (Ns.size() < 5 || !isDigit(Ns[3]) || !isDigit(Ns[4])) return false;
    N = Ns.substr(3, 2);
    A = Ns.substr(0, 3);
    cc = (N[0] - '0') * 10 + (N[1] - '0');
    log::info("{}", cc);
    return true;
}

void Action18OBJNameCheck::chooseList() {
    using Lists = ComponentRef<ActionList> Action18OBJNameCheck::*;
    // Member pointers let one static table serve every instance; the list is read from `this` when
    // its selector matches.
    static constexpr std::pair<std::string_view, Lists> selectors[]{
        {"111", &Action18OBJNameCheck::E11}, {"112", &Action18OBJNameCheck::E12}, {"113", &Action18OBJNameCheck::E13},
        {"211", &Action18OBJNameCheck::E21}, {"212", &Action18OBJNameCheck::E22}, {"213", &Action18OBJNameCheck::E23},
        {"121", &Action18OBJNameCheck::R11}, {"122", &Action18OBJNameCheck::R12}, {"123", &Action18OBJNameCheck::R13},
        {"221", &Action18OBJNameCheck::R21}, {"222", &Action18OBJNameCheck::R22}, {"223", &Action18OBJNameCheck::R23},
    };
    for (const auto& [selector, list] : selectors)
        if (A == selector) {
            gogo18 = this->*list;
            return;
        }
}

// The list is chosen before the place is checked, so a code with a known selector but a place
// outside the array starts nothing yet still changes gogo18 for later codes.
bool Action18OBJNameCheck::RunInstant(ObjectRef target, ActionList&, int) {
    if (unbound(checkN)) return true;
    Ncode = checkN.get(engine(), target);
    if (Ncode <= 0) return true;
    if (cards_list.size() < leastObjects) return true;
    if (!readCode()) return true;
    chooseList();
    // Two digits reach 99 while the array may hold as few as 18 objects, so the place is tested
    // before it is used as an index. Places count from 0.
    if (!validIndex(cards_list, cc)) return true;
    recard = cards_list[static_cast<std::size_t>(cc)];
    startList(gogo18, recard, {Value(target)});
    return true;
}

}  // namespace felumora
