/*
 * Follows a renderer from a shared material to its own copy and on to a material put in from
 * outside.
 */
#include "platform/draw/renderers.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/render/material.h"

namespace felumora {
namespace {

TEST(Renderer, APutMaterialReplacesTheOwnCopy) {
    Engine engine;
    auto& renderer = engine.scene().create("card").add<SpriteRenderer>();
    const auto shared = std::make_shared<render::Material>();
    renderer.sharedMaterial = shared;
    renderer.material()->setColor({1, 0, 0, 1});
    EXPECT_EQ(shared->color(), Color::white()) << "the copy is the renderer's own";
    const auto put = std::make_shared<render::Material>();
    // Drops the red copy made by material(); the new material is then both the one drawn and the
    // shared one, held without copying.
    renderer.setMaterial(put);
    EXPECT_FALSE(renderer.hasOwnMaterial());
    EXPECT_EQ(renderer.drawMaterial(), put);
    EXPECT_EQ(renderer.sharedMaterial, put);
}

}  // namespace
}  // namespace felumora
