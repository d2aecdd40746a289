/*
 * Tests the easing curves by the properties they share and by known points. The first tests walk
 * the enum by number, so they depend on its order: linear first, then families of four. Exact
 * values and the form that runs between two given ends follow.
 */
#include "common/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace felumora {
namespace {

// The loops stop here, so a curve added after this one would go untested until this is moved.
constexpr auto last = EaseType::bounceOutIn;

TEST(Easing, EveryCurveRunsFromStartToEndAndHalvesMeetInTheMiddle) {
    for (int i = 0; i <= static_cast<int>(last); ++i) {
        const auto type = static_cast<EaseType>(i);
        EXPECT_NEAR(ease(type, 0), 0, 1e-6) << i;
        EXPECT_NEAR(ease(type, 1), 1, 1e-6) << i;
        EXPECT_NEAR(ease(type, -3), 0, 1e-6) << i;  // t is kept within 0..1
        EXPECT_NEAR(ease(type, 7), 1, 1e-6) << i;
        // Within a family, (i - 1) % 4 gives 2 and 3 for the two halved curves, which must cross
        // 0.5 halfway. For i = 3 it is 2 and checked, for i = 5 it is 0 and skipped.
        if (i == 0 || (i - 1) % 4 >= 2) {
            EXPECT_NEAR(ease(type, 0.5f), 0.5f, 1e-6) << i;
        }
    }
}

TEST(Easing, InOutAndOutInArePointSymmetric) {
    for (int i = 1; i <= static_cast<int>(last); ++i) {
        if ((i - 1) % 4 < 2) continue;
        const auto type = static_cast<EaseType>(i);
        for (const float t : {0.1f, 0.3f, 0.45f}) EXPECT_NEAR(ease(type, t) + ease(type, 1 - t), 1, 1e-5) << i;
    }
}

TEST(Easing, KnownPointsOfTheClassicEquations) {
    struct Case {
        EaseType type;
        float t, value;
    };
    // quadOutIn at 0.25 is half of quadOut at 0.5, so 0.375, and at 0.75 it is 0.5 plus half of
    // quadIn at 0.5, so 0.625. backInOut is not simply a halved backIn: it dips further, to
    // -0.0997 instead of -0.0438.
    for (const auto& [type, t, value] : {
             Case{EaseType::linear, 0.3f, 0.3f},
             {EaseType::quadIn, 0.5f, 0.25f},
             {EaseType::quadOut, 0.5f, 0.75f},
             {EaseType::quadOutIn, 0.25f, 0.375f},
             {EaseType::quadOutIn, 0.75f, 0.625f},
             {EaseType::cubicInOut, 0.25f, 0.0625f},
             {EaseType::quartIn, 0.5f, 0.0625f},
             {EaseType::quintOut, 0.5f, 0.96875f},
             {EaseType::sineIn, 0.5f, 1 - std::sqrt(0.5f)},
             {EaseType::expoIn, 0.5f, 0.03125f},
             {EaseType::circOut, 0.5f, std::sqrt(0.75f)},
             {EaseType::backIn, 0.5f, -0.0876975f},
             {EaseType::backInOut, 0.25f, -0.0996818f},
             {EaseType::elasticIn, 0.5f, -0.015625f},
             {EaseType::elasticOut, 0.5f, 1.015625f},
             {EaseType::bounceOut, 0.5f, 0.765625f},
             {EaseType::bounceIn, 0.5f, 0.234375f},
         })
        EXPECT_NEAR(ease(type, t), value, 1e-5) << static_cast<int>(type) << " at " << t;
}

TEST(Easing, BetweenTwoValues) {
    EXPECT_FLOAT_EQ(ease(EaseType::linear, 10, 20, 0.5f), 15);
    EXPECT_FLOAT_EQ(ease(EaseType::quadIn, 10, 20, 0.5f), 12.5f);
    // Ends may run downwards, and t above 1 stops at the second value.
    EXPECT_FLOAT_EQ(ease(EaseType::quadIn, 20, 10, 2), 10);
    EXPECT_LT(ease(EaseType::backIn, 0, 100, 0.2f), 0);  // overshoots below the start
}

}  // namespace
}  // namespace felumora
