/*
 * Finds the slot that holds a card and starts an action list on the icon with the same index.
 * slotHolding gives that index, or a negative number when no slot holds the card. The card's kind,
 * a shiny flag or a compared number then chooses the list, and an unset list starts nothing. The
 * steps differ in how they treat missing icons: one returns false and waits, the others finish
 * with true.
 */
#include "battle/card_icons.h"

#include "battle/slot_dispatch.h"
#include "platform/engine/engine.h"

namespace felumora {

namespace {

void startOn(ActionList* list, ObjectRef icon) {
    if (list) list->Run(icon, {});
}

// Lets callers use any of the twelve icons without a check of its own.
bool allSet(const std::array<ObjectRef, 12>& icons) {
    for (const ObjectRef& icon : icons)
        if (!icon) return false;
    return true;
}

// The cat and rat icons of the twelve-slot steps; a dog or any other kind has none there.
ActionList* catOrRat(float kind, const ComponentRef<ActionList>& cat, const ComponentRef<ActionList>& rat) {
    if (kind == cardkind::cat) return cat.get();
    if (kind == cardkind::rat) return rat.get();
    return nullptr;
}

}  // namespace

void ActioncheckDOGRATCATicon::IconActionOK(float CatorRat, ActionList* cat, ActionList* dog, ActionList* rat,
                                            ObjectRef icon) {
    if (CatorRat == cardkind::cat)
        startOn(cat, icon);
    else if (CatorRat == cardkind::dog)
        startOn(dog, icon);
    else if (CatorRat == cardkind::rat)
        startOn(rat, icon);
}

void ActioncheckDOGRATCATicon::KIRAIconActionOK(float CatorRat, ActionList* cat, ActionList* dog, ActionList* rat,
                                                ObjectRef icon) {
    IconActionOK(CatorRat, cat, dog, rat, icon);
}

bool ActioncheckDOGRATCATicon::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef card = obj.resolve(engine(), target);
    const float kind = checkCatorRat.get(engine(), target);
    const bool shiny = checkkira.get(engine(), target);
    const int slot = slotHolding(engine(), target, card, TableCardOBJs);
    // A matched slot without its icon entry has nowhere to show anything.
    if (slot < 0 || !validIndex(hinticonOBJs, slot)) return true;
    const ObjectRef icon = hinticonOBJs[static_cast<std::size_t>(slot)];
    if (!icon) return true;
    // The lists go in as cat, dog, rat, while the fields are declared cat, rat, dog; all have one
    // type, so a swap would still compile.
    if (kiracardCheck && shiny)
        KIRAIconActionOK(kind, kira_exact.get(), kira_exact_dog.get(), kira_exact_rat.get(), icon);
    else
        IconActionOK(kind, exact.get(), exact_dog.get(), exact_rat.get(), icon);
    return true;
}

bool ActioncheckRATCATKIRAicon::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef card = obj.resolve(engine(), target);
    CatorRat = checkCatorRat.get(engine(), target);
    iskira = checkkira.get(engine(), target);
    // Without a card the step is finished, so this test comes before the icon test, whose false
    // would make the step wait for nothing.
    if (!card) return true;
    const auto icons = slotIcons();
    if (!allSet(icons)) return false;
    const int slot = slotHolding(engine(), target, card, tableSlots());
    if (slot < 0) return true;
    // A kind of 1 yields null from either choice, which startOn ignores.
    ActionList* list = iskira ? catOrRat(CatorRat, exact_kira, exact_kira_rat) : catOrRat(CatorRat, exact, exact_rat);
    startOn(list, icons[static_cast<std::size_t>(slot)]);
    return true;
}

bool ActioncheckRATCATicon::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef card = obj.resolve(engine(), target);
    CatorRat = checkCatorRat.get(engine(), target);
    const auto icons = slotIcons();
    if (!card || !allSet(icons)) return true;
    const int slot = slotHolding(engine(), target, card, tableSlots());
    // The sign test has to come first, since -1 cast to size_t would become a huge index.
    if (slot >= 0) startOn(catOrRat(CatorRat, exact, exact_rat), icons[static_cast<std::size_t>(slot)]);
    return true;
}

bool ActioncheckTgthinticon::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef card = obj.resolve(engine(), target);
    // Equal lengths guarantee that a slot found in tablecards is also a valid index into iconOBJs.
    if (!card || tablecards.empty() || iconOBJs.size() != tablecards.size()) return true;
    const int slot = slotHolding(engine(), target, card, tablecards);
    if (slot < 0) return true;
    const ObjectRef icon = iconOBJs[static_cast<std::size_t>(slot)];
    // The number is read afresh for the second value, as a value drawn from a list may differ.
    if (checkNumber.get(engine(), target) == checkNumberequal)
        startOn(exact.get(), icon);
    else if (checkNumber.get(engine(), target) == checkNumberequalB)
        startOn(exactB.get(), icon);
    return true;
}

}  // namespace felumora
