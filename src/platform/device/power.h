#pragma once

namespace felumora::device {

enum class BatteryState { unknown, charging, discharging, full };

struct Power {
    float level = -1;  // 0 to 1, or -1 when the device does not say
    BatteryState state = BatteryState::unknown;

    bool charging() const { return state == BatteryState::charging; }
};

/// What the device says about its battery now. A desktop without a battery reports no level.
Power readPower();

/// The same from SDL's raw answer: its power state and the percentage, -1 when unknown.
Power powerFrom(int sdlState, int percent);

}  // namespace felumora::device
