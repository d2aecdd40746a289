/*
 * Lets action lists make a character hop, switch its collisions, read what a bone holds and test
 * whether it walks. Each entry resolves its character anew from the invoker or target, and a
 * missing one ends it quietly.
 */
#include "script_ext/character_actions.h"

#include "platform/engine/engine.h"
#include "platform/engine/lookup.h"

namespace felumora {

FrameRoutine ActionCharacterJump::RunOverFrames(ObjectRef invoker, ActionList&, int) {
    ScriptCharacter* hopping = target.resolve(engine(), invoker);
    if (hopping) {
        const float force = overrideJumpForce ? jumpForce.get(engine(), invoker) : hopping->jumpForce;
        // The hop is the character's own routine; it is driven here only while the character is still there.
        const ComponentRef<ScriptCharacter> alive(hopping);
        // The character is checked before each step, since its routine must not be resumed once it
        // is gone.
        FrameRoutine hop = hopping->delayedJump(0, force);
        while (alive && hop.step(engine().clock())) co_await nextFrame();
    }
    co_yield 0;
}

bool ActionCharacterCollisions::RunInstant(ObjectRef invoker, ActionList&, int) {
    if (ScriptCharacter* switched = target.resolve(engine(), invoker))
        switched->collisionDetection = activeCollisions.get(engine(), invoker);
    return true;
}

bool ActionAttachmentToVariable::RunInstant(ObjectRef invoker, ActionList&, int) {
    const ScriptCharacter* carrier = character.resolve(engine(), invoker);
    // Without a character the variable keeps its old value, whereas an empty or unlisted bone
    // writes an empty reference.
    if (!carrier) return true;
    ObjectRef held;
    const auto bone = carrier->attachments.find(attachment);
    if (bone != carrier->attachments.end() && !bone->second.empty()) held = bone->second.front();
    variable.Write(engine(), Value(held), invoker);
    return true;
}

// Because a missing character gives false either way, the two settings are not exact opposites.
bool CharacterIsMovingCondition::Test(ObjectRef target) {
    const ScriptCharacter* walker = character.resolve(engine(), target);
    if (!walker) return false;
    return Value ? walker->motionState() >= 1 : walker->motionState() <= 0;
}

}  // namespace felumora
