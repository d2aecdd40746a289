#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "common/easing.h"
#include "platform/animation/clip.h"
#include "platform/draw/camera.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

// Steps that spend time in a list or move things over time: waits, an eased move, a wobble and a camera
// shake. Time is game time, which the game speed hurries. A wait ends in the first frame whose game time is
// past its stop time, so even a wait of nothing takes one frame. Halt makes a wait or a move end at its next
// frame; a halted move leaves its object where it got to.

namespace felumora {

/// Waits the seconds that a number gives, read for the invoker.
class ActionVariableWait : public ScriptAction {
public:
    NumberSource waitTime;
    bool forceStop = false;

    FrameRoutine RunOverFrames(ObjectRef invoker, ActionList&, int) override;
    void Halt() override { forceStop = true; }
};

/// Waits one time at 60 frames a second and another at any other rate, as the frame-rate variable says.
class ActionWaitFpsCheck : public ScriptAction {
public:
    VariableRef fps;
    float waitT = 0;
    float fps60_waitT = 0;
    bool forceStop = false;
    double stopTime = 0;

    FrameRoutine RunOverFrames(ObjectRef invoker, ActionList&, int) override;
    void Halt() override { forceStop = true; }
};

/// Waits `checkOKwaitT` while a number variable holds `mycheckvGO`, else `Normal_waitT`.
class ActionWaitCheckVar : public ScriptAction {
public:
    VariableRef mycheckv;
    float Normal_waitT = 0;
    float checkOKwaitT = 0;
    bool forceStop = false;
    double stopTime = 0;
    float mycheckvGO = 0;

    FrameRoutine RunOverFrames(ObjectRef invoker, ActionList&, int) override;
    void Halt() override { forceStop = true; }
};

/// Moves an object to a point along an easing curve, ending exactly on it unless halted.
class ActionMyTransformMove : public ScriptAction {
public:
    enum class Space { World, Self };
    TargetObject target = TargetObject::player();
    TargetPoint moveTo;
    Space space = Space::World;
    NumberSource duration{1};
    EaseType easing = EaseType::quadInOut;
    bool forceStop = false;

    FrameRoutine RunOverFrames(ObjectRef invoker, ActionList&, int) override;
    void Halt() override { forceStop = true; }
};

/// Once run, sways an object along a direction around where the list's own object stood, every frame, for
/// good; a later run may point it at another object. The sway repeats every 2 / speed seconds of game time.
class ActionWobbler : public ScriptAction {
public:
    TargetObject target;
    glm::vec2 wobbleDirection{0, 1};
    float speed = 1;
    float randomStartAngle = 0;
    glm::vec3 originalPosition{0, 0, 0};
    ObjectRef tr;

    bool RunInstant(ObjectRef invoker, ActionList&, int) override;
    void update() override;

private:
    bool working_ = false, anchored_ = false;
};

/// Shakes a camera for a while by a strength curve and puts it back exactly where it was. The list goes on
/// at once.
class ScreenShake : public ScriptAction {
public:
    AnimationCurve curve;  // strength over the shake's time, 0 to 1
    ComponentRef<Camera> cam;
    float duration = 1;

    bool RunInstant(ObjectRef invoker, ActionList&, int) override;

private:
    FrameRoutine shake();
};

}  // namespace felumora
