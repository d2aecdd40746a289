/*
 * Turns each frame's real duration into clamped, scaled game time and works out how many fixed
 * steps that time owes.
 */
#include "platform/engine/clock.h"

#include <algorithm>

namespace felumora {

void Clock::beginFrame(float realSeconds) {
    unscaledDeltaTime_ = std::clamp(realSeconds, 0.0f, maximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frames_;
}

int Clock::fixedStepsDue() {
    int steps = 0;
    // What is left over waits for later frames: 0.05 s of game time from zero gives two steps and
    // leaves 0.01 s. The 1e-9 absorbs rounding.
    while (fixedTime_ + fixedDeltaTime <= time_ + 1e-9) {
        fixedTime_ += fixedDeltaTime;
        ++steps;
    }
    return steps;
}

// Switches deltaTime() to the fixed step until endFixedSteps(); fixedStepsDue() has already
// advanced fixedTime_.
void Clock::beginFixedStep() {
    inFixedStep_ = true;
}

}  // namespace felumora
