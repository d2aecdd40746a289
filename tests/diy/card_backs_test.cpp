/*
 * Runs the actions that link card backs, lay out a card's look from its code and use up stickers,
 * each inside an action list on a real engine. A test fills the action's targets and variables,
 * runs the list, then reads back the global variables or the texture offsets of the objects. The
 * number of frames a run takes is checked too, since it tells an action that ends at once from one
 * that ends a frame later. The last test calls the lookup function directly and needs no engine.
 */
#include "diy/card_backs.h"

#include <gtest/gtest.h>

#include "diy/picture_code.h"
#include "painter_fixture.h"
#include "platform/animation/animator.h"

namespace felumora::diy::testing {
namespace {

// Every test starts with sixteen link variables at -1, meaning no link, and sixteen slot codes.
struct CardBackTest : ::testing::Test {
    Engine engine;
    // The list lives in the engine's scene, so the engine has to be declared above it.
    ActionList& list = engine.scene().create("List").add<ActionList>();

    CardBackTest() {
        for (int k = 0; k < 16; ++k) {
            engine.variables().declare("ura" + std::to_string(k), Value(-1.0f));
            // Slot k has its red pixel at (k, k), so a code found in another variable shows which
            // slot it came from.
            engine.variables().declare("slot" + std::to_string(k), Value(withPixel(k, k) + "0100"));
        }
    }
    std::vector<VariableRef> family(const std::string& name) {
        std::vector<VariableRef> all;
        for (int k = 0; k < 16; ++k) all.push_back(VariableRef::global(name + std::to_string(k)));
        return all;
    }
    // The result is dereferenced unchecked, so the variable must have been declared.
    Value read(const std::string& name) { return *engine.variables().read(name); }
    // Returns 0 when the list ends within Run itself, else the frames it needed. The limit of 10
    // turns a list that never ends into a failed expectation instead of a hang.
    int frames() {
        list.Run();
        int count = 0;
        while (list.running() && count < 10) engine.frame(1.0f / 60), ++count;
        return count;
    }
    Object& shown(const std::string& name) {
        Object& object = engine.scene().create(name);
        // Each object gets its own material, so that an offset set on one cannot show up on
        // another.
        object.add<MeshRenderer>().sharedMaterial = std::make_shared<render::Material>();
        return object;
    }
    static glm::vec2 offset(Object& object) { return object.get<Renderer>()->drawMaterial()->mainTextureOffset(); }
};

TEST_F(CardBackTest, TheLinksRebuildTheFullCodesOfTheDeck) {
    Object& card = engine.scene().create("Card3");
    engine.variables().declare("deck0", Value(std::string()));
    auto& redo = list.add<ActionuraRedo>();
    redo.cards = {TargetObject(card.ref())};
    redo.pawos = {NumberSource(1002)};
    redo.diycodes = {VariableRef::global("deck0")};
    redo.uras = family("ura");
    redo.DIycodes = family("slot");
    // The link variable at index 4 holds 3, the number in the name Card3. Pawo 1002 is the second
    // slot, index 1. The code expected below is therefore slot 1's whole code followed by slot 4's
    // picture without its header.
    engine.variables().write("ura4", Value(3.0f));
    EXPECT_EQ(frames(), 0);
    EXPECT_EQ(read("slot1"), Value(withPixel(1, 1) + "0100" + withPixel(4, 4)));
    EXPECT_EQ(read("deck0"), read("slot1"));
}

TEST_F(CardBackTest, TakingALinkAwayClearsTheFirstOneAndCostsAFrame) {
    Object& card = engine.scene().create("Card3");
    auto& take = list.add<ActionXuraAction>();
    take.cardobj = card.ref();
    take.uras = family("ura");
    take.NOura = 99;
    // Two links hold the card's number. The first run may replace only ura4 by 99, the second then
    // takes ura9, and the third finds none and ends at once.
    engine.variables().write("ura4", Value(3.0f));
    engine.variables().write("ura9", Value(3.0f));
    EXPECT_EQ(frames(), 1);
    EXPECT_EQ(read("ura4"), Value(99.0f));
    EXPECT_EQ(read("ura9"), Value(3.0f));
    EXPECT_EQ(frames(), 1);
    EXPECT_EQ(frames(), 0) << "no link left";
}

TEST_F(CardBackTest, TheHeaderSetsTheTypeCellsTheBackRowAndTheStatFlags) {
    Object& label = shown("Label");
    Object& colour = shown("Colour");
    Object& back = shown("Back");
    Object& card = shown("Card");
    card.add<Animator>();
    // The flags start false and the values at 0, so whatever differs later was written by the
    // action.
    for (const char* flag : {"mood3", "life3"}) engine.variables().declare(flag, Value(false));
    for (const char* value : {"Slife", "lifeM"}) engine.variables().declare(value, Value(0.0f));
    engine.variables().declare("code", Value(std::string()));
    auto& look = list.add<ActionDIYTEXOffset>();
    look.thisCard = card.ref();
    look.TypeText = label.ref();
    look.TypeColor = colour.ref();
    look.CardBack = back.ref();
    look.code = VariableRef::global("code");
    look.mood3 = VariableRef::global("mood3");
    look.life3 = VariableRef::global("life3");
    look.Slife = VariableRef::global("Slife");
    look.lifeM = VariableRef::global("lifeM");

    engine.variables().write("code", Value(defaultClearCode));
    EXPECT_EQ(frames(), 1) << "no header";

    // The header's characters are species 1, type 4, subtype 5 and ability 1.
    engine.variables().write("code", Value(defaultClearCode + "1451"));
    EXPECT_EQ(frames(), 0);
    // All the offsets expected in these tests are multiples of 1/8 or 1/16, which a float holds
    // exactly, so plain equality works.
    EXPECT_EQ(offset(label), glm::vec2(0.75f, 0.875f));
    EXPECT_EQ(offset(colour), glm::vec2(0, 0.125f));
    EXPECT_EQ(offset(back).y, 0.375f);
    EXPECT_EQ(read("life3"), Value(true));
    EXPECT_EQ(read("mood3"), Value(false));

    engine.variables().write("code", Value(defaultClearCode + "17M0"));
    frames();
    EXPECT_EQ(read("lifeM"), Value(13.0f));
    EXPECT_EQ(offset(back).y, 0.625f) << "whatever the species";
    EXPECT_EQ(read("mood3"), Value(true));

    // The run before left 13 here. Without the reset, the check below could not tell an old value
    // from a new one.
    engine.variables().write("lifeM", Value(0.0f));
    look.CheckEditmodeOBJ = engine.scene().create("Editing").ref();
    frames();
    EXPECT_EQ(read("lifeM"), Value(0.0f)) << "not while the deck is edited";
}

TEST_F(CardBackTest, SlotCellsMoveAlongTheSecondRowExceptTheFirstSlot) {
    Object& icon = shown("Icon");
    auto& cell = list.add<ActionChangeTextureOffsetNOThasDIY>();
    cell.target = icon.ref();
    // Slots count from 1001, so 1016 has index 15 and its column starts at 15/16 = 0.9375. The row
    // is 1/16 up.
    cell.mypawo = NumberSource(1016);
    frames();
    EXPECT_EQ(offset(icon), glm::vec2(0.9375f, 0.0625f));
    EXPECT_EQ(icon.get<Renderer>()->drawMaterial()->mainTextureScale(), glm::vec2(0.0625f));
    // The icon still has the offset of slot 1016, so finding it unchanged proves that nothing was
    // written.
    cell.mypawo = NumberSource(1001);
    frames();
    EXPECT_EQ(offset(icon), glm::vec2(0.9375f, 0.0625f)) << "slot 1001 keeps the offset the scene gave";
    cell.target = TargetObject();
    EXPECT_EQ(frames(), 1);
}

TEST_F(CardBackTest, ATypeStickerIsUsedUpUnlessTheSetIsComplete) {
    // 10 is the value of a complete set, which using a sticker does not lower; 3 drops to 2.
    engine.variables().declare("rob", Value(10.0f));
    auto& use = list.add<ActionDIYtypeStickerX>();
    use.typesticker_Rob = VariableRef::global("rob");
    use.DIYtypeSticker_type = NumberSource(2);
    use.DIYtypeSticker_type2 = NumberSource(22);
    frames();
    EXPECT_EQ(read("rob"), Value(10.0f));
    engine.variables().write("rob", Value(3.0f));
    frames();
    EXPECT_EQ(read("rob"), Value(2.0f));
    use.DIYtypeSticker_type2 = NumberSource(3);
    frames();
    EXPECT_EQ(read("rob"), Value(2.0f)) << "no sticker for (2, 3)";
}

TEST(HeaderLook, UnknownPairsShowNothingAndKeepTheBackByTheirSubtype) {
    // With type 9 the subtype alone decides: M gives the fixed back here, while for type 3 below,
    // R leaves the back alone and 7 picks it by species.
    EXPECT_EQ(headerLook(u'9', u'M').back, HeaderLook::Back::fixed);
    EXPECT_TRUE(headerLook(u'9', u'M').life3);
    EXPECT_EQ(headerLook(u'3', u'R').back, HeaderLook::Back::unchanged);
    EXPECT_EQ(headerLook(u'3', u'7').back, HeaderLook::Back::species);
    EXPECT_EQ(headerLook(u'5', u'M').Slife, 1);
}

}  // namespace
}  // namespace felumora::diy::testing
