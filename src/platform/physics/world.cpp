/*
 * Translates between the engine and the simulation: poses, frames, shapes and body types. Poses
 * and piece lists are compared with a tolerance, so rounding on the way through the world does not
 * count as a change. makeFixtures turns pieces, given in the body's frame, into fixtures and
 * leaves out those that are too small or flat; owner reads back the collider stored in a fixture.
 */
#include "platform/physics/world.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/object.h"

namespace felumora::world {

namespace {

constexpr float closeEnough = 1e-5f;
constexpr float twoPi = 6.28318530718f;

b2Vec2 toWorld(glm::vec2 point) {
    return {point.x, point.y};
}

float cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The simulation welds corners closer than its slop and cannot hold a flat polygon.
bool solid(const std::vector<glm::vec2>& corners) {
    // Sums twice the signed area: a unit square gives 2, or -2 when listed the other way round,
    // hence the absolute value below.
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        if (glm::distance(a, b) <= b2_linearSlop) return false;
        area += cross(a, b);
    }
    return std::abs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

}  // namespace

Pose poseOf(const Object& object) {
    const glm::vec3 at = object.position();
    // The angle is where the object's x axis points within the plane: a quarter turn gives (0, 1)
    // and so pi / 2.
    const glm::vec3 across = object.rotation() * glm::vec3(1, 0, 0);
    return {{at.x, at.y}, std::atan2(across.y, across.x)};
}

Pose poseOf(const b2Body& body) {
    return {{body.GetPosition().x, body.GetPosition().y}, body.GetAngle()};
}

glm::mat4 frameOf(Pose pose) {
    // A point is turned first and moved second: with position (5, 0) and a quarter turn, (1, 0)
    // lands on (5, 1).
    const glm::mat4 moved = glm::translate(glm::mat4(1), glm::vec3(pose.position, 0));
    return glm::rotate(moved, pose.angle, glm::vec3(0, 0, 1));
}

bool samePose(Pose a, Pose b) {
    // A body's angle is not wrapped while an object's is, so whole turns are taken out: 3.14 and
    // -3.14 differ by about 0.003, not by 6.28.
    const float turn = std::remainder(a.angle - b.angle, twoPi);
    return glm::distance(a.position, b.position) <= closeEnough && std::abs(turn) <= closeEnough;
}

bool similar(const std::vector<ShapePiece>& a, const std::vector<ShapePiece>& b) {
    // Pieces and points are compared in order, so the same shape listed differently counts as
    // changed and is rebuilt.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].points.size() != b[i].points.size()) return false;
        if (std::abs(a[i].radius - b[i].radius) > closeEnough) return false;
        for (std::size_t p = 0; p < a[i].points.size(); ++p)
            if (glm::distance(a[i].points[p], b[i].points[p]) > closeEnough) return false;
    }
    return true;
}

b2BodyType toWorld(BodyType type) {
    switch (type) {
        case BodyType::kinematic:
            return b2_kinematicBody;
        case BodyType::fixed:
            return b2_staticBody;
        case BodyType::dynamic:
            break;
    }
    return b2_dynamicBody;
}

Collider2D* owner(const b2Fixture* fixture) {
    // Holds only for fixtures from makeFixtures, whose user data is the collider's address.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

std::vector<b2Fixture*> makeFixtures(b2Body& body, const std::vector<ShapePiece>& pieces, bool sensor,
                                     std::uintptr_t owner) {
    std::vector<b2Fixture*> made;
    const auto add = [&](const b2Shape& shape) {
        b2FixtureDef fixture;
        // CreateFixture copies the shape, so the shapes below need to live only until add returns.
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = 0;  // walkers slide along walls instead of sticking to them
        fixture.isSensor = sensor;
        fixture.userData.pointer = owner;
        made.push_back(body.CreateFixture(&fixture));
    };
    for (const auto& piece : pieces) {
        switch (piece.kind) {
            case ShapePiece::Kind::polygon: {
                if (piece.points.size() < 3 || piece.points.size() > b2_maxPolygonVertices || !solid(piece.points))
                    break;
                std::vector<b2Vec2> corners;
                for (glm::vec2 corner : piece.points) corners.push_back(toWorld(corner));
                b2PolygonShape polygon;
                // Set builds the convex hull, so a dent in the outline would be filled in.
                polygon.Set(corners.data(), static_cast<int>(corners.size()));
                add(polygon);
                break;
            }
            case ShapePiece::Kind::circle: {
                if (piece.points.empty() || !(piece.radius > b2_linearSlop)) break;
                b2CircleShape circle;
                circle.m_p = toWorld(piece.points.front());
                circle.m_radius = piece.radius;
                add(circle);
                break;
            }
            case ShapePiece::Kind::line:
                for (std::size_t i = 1; i < piece.points.size(); ++i) {
                    // Only the short segment is left out: (0, 0), (1, 0), (1, 0), (1, 1) gives two
                    // edges.
                    if (glm::distance(piece.points[i - 1], piece.points[i]) <= b2_linearSlop) continue;
                    b2EdgeShape edge;
                    edge.SetTwoSided(toWorld(piece.points[i - 1]), toWorld(piece.points[i]));
                    add(edge);
                }
                break;
        }
    }
    return made;
}

}  // namespace felumora::world
