/*
 * Checks the state a GameButtonEvent has right after it is added to an object in a fresh engine:
 * idle flags, list sizes and the tables that give opponents their battle music. No frame runs in
 * between, so the values compared are the ones that adding the component leaves behind.
 */
#include "story/game_button_event.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace felumora {
namespace {

TEST(GameButtonEvent, AFreshDirectorIsIdleWithItsListsInPlace) {
    Engine engine;
    auto& director = engine.scene().create("director").add<GameButtonEvent>();
    EXPECT_EQ(director.nanievent, 0);
    EXPECT_FALSE(director.X_GameButtonEvent);
    EXPECT_FALSE(director.vsing);
    EXPECT_EQ(director.getBadges, 0);
    EXPECT_EQ(director.check_Delsavedata, 0);
    EXPECT_EQ(director.msg_go_act.size(), 30u);
    EXPECT_EQ(director.hasTS.size(), 15u);
    for (auto size : {director.BattleBG_IMG.size(), director.BattleBG_vs.size(), director.BattleBG_icon.size(),
                      director.BattleBGsw.size()})
        EXPECT_EQ(size, 19u);  // one per battle map code
    EXPECT_FALSE(director.NPCloseChange[0] || director.NPCloseChange[1]);
}

TEST(GameButtonEvent, MusicAndSpeedStartAsNothingChosenAtNormalSpeed) {
    Engine engine;
    auto& director = engine.scene().create("director").add<GameButtonEvent>();
    // -9999 stands for no piece chosen, and the music tests put the same value back between their
    // rounds.
    EXPECT_EQ(director.nowBGM, -9999);
    EXPECT_FLOAT_EQ(director.GAME_Time_Scale, 1);
    EXPECT_EQ(director.GoVS_BGM.size(), 12u);
    EXPECT_EQ(director.BGM.size(), 17u);  // field pieces 1 to 16
    // Each opponent takes at most one battle pair.
    const std::vector<int>* groups[] = {&director.BGM2_NPC, &director.BGM3_NPC, &director.BGM4_NPC, &director.BGM5_NPC,
                                        &director.BGM6_NPC, &director.BGM7_NPC, &director.BGM8_NPC, &director.BGM9_NPC};
    std::vector<int> all;
    for (const auto* group : groups) all.insert(all.end(), group->begin(), group->end());
    EXPECT_EQ(all.size(), 34u);
    // Sorting brings equal opponent numbers together, so adjacent_find reaches the end when no
    // number occurs twice, within a group or across two. A number in two groups would leave its
    // battle pair ambiguous.
    std::ranges::sort(all);
    EXPECT_EQ(std::ranges::adjacent_find(all), all.end());
    EXPECT_EQ(director.handpawoCards_Bango.front(), 1);
    EXPECT_EQ(director.handpawoCards_Bango.back(), 217);
}

}  // namespace
}  // namespace felumora
