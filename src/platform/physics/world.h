#pragma once

// The bridge between the engine's objects and the simulation's own types; only the physics files see it.

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/physics/colliders2d.h"
#include "platform/physics/rigidbody2d.h"

namespace felumora {

class Object;

namespace world {

/// Where something stands on the ground plane: a place and a turn about the view axis, in radians.
struct Pose {
    glm::vec2 position{0, 0};
    float angle = 0;
};

Pose poseOf(const Object& object);
Pose poseOf(const b2Body& body);
glm::mat4 frameOf(Pose pose);
/// Alike within rounding, so the world's own write-back never reads as code moving the object.
bool samePose(Pose a, Pose b);
/// Alike within rounding, so a body that merely moved keeps the fixtures of its colliders.
bool similar(const std::vector<ShapePiece>& a, const std::vector<ShapePiece>& b);

b2BodyType toWorld(BodyType type);
Collider2D* owner(const b2Fixture* fixture);
/// The fixtures of an outline, in the body's frame. Pieces too small for the simulation to hold are left out.
std::vector<b2Fixture*> makeFixtures(b2Body& body, const std::vector<ShapePiece>& pieces, bool sensor,
                                     std::uintptr_t owner);

}  // namespace world
}  // namespace felumora
