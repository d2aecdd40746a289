#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/engine/component.h"

class b2Body;

namespace felumora {

class Physics2D;

/// How a body moves. A fixed body stays where code puts it; a kinematic one moves by its velocity and pushes
/// others without being pushed; a dynamic one is pushed, blocked and pulled by gravity times its scale.
enum class BodyType { dynamic, kinematic, fixed };

/// Makes its object, and every collider on it or below it, one body of the physics world. Code that moves the
/// object carries the body along before the next step; after a step a moving body writes its place back.
class Rigidbody2D : public Component {
public:
    FELUMORA_COPYABLE(Rigidbody2D)
    Rigidbody2D() = default;
    explicit Rigidbody2D(BodyType type) : type_(type) {}
    Rigidbody2D(const Rigidbody2D& other)
        : Component(other),
          type_(other.type_),
          gravityScale_(other.gravityScale_),
          freezeRotation_(other.freezeRotation_),
          simulated_(other.simulated_) {}

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);
    /// The town is seen from above, so nothing falls unless asked to.
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    /// A body that is not simulated neither moves nor touches anything; its contacts end at the next step.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    glm::vec2 velocity() const;
    void setVelocity(glm::vec2 velocity);
    /// Where the body stands in the world.
    glm::vec2 position() const;
    /// Moves the body to `target` during the next step, sweeping through what lies between: a dynamic body is
    /// stopped by walls on the way. Its own velocity is kept.
    void movePosition(glm::vec2 target) { moveTarget_ = target; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics2D;
    BodyType type_ = BodyType::dynamic;
    float gravityScale_ = 0;
    bool freezeRotation_ = false, simulated_ = true;
    glm::vec2 velocity_{0, 0};  // while there is no body yet
    std::optional<glm::vec2> moveTarget_;
    b2Body* body_ = nullptr;
    glm::vec2 lastPosition_{0, 0};  // where the world last put the object, to notice code moving it
    float lastAngle_ = 0;
};

}  // namespace felumora
