#pragma once

#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/pointer.h"

namespace felumora::battle {

/// Turns the pointer on a card or a seat into runs of the scene's lists: a drag that begins selects a card or
/// answers with its click list, a drag that ends hands over to the end-of-drag lists, a drop runs the target
/// list of what lies under the pointer, and holding a DIY card in the deck editor runs the long-press lists.
/// It only chooses which list runs and when; the lists do the rest. Every list runs on `cardobj` unless it
/// says otherwise.
class CardDragSel : public Component, public ui::PointerListener {
public:
    FELUMORA_COPYABLE(CardDragSel)

    ObjectRef cardobj;
    ActionList* DragEnd = nullptr;
    ActionList* DragEndG1 = nullptr;
    ActionList* DragEndG2 = nullptr;
    ActionList* Sel = nullptr;
    ActionList* Target = nullptr;
    ActionList* Click = nullptr;
    ActionList* XselSound = nullptr;
    ActionList* nagaoshi_begin = nullptr;
    ActionList* nagaoshi = nullptr;
    ActionList* nagaoshi_cancel = nullptr;
    NumberSource Turn;
    ObjectSource SelCard;
    ObjectSource SelGroupCard;
    VariableRef Busy;
    VariableRef IMP2;
    VariableRef SELed;
    VariableRef copyUI;
    VariableRef card_pawo;
    NumberSource Skill;
    ObjectSource mydiy2obj;
    bool notCard = false;
    bool isSeat = false;
    float pointerDownTime = 0;
    bool isPointerDown = false;

    /// Plays the "nothing taken" sound list, with no target.
    void XSelSound();
    /// Hands a finished drag to the end-of-drag list that fits the card and the selection.
    void XSelectCard();

    void update() override;

    ui::PointerEventSet receives() const override;
    void onBeginDrag(const ui::PointerEvent& event) override;
    void onEndDrag(const ui::PointerEvent& event) override;
    void onDrop(const ui::PointerEvent& event) override;
    void onPointerClick(const ui::PointerEvent& event) override;
    void onPointerDown(const ui::PointerEvent& event) override;
    void onPointerUp(const ui::PointerEvent& event) override;
    void onPointerExit(const ui::PointerEvent& event) override;

private:
    void runOnCard(ActionList* list);
    bool flag(const VariableRef& variable) const;
    int localSide() const;
    /// The list a drag start runs for this card, or none.
    ActionList* selectionFor(float skill) const;
    /// A DIY card of the deck editor, the only cards that can be held down.
    bool holdable() const;
    bool eligible(const ui::PointerEvent& event) const;
    float now() const;
};

}  // namespace felumora::battle
