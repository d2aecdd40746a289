/*
 * Casts rays through boxes in a scene and compares the names, distances and points that come back
 * with ones worked out by hand. A Board owns the engine and makes the boxes, and many checks share
 * its one ray, which starts ten units before the origin, and go through picked(). No frame is run
 * in these tests, so the queries and bounds have to work from the objects' transforms as they
 * stand.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/physics/boxes3d.h"

namespace felumora {
namespace {

using Names = std::vector<std::string>;

struct Board {
    Engine engine;
    const Ray down{{0, 0, -10}, {0, 0, 1}};  // looking along +z through the x = 0, y = 0 line

    // `at` is relative to the parent when one is given, because it is written to the local
    // position.
    Object& box(const std::string& name, glm::vec3 at, glm::vec3 size = {1, 1, 1}, ObjectRef parent = {}) {
        Object& object = engine.scene().create(name, parent);
        object.local.position = at;
        object.add<BoxCollider3D>(size);
        return object;
    }
    Names picked(const Ray& ray, QueryFilter filter = {}) {
        Names names;
        for (const auto& hit :
             Physics3D::raycastAll(engine.scene(), ray, std::numeric_limits<float>::infinity(), filter))
            names.push_back(hit.object->name());
        return names;
    }
};

TEST(Boxes3D, RaysHonourTurnsAndStretchesNearestFirst) {
    Board board;
    // Made far to near, so the order can only come from the distances.
    Object& far = board.box("far", {0, 0, 9});
    far.local.rotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    far.local.scale = {2, 1, 1};
    Object& bar = board.box("bar", {1.5f, 0, 6}, {4, 0.2f, 0.2f});  // reaches x = 0 only while lying flat
    Object& holder = board.engine.scene().create("holder");
    holder.local.scale = {3, 1, 1};
    holder.local.position = {1.2f, 0, 3};
    board.box("stretched", {0, 0, 0}, {1, 1, 1}, holder.ref());  // x 0.7 to 1.7 unless its parent stretches it
    board.box("near", {0, 0, 0});

    EXPECT_EQ(board.picked(board.down), (Names{"near", "stretched", "bar", "far"}));
    // Standing up, the bar covers only x 1.4 to 1.6, and the unscaled holder leaves its child at
    // 0.7 to 1.7, so both are clear of the ray at x = 0.
    bar.local.setEulerAngles({0, 0, 90});
    holder.local.scale = {1, 1, 1};
    EXPECT_EQ(board.picked(board.down), (Names{"near", "far"}));

    const auto hits = Physics3D::raycastAll(board.engine.scene(), board.down);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-4f);
    EXPECT_NEAR(glm::distance(hits[0].point, glm::vec3(0, 0, -0.5f)), 0, 1e-4f);
    // The turned box's near face crosses the ray at half its depth over cos 45 before the centre.
    EXPECT_NEAR(hits[1].distance, 19 - 0.5f / std::cos(glm::radians(45.0f)), 1e-4f);
    EXPECT_EQ(hits[1].object, far.ref());
    EXPECT_EQ(hits[1].collider, far.get<BoxCollider3D>());
}

TEST(Boxes3D, OnlyShownEnabledBoxesThatTheFilterLetsThroughArePicked) {
    Board board;
    Object& card = board.box("card", {0, 0, 0});
    Object& slot = board.box("slot", {0, 0, 2});
    Object& glass = board.box("glass", {0, 0, 4});
    glass.get<BoxCollider3D>()->isTrigger = true;
    slot.setLayer(5);
    EXPECT_EQ(board.picked(board.down), (Names{"card", "slot", "glass"}));
    EXPECT_EQ(board.picked(board.down, {everyLayer, false}), (Names{"card", "slot"}));
    EXPECT_EQ(board.picked(board.down, {layerBit(5)}), Names{"slot"});
    card.get<BoxCollider3D>()->setEnabled(false);
    slot.setActive(false);
    EXPECT_EQ(board.picked(board.down), Names{"glass"});
    card.get<BoxCollider3D>()->setEnabled(true);
    EXPECT_EQ(board.picked(board.down), (Names{"card", "glass"}));
    // The card's near face is at z = -0.5, which is 9.5 from the start. A hit at exactly the
    // greatest distance still counts, while 9.49 falls short.
    EXPECT_EQ(Physics3D::raycast(board.engine.scene(), board.down, 9.5f)->object, card.ref());
    EXPECT_FALSE(Physics3D::raycast(board.engine.scene(), board.down, 9.49f));
    // The 2D rays differ: there a collider round the starting point is reported.
    EXPECT_EQ(board.picked({{0, 0, 0}, {0, 0, 1}}), Names{"glass"}) << "a ray from inside a box passes out of it";
    EXPECT_EQ(board.picked({{0, 0, -10}, {0, 0, 0}}), Names{}) << "no direction, no hit";
}

TEST(Boxes3D, BoundsHoldTheTurnedBox) {
    Board board;
    Object& card = board.box("card", {1, 2, 3}, {2, 1, 0.5f});
    card.local.setEulerAngles({0, 0, 90});
    const Bounds3D bounds = card.get<BoxCollider3D>()->bounds();
    // The quarter turn swaps the 2 and 1 sides, so the box spans 1 x 2 x 0.5 about (1, 2, 3) and
    // its low corner is (0.5, 1, 2.75).
    EXPECT_NEAR(glm::distance(bounds.min, glm::vec3(0.5f, 1, 2.75f)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(bounds.size(), glm::vec3(1, 2, 0.5f)), 0, 1e-5f);
}

}  // namespace
}  // namespace felumora
