#pragma once

#include "platform/draw/particles.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

namespace felumora::battle {

/// While a card is selected, looks under the pointer every frame and shows the hover icon of the card there,
/// or, once the pointer has rested on the selected card (or its petting area) long enough, the petting icon.
/// `PointerOBJ` remembers whose icon shows, so that a list runs only when that changes.
class CardDraggingIcon : public Component {
public:
    FELUMORA_COPYABLE(CardDraggingIcon)

    ActionList* IconON = nullptr;
    ActionList* IconON_nade = nullptr;
    ActionList* IconOFF = nullptr;
    ObjectRef PointerOBJ;
    VariableRef Busy;
    VariableRef hint;
    VariableRef HasTGT;
    VariableRef selected;
    VariableRef selingOBJ;
    VariableRef tutorial;
    float mouseHoverTime = 0;
    float hoverThreshold = 0.25f;

    void update() override;

private:
    bool open() const;
};

/// Lets a list forget the hovered card, so that the card under the pointer shows its icon again.
class ActiondraggingIcon : public ScriptAction {
public:
    ComponentRef<CardDraggingIcon> DingIcon;
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Keeps the aiming arrow stretched from the aiming card to the pointer.
class Arrow_start : public Component {
public:
    FELUMORA_COPYABLE(Arrow_start)

    ComponentRef<ArrowStrip> arrowRenderer;
    ObjectRef arrowRendererOBJ;
    float distanceFromScreen = 5;

    /// Shows the new strip in place of the old one.
    void SetRenderer(ArrowStrip* strip);
    void update() override;
};

/// The computer's aiming arrow: from its own object to the target it has chosen, turned to face it.
class Arrow_start_AI : public Component {
public:
    FELUMORA_COPYABLE(Arrow_start_AI)

    ComponentRef<ArrowStrip> arrowRenderer;
    ObjectRef arrowRendererOBJ;
    ObjectRef target;

    void SetRenderer(ArrowStrip* strip);
    void update() override;
};

}  // namespace felumora::battle
