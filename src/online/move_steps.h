#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/move_code.h"
#include "online/online_room.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"

namespace felumora {

/// The sync object list: the objects that move codes name by index. Both peers hold it in the same order.
using SyncObjects = std::vector<ObjectRef>;

/// The first index of the object in the list; nothing when it is not there.
std::optional<int> syncIndex(const SyncObjects& list, ObjectRef object);

/// Writes the local player's move as a move code, for the scene to send to the other peer.
class ActionSynSelTgt : public ScriptAction {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

    int MyCommand = 0;
    BoolSource checkIMP2;
    BoolSource nade2;
    NumberSource SelSkill;
    NumberSource whoUSElaser;
    TargetObject SELobj, TGTobj;
    TargetObject moveObjG, moveObjT;
    TargetObject SeatObj;
    VariableRef SynSelTgtCODE;
    SyncObjects SynOBJList;
};

/// Replays the other peer's move: reads its move code, writes the move's objects and skill values into the
/// battle's variables and runs the battle's own list for the command on the right object. A code that the
/// peer may not send now (out of turn, from the local side, with a card or seat of the local side, or against
/// the battle's rules) is refused and nothing is replayed.
class ActionSyncGO : public ScriptAction {
public:
    ActionSyncGO() { target.mode = TargetPeer::Mode::Player; }
    bool RunInstant(ObjectRef invoker, ActionList& actions, int index) override;

    TargetPeer target;
    std::string syncodepropertyName;
    SyncObjects SynOBJList;
    std::vector<ActionList*> Command;     // per command index 0 to 10
    std::vector<ActionList*> AngelEvent;  // player 1's seats 1 to 6, then player 2's
    ListVariableRef card_P1, card_P2;
    VariableRef SELobj, TGTobj, moveGobj, moveTobj, SeatObj;
    VariableRef SelSkill, WHOselSkill, whoUSElaser;
    VariableRef nade2;

    // What the checks read: the local player is player 2, the side (1 or 2) whose turn it is, and the battle's
    // own rule conditions, asked with the replay's object after the move's variables are written.
    BoolSource IMP2;
    NumberSource turnSide;
    ConditionList Rules;

    // Working state of the last code.
    int lastCode = 0;
    std::string sideText, firstText, commandText, secondText, secondLeadText, itemText;
    int isel = 0, itgt = 0, ic = 0;
    int selCard_whoscard = 0;
    ObjectRef replayed;

    /// Why the plan may not be replayed; nothing when it may. The battle lists ask the same checks.
    std::optional<std::string> refusal(const moves::MovePlan& plan, ObjectRef invoker);
    /// Whether the sender's side is the one on turn.
    bool onTurn(int side, ObjectRef invoker);
    /// Whose card an object is: 0 neither, 1 player 1's, 2 player 2's (the second list wins).
    int ownerOf(ObjectRef object, ObjectRef invoker);

private:
    bool usable(const moves::MovePlan& plan) const;
    void remember(int code, const moves::MovePlan& plan);
    void write(const moves::MovePlan& plan, ObjectRef invoker);
    const VariableRef& variableFor(moves::MovePlan::Field field) const;

    ComponentRef<ActionList> replaying_;
};

}  // namespace felumora
