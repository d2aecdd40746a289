/*
 * Moves an object by its velocity and keeps a hop as a height apart from its position; delayedJump
 * sets the rising speed, then waits while update brings the height back to zero.
 */
#include "platform/script/character.h"

#include <glm/geometric.hpp>

#include "platform/engine/engine.h"

namespace felumora {

int ScriptCharacter::motionState() const {
    if (airborne()) return 2;
    return glm::length(velocity) > 1e-4f ? 1 : 0;
}

FrameRoutine ScriptCharacter::delayedJump(float delay, float force) {
    if (delay > 0) co_await seconds(delay);
    rising_ = force > 0 ? force : 0;
    while (airborne()) co_await nextFrame();
}

void ScriptCharacter::update() {
    const float dt = engine().clock().deltaTime();
    object().local.position += velocity * dt;
    if (!airborne()) return;
    // Height moves with the old speed before gravity lowers it: with force 10, gravity 40 and dt
    // 0.1, the first update gives height 1 and speed 6.
    height_ += rising_ * dt;
    rising_ -= gravity * dt;
    if (height_ <= 0) height_ = rising_ = 0;
}

ScriptCharacter* CharacterRef::resolve(Engine& engine, ObjectRef invoker) const {
    ObjectRef at = character;
    if (mode == Mode::Invoker) at = invoker;
    if (mode == Mode::Player) at = engine.scene().findWithTag("Player");
    Object* object = at.get();
    return object ? object->get<ScriptCharacter>() : nullptr;
}

}  // namespace felumora
