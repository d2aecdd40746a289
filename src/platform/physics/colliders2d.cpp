/*
 * Turns each collider's shape into polygon, circle and line pieces in whatever frame the caller's
 * matrix leads to. Bounds are built from those same pieces in the world frame, so a new shape only
 * has to supply its outline. Enabling a collider adds it to the engine's 2D physics and disabling
 * takes it out again.
 */
#include "platform/physics/colliders2d.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

namespace felumora {

namespace {

// The point sits at depth 0 and the resulting depth is dropped, so tilting an object out of the
// plane narrows its outline.
glm::vec2 apply(const glm::mat4& matrix, glm::vec2 point) {
    const glm::vec4 moved = matrix * glm::vec4(point.x, point.y, 0, 1);
    return {moved.x, moved.y};
}

/// How much a round shape grows: by the larger of the two stretches, so it stays a circle.
float roundScale(const glm::mat4& matrix) {
    // The first two columns are the images of the x and y axes. With stretches of 2 and 3, a
    // radius of 0.5 becomes 1.5.
    return std::max(glm::length(glm::vec2(matrix[0])), glm::length(glm::vec2(matrix[1])));
}

ShapePiece box(const glm::mat4& matrix, glm::vec2 center, glm::vec2 half) {
    ShapePiece piece{ShapePiece::Kind::polygon, {}, 0};
    // The corners go round the box in order, so neighbours in the list share an edge. Each is
    // transformed by itself, which lets the box turn and skew with its object.
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
        piece.points.push_back(apply(matrix, center + corner * half));
    return piece;
}

ShapePiece circle(const glm::mat4& matrix, glm::vec2 center, float radius) {
    return {ShapePiece::Kind::circle, {apply(matrix, center)}, radius * roundScale(matrix)};
}

}  // namespace

void Collider2D::onEnable() {
    Physics2D::install(engine()).add(*this);
}

void Collider2D::onDisable() {
    // With no physics service there is nothing to be removed from.
    if (auto* physics = engine().service<Physics2D>()) physics->remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Starts at its own object; a disabled body is passed over and the search goes on upwards.
    for (const Object* at = &object(); at; at = at->parent().get())
        if (auto* body = at->get<Rigidbody2D>(); body && body->enabled()) return body;
    return nullptr;
}

Bounds2D Collider2D::bounds() const {
    const auto pieces = outline(object().worldMatrix());
    // An outline can be empty, as with an edge of fewer than two points. The result is then a box
    // of no size at the offset, not the infinite one below.
    if (pieces.empty()) {
        const glm::vec2 at = apply(object().worldMatrix(), offset);
        return {at, at};
    }
    Bounds2D box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const auto& piece : pieces)
        for (glm::vec2 point : piece.points) {
            // The radius is 0 for polygons and lines, so it only widens circles: centre (3, 1) and
            // radius 0.5 give (2.5, 0.5) to (3.5, 1.5).
            box.min = glm::min(box.min, point - piece.radius);
            box.max = glm::max(box.max, point + piece.radius);
        }
    return box;
}

std::vector<ShapePiece> BoxCollider2D::outline(const glm::mat4& toFrame) const {
    return {box(toFrame, offset, size * 0.5f)};
}

std::vector<ShapePiece> CircleCollider2D::outline(const glm::mat4& toFrame) const {
    return {circle(toFrame, offset, radius)};
}

std::vector<ShapePiece> CapsuleCollider2D::outline(const glm::mat4& toFrame) const {
    const bool upright = size.y >= size.x;
    const float radius = std::min(size.x, size.y) * 0.5f;
    const float reach = std::max(size.x, size.y) * 0.5f - radius;  // from the middle to each end's centre
    // Equal sides leave no straight part, so one circle is the whole shape.
    if (reach <= 0) return {circle(toFrame, offset, radius)};
    const glm::vec2 along = upright ? glm::vec2(0, reach) : glm::vec2(reach, 0);
    const glm::vec2 half = upright ? glm::vec2(radius, reach) : glm::vec2(reach, radius);
    // For size (0.5, 1) the radius and reach are both 0.25: a box from -0.25 to 0.25 with circles
    // centred on its two ends, 1 tall in all.
    return {box(toFrame, offset, half), circle(toFrame, offset - along, radius),
            circle(toFrame, offset + along, radius)};
}

std::vector<ShapePiece> EdgeCollider2D::outline(const glm::mat4& toFrame) const {
    ShapePiece line{ShapePiece::Kind::line, {}, 0};
    for (glm::vec2 point : points) line.points.push_back(apply(toFrame, point + offset));
    // One point makes no line, so there is no piece at all.
    if (line.points.size() < 2) return {};
    return {line};
}

}  // namespace felumora
