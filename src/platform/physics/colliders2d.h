#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/engine/component.h"

class b2Body;
class b2Fixture;

namespace felumora {

class Physics2D;
class Rigidbody2D;

/// A box lined up with the world's axes.
struct Bounds2D {
    glm::vec2 min{0, 0}, max{0, 0};
    glm::vec2 center() const { return (min + max) * 0.5f; }
    glm::vec2 size() const { return max - min; }
    /// Edges count as inside.
    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// One convex part of a collider's outline, in some frame: a polygon, a circle (one point, the centre), or an
/// open line through its points.
struct ShapePiece {
    enum class Kind { polygon, circle, line };
    Kind kind = Kind::polygon;
    std::vector<glm::vec2> points;
    float radius = 0;
    friend bool operator==(const ShapePiece&, const ShapePiece&) = default;
};

/// A 2D outline that the physics world knows. It moves with the body on its object or the nearest one above;
/// without any it stands still where its object stands. A trigger reports overlaps and blocks nothing.
/// Shapes follow their object's full transform, scale included.
class Collider2D : public Component {
public:
    glm::vec2 offset{0, 0};
    bool isTrigger = false;

    /// The world box around the outline, wherever the object stands now.
    Bounds2D bounds() const;
    /// The body that carries it: the nearest enabled one on its object or above; none for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// The outline, in the frame that `toFrame` maps this object's space into.
    virtual std::vector<ShapePiece> outline(const glm::mat4& toFrame) const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other) : Component(other), offset(other.offset), isTrigger(other.isTrigger) {}

private:
    friend class Physics2D;
    /// What the world made of it. Never copied: a copy enters the world on its own.
    struct Link {
        std::uint64_t serial = 0;
        b2Body* body = nullptr;
        bool ownsBody = false;
        std::vector<b2Fixture*> fixtures;
        std::vector<ShapePiece> built;
        bool builtTrigger = false, stale = false;
        int builtLayer = 0;
    } link_;
};

class BoxCollider2D : public Collider2D {
public:
    FELUMORA_COPYABLE(BoxCollider2D)
    BoxCollider2D() = default;
    explicit BoxCollider2D(glm::vec2 size) : size(size) {}
    glm::vec2 size{1, 1};
    std::vector<ShapePiece> outline(const glm::mat4& toFrame) const override;
};

class CircleCollider2D : public Collider2D {
public:
    FELUMORA_COPYABLE(CircleCollider2D)
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius(radius) {}
    float radius = 0.5f;
    std::vector<ShapePiece> outline(const glm::mat4& toFrame) const override;
};

/// A box with round ends: the ends are on the longer side of `size`.
class CapsuleCollider2D : public Collider2D {
public:
    FELUMORA_COPYABLE(CapsuleCollider2D)
    CapsuleCollider2D() = default;
    explicit CapsuleCollider2D(glm::vec2 size) : size(size) {}
    glm::vec2 size{0.5f, 1};
    std::vector<ShapePiece> outline(const glm::mat4& toFrame) const override;
};

/// A line through points, solid from both sides: walls and fences.
class EdgeCollider2D : public Collider2D {
public:
    FELUMORA_COPYABLE(EdgeCollider2D)
    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<glm::vec2> points) : points(std::move(points)) {}
    std::vector<glm::vec2> points{{-0.5f, 0}, {0.5f, 0}};
    std::vector<ShapePiece> outline(const glm::mat4& toFrame) const override;
};

}  // namespace felumora
