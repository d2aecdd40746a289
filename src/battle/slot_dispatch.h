#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

// Steps that get the board's lists from a card to the slot it stands on. A slot is found by the object its
// reference resolves to, never by a name, and the first slot in slot order (11 to 16, then 21 to 26) wins.
// Each step starts the list of that slot and goes on at once: a started list runs by itself, and the usual
// rules of lists decide whether a start takes (a list that still runs ignores it).

namespace felumora {

/// The first of `slots`, resolved one by one for the invoker at its turn, that is the card itself; -1 when
/// none is, or when there is no card.
int slotHolding(Engine& engine, ObjectRef invoker, ObjectRef card, std::span<const TargetObject* const> slots);
int slotHolding(Engine& engine, ObjectRef invoker, ObjectRef card, const std::vector<TargetObject>& slots);

/// The twelve table slot references of a step, in slot order: player 1's six, then player 2's.
struct TableSlots {
    TargetObject tablecardP1_1, tablecardP1_2, tablecardP1_3, tablecardP1_4, tablecardP1_5, tablecardP1_6;
    TargetObject tablecardP2_1, tablecardP2_2, tablecardP2_3, tablecardP2_4, tablecardP2_5, tablecardP2_6;

    std::array<const TargetObject*, 12> tableSlots() const {
        return {&tablecardP1_1, &tablecardP1_2, &tablecardP1_3, &tablecardP1_4, &tablecardP1_5, &tablecardP1_6,
                &tablecardP2_1, &tablecardP2_2, &tablecardP2_3, &tablecardP2_4, &tablecardP2_5, &tablecardP2_6};
    }
};

/// The icons above the twelve table slots, in slot order.
struct SlotIcons {
    ObjectRef iconOBJ_P1_1, iconOBJ_P1_2, iconOBJ_P1_3, iconOBJ_P1_4, iconOBJ_P1_5, iconOBJ_P1_6;
    ObjectRef iconOBJ_P2_1, iconOBJ_P2_2, iconOBJ_P2_3, iconOBJ_P2_4, iconOBJ_P2_5, iconOBJ_P2_6;

    std::array<ObjectRef, 12> slotIcons() const {
        return {iconOBJ_P1_1, iconOBJ_P1_2, iconOBJ_P1_3, iconOBJ_P1_4, iconOBJ_P1_5, iconOBJ_P1_6,
                iconOBJ_P2_1, iconOBJ_P2_2, iconOBJ_P2_3, iconOBJ_P2_4, iconOBJ_P2_5, iconOBJ_P2_6};
    }
};

/// Six lettered slot references, compared in letter order.
struct SixLetteredSlots {
    TargetObject tablecard_A, tablecard_B, tablecard_C, tablecard_D, tablecard_E, tablecard_F;

    std::array<const TargetObject*, 6> sixLettered() const {
        return {&tablecard_A, &tablecard_B, &tablecard_C, &tablecard_D, &tablecard_E, &tablecard_F};
    }
};

/// The lists of six slots, one for each, in the order of the slots.
struct SixLists {
    ComponentRef<ActionList> exact1, exact2, exact3, exact4, exact5, exact6;

    std::array<const ComponentRef<ActionList>*, 6> sixLists() const {
        return {&exact1, &exact2, &exact3, &exact4, &exact5, &exact6};
    }
};

/// The lists of twelve slots, one for each, in the order of the slots.
struct TwelveLists : SixLists {
    ComponentRef<ActionList> exact7, exact8, exact9, exact10, exact11, exact12;

    std::array<const ComponentRef<ActionList>*, 12> twelveLists() const {
        return {&exact1, &exact2, &exact3, &exact4,  &exact5,  &exact6,
                &exact7, &exact8, &exact9, &exact10, &exact11, &exact12};
    }
};

/// Starts the list on the card's slot's own list, on the card.
class ActionVarOBJExecuteAction : public ScriptAction, public TableSlots, public TwelveLists {
public:
    TargetObject obj;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Starts one list on the icon above the card's slot. Every icon must be set, or nothing starts anywhere.
class ActionIconOBJExecuteAction : public ScriptAction, public SlotIcons, public TableSlots {
public:
    TargetObject obj;
    ComponentRef<ActionList> exact;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Starts one of two lists on the invoker, by the card's slot: `exact2` on positions 1, 3 and 5 of either
/// side, `exact1` on positions 2, 4 and 6.
class ActionTableCardExecute2Action : public ScriptAction, public TableSlots {
public:
    TargetObject obj;
    ComponentRef<ActionList> exact1, exact2;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Twelve lettered references and their lists, compared in letter order; the list runs on the card.
class Action12VarOBJExecuteAction : public ScriptAction, public SixLetteredSlots, public TwelveLists {
public:
    TargetObject obj;
    TargetObject tablecard_G, tablecard_H, tablecard_I, tablecard_J, tablecard_K, tablecard_L;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Six lettered references and their lists; the list runs on the card.
class Action6VarOBJExecuteAction : public ScriptAction, public SixLetteredSlots, public SixLists {
public:
    TargetObject obj;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Six lettered references and their lists; the list runs on another object, `GOobj`.
class Action6VarOtherOBJExecuteAction : public ScriptAction, public SixLetteredSlots, public SixLists {
public:
    TargetObject obj;
    TargetObject GOobj;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Starts a list on every object of a list variable, last entry first, except the selected and the acting
/// card. Each entry is read when its turn comes, so a started list that changes the list is followed.
class ActionOBJlistNoTgtExecuteAction : public ScriptAction {
public:
    TargetObject SelCard;
    TargetObject ThisCard;
    ListVariableRef OBJlist;
    ComponentRef<ActionList> exact;
    ObjectRef selC, thisC;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Writes an object's place in an array, plus an offset, into a number variable. Without an object or an
/// array it waits a frame and writes nothing; an object that is not in the array writes nothing either.
class ActionOBJNameGO18 : public ScriptAction {
public:
    TargetObject obj;
    VariableRef goVer;
    std::vector<ObjectRef> cards_list;
    float EventVer = 0;
    float n = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Decodes a five-digit list position code: its first three digits choose one of twelve lists, the next two
/// a place in an array of at least 18 objects, and the chosen list runs on that object with the invoker as its
/// one parameter. A code whose first digits choose no list runs the list chosen last (or preset in the scene).
class Action18OBJNameCheck : public ScriptAction {
public:
    NumberSource checkN;
    std::vector<ObjectRef> cards_list;
    float Ncode = 0;
    std::string Ns, N, A;
    int cc = 0;
    ComponentRef<ActionList> E11, E12, E13, E21, E22, E23, R11, R12, R13, R21, R22, R23;
    ComponentRef<ActionList> gogo18;
    ObjectRef recard;

    /// The array must hold at least this many objects.
    static constexpr std::size_t leastObjects = 18;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

private:
    /// The code written out, split into its selector and its place; false when it is too short or its place
    /// is not two digits.
    bool readCode();
    void chooseList();
};

}  // namespace felumora
