#pragma once

#include "platform/engine/component.h"
#include "platform/script/refs.h"

// The few fields of the town field's two hubs that the opponent set-up steps use, standing in for the hubs
// themselves until they join the battle library. Nothing else in the battle library may reach for them.

namespace felumora::battle {

/// The player controller, as far as the player switches see it.
class PlayerMovement : public Component {
public:
    bool canmove = false, canO = false, door = false;
    float Speed_w = 4.125f;  // walking
    float moveSpeed = 4.125f;
    VariableRef map;  // the map number
};

/// The town manager, as far as the opponent set-up sees it.
class NPCmanager : public Component {
public:
    int bNPC = 100;  // the opponent: 0 to 99 a roster slot, 100 none, 101 on a stray cat's coat pattern
};

}  // namespace felumora::battle
