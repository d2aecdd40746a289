#pragma once

#include <vector>

#include "battle/slot_dispatch.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

// Steps that mark a card on the board through the icon above its slot: cat, dog or rat, plain or shiny, and
// the target hints. The pictures are the business of the icon lists bound in the scene; these steps only
// choose which list starts on which icon. The slot is found as the slot dispatch steps find it, by identity.

namespace felumora {

/// The animal of a card, as the scene binds it. Compared exactly: 1.5 or 3 is no animal at all.
namespace cardkind {
inline constexpr float cat = 0, dog = 1, rat = 2;
}

/// Cat, dog or rat icon, plain or shiny, over slots and icons held in two parallel arrays.
class ActioncheckDOGRATCATicon : public ScriptAction {
public:
    std::vector<ObjectRef> hinticonOBJs;
    std::vector<TargetObject> TableCardOBJs;
    TargetObject obj;
    NumberSource checkCatorRat;
    BoolSource checkkira;
    ComponentRef<ActionList> exact, exact_rat, exact_dog;
    ComponentRef<ActionList> kira_exact, kira_exact_rat, kira_exact_dog;
    /// When clear, shiny cards take the plain lists too.
    bool kiracardCheck = false;

    /// Starts the cat, dog or rat list on the icon by the kind; any other kind starts nothing.
    void IconActionOK(float CatorRat, ActionList* exact, ActionList* exact_dog, ActionList* exact_rat, ObjectRef icon);
    /// The same choice over the shiny lists.
    void KIRAIconActionOK(float CatorRat, ActionList* kira_exact, ActionList* kira_exact_dog,
                          ActionList* kira_exact_rat, ObjectRef icon);

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Cat or rat icon, plain or shiny, over the twelve named slots. A dog gets none. Until every icon is set it
/// waits a frame and starts nothing.
class ActioncheckRATCATKIRAicon : public ScriptAction, public SlotIcons, public TableSlots {
public:
    TargetObject obj;
    NumberSource checkCatorRat;
    BoolSource checkkira;
    ComponentRef<ActionList> exact, exact_rat, exact_kira, exact_kira_rat;
    float CatorRat = 0;
    bool iskira = false;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Cat or rat icon over the twelve named slots, never shiny. A missing icon silences it without a pause.
class ActioncheckRATCATicon : public ScriptAction, public SlotIcons, public TableSlots {
public:
    TargetObject obj;
    NumberSource checkCatorRat;
    ComponentRef<ActionList> exact, exact_rat;
    float CatorRat = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// A target hint above the card's slot: one list when a number equals one value, another when it equals a
/// second value, the first winning when both do.
class ActioncheckTgthinticon : public ScriptAction {
public:
    std::vector<ObjectRef> iconOBJs;
    TargetObject obj;
    NumberSource checkNumber;
    float checkNumberequal = 0, checkNumberequalB = 0;
    std::vector<TargetObject> tablecards;
    ComponentRef<ActionList> exact, exactB;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

}  // namespace felumora
