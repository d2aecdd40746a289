#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/board.h"
#include "platform/script/action.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"

// The questions the battle lists ask about the board before a card may act: the Strong Cat's straight line,
// the dog that shields the card behind it, diagonal lines, same-type answers, badges and how many cards a
// side has left. Each rule is a function of plain values; the components below read the scene and ask it.

namespace felumora {

// The rules.

/// A Strong Cat acts along its row and its board column only. It never targets itself, and an attacker on no
/// slot reaches nothing; a target on no slot is not the Strong Cat's concern and passes.
bool strongReaches(const Board& board, int attacker, int target);

/// The front slot whose card would shield `card`: the one in front of the first back slot holding it.
std::optional<int> shieldSlot(const Board& board, int card);

/// A dog shields the card behind it while it is awake and is neither Fat, SadFat, Cursed nor Mecha.
struct DogCheck {
    float isdog = 0, zzz = 0, type = 0, type2 = 0;
};
bool ableDog(const DogCheck& dog);

/// Two cards of the same kind answer each other; any difference in the pair makes them strangers.
bool differentTypes(float atype, float atype2, float btype, float btype2);

/// Whether the badge code holds the badge of a type digit (1 to 7) or of the Strong Cats (22). Nothing when the
/// code is too short to say.
std::optional<bool> holdsBadge(std::string_view code, int type);
/// How many badges a code holds: its "1"s.
int badgeCount(std::string_view code);

/// What a side still has to lose. Clones and bubbles are decoys and do not count.
struct SideCounts {
    int tableCards = 0, cardGroup = 0, shadowClones = 0, bubbles = 0;
};
int survivors(const SideCounts& side);

// The scene's conditions and steps.

/// May the attacker, a Strong Cat, target this card: same row or same board column.
class ConditionSTRcanA : public ScriptCondition {
public:
    TargetObject selCard, tgtCard;
    TargetObject Cards_11, Cards_12, Cards_13, Cards_14, Cards_15, Cards_16;
    TargetObject Cards_21, Cards_22, Cards_23, Cards_24, Cards_25, Cards_26;

    ObjectRef selC, tgtC;
    ObjectRef C_11, C_12, C_13, C_14, C_15, C_16, C_21, C_22, C_23, C_24, C_25, C_26;

    bool Test(ObjectRef invoker) override;
};

/// Is this back-row card shielded by an able dog standing in front of it. The dogs are described by four
/// lists that run alongside `cardobjs`.
class ConditionINU : public ScriptCondition {
public:
    TargetObject TableCard;
    std::vector<ObjectRef> cardobjs;
    std::vector<VariableRef> isdog, zzz, ty, ty2;
    TargetObject B_14, B_15, B_16, B_24, B_25, B_26;
    TargetObject F_11, F_12, F_13, F_21, F_22, F_23;

    ObjectRef checkcard, mamorucard;

    bool Test(ObjectRef invoker) override;

private:
    bool ableAt(std::size_t j) const;
};

/// Runs the dog list on the card in front of this back-row card (with no target when there is none), and
/// goes on at once without waiting for it.
class ActioncheckDOGcanMAMORU : public ScriptAction {
public:
    TargetObject TableCard;
    TargetObject B_14, B_15, B_16, B_24, B_25, B_26;
    TargetObject F_11, F_12, F_13, F_21, F_22, F_23;
    ActionList* checkinuact = nullptr;

    ObjectRef checkcard, mamorucard;
    ObjectRef card_11, card_12, card_13, card_14, card_15, card_16;
    ObjectRef card_21, card_22, card_23, card_24, card_25, card_26;

    bool RunInstant(ObjectRef invoker, ActionList& actions, int index) override;
};

/// Does the line from attacker to target run diagonally. Two cards at the same spot keep the last direction.
class ConditionStrDirectioncanAttack : public ScriptCondition {
public:
    TargetObject SelCard, TGTCard;

    ObjectRef str, tgt;
    glm::vec3 S{0, 0, 0}, T{0, 0, 0};
    float d = 0;

    bool Test(ObjectRef invoker) override;
};

/// Writes the keypad direction from one board position to another. Positions at the same spot write nothing.
class ActionMyAttackDirection : public ScriptAction {
public:
    VariableRef SelXYZ, TgtXYZ, Direction;

    bool RunInstant(ObjectRef invoker, ActionList& actions, int index) override;
};

/// Do two cards have different type pairs.
class Conditiontypecheck : public ScriptCondition {
public:
    NumberSource Atype, Atype2, Btype, Btype2;

    bool Test(ObjectRef invoker) override;
};

/// Does the badge code hold the badge of a type: 1 to 7 the type digits, 22 the Strong Cats.
class ConditionBadgesCODE : public ScriptCondition {
public:
    VariableRef BadgesCODE;
    int type = 0;

    std::string checkbadges_E, checkbadges_A, checkbadges_R, checkbadges_S, checkbadges_F, checkbadges_D,
        checkbadges_ESP, checkbadges_STR, BadgesCODE_check;

    bool Test(ObjectRef invoker) override;
};

/// Compares the number of badges held with a number set in the scene.
class ConditionBadgesHAS : public ScriptCondition {
public:
    enum class Comparison { Equals, Different, LessThan, GreaterThan };

    VariableRef BadgesCODE;
    Comparison comparison = Comparison::Equals;
    int BadgesHas = 0;

    std::string BadgesCODE_check;

    bool Test(ObjectRef invoker) override;
};

/// Writes each side's survivor count, then lets a frame pass.
class ActionMySurvivalCards : public ScriptAction {
public:
    ListVariableRef TableCard_P1, CardGroup_P1, ShadowcloneCard_P1, Bubble_P1;
    ListVariableRef TableCard_P2, CardGroup_P2, ShadowcloneCard_P2, Bubble_P2;
    VariableRef P1_live, P2_live;

    ListVariable *TC1 = nullptr, *GC1 = nullptr, *SC1 = nullptr, *BB1 = nullptr;
    ListVariable *TC2 = nullptr, *GC2 = nullptr, *SC2 = nullptr, *BB2 = nullptr;
    int Survival_P1 = 0, Survival_P2 = 0;

    bool RunInstant(ObjectRef invoker, ActionList& actions, int index) override;
};

}  // namespace felumora
