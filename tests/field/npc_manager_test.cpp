/*
 * Pins the starting values of a newly added NPCmanager and the contents of its constant card and
 * coat tables. The starting values are read before any frame runs; the tables are static and need
 * no engine.
 */
#include "field/npc_manager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace felumora {
namespace {

TEST(NPCmanager, StartsWithTheDefaultsTheTownRelies) {
    Engine engine;
    auto& town = engine.scene().create("town").add<NPCmanager>();
    EXPECT_EQ(town.PdirCODE, "2");  // facing down until the player turns
    EXPECT_FLOAT_EQ(town.RandomWait, 5);
    EXPECT_EQ(town.lastNekoType, -1);
    EXPECT_EQ(town.maxAttempts, 10);
    EXPECT_EQ(town.temp_npc_lv, "");
    // Four slots from the start, so code may index 0 to 3 without growing the list; the sight
    // tests put their counter into slot 2.
    EXPECT_EQ(town.NPCrayAct.size(), 4u);
    EXPECT_FALSE(town.X_NPCbattleCountdown);
    EXPECT_TRUE(town.battle_X.empty());
}

TEST(NPCmanager, TheFixedTablesHoldTheirCards) {
    // Runs of card numbers are easy to get one off; check their ends and their lengths.
    struct Run {
        // A bare pointer and a length let arrays of different sizes share one struct.
        const float* first;
        std::size_t size;
        float low, high;
    };
    const Run runs[] = {
        {NPCmanager::NPCRewardpawo_E.data(), NPCmanager::NPCRewardpawo_E.size(), 35, 47},
        {NPCmanager::NPCRewardpawo_S.data(), NPCmanager::NPCRewardpawo_S.size(), 64, 74},
        {NPCmanager::NPCRewardpawo_F.data(), NPCmanager::NPCRewardpawo_F.size(), 128, 133},
        {NPCmanager::NPCRewardpawo_ESP.data(), NPCmanager::NPCRewardpawo_ESP.size(), 160, 167},
        {NPCmanager::NPCRewardpawo_STR.data(), NPCmanager::NPCRewardpawo_STR.size(), 176, 181},
    };
    for (const auto& run : runs) {
        // Both ends count, hence the + 1: 35 to 47 is 13 cards. A dropped or doubled card changes
        // the length even if the ends are right.
        EXPECT_EQ(run.size, static_cast<std::size_t>(run.high - run.low + 1)) << run.low;
        EXPECT_EQ(run.first[0], run.low);
        EXPECT_EQ(run.first[run.size - 1], run.high);
    }
    EXPECT_EQ(NPCmanager::NPCRewardpawo_R.size(), 12u);
    EXPECT_EQ(NPCmanager::NPCRewardpawo_R.back(), 110);
    // The two tables are counted together, so moving a card from one to the other still passes.
    EXPECT_EQ(NPCmanager::NPCRewardpawo_D.size() + NPCmanager::NPCRewardpawo_D9.size(), 15u);
    EXPECT_EQ(NPCmanager::fat.size(), 10u);
    // Coat 122 is both fat and only-one; coat 130, the pop cat, is neither.
    auto holds = [](const auto& table, int coat) { return std::ranges::find(table, coat) != table.end(); };
    EXPECT_TRUE(holds(NPCmanager::fat, 122) && holds(NPCmanager::onlyone, 122));
    EXPECT_FALSE(holds(NPCmanager::fat, 130) || holds(NPCmanager::onlyone, 130));
}

}  // namespace
}  // namespace felumora
