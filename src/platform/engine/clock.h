#pragma once

namespace felumora {

/// The engine's time: game time runs at the time scale, real time does not. The fixed step is in game time.
class Clock {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    /// A frame never counts for more than this, so a stall does not make the world jump.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    /// Starts a new frame that took `realSeconds` of real time.
    void beginFrame(float realSeconds);
    /// Moves game time on by one fixed step.
    void beginFixedStep();

    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    long frameCount() const { return frames_; }

    /// How many fixed steps the frame that just began owes.
    int fixedStepsDue();
    void endFixedSteps() { inFixedStep_ = false; }

private:
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    long frames_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace felumora
