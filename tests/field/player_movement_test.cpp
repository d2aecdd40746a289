#include "field/player_movement.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace felumora {
namespace {

TEST(PlayerMovement, StartsAtWalkingSpeedWithItsRefsReadyToBind) {
    Engine engine;
    auto& player = engine.scene().create("player").add<PlayerMovement>();
    EXPECT_FLOAT_EQ(player.Speed_w, 4.125f);
    EXPECT_FLOAT_EQ(player.Speed_r, 5.5f);
    EXPECT_FLOAT_EQ(player.moveSpeed, player.Speed_w);
    // The scene gives these; a controller that moved or confirmed on its own would walk through the title.
    EXPECT_FALSE(player.canmove);
    EXPECT_FALSE(player.canO);
    EXPECT_FALSE(player.serifuing);
    EXPECT_EQ(player.sel, 0);
    EXPECT_EQ(player.Menu_SEL_event, 0);
    for (const auto* refs : {&player.item_has, &player.diyitem_has_page0, &player.diyitem_has_page1,
                             &player.diyitem_has_page2, &player.diyitem_has_page3, &player.diyitem_page1_checkTypeHas})
        EXPECT_EQ(refs->size(), 4u);
    EXPECT_EQ(player.VSagain_switch.size(), 2u);
    EXPECT_FALSE(player.Busy.bound());
    EXPECT_EQ(player.gbm, nullptr);
}

TEST(PlayerMovement, TheKeyRepeatClockIsFullOnceItStarts) {
    Engine engine;
    auto& player = engine.scene().create("player").add<PlayerMovement>();
    engine.frame(1.0f / 60);
    // A full clock lets the first press of a direction act at once on every pad screen.
    EXPECT_FLOAT_EQ(player.menu_time, 1);
}

}  // namespace
}  // namespace felumora
