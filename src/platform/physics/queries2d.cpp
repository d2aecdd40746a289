// The questions that game code asks the 2D world: what a ray meets, what lies at a place.

#include <algorithm>
#include <cmath>
#include <functional>

#include <box2d/box2d.h>
#include <glm/geometric.hpp>

#include "platform/engine/object.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/world.h"

namespace felumora {

using namespace world;

namespace {

/// Rays longer than this reach past anything a scene holds; the simulation needs an end point.
constexpr float farAway = 1e5f;

using Accept = std::function<bool(const Collider2D&)>;

// Gathers one hit per accepted fixture, in whatever order the world visits them; raycastAll sorts
// and thins them afterwards.
class RayCollector : public b2RayCastCallback {
public:
    RayCollector(Accept accept, float length) : accept_(std::move(accept)), length_(length) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* collider = owner(fixture);
        if (!accept_(*collider)) return -1;  // as if it were not there
        // The fraction runs from 0 to 1 along the ray: 0.25 of a ray 8 long is a distance of 2.
        hits.push_back({collider, {point.x, point.y}, {normal.x, normal.y}, fraction * length_});
        return 1;  // keep going: every hit is wanted
    }
    std::vector<RaycastHit2D> hits;

private:
    Accept accept_;
    float length_;
};

// The world reports fixtures by their bounding boxes, which can be wider than the shapes, so each
// visitor has to make its own exact test.
class AreaCollector : public b2QueryCallback {
public:
    explicit AreaCollector(std::function<void(b2Fixture&)> visit) : visit_(std::move(visit)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        visit_(*fixture);
        return true;
    }

private:
    std::function<void(b2Fixture&)> visit_;
};

b2AABB around(glm::vec2 point, float reach) {
    b2AABB box;
    box.lowerBound = {point.x - reach, point.y - reach};
    box.upperBound = {point.x + reach, point.y + reach};
    return box;
}

}  // namespace

bool Physics2D::passes(const Collider2D& collider, const QueryFilter& filter) const {
    // A layer number without a bit passes no filter, whatever its mask.
    return (layerBit(collider.object().layer()) & filter.layers) && (filter.hitTriggers || !collider.isTrigger);
}

std::vector<Collider2D*> Physics2D::inOrder(std::vector<Collider2D*> found) const {
    // Serials are unique, so sorting puts repeats of one collider side by side, as std::unique
    // needs. A collider of three pieces may be found three times.
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->link_.serial < b->link_.serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::optional<RaycastHit2D> Physics2D::raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                               QueryFilter filter) {
    // Every hit is gathered even though one is wanted, because the order of reports says nothing
    // about distance.
    auto hits = raycastAll(origin, direction, distance, filter);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit2D> Physics2D::raycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                QueryFilter filter) {
    prepare();
    const float span = glm::length(direction);
    // The negated test also turns away a NaN. A direction of (3, 4) has span 5 and heading (0.6,
    // 0.8), so distances come out in world units however long the direction was.
    if (!(span > 0) || !std::isfinite(span) || distance < 0) return {};
    const glm::vec2 heading = direction / span;
    const float length = std::min(distance, farAway);
    RayCollector ray([&](const Collider2D& collider) { return passes(collider, filter); }, length);
    // The world's ray needs two different end points; at distance 0 only shapes around the origin
    // can count.
    if (length > 0)
        world_->RayCast(&ray, {origin.x, origin.y}, {origin.x + heading.x * length, origin.y + heading.y * length});
    // The simulation's rays do not see shapes they start in; the game's do, right at the start.
    AreaCollector inside([&](b2Fixture& fixture) {
        Collider2D* collider = owner(&fixture);
        // A start inside meets no surface, so the normal simply faces back along the ray.
        if (passes(*collider, filter) && fixture.TestPoint({origin.x, origin.y}))
            ray.hits.push_back({collider, origin, -heading, 0});
    });
    world_->QueryAABB(&inside, around(origin, b2_linearSlop));

    auto& hits = ray.hits;
    // Equal distances fall back to the serial, so the result does not depend on the order of
    // visits.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->link_.serial < b.collider->link_.serial;
    });
    // A collider made of several pieces is met once, where the ray first reaches it.
    std::vector<RaycastHit2D> once;
    // The hits are sorted by now, so the first one seen of a collider is its nearest: pieces at 2
    // and 3 leave only the 2.
    for (const auto& hit : hits)
        if (std::none_of(once.begin(), once.end(),
                         [&](const RaycastHit2D& seen) { return seen.collider == hit.collider; }))
            once.push_back(hit);
    return once;
}

std::vector<Collider2D*> Physics2D::overlapPoint(glm::vec2 point, QueryFilter filter) {
    prepare();
    std::vector<Collider2D*> found;
    AreaCollector area([&](b2Fixture& fixture) {
        Collider2D* collider = owner(&fixture);
        // Edge fixtures have no inside, so TestPoint is false for them and a line is not found by
        // a point.
        if (passes(*collider, filter) && fixture.TestPoint({point.x, point.y})) found.push_back(collider);
    });
    world_->QueryAABB(&area, around(point, b2_linearSlop));
    return inOrder(std::move(found));
}

namespace {

std::vector<Collider2D*> overlapping(b2World& world, const b2Shape& probe, const Accept& accept) {
    std::vector<Collider2D*> found;
    // The probe already holds world coordinates, so it is tested with a transform that changes
    // nothing.
    const b2Transform still(b2Vec2(0, 0), b2Rot(0));
    b2AABB box;
    probe.ComputeAABB(&box, still, 0);
    AreaCollector area([&](b2Fixture& fixture) {
        Collider2D* collider = owner(&fixture);
        if (!accept(*collider)) return;
        for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&probe, 0, fixture.GetShape(), child, still, fixture.GetBody()->GetTransform())) {
                // One overlapping child is enough; the return leaves this visit, not the query.
                found.push_back(collider);
                return;
            }
    });
    world.QueryAABB(&area, box);
    return found;
}

}  // namespace

std::vector<Collider2D*> Physics2D::overlapCircle(glm::vec2 center, float radius, QueryFilter filter) {
    // Zero, negative and NaN radii become a point query, which calls prepare itself.
    if (!(radius > 0)) return overlapPoint(center, filter);
    prepare();
    b2CircleShape circle;
    circle.m_p = {center.x, center.y};
    circle.m_radius = radius;
    return inOrder(overlapping(*world_, circle, [&](const Collider2D& c) { return passes(c, filter); }));
}

std::vector<Collider2D*> Physics2D::overlapBox(glm::vec2 center, glm::vec2 size, float angleDegrees,
                                               QueryFilter filter) {
    if (!(size.x > 0 && size.y > 0)) return overlapPoint(center, filter);
    prepare();
    b2PolygonShape box;
    // SetAsBox takes half sizes and radians: size (4, 2) turned by 90 degrees covers 2 across and
    // 4 up.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, {center.x, center.y}, glm::radians(angleDegrees));
    return inOrder(overlapping(*world_, box, [&](const Collider2D& c) { return passes(c, filter); }));
}

}  // namespace felumora
