// The player menu on the field fixture's controller: the badge code lights the card, and the save row tells
// the player the truth about the save.
#include <gtest/gtest.h>

#include "../field/field_fixture.h"
#include "platform/draw/sprite.h"
#include "platform/script/save.h"
#include "scene/menu_screen.h"

namespace felumora {
namespace {

// Only the character '1' lights a badge, and position decides which one. In "0x1 1?11" the
// characters at 2, 4, 6 and 7 are ones, giving "00101011". A short code leaves the remaining
// badges dark, and a ninth character is ignored.
TEST(MenuBadges, TheCodeLightsBadgesFromTheLeft) {
    struct Case {
        const char* code;
        const char* lit;  // one character per badge
    };
    const Case cases[] = {{"10110000", "10110000"},
                          {"", "00000000"},
                          {"1111", "11110000"},
                          {"111111111", "11111111"},
                          {"0x1 1?11", "00101011"}};
    for (const auto& c : cases) {
        const auto lit = scene::litBadges(c.code);
        std::string seen;
        for (bool on : lit) seen += on ? '1' : '0';
        EXPECT_EQ(seen, c.lit) << c.code;
    }
}

// Builds the menu on the field fixture's player, with the variables and the two save texts that
// the tests compare against. PlayerNameVar holds "Mia", so a stored save reads "Mia saved!".
struct MenuSave : ::testing::Test, testing::Field {
    SpriteLibrary sprites;
    scene::MenuScreen* menu = nullptr;

    MenuSave() {
        auto& store = engine.variables();
        store.declare("BadgesCODE", std::string("00000000"));
        store.declare("skillD_kakera", number(0));
        store.declare("ChampionshipRing", false);
        store.declare("Saved", false);
        store.declare("PlayerNameVar", std::string("Mia")).saved = true;
        // The variable must exist by now, because the result is dereferenced at once and this
        // constructor does not declare it.
        store.global("hasSkill_D")->saved = true;
        texts->PlayerNameVar = VariableRef::global("PlayerNameVar");
        texts->labels["menu_save_failed"] = "SAVE FAILED";
        texts->Save_2 = " saved!";
        scene::buildMenuScreen(engine, *player, *texts, sprites, {0, 0, 1, 1});
        // Taken from the player's menu object, so it can only be read after the screen is built.
        menu = player->MenuOBJ->get<scene::MenuScreen>();
        engine.frame(0.02f);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.frame(0.02f);
    }
    std::string window() const { return player->message_TextOBJ->text; }

    /// Start, the save row, O on it, and yes to the question.
    void saveFromTheMenu() {
        // The waits are capped at 100 frames, two seconds of game time, so a window that never
        // opens ends in a failed check instead of a hang. A failed ASSERT leaves only this helper;
        // the calling test still goes on to its own expectations.
        player->Menu->Run();
        frames(1);
        ASSERT_TRUE(player->MenuOBJ->activeSelf());
        menu->row = scene::MenuScreen::save;
        player->Menu_O->Run();
        for (int i = 0; i < 100 && !player->msgSelObj->activeSelf(); ++i) frames(1);
        ASSERT_TRUE(player->msgSelObj->activeSelf()) << "the save question is asked";
        player->TouchMSG();  // the cursor is on yes
        for (int i = 0; i < 100 && !player->messageiconOBJ->activeSelf(); ++i) frames(1);
    }
};

TEST_F(MenuSave, AStoredSaveSaysSoAndLeavesTheSaveInTheStore) {
    // Keeps the save in memory. It has to be provided before the menu saves, since the save looks
    // for the service at that moment.
    auto provider = std::make_shared<MemoryDataProvider>();
    engine.provide(std::make_shared<SaveManager>(engine, provider));
    saveFromTheMenu();
    EXPECT_TRUE(engine.service<SaveManager>()->HasSave(1));
    EXPECT_EQ(window(), "Mia saved!");
    EXPECT_TRUE(player->messageiconOBJ->activeSelf());
    EXPECT_EQ(engine.variables().read("Saved"), Value(true));
}

TEST_F(MenuSave, AFailedSaveNeverShowsTheSavedLine) {
    // No save store at all: the save step cannot store anything. The new game's save was stored before.
    engine.variables().write("Saved", true);
    saveFromTheMenu();
    EXPECT_EQ(window(), "SAVE FAILED");
    EXPECT_TRUE(player->messageiconOBJ->activeSelf()) << "the player can close the window";
    EXPECT_TRUE(player->canO);
    // Saved was set to true before the attempt, so reading false shows that the failure cleared
    // it.
    EXPECT_EQ(engine.variables().read("Saved"), Value(false));
}

TEST_F(MenuSave, RowsWithoutTheirScreensAskNothing) {
    player->Menu->Run();
    frames(1);
    // Tapping one of these rows must neither open the message window nor close the menu, which is
    // why both objects are checked after several frames.
    for (int row : {scene::MenuScreen::deck, scene::MenuScreen::orderService, scene::MenuScreen::localBattle,
                    scene::MenuScreen::online, scene::MenuScreen::help, scene::MenuScreen::settings}) {
        menu->tapRow(row);
        frames(5);
        EXPECT_FALSE(player->msgOBJ->activeSelf()) << row;
        EXPECT_TRUE(player->MenuOBJ->activeSelf()) << row;
    }
    // The cursor wraps both ways.
    menu->row = 0;
    // Moving up from row 0 lands on the save row, so save is the last row of the list.
    menu->move(-1);
    EXPECT_EQ(menu->row, scene::MenuScreen::save);
    menu->move(1);
    EXPECT_EQ(menu->row, 0);
    player->Menu_3->Run();
    frames(1);
    EXPECT_FALSE(player->MenuOBJ->activeSelf());
}

}  // namespace
}  // namespace felumora
