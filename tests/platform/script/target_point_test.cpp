/*
 * Resolves target points of several modes against one small scene and compares each answer with
 * the object it should lead to. The child sits under a moved and turned parent, so a mode that
 * answered with local values instead of world ones would fail.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/script/refs.h"

namespace felumora {
namespace {

TEST(TargetPoint, AFixedPointOrTheWorldPlaceOfTheNamedObject) {
    Engine engine;
    Object& parent = engine.scene().create("parent");
    parent.local.position = {1, 0, 0};
    // Half a radian about z turns the child's offset (2, 0, 0), which puts it near (2.76, 0.96, 0)
    // in the world.
    parent.local.rotation = glm::angleAxis(0.5f, glm::vec3(0, 0, 1));
    Object& child = engine.scene().create("child", parent.ref());
    child.local.position = {2, 0, 0};
    Object& player = engine.scene().create("player");
    player.setTag("Player");
    player.local.position = {0, 5, 0};
    engine.variables().declare("spot", Value(child.ref()));

    const auto at = TargetPoint::at({3, 4, 5}).resolve(engine);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->position, glm::vec3(3, 4, 5));
    EXPECT_EQ(at->rotation, glm::quat(1, 0, 0, 0));
    using Mode = TargetPoint::Mode;
    const std::pair<TargetPoint, Object*> rows[] = {
        {TargetPoint::of(Mode::Invoker), &child},
        {TargetPoint::of(Mode::FixedObject, child.ref()), &child},
        {TargetPoint::of(Mode::GlobalVariable, {}, "spot"), &child},
        {TargetPoint::of(Mode::Player), &player},
        {TargetPoint::of(Mode::Camera), nullptr},
        {TargetPoint::of(Mode::LocalVariable, {}, "spot"), nullptr},
    };
    for (const auto& [point, object] : rows) {
        // The child is the invoker for every row, so the two nullptr rows also show that a mode
        // with nothing to find stays empty and does not fall back to the invoker.
        const auto place = point.resolve(engine, child.ref());
        ASSERT_EQ(place.has_value(), object != nullptr) << int(point.mode);
        if (!object) continue;
        EXPECT_NEAR(glm::distance(place->position, object->position()), 0, 1e-6f);
        EXPECT_NEAR(glm::angle(place->rotation), glm::angle(object->rotation()), 1e-6f);
    }
}

}  // namespace
}  // namespace felumora
