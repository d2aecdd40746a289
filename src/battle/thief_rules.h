#pragma once

#include <array>
#include <vector>

#include "battle/board.h"
#include "battle/card_model.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"

// The Dorobou Cat reaches its targets by slots, not by rows or columns: what stands behind it can hold it
// back, what stands behind its target shields the target, and the middle front slot is closed while its side
// still has cards in hand, unless the thief sees through (STEALTH) or has awakened. Each rule is a function of
// plain values; the conditions below read the scene and ask it.

namespace felumora {

/// The attacking thief's values as the rules compare them.
struct Thief {
    float xsee = 0;   // see-through: above 0 passes the card group
    float life = 0;   // compared with 4
    float type2 = 0;  // 10 is a Cursed thief
    float mstUp = 0;  // compared with 0, for Cursed thieves
    bool dup = false;
    bool blood = false;

    bool free() const { return dup && life != 4 && !blood; }
    bool cursed() const { return type2 == subtype::cursed; }
};

/// The card group values of the two sides: how many cards each still holds off the board.
struct CardGroups {
    float p1 = 0, p2 = 0;
    float of(int side) const { return side == 2 ? p2 : p1; }
};

/// Whether the thief may pass a middle front slot whose side's card group is `group`.
bool middlePass(float group, const Thief& thief);

/// Whether what stands around the thief holds it back. `clones` are the shadow clones, which never hold back
/// a thief that has not awakened.
bool thiefBlocked(const Board& board, int attacker, const Thief& thief, const CardGroups& groups,
                  const std::vector<int>& clones);

/// May the thief hit the target at all: not itself, not while blocked, and only by the reach of its slot.
bool thiefCanHit(const Board& board, int attacker, int target, const Thief& thief, const CardGroups& groups,
                 const std::vector<int>& clones);

/// May the thief's double hit reach the target: a front target needs nothing behind it, a back target nothing
/// in front of it, apart from the thief itself.
bool thiefDoubleHits(const Board& board, int attacker, int target, const Thief& thief, const CardGroups& groups);

/// The values of the thief that the road-block test compares.
struct RoadblockThief {
    float type = 0, type2 = 0, xsee = 0, life = 0, sp = 0;
    bool blood = false, lonely = false;
};

/// Whether what stands behind the target blocks the thief's attack. `occupied` holds, in slot order, whether
/// something stands on each slot, which may be a decoy that the board's cards do not show.
bool thiefRoadblocked(const Board& board, const std::array<bool, 12>& occupied, int attacker, int target,
                      const RoadblockThief& thief, const CardGroups& groups);

/// May this thief hit this target at all.
class ConditionDRBcanHit : public ScriptCondition {
public:
    TargetObject SelCard, TGTCard;
    VariableRef selXsee, sellife, seltype2, selMSTup;
    VariableRef P1GC, P2GC;
    VariableRef Dup, selBlood;
    VariableRef P1_1, P1_2, P1_3, P1_4, P1_5, P1_6;
    VariableRef P2_1, P2_2, P2_3, P2_4, P2_5, P2_6;
    std::vector<ObjectRef> cloneC;

    ObjectRef sc, c;

    bool Test(ObjectRef invoker) override;
};

/// May this thief's double hit reach this target.
class ConditionDRB2Hit : public ScriptCondition {
public:
    TargetObject SelCard, TGTCard;
    VariableRef selXsee, sellife, seltype2, selMSTup;
    VariableRef P1GC, P2GC;
    VariableRef Dup, selBlood;
    VariableRef P1_1, P1_2, P1_3, P1_4, P1_5, P1_6;
    VariableRef P2_1, P2_2, P2_3, P2_4, P2_5, P2_6;

    ObjectRef sc, c;

    bool Test(ObjectRef invoker) override;
};

/// Is this thief's attack on this target blocked by what stands behind the target.
class ConditionDrbAttackRoadblock : public ScriptCondition {
public:
    TargetObject SelCard, TGTCard;
    NumberSource SelType, SelType2;
    NumberSource SelXsee, Sellife, SelSP;
    BoolSource SelBlood, SelLonely;
    NumberSource hasGC_P1, hasGC_P2;
    TargetObject TGTobjP1_1, TGTobjP1_2, TGTobjP1_3, TGTobjP1_4, TGTobjP1_5, TGTobjP1_6;
    TargetObject TGTobjP2_1, TGTobjP2_2, TGTobjP2_3, TGTobjP2_4, TGTobjP2_5, TGTobjP2_6;
    NumberSource existP1_1, existP1_2, existP1_3, existP1_4, existP1_5, existP1_6;
    NumberSource existP2_1, existP2_2, existP2_3, existP2_4, existP2_5, existP2_6;

    ObjectRef selc, tgtc;

    bool Test(ObjectRef invoker) override;
};

}  // namespace felumora
