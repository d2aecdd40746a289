/*
 * Drives the painter on its 16 x 16 canvas with pointer strokes and tool calls, then compares the
 * texture pixels, the hexadecimal picture code and the undo counters. Brush strokes are counted in
 * strokeUndos, while fills, shifts, mirrors, turns, clears and loads are counted in undos, so a
 * test has to look at the right one. The last test hooks a PaintHistory to the painter and steps
 * back through real changes.
 */
#include "diy/painter.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "diy/paint_history.h"
#include "field/player_movement.h"
#include "painter_fixture.h"

namespace felumora::diy::testing {
namespace {

int redCount(PainterTest& test) {
    int count = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) count += test.pixel(x, y) == redPixel;
    return count;
}

TEST_F(PainterTest, AFastStrokePaintsTheWholeLineBetweenFramesAsOneUndoStep) {
    press(0, 0);
    // This line is wider than it is high, so each column from 0 to 12 must hold a red pixel, but
    // its exact row depends on rounding. The check therefore asks for one red pixel per column.
    // The second leg is vertical, so its pixels can be named exactly.
    dragTo(12, 6);  // far in one frame
    dragTo(12, 15);
    release();
    for (int x = 0; x <= 12; ++x) {
        bool column = false;
        for (int y = 0; y <= 6; ++y) column |= pixel(x, y) == redPixel;
        EXPECT_TRUE(column) << "a gap at column " << x;
    }
    for (int y = 6; y <= 15; ++y) EXPECT_EQ(pixel(12, y), redPixel) << y;
    EXPECT_EQ(readPicture(shown()), code()) << "the code follows the canvas";
    EXPECT_EQ(strokeUndos, 1);

    // (3, 12) lies off both legs of the stroke, so this dab changes a pixel and counts.
    dab(3, 12);
    EXPECT_EQ(strokeUndos, 2) << "the next stroke is a step of its own";
    dab(3, 12);
    EXPECT_EQ(strokeUndos, 2) << "painting a pixel that has the colour changes nothing";
}

TEST_F(PainterTest, AStrokeThatLeavesTheCanvasDrawsNoLineAcrossTheGap) {
    press(0, 8);
    dragTo(40, 8);  // off the canvas
    dragTo(15, 8);
    release();
    // These are (0, 8) and (15, 8). A stroke joined across the outside point would have painted
    // the whole row of 16.
    EXPECT_EQ(redCount(*this), 2);
    EXPECT_EQ(strokeUndos, 1);
}

TEST_F(PainterTest, TheBrushCoversTwoByTwoGrowingRightOrUpAtTheEdges) {
    painter.ChangeTool0();
    ASSERT_EQ(painter.tool, 0.1f);
    ASSERT_EQ(painter.brushsize, 4);
    // The brush takes the pressed pixel with its left and lower neighbours: (5, 7) paints x 4 to 5
    // and y 6 to 7. At (0, 0) there is no room on those sides, so it paints x 0 to 1 and y 0 to 1.
    const struct {
        int x, y;
        std::vector<glm::ivec2> painted;
    } cases[] = {{0, 0, {{1, 0}, {0, 1}, {1, 1}, {0, 0}}}, {5, 7, {{4, 7}, {5, 6}, {4, 6}, {5, 7}}}};
    for (const auto& c : cases) {
        setCode(defaultClearCode);
        strokeUndos = 0;
        dab(c.x, c.y);
        EXPECT_EQ(redCount(*this), 4);
        for (const auto p : c.painted) EXPECT_EQ(cell(p.x, p.y), "FF0000") << p.x << "," << p.y;
        dab(c.x, c.y);
        EXPECT_EQ(strokeUndos, 1) << "a brush on four pixels of its colour runs no undo list";
    }
}

TEST_F(PainterTest, FillTakesTheFourConnectedPixelsOfTheOldColourOnly) {
    // A black ring round (5..7, 5..7) with one hole at a corner, which only a diagonal step could pass.
    std::string picture = defaultClearCode;
    for (int i = 4; i <= 8; ++i)
        for (const glm::ivec2 p : {glm::ivec2(i, 4), {i, 8}, {4, i}, {8, i}})
            picture = withPixel(p.x, p.y, "000000", picture);
    // 4D4A41 is the blank colour. The hole at (8, 8) meets the inside only at the corner of (7,
    // 7), as (7, 8) and (8, 7) stay black, so a fill from (6, 6) stops at 3 x 3 = 9 pixels.
    picture = withPixel(8, 8, "4D4A41", picture);
    setCode(picture);
    painter.DiYTool_1();
    dab(6, 6);
    EXPECT_EQ(redCount(*this), 9);
    EXPECT_EQ(pixel(9, 9), blank) << "no diagonal leak";
    EXPECT_EQ(undos, 1);
    EXPECT_EQ(readPicture(shown()), code());
    dab(6, 6);
    EXPECT_EQ(undos, 1) << "a fill with the colour that is there does nothing";
}

TEST_F(PainterTest, TheEyedropperPicksThenHandsBackThePreviousToolAfterAPause) {
    Object& panel = engine.scene().create("Swatches");
    auto& picker = panel.add<picker::ColorPickerWidget>();
    auto& swatch = panel.add<picker::ColorSwatchPanel>();
    swatch.picker = &picker;
    painter.Swatch = &swatch;
    painter.tool2_EyedropperColor = &panel.add<ui::Image>();
    setCode(withPixel(2, 2, "00FF00"));

    painter.DiYTool_1();
    painter.DiYTool_2();
    // A second choice must not store tool 2 as the previous one, or going back would lead to the
    // eyedropper itself.
    painter.DiYTool_2();
    EXPECT_EQ(painter.oldtool, 1) << "choosing it again keeps the tool to go back to";
    EXPECT_EQ(painter.tool2_EyedropperColor->color, Color::clear());
    press(2, 2);
    EXPECT_EQ(picker.CurrentColor(), (Color{0, 1, 0, 1}));
    release();

    painter.mycolorOBJ->color = {77 / 255.0f, 74 / 255.0f, 65 / 255.0f, 1};
    press(3, 3);  // the colour under it is the paint colour: only the preview shows it
    EXPECT_EQ(painter.tool2_EyedropperColor->color, (Color{77 / 255.0f, 74 / 255.0f, 65 / 255.0f, 1}));
    // Red differs from the blank pixel under the pointer, which is still down from the last press.
    // A fill tool that came back too early would paint there and raise undos.
    painter.mycolorOBJ->color = red;
    painter.DiYTool_2OFF();
    EXPECT_TRUE(painter.paintBusy);
    EXPECT_EQ(painter.tool, 2);
    // The bound of six frames ends the loop even if paintBusy stays set, so the test fails instead
    // of hanging.
    for (int i = 0; i < 6 && painter.paintBusy; ++i) frame({at(3, 3)});
    EXPECT_FALSE(painter.paintBusy);
    EXPECT_EQ(painter.tool, 1);
    EXPECT_EQ(undos, 0) << "the canvas ignored the held pointer while the eyedropper went back";
}

TEST_F(PainterTest, ShiftsWrapAndMirrorsAndTurnsMoveEveryPixel) {
    // Coordinates count from the lower left. MIRROR_7 turns clockwise, (x, y) to (y, 15 - x), so
    // (4, 1) goes to (1, 11). MIRROR_5 turns the other way, (x, y) to (15 - y, x), which gives
    // (14, 4). The turns need this second point because (0, 15) to (15, 15) alone would also fit a
    // left-right mirror.
    const struct {
        void (*operation)(DIY_CardPainter&);
        glm::ivec2 from, to;
    } cases[] = {
        {[](DIY_CardPainter& p) { p.DiYTool_MOVE_X4(); }, {0, 5}, {15, 5}},
        {[](DIY_CardPainter& p) { p.DiYTool_MOVE_X6(); }, {15, 5}, {0, 5}},
        {[](DIY_CardPainter& p) { p.DiYTool_MOVE_Y2(); }, {3, 0}, {3, 15}},
        {[](DIY_CardPainter& p) { p.DiYTool_MOVE_Y8(); }, {3, 15}, {3, 0}},
        {[](DIY_CardPainter& p) { p.DiYTool_MIRROR_1(); }, {2, 5}, {13, 5}},
        {[](DIY_CardPainter& p) { p.DiYTool_MIRROR_3(); }, {2, 5}, {2, 10}},
        {[](DIY_CardPainter& p) { p.DiYTool_MIRROR_7(); }, {0, 15}, {15, 15}},
        {[](DIY_CardPainter& p) { p.DiYTool_MIRROR_5(); }, {0, 15}, {0, 0}},
        {[](DIY_CardPainter& p) { p.DiYTool_MIRROR_7(); }, {4, 1}, {1, 11}},
        {[](DIY_CardPainter& p) { p.DiYTool_MIRROR_5(); }, {4, 1}, {14, 4}},
    };
    for (const auto& c : cases) {
        // Starting in lower case shows that the operation writes the code back in upper case.
        setCode(text::toLower(withPixel(c.from.x, c.from.y)));
        undos = 0;
        c.operation(painter);
        EXPECT_EQ(code(), withPixel(c.to.x, c.to.y))
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(pixel(c.to.x, c.to.y), redPixel);
        EXPECT_EQ(undos, 1);
    }
}

TEST_F(PainterTest, AChangelessMirrorRunsNoUndoButATurnAlwaysDoes) {
    // On a canvas of one colour these three give back the same code, so no undo list runs. The
    // turn gives the same code too, yet counts as a change.
    painter.DiYTool_MIRROR_1();
    painter.DiYTool_MIRROR_3();
    painter.DiYTool_MOVE_X4();
    EXPECT_EQ(undos, 0);
    painter.DiYTool_MIRROR_5();
    EXPECT_EQ(undos, 1);
    EXPECT_EQ(code(), defaultClearCode);
    engine.variables().write("picture", Value(defaultClearCode + "0205"));
    painter.DiYTool_MOVE_Y2();
    EXPECT_EQ(code(), defaultClearCode + "0205") << "a longer code is not shifted up or down";
}

TEST_F(PainterTest, ClearMakesTheBlankPictureAndPasteTakesAnArmedClipboardPicture) {
    dab(1, 1);
    clipboard->write("not a picture");
    // No paste is armed, so this clears. The dab before it went into strokeUndos, which is why
    // undos stands at 1 after both clears.
    painter.DiYTool_Clear();
    EXPECT_EQ(code(), defaultClearCode);
    EXPECT_EQ(pixel(1, 1), blank);
    EXPECT_FALSE(painter.CANP);
    painter.DiYTool_Clear();
    EXPECT_EQ(undos, 1) << "clearing a blank canvas does nothing";

    const std::string lower = text::toLower(withPixel(4, 4, "00ff00"));
    clipboard->write(lower + "tail that does not count");
    // The check arms the paste through CANP and the canPaste variable. The next clear then pastes
    // instead of clearing and disarms it, so one check serves one paste.
    painter.DiYTool_CanPcheck();
    EXPECT_TRUE(painter.CANP);
    EXPECT_EQ(engine.variables().read("canPaste"), Value(true));
    painter.DiYTool_Clear();
    EXPECT_EQ(code(), lower) << "the pasted text is kept as it came";
    EXPECT_EQ(pixel(4, 4), (Pixel{0, 255, 0, 255}));
    EXPECT_FALSE(painter.CANP);
    painter.DiYTool_MOVE_X4();
    EXPECT_EQ(code(), withPixel(3, 4, "00FF00")) << "a shift stores upper case";
}

TEST_F(PainterTest, ClipboardTextOfAnySizeEitherPastesOrIsNoPicture) {
    // The first 1536 characters decide: a G at index 1000 spoils the picture, while a symbol at
    // index 1536 comes too late to matter. A symbol in front of 1535 digits makes up the length
    // but is no digit.
    const struct {
        std::string text;
        bool picture;
    } cases[] = {
        {std::string(1 << 20, 'A'), true},
        {std::string(1535, 'A'), false},
        {std::string(1000, 'A') + "G" + std::string(1 << 20, 'A'), false},
        {std::string(1536, 'A') + "\xE2\x98\xBA" + std::string(1 << 16, 'x'), true},
        {"\xF0\x9F\x98\xBA" + std::string(1535, 'A'), false},
        {"", false},
    };
    for (const auto& c : cases) {
        setCode(withPixel(0, 0));
        clipboard->write(c.text);
        painter.DiYTool_CanPcheck();
        painter.DiYTool_Clear();
        EXPECT_EQ(code(), c.picture ? std::string(1536, 'A') : defaultClearCode) << c.text.size();
    }
}

TEST_F(PainterTest, TheIdCardClearAlternatesBetweenThePresetAndTheBlankPicture) {
    Object& player = engine.scene().create("Player");
    auto& controller = player.add<PlayerMovement>();
    controller.setEnabled(false);
    // The value of look picks the entry of IDcardiconCodes, so 1 selects the preset. The 5 written
    // later lies past the two entries and gives the blank picture.
    engine.variables().declare("look", Value(1.0f));
    controller.WHO = VariableRef::global("look");
    painter.plm = &controller;
    const std::string preset = withPixel(7, 7, "123456");
    painter.IDcardiconCodes = {defaultClearCode, preset};
    painter.IDcardiconDIY_ON();
    EXPECT_EQ(painter.ClearCode, preset);

    for (const auto& expected : {preset, defaultClearCode, preset}) {
        painter.DiYTool_Clear();
        EXPECT_EQ(code(), expected);
    }
    // The alternation would bring the blank picture next, but with 2000 characters on the
    // clipboard the clear keeps the preset.
    clipboard->write(std::string(2000, 'z'));
    painter.DiYTool_Clear();
    EXPECT_EQ(code(), preset) << "a long text that is no picture leaves the preset";

    engine.variables().write("look", Value(5.0f));
    painter.IDcardiconDIY_ON();
    EXPECT_EQ(painter.ClearCode, defaultClearCode) << "a look without a preset clears to the blank picture";
}

TEST_F(PainterTest, LoadingTakesANewPictureOnceWithItsUndo) {
    painter.COPY = defaultClearCode;
    painter.DiYTool_loadimg();
    EXPECT_EQ(undos, 0);
    painter.COPY = withPixel(9, 9);
    painter.DiYTool_loadimg();
    EXPECT_EQ(undos, 1);
    EXPECT_EQ(pixel(9, 9), redPixel);
    EXPECT_EQ(code(), withPixel(9, 9));
}

TEST_F(PainterTest, APaintLockHoldsUntilTheButtonIsReleased) {
    painter.setPaintLockON();
    press(1, 1);
    dragTo(2, 2);
    EXPECT_EQ(redCount(*this), 0);
    release();
    EXPECT_FALSE(painter.paintLock);
    dab(1, 1);
    EXPECT_EQ(redCount(*this), 1);
}

TEST_F(PainterTest, ToolsFromTheShopWorkOnlyOnceOwned) {
    Object& player = engine.scene().create("Player");
    auto& controller = player.add<PlayerMovement>();
    controller.setEnabled(false);
    // A value of 0 means not owned. Setting tool2 to 1 opens the shifts and leaves the mirror
    // shut, so ownership is looked up per tool.
    for (int tool = 0; tool < 4; ++tool) {
        engine.variables().declare("tool" + std::to_string(tool), Value(0.0f));
        controller.diyitem_has_page2[tool] = VariableRef::global("tool" + std::to_string(tool));
    }
    painter.plm = &controller;
    setCode(withPixel(0, 0));
    painter.DiYTool_MOVE_X6();
    painter.DiYTool_MIRROR_1();
    EXPECT_EQ(code(), withPixel(0, 0));
    EXPECT_FALSE(painter.owns(PainterTool::import));

    engine.variables().write("tool2", Value(1.0f));
    painter.DiYTool_MOVE_X6();
    EXPECT_EQ(code(), withPixel(1, 0));
    painter.DiYTool_MIRROR_1();
    EXPECT_EQ(code(), withPixel(1, 0)) << "rotating needs its own tool";
}

TEST_F(PainterTest, UndoStepsBackThroughManyChangesAsFarAsItsDepth) {
    auto& history = tools.add<PaintHistory>();
    history.painter = &painter;
    history.depth = 3;
    auto& keep = engine.scene().create("Keep").add<ActionList>();
    keep.add<ActionCall>([&] { history.Keep(); });
    painter.codeGOundo = &keep;
    painter.tool0_GOundo_Check = &keep;

    std::vector<std::string> before;
    for (int x = 0; x < 5; ++x) {
        // Taken before the stroke, so before[x] is the picture that undoing stroke x must bring
        // back.
        before.push_back(code());
        press(x, 0);
        dragTo(x, 15);  // one stroke, one step
        release();
    }
    EXPECT_EQ(history.steps(), 3);
    // Five strokes at a depth of 3 keep the newest three steps, so Undo gives before[4], before[3]
    // and before[2]. The two oldest steps are gone and a fourth Undo fails.
    for (int step = 4; step >= 2; --step) {
        ASSERT_TRUE(history.Undo());
        EXPECT_EQ(code(), before[step]);
        EXPECT_EQ(readPicture(shown()), before[step]) << "the canvas shows what was undone";
    }
    EXPECT_FALSE(history.Undo());
}

}  // namespace
}  // namespace felumora::diy::testing
