/*
 * Runs the script steps and conditions that move picture codes between slot variables, the
 * clipboard and a card's texture. The fixture puts a step into an action list, runs the list and
 * counts the frames it takes, and the tests then read back the variables, the clipboard or the
 * shown pixels. Cards 1001 to 1016 stand for slots 1 to 16. In the copy tests a step that finds
 * nothing to copy costs one frame, and a successful one ends at once.
 */
#include "diy/slot_actions.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "diy/picture_code.h"
#include "painter_fixture.h"
#include "platform/ui/graphics.h"

namespace felumora::diy::testing {
namespace {

/// An engine with the clipboard, sixteen slot variables "slot1" to "slot16" and one list to run steps in.
struct SlotTest : ::testing::Test {
    // The engine comes first because the card and the list below are references into its scene;
    // members are built in this order and destroyed in reverse.
    Engine engine;
    std::shared_ptr<device::Clipboard> clipboard = std::make_shared<device::Clipboard>(false);
    Object& card = engine.scene().create("Card3");
    ActionList& list = engine.scene().create("List").add<ActionList>();

    SlotTest() {
        engine.provide(clipboard);
        for (int k = 1; k <= 16; ++k) engine.variables().declare("slot" + std::to_string(k), Value(std::string()));
        engine.variables().declare("out", Value(std::string()));
        card.add<MeshRenderer>().sharedMaterial =
            std::make_shared<render::Material>(std::make_shared<render::Texture>(Image(16, 16, blank)));
    }
    static VariableRef slot(int k) { return VariableRef::global("slot" + std::to_string(k)); }
    std::vector<VariableRef> slots() {
        std::vector<VariableRef> all;
        for (int k = 1; k <= 16; ++k) all.push_back(slot(k));
        return all;
    }
    void set(const std::string& name, Value value) { engine.variables().write(name, std::move(value)); }
    std::string text(const std::string& name) { return asText(*engine.variables().read(name)); }
    /// Runs one step alone and counts the frames the list takes.
    int frames(ScriptAction&) {
        list.Run();
        int count = 0;
        while (list.running() && count < 10) engine.frame(1.0f / 60), ++count;
        return count;
    }
    template <class T>
    T& step() {
        return list.add<T>();
    }
    Pixel shownPixel(int x, int y) { return card.get<Renderer>()->drawMaterial()->mainTexture()->pixel(x, y); }
};

TEST_F(SlotTest, TheCardReaderDrawsThePictureAndReadsAWholeHeaderOnly) {
    engine.variables().declare("type", Value(-1.0f));
    engine.variables().declare("ability", Value(std::string("?")));
    auto& show = step<ActionMyChangeDIYTEX>();
    show.target = card.ref();
    show.myRGBcode = slot(1);
    // Both types go to one variable on purpose: what remains there shows which of them was written
    // last.
    show.type1 = show.type2 = VariableRef::global("type");
    show.ability = VariableRef::global("ability");

    set("slot1", Value(withPixel(1, 1)));
    EXPECT_EQ(frames(show), 0);
    EXPECT_EQ(shownPixel(1, 1), redPixel);
    EXPECT_EQ(engine.variables().read("type"), Value(-1.0f)) << "a bare picture has no header";

    set("slot1", Value(withPixel(2, 2) + "05M2"));
    frames(show);
    EXPECT_EQ(shownPixel(2, 2), redPixel);
    EXPECT_EQ(engine.variables().read("type"), Value(10.0f)) << "the subtype is written last";
    EXPECT_EQ(text("ability"), "2");
}

TEST_F(SlotTest, TheBackReaderShowsTheBackPictureOfAFullCodeElseTheFront) {
    auto& show = step<ActionMyChangeUraTEX>();
    show.target = ObjectSource(card.ref());
    for (const auto& [code, painted] : {std::pair{withPixel(1, 1) + "0100" + withPixel(5, 5), glm::ivec2(5, 5)},
                                        {withPixel(1, 1) + "0100", {1, 1}}}) {
        show.myRGBcode = TextSource(code);
        // Painting the blank picture first removes the red pixel of the case before, so the check
        // sees what this run drew.
        drawOnObject(card, defaultClearCode);
        frames(show);
        EXPECT_EQ(shownPixel(painted.x, painted.y), redPixel) << code.size();
    }
}

TEST_F(SlotTest, ClipboardCopiesCostAFrameWhenTheNumberOrTheCodeDoesNotFit) {
    auto& copy = step<ActionMyDIYcode2CopyBuffer>();
    copy.diycode = slots();
    copy.copycode = VariableRef::global("out");
    set("slot2", Value(withPixel(3, 3) + "0100"));
    const struct {
        float card;
        int frames;
        // Card 1017 has no slot, and the slot of card 1001 is empty, so both cost a frame and copy
        // nothing. Card 1002 copies the 1536 picture characters without the header that follows
        // them.
        std::string copied;
    } cases[] = {{1017, 1, ""}, {1002, 0, withPixel(3, 3)}, {1001, 1, ""}};
    for (const auto& c : cases) {
        clipboard->write("");
        copy.DIYpawo = NumberSource(c.card);
        EXPECT_EQ(frames(copy), c.frames) << c.card;
        EXPECT_EQ(clipboard->read(), c.copied) << c.card;
    }
    // The last case failed, yet the variable still holds the picture of card 1002, so a failed
    // copy leaves it alone.
    EXPECT_EQ(text("out"), withPixel(3, 3));
}

TEST_F(SlotTest, TheBackPictureCopyNeedsAFullCode) {
    auto& copy = step<ActionCopyDIYsticker2ToCopyBuffer>();
    copy.diycode = slots();
    copy.copycode = VariableRef::global("out");
    copy.DIYpawo = NumberSource(1005);
    set("slot5", Value(defaultClearCode + "0100"));
    // Picture and header make 1540 characters, too few for a back picture. With 1536 more the code
    // is full at 3076, and just the back is copied.
    EXPECT_EQ(frames(copy), 1);
    EXPECT_EQ(clipboard->read(), "");
    set("slot5", Value(defaultClearCode + "0100" + withPixel(0, 0)));
    EXPECT_EQ(frames(copy), 0);
    EXPECT_EQ(clipboard->read(), withPixel(0, 0));
}

TEST_F(SlotTest, TheBuiltInCardCopyReadsTheCardsBlockOfTheAtlas) {
    Image atlas(256, 256, blank);
    // The pixel is written at (20, 18) of the atlas, which is (4, 2) inside the block, and that is
    // where the copied code must have it.
    atlas.at(16 + 4, 16 + 2) = redPixel;  // card 17 covers (16, 16) to (31, 31)
    card.get<Renderer>()->sharedMaterial = std::make_shared<render::Material>(std::make_shared<render::Texture>(atlas));
    engine.variables().declare("temp", Value(std::string()));
    auto& copy = step<ActionMyDIYTEX2CopyBuffer>();
    copy.target = card.ref();
    copy.COPYcodeTemp = VariableRef::global("temp");
    // Neither number belongs to a built-in card, so the clipboard must still be empty afterwards.
    for (const float number : {0.0f, 999.0f}) {
        copy.mypawo = NumberSource(number);
        frames(copy);
        EXPECT_EQ(clipboard->read(), "") << number;
    }
    copy.mypawo = NumberSource(17);
    frames(copy);
    EXPECT_EQ(clipboard->read(), withPixel(4, 2));
    EXPECT_EQ(text("temp"), withPixel(4, 2));
}

TEST_F(SlotTest, TheEqualityConditionsCompareWholePicturesInTheirCase) {
    ConditionDIYcodeEqualDIYcode& equal = card.add<ConditionDIYcodeEqualDIYcode>();
    ConditionDIYcodeUnEqualDIYcode& unequal = card.add<ConditionDIYcodeUnEqualDIYcode>();
    equal.DIYcode_A = unequal.DIYcode_A = slot(1);
    equal.DIYcode_B = unequal.DIYcode_B = slot(2);
    // The first 1536 characters are compared, so a header behind them makes no difference, but
    // upper and lower case do. Unequal is not simply the opposite of equal: for texts too short to
    // be a picture both conditions are false.
    const struct {
        std::string a, b;
        bool equal, unequal;
    } cases[] = {
        {defaultClearCode, defaultClearCode + "0100", true, false},
        {defaultClearCode, text::toLower(defaultClearCode), false, true},
        {"ABC", "ABC", false, false},
    };
    for (const auto& c : cases) {
        set("slot1", Value(c.a));
        set("slot2", Value(c.b));
        EXPECT_EQ(equal.Test(ObjectRef{}), c.equal);
        EXPECT_EQ(unequal.Test(ObjectRef{}), c.unequal);
    }
    auto& clip = card.add<ConditionCopyBufferHEXColor>();
    EXPECT_FALSE(clip.Test(ObjectRef{}));
    clipboard->write(std::string(1600, 'f'));
    EXPECT_TRUE(clip.Test(ObjectRef{}));
}

TEST_F(SlotTest, CodesGetTheirHeaderAndBackPicture) {
    engine.variables().declare("species", Value(-1.0f));
    auto& type = step<ActionMyDIYcodeAddType>();
    type.diycode = slots();
    type.checkpawo = NumberSource(1003);
    type.Typecode = TextSource(std::string("201"));
    type.Speciescode = TextSource(std::string("1"));
    type.mySpecies = VariableRef::global("species");
    set("slot3", Value(withPixel(1, 1) + "0100" + defaultClearCode));
    frames(type);
    EXPECT_EQ(text("slot3"), withPixel(1, 1) + "12" + "13") << "Ar always gets ability 3; the back is dropped";
    EXPECT_EQ(engine.variables().read("species"), Value(1.0f));

    // A second list is needed here, because running the first one again would also repeat the
    // header step.
    auto& other = engine.scene().create("Other").add<ActionList>();
    auto& back = other.add<ActionMyDIYcodeAdd2>();
    back.DIYpawo = NumberSource(1003);
    // The source carries a header of its own. Only its picture is appended, which makes 1536 + 4 +
    // 1536 = 3076 characters.
    back.uraCODE = TextSource(withPixel(7, 7) + "0100");
    back.VarDIY_3 = slot(3);
    back.myCODE = VariableRef::global("out");
    other.Run();
    EXPECT_EQ(text("slot3"), withPixel(1, 1) + "1213" + withPixel(7, 7));
    EXPECT_EQ(text("out"), text("slot3"));
}

TEST_F(SlotTest, TheOnlineCopyTakesTheDeckDiyCardsOnly) {
    auto& deck = engine.variables().declareList("deck", ValueKind::number);
    // Card 5 is no DIY card and is passed over. The two others are out of order, so the target
    // must follow from the card number and not from the place in the deck.
    for (const float card : {1003.0f, 5.0f, 1001.0f}) deck.Insert(Value(card), ListPosition::Last);
    auto& online = step<ActionMyDIYcodeGoOL>();
    online.list = ListVariableRef::global("deck");
    for (int k = 1; k <= 16; ++k) {
        engine.variables().declare("sync" + std::to_string(k), Value(std::string("-")));
        const VariableRef sync = VariableRef::global("sync" + std::to_string(k));
        set("slot" + std::to_string(k), Value("code" + std::to_string(k)));
        online.slotVariable(k - 1) = slot(k);
        online.syncVariable(k - 1) = sync;
    }
    EXPECT_EQ(frames(online), 0);
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(text("sync" + std::to_string(k)), k == 1 || k == 3 ? "code" + std::to_string(k) : "-") << k;
    // A list that can't be found costs one frame.
    online.list = ListVariableRef::global("missing");
    EXPECT_EQ(frames(online), 1);
}

}  // namespace
}  // namespace felumora::diy::testing
