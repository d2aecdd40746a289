/*
 * Feeds hand-made SDL battery readings and status text to the functions that interpret them, so
 * the results do not depend on the machine. Only the last memory check reads the running process.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/device/memory.h"
#include "platform/device/power.h"

namespace felumora::device {
namespace {

TEST(Power, LevelOnlyWhenABatteryReportsOne) {
    struct Case {
        SDL_PowerState state;
        int percent;
        float level;
        BatteryState battery;
    };
    // A level is the percentage over 100, or -1 when there is none. The state has the last word:
    // 50 percent with an unknown state still gives -1.
    const Case cases[] = {
        {SDL_POWERSTATE_ON_BATTERY, 40, 0.4f, BatteryState::discharging},
        {SDL_POWERSTATE_CHARGING, 100, 1, BatteryState::charging},
        {SDL_POWERSTATE_CHARGED, 100, 1, BatteryState::full},
        {SDL_POWERSTATE_ON_BATTERY, -1, -1, BatteryState::discharging},
        {SDL_POWERSTATE_NO_BATTERY, -1, -1, BatteryState::unknown},
        {SDL_POWERSTATE_UNKNOWN, 50, -1, BatteryState::unknown},
    };
    for (const auto& c : cases) {
        const auto power = powerFrom(c.state, c.percent);
        EXPECT_FLOAT_EQ(power.level, c.level) << c.state;
        EXPECT_EQ(power.state, c.battery) << c.state;
    }
}

TEST(Memory, ResidentSetFromTheStatusText) {
    // The VmRSS line is picked, not VmPeak, and its 2048 kB become 2097152 bytes. A missing line
    // or a value that is no number gives nullopt instead of 0.
    EXPECT_EQ(residentMemoryFrom("Name:\tgame\nVmPeak:\t  9 kB\nVmRSS:\t   2048 kB\nThreads: 1\n"), 2048 * 1024);
    EXPECT_EQ(residentMemoryFrom("Name:\tgame\n"), std::nullopt);
    EXPECT_EQ(residentMemoryFrom("VmRSS:\tlots\n"), std::nullopt);
    EXPECT_GT(residentMemory().value_or(0), 0);
}

}  // namespace
}  // namespace felumora::device
