#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace felumora {

class Collider2D;
class Object;
class Rigidbody2D;

/// One side's view of a contact between two solid colliders.
struct Collision2D {
    Collider2D* collider = nullptr;       // the one that was touched
    Collider2D* otherCollider = nullptr;  // this side's own
    Rigidbody2D* rigidbody = nullptr;     // the touched one's body; none for a bare static collider
    /// Away from the touched collider, towards this side: the way this side is pushed. Zero on exit.
    glm::vec2 normal{0, 0};
    /// Where they touch, in world units; empty on exit.
    std::vector<glm::vec2> points;

    Object& object() const;
};

/// What a component hears about its object's colliders and the colliders of its object's body. The physics
/// step gathers these and delivers them after the step; an exit also comes at once when a collider inside
/// a trigger or in contact is hidden, disabled or destroyed. A component takes part by also deriving from this.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    virtual void onCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void onCollisionStay2D(Collision2D& /*collision*/) {}
    virtual void onCollisionExit2D(Collision2D& /*collision*/) {}
};

}  // namespace felumora
