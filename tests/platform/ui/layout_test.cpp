/*
 * Checks how a rectangle's anchors, pivot, position and size turn into an area on the canvas. The
 * rectangles are changed directly and read back through area() without running a frame, so the
 * result has to follow from the current fields of the rectangle and its parents. The last test
 * adds the object's own position and scale, which also carry over to its children.
 */
#include "platform/ui/layout.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace felumora::ui {
namespace {

// The size is the part of the parent between the anchors plus sizeDelta. The pivot's point lies
// between the anchors, moved by the position, and the area spreads around it. In the last case the
// width is 200 + 0 and the pivot stands at x = 40 + 100 = 140, which gives 40 to 240.
struct Case {
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Area expected;
};

TEST(Layout, AnchorsPivotAndPositionPlaceTheRectangleInItsParent) {
    // The parent is 200 x 100 at (40, 60) on the canvas.
    const Case cases[] = {
        // Fixed size at the parent's middle, pivot in the middle.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {{130, 105}, {150, 115}}},
        // Pivot at the bottom-left: the anchored position places that corner.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {5, -5}, {20, 10}, {{145, 105}, {165, 115}}},
        // Anchored to the top-right corner, pivot top-right, pulled inwards.
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {30, 20}, {{200, 130}, {230, 150}}},
        // Stretched over the whole parent with a 10-pixel margin on every side.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {{50, 70}, {230, 150}}},
        // Stretched across only, 30 high at the bottom.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 30}, {{40, 64}, {240, 94}}},
    };
    Engine engine;
    Object& root = engine.scene().create("canvas");
    root.add<Canvas>();
    Object& parent = engine.scene().create("parent", root.ref());
    auto& outer = parent.add<Rect>();
    outer.anchorMin = outer.anchorMax = outer.pivot = {0, 0};
    outer.anchoredPosition = {40, 60};
    outer.sizeDelta = {200, 100};
    auto& rect = engine.scene().create("child", parent.ref()).add<Rect>();
    // One rectangle serves for all cases, so each case sets all five fields and leaves nothing
    // over from the one before.
    for (const Case& c : cases) {
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.sizeDelta;
        EXPECT_EQ(rect.area(), c.expected) << c.expected.min.x << "," << c.expected.min.y;
    }
}

TEST(Layout, SizeCanBeSetWhateverTheAnchorsSpan) {
    Engine engine;
    Object& root = engine.scene().create("canvas");
    root.add<Canvas>();  // 360 x 780
    auto& rect = engine.scene().create("bar", root.ref()).add<Rect>();
    rect.anchorMin = {0, 0.5f};
    rect.anchorMax = {1, 0.5f};
    // The anchors span the canvas's 360 across and nothing upwards, so the size delta becomes 300
    // - 360 = -60 and 40 - 0 = 40. Around the canvas's middle at (180, 390) this gives 30 to 330
    // and 370 to 410.
    rect.setSize({300, 40});
    EXPECT_EQ(rect.sizeDelta, glm::vec2(-60, 40));
    EXPECT_EQ(rect.size(), glm::vec2(300, 40));
    EXPECT_EQ(rect.area(), (Area{{30, 370}, {330, 410}}));
    EXPECT_EQ(rect.canvas(), root.get<Canvas>());
}

}  // namespace
}  // namespace felumora::ui

namespace felumora::ui {
namespace {

TEST(RectLayout, TheObjectsOwnPositionAndScaleMoveItsRectangle) {
    Engine engine;
    Object& canvas = engine.scene().create("canvas");
    canvas.add<Canvas>();
    Object& box = engine.scene().create("box", canvas.ref());
    auto& rect = box.add<Rect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = {100, 200};
    rect.sizeDelta = {40, 20};
    Object& inside = engine.scene().create("inside", box.ref());
    auto& child = inside.add<Rect>();
    // The child fills its parent, so any move or stretch of the box must show in the child's area
    // as well.
    child.anchorMin = {0, 0};
    child.anchorMax = {1, 1};
    child.sizeDelta = {0, 0};
    // Added to the anchored position: 100 - 5.9 = 94.1 and 200 + 2.3 = 202.3.
    box.local.position = {-5.9f, 2.3f, 0};
    // The scale works from the pivot, here the bottom-left corner, so the width doubles from 40 to
    // 80 while that corner stays in place.
    box.local.scale = {2, 1, 1};
    EXPECT_NEAR(rect.area().min.x, 94.1f, 1e-4f);
    EXPECT_NEAR(rect.area().min.y, 202.3f, 1e-4f);
    // Both components must be close; fractions such as 5.9 have no exact float, so equality would
    // be too strict.
    const auto near = [](glm::vec2 a, glm::vec2 b) {
        return glm::all(glm::lessThan(glm::abs(a - b), glm::vec2(1e-3f)));
    };
    EXPECT_TRUE(near(rect.area().size(), {80, 20}));
    EXPECT_TRUE(near(child.area().min, rect.area().min));
    EXPECT_TRUE(near(child.area().size(), {80, 20}));
}

}  // namespace
}  // namespace felumora::ui
