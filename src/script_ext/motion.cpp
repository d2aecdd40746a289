/*
 * Spends time in an action list or moves things as game time passes. The waits and the move are
 * coroutines: they fix their stop time or end points at the start, then yield once a frame until
 * the clock or `forceStop` ends them. The wobble notes its target when run and moves it in update,
 * while the shake runs as a routine of its own beside the list.
 */
#include "script_ext/motion.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "platform/engine/engine.h"

namespace felumora {

namespace {

/// Whether a variable holds exactly this number; a missing variable or one of another kind does not.
bool holds(Engine& engine, const VariableRef& variable, float number) {
    const auto value = variable.Read(engine);
    const float* x = value ? std::get_if<float>(&*value) : nullptr;
    return x && *x == number;
}

/// A point drawn evenly from inside the unit sphere.
glm::vec3 insideUnitSphere(Random& random) {
    // Points are drawn from the cube around the sphere and dropped when outside it, which keeps
    // the spread even; about 52 in 100 are kept. The cap bounds the loop, with the centre as
    // fallback.
    for (int tries = 0; tries < 64; ++tries) {
        const glm::vec3 point(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1) return point;
    }
    return {0, 0, 0};
}

}  // namespace

// The waits suspend once a frame until the clock is past the stop time; the step ends in that frame.

FrameRoutine ActionVariableWait::RunOverFrames(ObjectRef invoker, ActionList&, int) {
    forceStop = false;
    const double stop = engine().clock().time() + waitTime.get(engine(), invoker);
    do co_yield 0;
    while (!forceStop && !(engine().clock().time() > stop));
}

FrameRoutine ActionWaitFpsCheck::RunOverFrames(ObjectRef, ActionList&, int) {
    forceStop = false;
    // The variable is read once, here, so a change during the wait does not move the stop time.
    stopTime = engine().clock().time() + (holds(engine(), fps, 60) ? fps60_waitT : waitT);
    do co_yield 0;
    while (!forceStop && !(engine().clock().time() > stopTime));
}

FrameRoutine ActionWaitCheckVar::RunOverFrames(ObjectRef, ActionList&, int) {
    forceStop = false;
    stopTime = engine().clock().time() + (holds(engine(), mycheckv, mycheckvGO) ? checkOKwaitT : Normal_waitT);
    do co_yield 0;
    while (!forceStop && !(engine().clock().time() > stopTime));
}

FrameRoutine ActionMyTransformMove::RunOverFrames(ObjectRef invoker, ActionList&, int) {
    forceStop = false;
    const ObjectRef moving = target.resolve(engine(), invoker);
    const auto place = moveTo.resolve(engine(), invoker);
    if (!moving || !place) {
        co_yield 0;
        co_return;
    }
    const glm::vec3 from = moving->position();
    glm::vec3 to = place->position;
    // For an unrotated, unscaled object at (5, 0, 0), the point (1, 0, 0) becomes (6, 0, 0). This
    // is worked out once, before the object moves.
    if (moveTo.mode == TargetPoint::Mode::Position && space == Space::Self)
        to = glm::vec3(moving->worldMatrix() * glm::vec4(to, 1));
    const float length = duration.get(engine(), invoker);
    const double began = engine().clock().time();
    bool waited = false;
    for (;;) {
        const float elapsed = static_cast<float>(engine().clock().time() - began);
        if (forceStop || !moving) break;
        // A length of 0 ends here on the first pass, so the division below never sees it.
        if (!(elapsed < length)) {
            moving->setPosition(to);
            break;
        }
        moving->setPosition(from + (to - from) * ease(easing, elapsed / length));
        co_yield 0;
        waited = true;
    }
    if (!waited) co_yield 0;
}

bool ActionWobbler::RunInstant(ObjectRef invoker, ActionList&, int) {
    working_ = true;
    // A target that is not found leaves the earlier one in place.
    if (const ObjectRef found = target.resolve(engine(), invoker)) tr = found;
    return true;
}

void ActionWobbler::update() {
    if (!working_) return;
    // The centre and start angle are taken once, at the first update after a run, and kept for
    // later runs.
    if (!anchored_) {
        anchored_ = true;
        originalPosition = object().position();
        randomStartAngle = engine().random().range(0.0f, 1.0f) * 100;
    }
    Object* moving = tr.get();
    if (!moving) return;
    const double phase = engine().clock().time() * std::numbers::pi + randomStartAngle;
    const float a = static_cast<float>(std::sin(phase * speed));
    moving->setPosition(
        {originalPosition.x + wobbleDirection.x * a, originalPosition.y + wobbleDirection.y * a, originalPosition.z});
}

bool ScreenShake::RunInstant(ObjectRef, ActionList&, int) {
    startRoutine(shake());
    return true;
}

FrameRoutine ScreenShake::shake() {
    if (!cam) co_return;
    const glm::vec3 start = cam->object().position();
    float elapsed = 0;
    // A duration of 0 skips the loop and its division.
    while (elapsed < duration) {
        elapsed += engine().clock().deltaTime();
        const float strength = curve.at(elapsed / duration);
        // The camera may have gone during the pause, so it is tested before each use.
        if (!cam) co_return;
        cam->object().setPosition(start + strength * insideUnitSphere(engine().random()));
        co_await nextFrame();
    }
    if (cam) cam->object().setPosition(start);
}

}  // namespace felumora
