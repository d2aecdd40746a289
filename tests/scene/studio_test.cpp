/*
 * Checks how many drawing slots a dream level opens and what happens when a slot of the shelf is
 * chosen. A slot's code is written to its DIY variable, choose() takes the zero-based slot, and
 * the picture, kind and card number are read back from other variables. A successful choice also
 * repaints the canvas and clears the undo history, while a locked slot changes nothing.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "diy/gallery_import.h"
#include "diy/paint_history.h"
#include "diy/painter.h"
#include "diy/picture_code.h"
#include "platform/draw/mesh.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/script/variables.h"
#include "scene/studio.h"
#include "scene/studio_parts.h"

namespace felumora::scene {
namespace {

TEST(StudioSlots, TheDreamLevelOpensTheSlotsBeyondTheFirstThree) {
    struct Case {
        float level;
        int open;  // slots 0 to open - 1 are open, the rest locked
    };
    // The levels sit around the thresholds: 4.9 still gives three slots and 5 gives the fourth, 98
    // gives fifteen and 99 the last. A level of 250 opens no more than sixteen.
    const Case cases[] = {{0, 3}, {4.9f, 3}, {5, 4}, {35, 9}, {40, 10}, {98, 15}, {99, 16}, {250, 16}};
    for (const Case c : cases) {
        const auto open = openSlots(c.level);
        for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(open[slot], slot < c.open) << c.level << " slot " << slot;
    }
}

/// A shelf beside a painter whose canvas is a 16 x 16 quad, over the studio's own variables.
struct ShelfTest : ::testing::Test {
    Engine engine;
    Object& canvas = engine.scene().create("img");
    Object& tools = engine.scene().create("Tools");
    diy::DIY_CardPainter& painter = tools.add<diy::DIY_CardPainter>();
    diy::PaintHistory& history = tools.add<diy::PaintHistory>();
    SlotShelf& shelf = tools.add<SlotShelf>();

    ShelfTest() {
        declareStudioVariables(engine);
        canvas.add<MeshRenderer>().sharedMaterial =
            std::make_shared<render::Material>(std::make_shared<render::Texture>(Image(16, 16, diy::blankPixel)));
        painter.go = canvas.ref();
        painter.myRGBcode = VariableRef::global("DIYpicture");
        history.painter = &painter;
        shelf.painter = &painter;
        shelf.history = &history;
        shelf.chosen = VariableRef::global("DIYslot");
        shelf.dreamLevel = VariableRef::global("Dreamlv");
        shelf.type = VariableRef::global("DIYtype");
        shelf.species = VariableRef::global("DIYspecies");
        // The codes are added in slot order, so codes[slot] refers to DIY_(slot + 1); slot 1 reads
        // DIY_2.
        for (int slot = 0; slot < 16; ++slot)
            shelf.codes.push_back(VariableRef::global("DIY_" + std::to_string(slot + 1)));
        engine.frame(1.0f / 60);
    }

    std::string text(const char* name) { return asText(*engine.variables().read(name)); }
    float value(const char* name) { return asNumber(*engine.variables().read(name)); }
    // Reads the texture the renderer draws with, not the picture code, so it proves that the
    // canvas itself was repainted.
    Pixel shown(int x, int y) { return canvas.get<Renderer>()->drawMaterial()->mainTexture()->pixel(x, y); }
};

// Six characters replace six, so the length stays the same and every other cell keeps its place in
// the code.
std::string redAt(int x, int y) {
    std::string picture = diy::defaultClearCode;
    picture.replace(diy::cellStart(x, y), 6, "FF0000");
    return picture;
}

TEST_F(ShelfTest, TakingACardLoadsItsPictureAndItsKindWithAFreshUndo) {
    // A dog (1) of kind S (4), plain, ability 2, with a back picture behind it.
    engine.variables().write("DIY_2", Value(redAt(3, 4) + "1402" + diy::defaultClearCode));
    // A step is kept first, so that finding none afterwards shows that the choice cleared the
    // history.
    history.Keep();
    shelf.choose(1);
    // The card number is the slot plus 1001, so slot 1 becomes card 1002.
    EXPECT_EQ(value("DIYslot"), 1002);
    EXPECT_EQ(text("DIYpicture"), redAt(3, 4));
    EXPECT_EQ(shown(3, 4), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(value("DIYtype"), 4);
    EXPECT_EQ(value("DIYspecies"), 1);
    EXPECT_EQ(history.steps(), 0);
}

TEST_F(ShelfTest, AnEmptySlotStartsBlankAndALockedOneStaysShut) {
    // The canvas code starts with a red cell, so the blank code expected below must have been
    // written by the choice.
    engine.variables().write("DIYpicture", Value(redAt(0, 0)));
    shelf.choose(2);
    EXPECT_EQ(value("DIYslot"), 1003);
    EXPECT_EQ(text("DIYpicture"), diy::defaultClearCode);
    EXPECT_EQ(value("DIYtype"), 1);  // a bare picture has no kind to show

    // Slot 3 is given a picture before the refused choice, so it is the lock that stops it and not
    // an empty slot. Level 5 then opens the same slot.
    engine.variables().write("DIY_4", Value(redAt(1, 1)));
    shelf.choose(3);
    EXPECT_EQ(value("DIYslot"), 1003);
    EXPECT_EQ(text("DIYpicture"), diy::defaultClearCode);
    engine.variables().write("Dreamlv", number(5));
    shelf.choose(3);
    EXPECT_EQ(value("DIYslot"), 1004);
    EXPECT_EQ(text("DIYpicture"), redAt(1, 1));
}

}  // namespace
}  // namespace felumora::scene
