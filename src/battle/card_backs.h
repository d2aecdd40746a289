#pragma once

#include <optional>
#include <vector>

#include "platform/script/action.h"
#include "platform/script/refs.h"

// Which deck card shows a DIY card's picture on its back. Each DIY card has one link variable; it holds the deck
// position (1 to 9) of the card whose back shows that DIY card's picture, and the studio rebuilds the full DIY
// codes from the links.

namespace felumora {

/// The link that a DIY card number owns: card 1001 owns link 0. Nothing for a number that is no DIY card.
std::optional<int> backLinkIndex(float card);

/// Records that a deck card's back shows a DIY card's picture, then runs the save list. A number that is no DIY
/// card, or a deck card whose name does not end in its position digit, records nothing and saves nothing. Its
/// list goes on after one frame.
class ActionUraCheckAction : public ScriptAction {
public:
    ObjectSource checkcard;           // the deck card that receives the back
    NumberSource checkpawo;           // the DIY card whose picture goes on it
    std::vector<VariableRef> uras;    // the sixteen links, in slot order
    ActionList* saveCheck = nullptr;  // run after a link was written

    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

}  // namespace felumora
