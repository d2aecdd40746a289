/*
 * Checks the sticker rules at three levels: the free functions for labels, codes and type limits,
 * the screen component that opens, spends and shows stickers, and the script steps that fill
 * labels and switch a marker. The screen reads its fifteen values and the asked code from global
 * variables, so a test writes those first, calls a method and then looks at the opened lists, the
 * pictures or the variables. The steps read local variables in the same way.
 */
#include "battle/stickers.h"

#include "battle/collection_scene.h"
#include "common/log.h"

namespace felumora {
namespace {

TEST(Stickers, LabelsAndTheKindToOpen) {
    EXPECT_EQ(stickerLabel(10), "M");
    EXPECT_EQ(stickerLabel(11), "M");
    EXPECT_EQ(stickerLabel(3), "3");
    EXPECT_EQ(stickerLabel(0), "0");

    EXPECT_EQ(stickerIndex("700"), 8);
    EXPECT_EQ(stickerIndex("710"), 14);
    EXPECT_EQ(stickerIndex("999"), std::nullopt);

    std::vector<float> held(15, 0);
    held[10] = 2;  // Rob
    // The search begins at the given kind and moves upward: 8 and 9 hold nothing, so 10 is found.
    // From 11 it passes 14, goes on at 0 and reaches 10 again. With nothing held it has to stop
    // after one round and give no kind.
    EXPECT_EQ(stickerToOpen(held, 8), 10);
    EXPECT_EQ(stickerToOpen(held, 10), 10);
    EXPECT_EQ(stickerToOpen(held, 11), 10);  // round past the end
    held[10] = 0;
    EXPECT_EQ(stickerToOpen(held, 3), std::nullopt);
}

TEST(Stickers, SameTypeLimits) {
    struct Case {
        const char* what;
        float type, type2, kind;
        DeckTypeCounts counts;
        bool reached;
    };
    // Rows in pairs bracket a limit: S is open at 2 and reached at 2.5, F open at 1 and reached at
    // 1.5. Sfat is stopped by S at 3, by F at 2 or by its own count at 2, but not by S at 2.5,
    // which already stops a plain S. The animal cap of 4 applies to kinds 1 and 2 whatever the
    // type, and not to kind 0.
    const Case cases[] = {
        {"S at 2", 4, 0, 0, {.S = 2}, false},
        {"S at 2.5", 4, 0, 0, {.S = 2.5f}, true},
        {"F at 1", 5, 0, 0, {.F = 1}, false},
        {"F at 1.5", 5, 0, 0, {.F = 1.5f}, true},
        {"E at 3", 1, 0, 0, {.E = 3}, true},
        {"R at 2", 3, 0, 0, {.R = 2}, false},
        {"Sfat by S", 4, 5, 0, {.S = 3}, true},
        {"Sfat by F", 4, 5, 0, {.F = 2}, true},
        {"Sfat by its own", 4, 5, 0, {.SFat = 2}, true},
        {"Sfat with S at 2.5", 4, 5, 0, {.S = 2.5f}, false},
        {"Rob by one Rob", 2, 22, 0, {.RoB = 1}, true},
        {"Rob by STR", 2, 22, 0, {.STR = 2}, true},
        {"Rob is no A", 2, 22, 0, {.A = 3}, false},
        {"STR is no A", 2, 2, 0, {.A = 3}, false},
        {"Ar counts as A", 2, 1, 0, {.A = 3}, true},
        {"MSTa counts as A", 2, 10, 0, {.A = 3}, true},
        {"MSTa is no STR", 2, 10, 0, {.STR = 2}, false},
        {"MSTf by MST", 5, 10, 0, {.MST = 2}, true},
        {"MSTf by F", 5, 10, 0, {.F = 1.5f}, true},
        {"MSTesp by ESP", 7, 10, 0, {.ESP = 2}, true},
        {"D at 2", 6, 0, 0, {.D = 2}, true},
        {"a dog by the animal cap", 1, 0, 1, {.RAT = 4}, true},
        {"a cat is no animal", 1, 0, 0, {.RAT = 4}, false},
        {"a rat below the cap", 3, 0, 2, {.RAT = 3}, false},
    };
    for (const auto& one : cases)
        EXPECT_EQ(sameTypeLimitReached(one.counts, one.type, one.type2, one.kind), one.reached) << one.what;
    // The relaxed check still stops type 3 at three R, but lets type 1 pass at five E, where the
    // ordinary check stops it at three.
    EXPECT_TRUE(relaxLimitReached({.R = 3}, 3, 0));
    EXPECT_FALSE(relaxLimitReached({.E = 5}, 1, 0));
}

/// The sticker screen with its fifteen values, opening lists and pictures.
struct StickerScreen : testing::CollectionScene {
    DIYtypestickerHas& screen = component<DIYtypestickerHas>();
    std::vector<int> opened;
    Object& slot1 = engine.scene().create("slot1");
    Object& slot2 = engine.scene().create("slot2");

    StickerScreen() {
        global("asked", Value(std::string()));
        global("sum");
        // The variables, opening lists and pictures are tied together by index alone, so each pass
        // must add one of each. The sprite is named after its kind, which lets shown() tell which
        // picture a slot has.
        for (int kind = 0; kind < 15; ++kind) {
            const std::string name = "sticker" + std::to_string(kind);
            global(name);
            screen.myDIYtshas.push_back(VariableRef::global(name));
            auto& list = engine.scene().create("open").add<ActionList>();
            // The lists hold no actions and report their kind when they finish, so opened shows
            // which ones ran and in what order.
            list.onFinished([this, kind] { opened.push_back(kind); });
            screen.DIYtsOPEN.push_back(&list);
            auto sprite = std::make_shared<Sprite>();
            sprite->name = std::to_string(kind);
            screen.ts_sprite_list.push_back(sprite);
        }
        screen.DIYtsOPEN_type = VariableRef::global("asked");
        screen.AllhasDIYtypetsVar = VariableRef::global("sum");
        // Each slot is wired twice, once as the renderer that takes the picture and once as the
        // object that is switched on or off.
        screen.tsOBJ_1 = &slot1.add<SpriteRenderer>(), screen.tsOBJ_2 = &slot2.add<SpriteRenderer>();
        screen.mytsOBJ_1 = slot1.ref(), screen.mytsOBJ_2 = slot2.ref();
        engine.wakeNew();
    }
    void hold(int kind, float value) { engine.variables().write("sticker" + std::to_string(kind), Value(value)); }
    void ask(const char* code) { engine.variables().write("asked", Value(std::string(code))); }
    std::string shown(const ComponentRef<SpriteRenderer>& slot) { return slot->sprite ? slot->sprite->name : ""; }
};
using StickerScreenTest = StickerScreen;

TEST_F(StickerScreenTest, OpensTheAskedKindOrTheNextHeldOne) {
    EXPECT_EQ(screen.mytypesCODE.size(), 15u);
    hold(10, 2);
    ask("700");
    EXPECT_TRUE(screen.call("DIYtypestickerHas_check"));
    // Code 700 stands for index 8, which is not held, so the search moves on to 10.
    EXPECT_EQ(opened, std::vector<int>{10});

    opened.clear();
    hold(10, 0);
    screen.DIYtypestickerHas_check();
    // An unknown code opens nothing even though kind 3 is held: there is no fallback to a held
    // kind without a valid starting point.
    ask("nope");
    hold(3, 1);
    screen.DIYtypestickerHas_check();
    EXPECT_TRUE(opened.empty());
}

TEST_F(StickerScreenTest, UsingAStickerNeverTakesACompleteOneNorGoesBelowNothing) {
    // A value of 10 is a complete sticker and is not spent, and 0 stays 0 instead of going to -1.
    // Other values drop by one.
    const std::pair<float, float> cases[] = {{3, 2}, {1, 0}, {0, 0}, {10, 10}};
    ask("405");  // Sfat, index 4
    for (const auto& [before, after] : cases) {
        hold(4, before);
        screen.DIYtypesticker_X_Has();
        EXPECT_EQ(globalValue("sticker4"), Value(after)) << before;
    }
    ask("999");
    hold(4, 3);
    screen.DIYtypesticker_X_Has();
    EXPECT_EQ(globalValue("sticker4"), Value(3.0f));
}

TEST_F(StickerScreenTest, ShowsTheTwoHighestHeldKinds) {
    log::Capture lines;
    // The order follows the kind's index and not the amount: kind 6 with one sticker comes before
    // kind 0 with three. The sum is 3 + 1 = 4, while the log line gives the number of kinds held,
    // 2.
    hold(0, 3), hold(6, 1);
    screen.DIYtypestickerHas_var();
    EXPECT_EQ(shown(screen.tsOBJ_1), "6");
    EXPECT_EQ(shown(screen.tsOBJ_2), "0");
    EXPECT_TRUE(slot1.activeSelf() && slot2.activeSelf());
    EXPECT_EQ(globalValue("sum"), Value(4.0f));
    EXPECT_EQ(screen.myAllhasDIYtypets, 4);
    EXPECT_EQ(lines.text, "2\n");

    hold(0, 0), hold(1, 1);  // kinds 1 and 6 plus one more above them
    hold(14, 2);
    screen.DIYtypestickerHas_var();
    EXPECT_EQ(shown(screen.tsOBJ_1), "14");
    EXPECT_EQ(shown(screen.tsOBJ_2), "6");

    // With a single kind left the first slot keeps it and the second is switched off, so an old
    // picture cannot remain visible there.
    hold(1, 0), hold(6, 0);
    screen.DIYtypestickerHas_var();
    EXPECT_EQ(shown(screen.tsOBJ_1), "14");
    EXPECT_TRUE(slot1.activeSelf());
    EXPECT_FALSE(slot2.activeSelf());

    hold(14, 0);
    screen.DIYtypestickerHas_var();
    EXPECT_FALSE(slot1.activeSelf() || slot2.activeSelf());

    for (int kind = 0; kind < 15; ++kind) hold(kind, 10);
    screen.DIYtypestickerHas_var();
    EXPECT_EQ(shown(screen.tsOBJ_1), "3");
    EXPECT_EQ(shown(screen.tsOBJ_2), "2");
    EXPECT_TRUE(slot1.activeSelf() && slot2.activeSelf());
    // Fifteen values of 10 add up to 150, while the count takes each value above zero once.
    EXPECT_EQ(screen.SumArray(screen.myDIYtshas), 150);
    EXPECT_EQ(screen.CountGreaterThanZero(screen.myDIYtshas), 15);
    EXPECT_EQ(screen.SumArray({}), 0);
}

using StickerSteps = testing::CollectionScene;

TEST_F(StickerSteps, LabelsShowCountsAndCompleteStickers) {
    auto& labels = step<ActionTypestickerText>();
    Object& texts = engine.scene().create("texts");
    labels.HasTypesticker_E = &texts.add<ui::Text>();
    labels.HasTypesticker_Rob = &texts.add<ui::Text>();
    labels.typesticker_E = VariableRef::local("E"), labels.typesticker_Rob = VariableRef::local("Rob");
    locals.declare("E", Value(10.0f)), locals.declare("Rob", Value(7.0f));
    EXPECT_EQ(frames(labels), 0);
    // The label turns 10 into "M", while hasts_Rob keeps the plain number behind its label.
    EXPECT_EQ(labels.HasTypesticker_E->text, "M");
    EXPECT_EQ(labels.HasTypesticker_Rob->text, "7");
    EXPECT_EQ(labels.hasts_Rob, 7);
}

TEST_F(StickerSteps, TheMarkerShowsOnlyWhileTheDeckCanStillTakeCards) {
    auto& check = step<ActionMyCheckstickerON>();
    Object& marker = engine.scene().create("marker");
    // 0 and 1003 are in the owned list on purpose: the rows "no card" and "a DIY card" must then
    // fail by their own rules and not because the card is not owned, as 33 does.
    numberList("owned", {0, 32, 100, 1003});
    check.listVariables = ListVariableRef::global("owned");
    check.myobjsetONOFF = TargetObject(marker.ref());
    check.NOlimit = BoolSource::local("nolimit");
    check.cardsINdeck = NumberSource::local("inDeck");
    check.DeckEditmode = NumberSource::local("mode");
    check.mystickerNOWtype = NumberSource::local("page");
    check.mystickerpawo = NumberSource::local("card");
    check.mystickerType1 = NumberSource::local("type");
    check.mystickerType2 = 0.0f;
    check.HasTypeCheck_E = NumberSource::local("E");
    check.HasTypeCheck_R = NumberSource::local("R");
    struct Case {
        const char* what;
        bool noLimit;
        float inDeck, mode, page, card, type, e, r;
        bool shown;
    };
    // The first row shows the marker, and the following ones up to "no card" each change one value
    // of it, so each names the condition that hides the marker. The last two use the relaxed
    // limits, where five E do not count but three R do.
    const Case cases[] = {
        {"E at its limit", false, 5, 0, 0, 32, 1, 3, 0, true},
        {"E below it", false, 5, 0, 0, 32, 1, 2, 0, false},
        {"a full deck", false, 9, 0, 0, 32, 1, 3, 0, false},
        {"edit mode 3", false, 5, 3, 0, 32, 1, 3, 0, false},
        {"sticker page 10", false, 5, 0, 10, 32, 1, 3, 0, false},
        {"a card not owned", false, 5, 0, 0, 33, 1, 3, 0, false},
        {"a DIY card", false, 5, 0, 0, 1003, 1, 3, 0, false},
        {"no card", false, 5, 0, 0, 0, 1, 3, 0, false},
        {"no limit for E", true, 5, 0, 0, 32, 1, 5, 0, false},
        {"no limit keeps R's", true, 5, 0, 0, 100, 3, 0, 3, true},
    };
    for (const auto& one : cases) {
        // The marker is switched on before each case, so a hidden marker is the work of this run
        // and not left over from the one before.
        marker.setActive(true);
        locals.declare("nolimit", Value(one.noLimit));
        // The first pair is written out because the list's element type is deduced from it; the
        // bare braces after it have no type of their own.
        for (const auto& [name, value] : {std::pair{"inDeck", one.inDeck},
                                          {"mode", one.mode},
                                          {"page", one.page},
                                          {"card", one.card},
                                          {"type", one.type},
                                          {"E", one.e},
                                          {"R", one.r}})
            locals.declare(name, Value(value));
        EXPECT_EQ(frames(check), 0) << one.what;
        EXPECT_EQ(marker.activeSelf(), one.shown) << one.what;
    }
}

}  // namespace
}  // namespace felumora
