#pragma once

#include "platform/script/action.h"
#include "platform/script/character.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"

// Steps and a check for props that carry the scripting layer's own character controller: a hop, the
// controller's collisions, what a bone holds and whether it walks. Without a character they do nothing.

namespace felumora {

/// Hops with the character's own force or one of its own, and goes on when the feet are down again.
class ActionCharacterJump : public ScriptAction {
public:
    CharacterRef target;
    bool overrideJumpForce = false;
    NumberSource jumpForce{10};

    FrameRoutine RunOverFrames(ObjectRef invoker, ActionList&, int) override;
};

/// Lets the character bump into things, or pass through them.
class ActionCharacterCollisions : public ScriptAction {
public:
    CharacterRef target = CharacterRef::invoker();
    BoolSource activeCollisions{true};

    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Writes the first object on a bone into a variable; a bone that holds nothing empties it.
class ActionAttachmentToVariable : public ScriptAction {
public:
    CharacterRef character = CharacterRef::invoker();
    ScriptCharacter::Bone attachment = ScriptCharacter::Bone::rightHand;
    VariableRef variable = VariableRef::local({});

    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
};

/// Whether the character moves (`Value` true) or stands still (`Value` false). No character fails both ways.
class CharacterIsMovingCondition : public ScriptCondition {
public:
    CharacterRef character;
    bool Value = false;

    bool Test(ObjectRef target) override;
};

}  // namespace felumora
