#pragma once

#include <vector>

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
class ActioncheckRATCATKIRAicon : public ScriptAction {
public:
    ObjectRef iconOBJ_P1_1, iconOBJ_P1_2, iconOBJ_P1_3, iconOBJ_P1_4, iconOBJ_P1_5, iconOBJ_P1_6;
    ObjectRef iconOBJ_P2_1, iconOBJ_P2_2, iconOBJ_P2_3, iconOBJ_P2_4, iconOBJ_P2_5, iconOBJ_P2_6;
    TargetObject obj;
    NumberSource checkCatorRat;
    BoolSource checkkira;
    TargetObject tablecardP1_1, tablecardP1_2, tablecardP1_3, tablecardP1_4, tablecardP1_5, tablecardP1_6;
    TargetObject tablecardP2_1, tablecardP2_2, tablecardP2_3, tablecardP2_4, tablecardP2_5, tablecardP2_6;
    ComponentRef<ActionList> exact, exact_rat, exact_kira, exact_kira_rat;
    float CatorRat = 0;
    bool iskira = false;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Cat or rat icon over the twelve named slots, never shiny. A missing icon silences it without a pause.
class ActioncheckRATCATicon : public ScriptAction {
public:
    ObjectRef iconOBJ_P1_1, iconOBJ_P1_2, iconOBJ_P1_3, iconOBJ_P1_4, iconOBJ_P1_5, iconOBJ_P1_6;
    ObjectRef iconOBJ_P2_1, iconOBJ_P2_2, iconOBJ_P2_3, iconOBJ_P2_4, iconOBJ_P2_5, iconOBJ_P2_6;
    TargetObject obj;
    NumberSource checkCatorRat;
    TargetObject tablecardP1_1, tablecardP1_2, tablecardP1_3, tablecardP1_4, tablecardP1_5, tablecardP1_6;
    TargetObject tablecardP2_1, tablecardP2_2, tablecardP2_3, tablecardP2_4, tablecardP2_5, tablecardP2_6;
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
