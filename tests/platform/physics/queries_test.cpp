/*
 * Checks the 2D world's rays, overlaps and collider bounds against positions known by hand. Row
 * lays out four colliders on the x axis, and ray() and names() turn results into object names, so
 * that an expected list checks both the choice and the order. No step is run: the queries are
 * expected to see woken colliders, and later changes to them, straight away.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace felumora::testing {
namespace {

using Names = std::vector<std::string>;

/// Unit boxes along the x axis at 2 (layer 0), 5 (layer 1) and 8 (layer 2), and a trigger at 3.5 (layer 0).
struct Row : World {
    // Along the axis the colliders cover 1.5 to 2.5, 3 to 4, 4.5 to 5.5 and 7.5 to 8.5. The
    // distances and overlaps in the tests rest on these edges.
    Row() {
        thing("near", {2, 0});
        thing("zone", {3.5f, 0}, true);
        thing("middle", {5, 0}).setLayer(1);
        thing("far", {8, 0}).setLayer(2);
    }
    Names ray(glm::vec2 origin, glm::vec2 direction, float distance, QueryFilter filter) {
        Names names;
        for (const auto& hit : physics.raycastAll(origin, direction, distance, filter))
            names.push_back(hit.object().name());
        return names;
    }
};

Names names(const std::vector<Collider2D*>& colliders) {
    Names found;
    for (auto* collider : colliders) found.push_back(collider->object().name());
    return found;
}

constexpr float endless = std::numeric_limits<float>::infinity();

TEST(Queries, RaysSeeWhatTheirFilterLetsThrough) {
    struct Case {
        const char* what;
        glm::vec2 origin, direction;
        float distance;
        QueryFilter filter;
        Names hits;
    };
    // Distance is measured in world units up to a collider's near edge: 3.2 reaches the zone's at
    // 3 but not the middle's at 4.5.
    const Case cases[] = {
        {"everything, nearest first", {0, 0}, {1, 0}, endless, {}, {"near", "zone", "middle", "far"}},
        {"the length of the direction does not matter", {0, 0}, {7, 0}, endless, {}, {"near", "zone", "middle", "far"}},
        {"from the far end", {10, 0}, {-1, 0}, endless, {}, {"far", "middle", "zone", "near"}},
        {"short", {0, 0}, {1, 0}, 3.2f, {}, {"near", "zone"}},
        {"no triggers", {0, 0}, {1, 0}, endless, {everyLayer, false}, {"near", "middle", "far"}},
        {"layers 1 and 2", {0, 0}, {1, 0}, endless, {layerBit(1) | layerBit(2)}, {"middle", "far"}},
        {"no layer", {0, 0}, {1, 0}, endless, {0}, {}},
        {"starting inside counts at once", {5, 0}, {1, 0}, endless, {}, {"middle", "far"}},
        {"away from everything", {0, 0}, {0, 1}, endless, {}, {}},
        {"no direction", {0, 0}, {0, 0}, endless, {}, {}},
    };
    for (const auto& test : cases) {
        Row row;
        EXPECT_EQ(row.ray(test.origin, test.direction, test.distance, test.filter), test.hits) << test.what;
    }
}

TEST(Queries, AHitTellsWhereAndHowFar) {
    Row row;
    // Cast off centre, so that the hit point has to keep the ray's height and not the box's
    // centre.
    const auto hit = row.physics.raycast({0, 0.25f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "near");
    EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->point, glm::vec2(1.5f, 0.25f)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->normal, glm::vec2(-1, 0)), 0, 1e-4f);
    const auto hits = row.physics.raycastAll({0, 0.25f}, {1, 0});
    ASSERT_EQ(hits.size(), 4u);
    // Entry 2 is "middle", because the zone comes before it.
    EXPECT_NEAR(hits[2].distance, 4.5f, 1e-4f);
    EXPECT_FALSE(row.physics.raycast({0, 0}, {1, 0}, 1.0f));
}

TEST(Queries, OverlapsFindWhatIsThere) {
    Row row;
    EXPECT_EQ(names(row.physics.overlapPoint({5.2f, 0.3f})), Names{"middle"});
    EXPECT_EQ(names(row.physics.overlapPoint({3.5f, 0})), Names{"zone"});
    EXPECT_EQ(names(row.physics.overlapPoint({3.5f, 0}, {everyLayer, false})), Names{});
    // The circle covers x 2.3 to 4.7, just past the edges of "near" at 2.5 and "middle" at 4.5.
    EXPECT_EQ(names(row.physics.overlapCircle({3.5f, 0}, 1.2f)), (Names{"near", "zone", "middle"}));
    EXPECT_EQ(names(row.physics.overlapCircle({3.5f, 0}, 1.2f, {layerBit(1)})), Names{"middle"});
    EXPECT_EQ(names(row.physics.overlapBox({8, 0}, {1, 1})), Names{"far"});
    // A bar of 3 by 0.2 above "far": lying flat it misses, stood up it reaches down to y = 0.4.
    EXPECT_EQ(names(row.physics.overlapBox({8, 1.9f}, {3, 0.2f}, 90)), Names{"far"});
    EXPECT_EQ(names(row.physics.overlapBox({8, 1.9f}, {3, 0.2f}, 0)), Names{});
}

TEST(Queries, HiddenAndDisabledCollidersAreNotThere) {
    Row row;
    Object& middle = *row.engine.scene().find("middle");
    middle.setActive(false);
    EXPECT_EQ(row.ray({0, 0}, {1, 0}, endless, {}), (Names{"near", "zone", "far"}));
    middle.setActive(true);
    row.engine.scene().find("near")->get<Collider2D>()->setEnabled(false);
    EXPECT_EQ(row.ray({0, 0}, {1, 0}, endless, {}), (Names{"zone", "middle", "far"}));
    middle.local.position = {5, 3, 0};  // moved by code, seen at once
    EXPECT_EQ(names(row.physics.overlapPoint({5, 3})), Names{"middle"});
}

TEST(Queries, CapsulesHaveRoundEnds) {
    // The round ends have a radius of half the shorter side. For 1 x 3 the upper one is centred at
    // (0, 1): (0, 1.45) is 0.45 away and inside, while (0.45, 1.4) is about 0.6 away and outside,
    // though a plain box would hold it. The 1 x 1 capsule is a circle.
    for (auto [size, inside, outside] : {std::tuple{glm::vec2(1, 3), glm::vec2(0, 1.45f), glm::vec2(0.45f, 1.4f)},
                                         {glm::vec2(3, 1), glm::vec2(-1.45f, 0), glm::vec2(-1.4f, -0.45f)},
                                         {glm::vec2(1, 1), glm::vec2(0.3f, 0.3f), glm::vec2(0.45f, 0.45f)}}) {
        World world;
        world.make("pill", {0, 0}).add<CapsuleCollider2D>(size);
        // make() does not wake what is added to its object, unlike thing().
        world.engine.wakeNew();
        EXPECT_EQ(names(world.physics.overlapPoint(inside)), Names{"pill"}) << size.x << "x" << size.y;
        EXPECT_EQ(names(world.physics.overlapPoint(outside)), Names{}) << size.x << "x" << size.y;
    }
}

TEST(Queries, BoundsFollowTheObject) {
    World world;
    Object& area = world.make("area", {10, 0});
    area.local.scale = {2, 3, 1};
    auto& box = area.add<BoxCollider2D>(glm::vec2(2, 2));
    box.offset = {1, 0};
    const Bounds2D bounds = box.bounds();
    // The scale applies to size and offset alike: the 2 x 2 box becomes 4 x 6, and its centre
    // moves by 2 to (12, 0).
    EXPECT_NEAR(glm::distance(bounds.min, glm::vec2(10, -3)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(bounds.max, glm::vec2(14, 3)), 0, 1e-5f);
    EXPECT_TRUE(bounds.contains({14, 3}));
    EXPECT_FALSE(bounds.contains({9.9f, 0}));
    area.local.setEulerAngles({0, 0, 90});
    const Bounds2D turned = box.bounds();
    // The turn carries the offset round as well, so the centre is now (10, 2) and the sides swap
    // to 6 x 4.
    EXPECT_NEAR(glm::distance(turned.min, glm::vec2(7, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(turned.max, glm::vec2(13, 4)), 0, 1e-5f);
}

}  // namespace
}  // namespace felumora::testing
