/*
 * Paints canvases without a visible window and checks the resulting picture pixel by pixel. Each
 * test builds images and texts under a canvas, and paintAt() sets the window size, paints and
 * returns the picture. Colours are compared exactly, so a blended edge or a tinted icon makes a
 * check fail.
 */
#include "platform/ui/interface_painter.h"

#include <gtest/gtest.h>

#include "platform/draw/painter.h"
#include "platform/engine/engine.h"
#include "platform/render/fixture.h"
#include "platform/render/texture.h"
#include "platform/ui/graphics.h"

namespace felumora::ui {
namespace {

constexpr Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255};

struct Painting : ::testing::Test {
    render::Display& display = render::headlessDisplay();
    // The painter is built from the engine, and the interface painter from both, so the order of
    // these members matters.
    Engine engine;
    Painter painter{engine, display};
    InterfacePainter& interface = InterfacePainter::install(engine, painter);
    Object& canvas = engine.scene().create("Canvas");

    Painting() { canvas.add<Canvas>(); }

    template <class Widget>
    Widget& add(const std::string& name, Area area, Object* parent = nullptr) {
        // Places the widget by its bottom-left corner, as anchors and pivot are all zero; the area
        // is therefore relative to the parent's corner.
        Object& object = engine.scene().create(name, (parent ? *parent : canvas).ref());
        auto& rect = object.add<Rect>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = area.min;
        rect.sizeDelta = area.size();
        return object.add<Widget>();
    }

    ::felumora::Image paintAt(glm::ivec2 window) {
        // The size is set for every picture, so none depends on the size the one before it used.
        display.setSize(window);
        painter.paint();
        return painter.picture();
    }
};

int count(const ::felumora::Image& picture, Pixel colour) {
    // All four channels must match, so a smoothed edge pixel counts for neither colour.
    return static_cast<int>(std::ranges::count(picture.pixels(), colour));
}

TEST_F(Painting, TextIsCrispAtWholeScales) {
    // Covers the whole canvas, so that every pixel the text leaves free is black and the two
    // counts can add up to the window.
    add<Image>("background", {{0, 0}, {360, 780}}).color = {0, 0, 0, 1};
    auto& text = add<Text>("label", {{20, 600}, {340, 700}});
    text.text = "Felumora <color=#FFFFFF>猫</color> 123";
    int inked = 0;
    for (const glm::ivec2 window : {glm::ivec2(360, 780), glm::ivec2(720, 1560)}) {
        const auto picture = paintAt(window);
        // Nothing but the text's colour on the background: no smoothed edges, no bars.
        EXPECT_EQ(count(picture, white) + count(picture, black), window.x * window.y) << window.x;
        const int ink = count(picture, white);
        // Without this, a picture with no text at all would pass, as 0 equals 0 * 4.
        EXPECT_GT(ink, 100);
        // Twice the window, every font pixel four window pixels.
        if (inked) {
            EXPECT_EQ(ink, inked * 4);
        }
        inked = ink;
    }
    // The text stands at the top of its box: nothing below its first line.
    const auto picture = paintAt({360, 780});
    // The box ends at 700 and the line is 16 high, so rows 0 to 683 must be empty. The assertion
    // stops at the first wrong pixel instead of reporting thousands.
    for (int y = 0; y < 700 - 16; ++y)
        for (int x = 0; x < 360; ++x) ASSERT_EQ(picture.at(x, y), black) << x << "," << y;
}

TEST_F(Painting, CanvasesDrawInSortOrderAndIconsAsSprites) {
    Object& upper = engine.scene().create("Upper");
    upper.add<Canvas>().sortOrder = 1;
    add<Image>("red", {{0, 0}, {100, 100}}, &upper).color = {1, 0, 0, 1};
    add<Image>("blue", {{50, 50}, {150, 150}}).color = {0, 0, 1, 1};

    // A 16 x 16 red square stands for "@" in a text.
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<render::Texture>(::felumora::Image(16, 16, red));
    interface.fonts().addIcon(U'@', sprite);
    auto& text = add<Text>("icon", {{200, 200}, {300, 230}});
    text.text = "@";
    // With white as the text's colour the icon keeps its own red, which the exact count below
    // relies on.
    text.color = Color::white();

    const auto picture = paintAt({360, 780});
    EXPECT_EQ(picture.at(75, 75), red);  // the upper canvas covers the lower
    EXPECT_EQ(picture.at(120, 120), blue);
    int iconPixels = 0;
    for (int y = 200; y < 230; ++y)
        for (int x = 200; x < 300; ++x) iconPixels += picture.at(x, y) == red;
    // Exactly 256 red pixels mean that the icon is drawn once, unscaled and not cut off.
    EXPECT_EQ(iconPixels, 16 * 16);

    // Text asked for once shows once.
    interface.textAt({{0, 700}, {360, 780}}, "MEM 12 MB", {});
    // The order matters: the first painting uses the text up, and the second must find no white
    // left.
    EXPECT_GT(count(paintAt({360, 780}), white), 50);
    EXPECT_EQ(count(paintAt({360, 780}), white), 0);
}

}  // namespace
}  // namespace felumora::ui
