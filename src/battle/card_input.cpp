/*
 * Turns pointer events on a card into action lists run on cardobj. A drag start picks a list from
 * the skill, the card's tag, the local side and the turn; the drag's end may run a closing list,
 * and a drop runs Target on the receiving card. Separately, a press on a DIY card in the edit
 * group sets isPointerDown, and whichever of update, release or exit settles the press clears it,
 * so one press ends in either nagaoshi or nagaoshi_cancel.
 */
#include "battle/card_input.h"

#include <array>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/event_system.h"

namespace felumora::battle {
namespace {

using enum ui::PointerEventType;

constexpr float firstDiyCard = 1001, lastDiyCard = 1016;
// The press must last this long before the long press fires on its own; a release counts only after longer.
constexpr float holdFires = 0.5f, releaseFires = 1.0f;

bool tagIn(const Object& object, std::initializer_list<std::string_view> tags) {
    for (std::string_view tag : tags)
        if (object.compareTag(tag)) return true;
    return false;
}

/// The card-input component that a drop onto this object would reach, the way the event system finds it.
CardDragSel* dropReceiverUnder(ObjectRef under) {
    const ObjectRef receiver = ui::receiverOf(under, drop);
    return receiver ? receiver->get<CardDragSel>() : nullptr;
}

// The object itself counts as within, and an empty reference gives false.
bool within(ObjectRef inner, const Object& outer) {
    for (const Object* at = inner.get(); at; at = at->parent().get())
        if (at == &outer) return true;
    return false;
}

}  // namespace

ui::PointerEventSet CardDragSel::receives() const {
    return ui::events(beginDrag, endDrag, drop, click, down, up, exit);
}

void CardDragSel::runOnCard(ActionList* list) {
    if (list) list->Run(cardobj, {});
}

void CardDragSel::XSelSound() {
    if (XselSound) XselSound->Run();
}

bool CardDragSel::flag(const VariableRef& variable) const {
    return asBool(variable.Read(engine()).value_or(Value{}));
}

int CardDragSel::localSide() const {
    return flag(IMP2) ? 2 : 1;
}

float CardDragSel::now() const {
    return static_cast<float>(engine().clock().time());
}

// Skills 5 and 4 ignore the turn; other skills go by side and turn. With IMP2 clear the local side
// is 1: a P1 card gives Sel on turn 1, Click on turn 2 and nothing on turn 0, while a P2 card
// gives Click on any turn.
ActionList* CardDragSel::selectionFor(float skill) const {
    const Object& card = object();
    if (skill == 5 || skill == 4) {
        // The laser pointer moves any table card; the hand paw reaches only an opponent's card that is ready.
        if (skill == 5 && !card.compareTag("EditGroupCard"))
            return tagIn(card, {"P1cards", "P2cards", "P1CD", "P2CD"}) ? Sel : nullptr;
        if (skill != 4 || tagIn(card, {"EditGroupCard", "P1CD", "P2CD"})) return nullptr;
        const int local = localSide();
        const bool opponents = (card.compareTag("P2cards") && local == 1) || (card.compareTag("P1cards") && local == 2);
        return opponents ? Sel : nullptr;
    }
    int side = 0;
    if (tagIn(card, {"P1cards", "P1CD", "P1CardGroup"})) side = 1;
    if (tagIn(card, {"P2cards", "P2CD", "P2CardGroup"})) side = 2;
    if (side == 0) return nullptr;
    const float turn = Turn.get(engine(), objectRef());
    if (localSide() != side) return Click;
    if (turn == static_cast<float>(side)) return Sel;
    // An own card while the other side acts answers like any other card; between turns it does nothing.
    const float other = side == 1 ? 2 : 1;
    return turn == other ? Click : nullptr;
}

void CardDragSel::onBeginDrag(const ui::PointerEvent&) {
    if (flag(SELed) || flag(Busy) || notCard) return;
    if (SelGroupCard.get(engine(), objectRef()) || SelCard.get(engine(), objectRef())) return;
    runOnCard(selectionFor(Skill.get(engine(), objectRef())));
}

void CardDragSel::onEndDrag(const ui::PointerEvent& event) {
    const CardDragSel* under = dropReceiverUnder(event.under);
    // Released over itself or over nothing with card input, the card plays the sound.
    if (!under || under == this) XSelSound();
    if (!notCard) XSelectCard();
}

void CardDragSel::XSelectCard() {
    const Object& card = object();
    const bool groupCard = tagIn(card, {"P1CardGroup", "P2CardGroup"});
    // A group card skips this branch even while SELed is set, so its own end list below can run.
    if (flag(SELed) && !groupCard) {
        runOnCard(DragEnd);
        return;
    }
    if (!SelGroupCard.get(engine(), objectRef())) return;
    if (card.compareTag("P1CardGroup"))
        runOnCard(DragEndG1);
    else if (card.compareTag("P2CardGroup"))
        runOnCard(DragEndG2);
}

void CardDragSel::onDrop(const ui::PointerEvent& event) {
    const Object* dragged = event.dragged.get();
    const CardDragSel* from = dragged ? dragged->get<CardDragSel>() : nullptr;
    // The list runs on the receiving card, so a drag from something without card input, or a card
    // dropped on itself, must not count as a target.
    if (!from || from == this || flag(Busy)) return;
    runOnCard(Target);
}

void CardDragSel::onPointerClick(const ui::PointerEvent& event) {
    if (event.button != ui::PointerButton::left || flag(Busy)) return;
    // Objects marked notCard answer a click only as a seat under skill 104; cards answer under any
    // skill.
    if (!notCard || (Skill.get(engine(), objectRef()) == 104 && isSeat)) runOnCard(Click);
}

bool CardDragSel::holdable() const {
    const float card = asNumber(card_pawo.Read(engine()).value_or(Value{}));
    return !notCard && object().compareTag("EditGroupCard") && card >= firstDiyCard && card <= lastDiyCard;
}

bool CardDragSel::eligible(const ui::PointerEvent& event) const {
    return event.button == ui::PointerButton::left && holdable();
}

void CardDragSel::onPointerDown(const ui::PointerEvent& event) {
    if (!eligible(event) || flag(copyUI)) return;
    const ObjectRef studio = mydiy2obj.get(engine(), objectRef());
    if (studio && studio->activeSelf()) return;
    // A second press while one is pending only starts the clock again.
    if (!isPointerDown && nagaoshi_begin) nagaoshi_begin->Run(cardobj, {});
    isPointerDown = true;
    pointerDownTime = now();
}

void CardDragSel::update() {
    if (!isPointerDown || !holdable() || now() - pointerDownTime < holdFires) return;
    // Cleared before the list runs, so the long press fires once and the later release finds no
    // pending press to cancel.
    isPointerDown = false;
    runOnCard(nagaoshi);
}

void CardDragSel::onPointerUp(const ui::PointerEvent& event) {
    if (!eligible(event) || !isPointerDown) return;
    isPointerDown = false;
    // The update step normally fires at 0.5, so this matters when no update ran in between: a
    // press at 10.0 released at 10.7 is cancelled, while a release at 11.2 over the card still
    // fires.
    const bool held = now() - pointerDownTime >= releaseFires && within(event.under, object());
    runOnCard(held ? nagaoshi : nagaoshi_cancel);
}

void CardDragSel::onPointerExit(const ui::PointerEvent& event) {
    if (!eligible(event) || !isPointerDown) return;
    isPointerDown = false;
    runOnCard(nagaoshi_cancel);
}

}  // namespace felumora::battle
