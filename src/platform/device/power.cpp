/*
 * Turns SDL's battery answer into the game's own level and state, with the conversion kept apart
 * from the query so that it works on plain numbers.
 */
#include "platform/device/power.h"

#include <SDL.h>

#include "common/numbers.h"

namespace felumora::device {

Power powerFrom(int sdlState, int percent) {
    Power power;
    switch (sdlState) {
        case SDL_POWERSTATE_ON_BATTERY:
            power.state = BatteryState::discharging;
            break;
        case SDL_POWERSTATE_CHARGING:
            power.state = BatteryState::charging;
            break;
        case SDL_POWERSTATE_CHARGED:
            power.state = BatteryState::full;
            break;
        default:
            return power;  // no battery, or nothing known: no level either
    }
    // 85 becomes 0.85. A negative percentage leaves the level at -1, though the state is still
    // reported.
    if (percent >= 0) power.level = clamp01(static_cast<float>(percent) / 100);
    return power;
}

Power readPower() {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    return powerFrom(state, percent);
}

}  // namespace felumora::device
