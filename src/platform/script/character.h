#pragma once

#include <map>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/script/refs.h"

namespace felumora {

/// The scripting layer's own character controller: walks its object at a velocity, hops when asked and
/// carries objects on the bones of its body. The town's people have controllers of their own; scenes use
/// this one for props that walk and jump.
class ScriptCharacter : public Component {
public:
    FELUMORA_COPYABLE(ScriptCharacter)
    enum class Bone { head, body, leftHand, rightHand, leftFoot, rightFoot };

    /// 0 standing still, 1 walking, 2 in the air.
    int motionState() const;
    glm::vec3 velocity{0, 0, 0};
    float jumpForce = 10;
    float gravity = 40;
    /// Whether the controller bumps into things; when off it passes through.
    bool collisionDetection = true;
    /// The objects on each bone, in the order they were attached.
    std::map<Bone, std::vector<ObjectRef>> attachments;

    /// Waits `delay` seconds, then hops with `force`; ends when the feet are down again.
    FrameRoutine delayedJump(float delay, float force);
    bool airborne() const { return height_ > 0 || rising_ > 0; }
    /// How high above its feet the body is, for drawing the hop.
    float height() const { return height_; }

    void update() override;

private:
    float height_ = 0, rising_ = 0;
};

/// Which character an action works on.
struct CharacterRef {
    enum class Mode { Character, Invoker, Player };
    Mode mode = Mode::Character;
    ObjectRef character;

    static CharacterRef invoker() { return {Mode::Invoker, {}}; }
    ScriptCharacter* resolve(Engine& engine, ObjectRef invoker = {}) const;
};

}  // namespace felumora
