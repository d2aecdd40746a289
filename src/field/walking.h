#pragma once

#include <string>
#include <vector>

#include "platform/animation/controller.h"
#include "platform/script/action.h"

namespace felumora {

class PlayerMovement;

/// Rides on the player's standing state: now and then, at random, it fires one of its idle triggers (a drink),
/// so a player left alone does not stand like a post. The countdown carries over between visits of the state.
class PlayerIdleanm : public StateBehaviour {
public:
    float MinTime = 10;
    float MaxTime = 30;
    float animTime = 0;  // seconds until the next idle animation; 0 plays one at once
    std::vector<std::string> animTriggers{"drink"};

    void onStateUpdate(Animator& animator, const StateInfo& state, int layer) override;
};

/// Stops the player and lets go of the pad: no direction, no running, the triangle button back up. Scene lists
/// run it where a cutscene takes over.
class ActionGBmovement : public ScriptAction {
public:
    PlayerMovement* playerm = nullptr;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

}  // namespace felumora
