/*
 * Draws small scenes without a window and reads single pixels back to see which colour ended up in
 * front. The fixture sets up a display, an engine, a painter and a camera; tests place coloured
 * squares, and at() runs a frame, paints and returns a pixel. The camera's scale turns world
 * positions into pixel positions, so the coordinates in the tests depend on the fixture's numbers.
 */
#include "platform/draw/painter.h"

#include <gtest/gtest.h>

#include "platform/draw/camera.h"
#include "platform/draw/mesh.h"
#include "platform/draw/particles.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"
#include "platform/render/texture.h"

namespace felumora {
namespace {

TEST(Letterbox, FitsTheCanvasWithBars) {
    struct Case {
        glm::ivec2 window;
        glm::vec4 area;
    };
    // The areas are x, y, width and height in whole pixels. For 800 by 1000 the height limits the
    // scale to 1000 / 780, so the width is 461.5, cut to 461, and the bar at the left is 169. For
    // 720 by 2000 the scale is 2 and the bars are (2000 - 1560) / 2 = 220.
    for (auto c : {Case{{360, 780}, {0, 0, 360, 780}}, Case{{720, 1560}, {0, 0, 720, 1560}},
                   Case{{800, 1000}, {169, 0, 461, 1000}}, Case{{720, 2000}, {0, 220, 720, 1560}}}) {
        const Letterbox box{{360, 780}, c.window};
        EXPECT_EQ(box.area(), c.area) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(box.toCanvas(box.toWindow({90, 700})).y, 700, 1e-3);
    }
}

// The painter is built from the engine and the display, so both must be declared before it and are
// destroyed after it.
struct PainterTest : ::testing::Test {
    render::Display display{{.headless = true, .size = {360, 780}}};
    Engine engine;
    Painter painter{engine, display};
    std::shared_ptr<render::Texture> white = std::make_shared<render::Texture>(Image(1, 1, {255, 255, 255, 255}));

    PainterTest() {
        // One picture pixel for each canvas pixel, so tests can give canvas coordinates to at().
        painter.renderScale = 1;
        Object& camera = engine.scene().create("camera");
        camera.local.position = {0, 0, -10};
        auto& view = camera.add<Camera>();
        // Half the visible height: 2 * 390 / 16 units fill 780 pixels, which makes 16 pixels a
        // unit.
        view.orthographicSize = 390.0f / 16;  // one art pixel a canvas pixel... at 16 pixels a unit
        view.background = {0, 0, 0, 1};
        // Sorts by height in the world, which the test of what stands lower relies on.
        view.sortAxis = {0, 1, 0};
    }
    SpriteRef square(float pixels) {
        // The pivot is half the size, so a square is centred on its object's position.
        Sprite sprite{"square", white, {0, 0}, {1, 1}, {pixels, pixels}, {pixels / 2, pixels / 2}};
        return std::make_shared<Sprite>(sprite);
    }
    SpriteRenderer& place(const char* name, glm::vec3 at, Color color, float pixels = 64) {
        Object& object = engine.scene().create(name);
        object.local.position = at;
        auto& renderer = object.add<SpriteRenderer>(square(pixels));
        renderer.color = color;
        return renderer;
    }
    // World origin is at (180, 390) and y counts upwards. Each call advances the engine by a
    // frame, so two readings in one test come from two frames.
    Pixel at(int x, int y) {
        engine.frame(0.016f);
        painter.paint();
        return painter.picture().at(x, y);
    }
};

TEST_F(PainterTest, WhatStandsLowerIsDrawnInFront) {
    place("high", {0, 1, 0}, {1, 0, 0, 1});
    place("low", {0, 0, 0}, {0, 0, 1, 1});
    // The overlap is around the centre of the screen, a few pixels above it.
    EXPECT_EQ(at(180, 400), (Pixel{0, 0, 255, 255}));
}

TEST_F(PainterTest, OrderInLayerBeatsPositionAndGroupsSortAsOne) {
    auto& back = place("back", {0, 0, 0}, {0, 0, 1, 1});
    back.sortingOrder = 5;
    Object& group = engine.scene().create("group");
    group.local.position = {0, 2, 0};
    group.add<SortingGroup>().sortingOrder = 1;
    auto& inside = place("inside", {0, 0, 0}, {1, 0, 0, 1});
    inside.object().setParent(group.ref(), true);
    // Against "back" the group enters with its own 1, which loses to 5. Were the 100 compared
    // directly, the pixel would be red.
    inside.sortingOrder = 100;  // counts only inside its group
    EXPECT_EQ(at(180, 390), (Pixel{0, 0, 255, 255}));
}

TEST_F(PainterTest, AnOwnMaterialChangesOneRendererOnly) {
    auto& left = place("left", {-3, 0, 0}, Color::white());
    auto& right = place("right", {3, 0, 0}, Color::white());
    auto shared = std::make_shared<render::Material>();
    left.sharedMaterial = right.sharedMaterial = shared;
    // Asking for material() gives this renderer a copy, so the green reaches neither the right
    // square nor the shared material. The squares stand 3 units off centre, hence 48 pixels.
    left.material()->setColor({0, 1, 0, 1});
    EXPECT_EQ(at(180 - 48, 390), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(at(180 + 48, 390), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(shared->color(), Color::white());
}

TEST_F(PainterTest, MeshesAndArrowsDraw) {
    Object& card = engine.scene().create("card");
    card.add<MeshFilter>(Mesh::quad({2, 2}));
    card.add<MeshRenderer>().material()->setColor({1, 1, 0, 1});
    Object& aim = engine.scene().create("aim");
    auto& arrow = aim.add<ArrowStrip>();
    arrow.start = {4, -6, 0};
    arrow.end = {4, 6, 0};
    arrow.width = 1;
    arrow.color = {0, 1, 1, 1};
    // Comes after the fields are set, since the strip is built from them.
    arrow.Rebuild();
    EXPECT_EQ(at(180, 390), (Pixel{255, 255, 0, 255}));
    // The arrow points up to y = 6 at x = 4, so its tip is 96 pixels above the centre and 64 to
    // the right; the pixel read lies 4 below the tip.
    EXPECT_EQ(at(180 + 64, 390 + 6 * 16 - 4), (Pixel{0, 255, 255, 255}));  // in the head
}

}  // namespace
}  // namespace felumora
