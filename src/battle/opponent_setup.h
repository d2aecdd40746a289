#pragma once

#include <vector>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "platform/draw/sprite.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"

// Small steps between the scene's battle and field lists and the town's hubs: the opponent's own set-up list
// and portrait, the choice of the next stray cat, halving the money, and the switches that let the player walk,
// confirm and use doors. Each is done at once unless it says otherwise.

namespace felumora::battle {

/// Opponent codes: a roster slot below 100, none at 100, a stray cat's coat pattern from 101 on.
inline constexpr int noOpponent = 100, firstStrayCat = 101;

/// Runs the current opponent's own set-up list on the invoker and goes on without waiting for it. With no
/// opponent chosen yet (code 0), or no town manager to ask, it waits a frame and runs nothing. A code past the
/// end of its table runs nothing either.
class ActionNPCcodeExecuteAction : public ScriptAction {
public:
    ComponentRef<NPCmanager> npcm;
    std::vector<ComponentRef<ActionList>> NPCblist;   // by roster slot
    std::vector<ComponentRef<ActionList>> NEKOblist;  // by coat pattern, from code 101
    float bcode = 0;                                  // the code read last

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Puts the opponent's battle portrait up and runs the list that brings it in: a stray cat's, an NPC's, or
/// the one of opponent 20, who comes in from the other side. Waits a frame, changing nothing, while there is no
/// portrait to show or no town manager to ask.
class ActionNpcNoraBattleIMG : public ScriptAction {
public:
    ComponentRef<NPCmanager> npcm;
    ComponentRef<ui::Image> NPCIMG, NEKOIMG;
    std::vector<SpriteRef> NPCIMG_list;   // from opponent code 2
    std::vector<SpriteRef> NEKOIMG_list;  // from code 101
    ComponentRef<ActionList> nora_go_act, npc_go_act, npc_oppdir_go_act;
    int bcode = 0;  // the code read last

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Picks the value that decides which stray cat comes next, from the player's clothes and a roll of 1 to 10.
/// Plain clothes always bring the first choice; finer ones the second, and the finest sometimes a cat the
/// player has not met yet.
class ActionPfukucheckV2V : public ScriptAction {
public:
    NumberSource PlayerFukuCODE;
    NumberSource Fuku1_AFloat, Fuku2_AFloat;
    VariableRef BFloat;
    float source = 0, fuku = 0;        // the last choice and clothes code
    int fuku2random = 0;               // the last roll
    ListVariableRef MyhasFloat;        // the numbers the player has
    ListVariableRef fuku2_Float_list;  // candidates, the preferred first

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

private:
    /// The first candidate the player does not have, if both lists are there and there is one.
    std::optional<float> newCandidate(ObjectRef target) const;
};

/// Takes half of the player's money away, rounding halves to even, and a last single coin with it.
class ActionMyokaneX : public ScriptAction {
public:
    VariableRef kane_Float, kane_X_Float;  // the money, and what receives the half taken
    float kane_old = 0, kane_x = 0, kane_go = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Stops or frees walking and confirming together, and puts the player back to the walking speed.
class ActionPlayeSwitch : public ScriptAction {
public:
    ComponentRef<PlayerMovement> playerm;
    bool move = false, O = false;
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

class ActionPlayerCanMove : public ScriptAction {
public:
    ComponentRef<PlayerMovement> playerm;
    bool move = true;
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

class ActionPlayerdoor : public ScriptAction {
public:
    ComponentRef<PlayerMovement> playerm;
    bool door = false;
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Writes the map number to the log; the setting it carries changes nothing.
class ActionPlayerCanRun : public ScriptAction {
public:
    ComponentRef<PlayerMovement> playerm;
    bool run = true;
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

}  // namespace felumora::battle
