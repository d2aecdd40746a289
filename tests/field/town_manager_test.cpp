/*
 * Checks the parts of NPCmanager that are not about a single cat: badge icons, battle portraits,
 * and the conditions that keep cats and townspeople from appearing. The first two set a variable
 * or field, call one method and compare what is shown. The last one lets the town run for ten
 * seconds under each condition and looks at who came out.
 */
#include <gtest/gtest.h>

#include "town_fixture.h"

namespace felumora {
namespace {

using testing::Town;

// The name is the sprite's only content and serves to recognise the picture later.
SpriteRef sprite(const std::string& name) {
    return std::make_shared<Sprite>(Sprite{name});
}

TEST(TownManager, BadgeIconsFollowAFullBadgeCodeOnly) {
    Town t;
    for (int i = 0; i < 8; ++i) t.town->Badges_obj.push_back(t.place("badge" + std::to_string(i), {}));
    // Turns the eight active flags into a string in badge order, so a failure shows the whole row
    // and can be read against the code.
    const auto shown = [&] {
        std::string icons;
        for (const ObjectRef icon : t.town->Badges_obj) icons += icon->activeSelf() ? '1' : '0';
        return icons;
    };
    // Seven characters. The icons were placed active, so all eight still showing proves that
    // nothing was touched.
    t.set("badges", Value(std::string("1010000")));
    t.town->Badges_ok();
    EXPECT_EQ(shown(), "11111111");  // a short code is no code
    t.set("badges", Value(std::string("10100000")));
    t.town->Badges_ok();
    EXPECT_EQ(shown(), "10100000");
}

// People's pictures start at code 2 and cats' at 101, so code 5 is index 3 and coat 103 is index
// 2. Codes that fall in neither list, such as 1, 100 and 140, set no picture and run no list.
TEST(TownManager, TheBattlePortraitFollowsTheOpponentCode) {
    Town t;
    auto& portraits = *t.town;
    for (int code = 2; code < 52; ++code) portraits.NPC_Sprite_list.push_back(sprite("npc" + std::to_string(code)));
    for (int coat = 101; coat <= 131; ++coat)
        portraits.NEKO_Sprite_list.push_back(sprite("cat" + std::to_string(coat)));
    for (int i = 0; i < 6; ++i) t.story->BattleOverChange_IMG[i] = sprite("after" + std::to_string(i));
    portraits.NPC_IMG = &t.place("npcPortrait", {}).get()->add<SpriteRenderer>();
    portraits.NEKO_IMG = &t.place("catPortrait", {}).get()->add<SpriteRenderer>();
    int facing = 0, back = 0, cat = 0;
    portraits.npc_go_act = t.counter(facing);
    portraits.npc_oppdir_go_act = t.counter(back);
    portraits.nora_go_act = t.counter(cat);

    struct Case {
        int code;
        // Each flag affects only its own opponent: code 20 keeps its usual picture when just the
        // flag for 7 is set.
        bool movedOn7, movedOn20;
        const char* npcPicture;  // what the NPC portrait shows afterwards; empty: nothing was set
        const char* catPicture;
        int facing, back, cat;  // lists run
    } cases[] = {
        {100, false, false, "", "", 0, 0, 0},  // nobody
        {1, false, false, "", "", 0, 0, 0},    // before the first portrait
        {5, false, false, "npc5", "", 1, 0, 0},   {39, false, false, "npc39", "", 0, 1, 0},
        {45, false, false, "npc45", "", 1, 0, 0}, {7, false, false, "npc7", "", 1, 0, 0},
        {7, true, false, "after0", "", 1, 0, 0},  {20, false, true, "after5", "", 0, 1, 0},
        {20, true, false, "npc20", "", 0, 1, 0},  {103, false, false, "", "cat103", 0, 0, 1},
        {140, false, false, "", "", 0, 0, 0},  // past the last coat
    };
    for (const auto& c : cases) {
        // One town serves all cases, so counts and pictures are cleared first; otherwise a case
        // that sets nothing would show the previous result.
        facing = back = cat = 0;
        portraits.NPC_IMG->sprite = nullptr;
        portraits.NEKO_IMG->sprite = nullptr;
        t.story->NPCloseChange = {c.movedOn7, c.movedOn20};
        portraits.bNPC = c.code;
        portraits.NoraNPC_battle_img();
        t.run(Town::frame);
        // An unset sprite becomes an empty name, which is how the table writes that nothing was
        // set.
        const auto name = [](const SpriteRef& shown) { return shown ? shown->name : std::string(); };
        EXPECT_EQ(name(portraits.NPC_IMG->sprite), c.npcPicture) << c.code;
        EXPECT_EQ(name(portraits.NEKO_IMG->sprite), c.catPicture) << c.code;
        EXPECT_EQ(facing, c.facing) << c.code;
        EXPECT_EQ(back, c.back) << c.code;
        EXPECT_EQ(cat, c.cat) << c.code;
    }
}

// Cats and townspeople are held back by different things: an open shop stops only the cats, a
// battle only the people. The case with nothing open shows that ten seconds are enough for both,
// so an absence in the others is due to the condition.
TEST(TownManager, PanelsBattlesAndTheFreezeHoldThePopulationBack) {
    struct Case {
        const char* what;
        std::function<void(Town&)> setUp;
        bool catComes, npcComes;
    } cases[] = {
        {"nothing open", [](Town&) {}, true, true},
        {"indoors", [](Town& t) { t.town->map->setActive(false); }, false, false},
        {"menu", [](Town& t) { t.player->MenuOBJ = t.place("menu", {}); }, false, false},
        {"help", [](Town& t) { t.player->helpOBJ = t.place("help", {}); }, false, false},
        {"message window", [](Town& t) { t.player->msgOBJ = t.place("window", {}); }, false, false},
        {"shop", [](Town& t) { t.player->SHOP_OBJ = t.place("shop", {}); }, false, true},
        {"battle", [](Town& t) { t.story->vsing = true; }, true, false},
        {"freeze", [](Town& t) { t.set("freeze", Value(true)); }, false, false},
    };
    for (const auto& c : cases) {
        Town t;
        const ObjectRef stray = t.cat("stray");
        t.town->nekolist = {stray};
        // Both spawn points are 30 units from the player and about 42 from each other, so neither
        // newcomer is refused for standing too near.
        t.town->MakeXYZobj = {t.place("catSpawn", {30, 0, 0})};
        const ObjectRef walker = t.town->battle[3];
        t.town->hideNPC = {walker};
        t.town->NPCXYZobj = {t.place("npcSpawn", {0, 30, 0})};
        c.setUp(t);
        // The first cat needs at most 3 + 4 = 7 seconds, which leaves some margin.
        t.run(10);
        EXPECT_EQ(stray->activeSelf(), c.catComes) << c.what;
        EXPECT_EQ(walker->activeSelf(), c.npcComes) << c.what;
    }
}

}  // namespace
}  // namespace felumora
