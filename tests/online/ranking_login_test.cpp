#include "online/ranking_login.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace felumora {
namespace {

// The six digits of pixel (x, y) of a picture code, y counted from the bottom row.
std::string pixel(const std::string& code, int x, int y) {
    return code.substr(y * 96 + x * 6, 6);
}

TEST(RankingLogin, StartsWithTheScoreWeightsAndTheQuestionMarkAvatar) {
    Engine engine;
    auto& ranking = engine.scene().create("ranking").add<RankingLogin>();
    EXPECT_FLOAT_EQ(ranking.victoriesWeight, 1);
    EXPECT_FLOAT_EQ(ranking.longestWinStreakWeight, 2);
    EXPECT_FALSE(ranking.now_top);
    EXPECT_EQ(ranking.myColor, (Color{0.172f, 0.812f, 0.643f, 1}));

    const std::string& avatar = ranking.localImgCodeX;
    ASSERT_EQ(avatar.size(), 1536u);
    const std::string brown = "2D261E", beige = "CFBB9B";
    struct Case {
        int x, y;
        const std::string& colour;
    };
    const Case cases[] = {
        {0, 0, beige},  {15, 15, beige},                  // corners are ground
        {5, 14, brown}, {10, 14, brown}, {4, 14, beige},  // the top of the hook
        {7, 1, brown},  {8, 2, brown},   {7, 3, beige},   // the dot, apart from the stem
        {12, 8, brown}, {3, 8, beige},   {3, 9, brown},
    };
    for (const auto& [x, y, colour] : cases) EXPECT_EQ(pixel(avatar, x, y), colour) << x << "," << y;
}

}  // namespace
}  // namespace felumora
