#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/animation/animator.h"
#include "platform/draw/renderers.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

namespace felumora::battle {

/// The turn timer, drawn as the long cat. Each frame the turn's length grows while the side on turn may
/// act; past half the limit the cat slides in and its body stretches with the length, late in the turn it
/// turns red, and at the limit the time-over list runs and the cat slides away. The scene steers it through
/// the length variable itself: a value below 1 is a command (reset, restart, jump to the visible point).
class Mylongcat : public Component {
public:
    // The control values that lists write into the length variable.
    static constexpr float reset = -999, restart = -1, jump = -5;

    VariableRef GAMEoverCheck;
    VariableRef checkOL;
    VariableRef checkIMP2;
    VariableRef NOFocus;
    VariableRef checkWHOturn;
    ObjectRef GB_obj_Xlongcat;
    ObjectRef waiticonOBJ;
    bool longcatON = false;
    bool longcatRe = false;
    ObjectRef longcatRoot;
    glm::vec3 XYZ{0, 0, 0};
    glm::vec3 XYZgo{0, 0, 0};
    float longcatGo = 0;
    VariableRef longcatL;
    ComponentRef<SpriteRenderer> sprdr;
    float l = 1;
    bool longcatXing = false;
    ActionList* lcOVER = nullptr;
    ActionList* syncLongCat = nullptr;
    ComponentRef<Animator> LongCatAnimt;
    bool llllllllling = false;
    bool gggggggggging = false;
    glm::vec2 length1{1, 1};
    RoutineId lcReCoroutine;
    bool pc = false;

    /// One growth step, when the turn may run.
    void GOGOGOlongcat();
    /// Ends time over and takes the red off.
    void XXXGOlongcat();
    /// The slide-in, the slide-out and the restart ramp, to be started on this component.
    FrameRoutine lcON();
    FrameRoutine lcOFF();
    FrameRoutine lcRe(float v_start, float v_end, float duration);

    void update() override;

private:
    float length() const;
    void setLength(float value);
    bool flag(const VariableRef& variable) const;
    bool online() const;
    /// The side on turn is the local player's.
    bool localTurn() const;
    bool mayGrow() const;
    void timeOver();
    void stretch(float grown);
    void command(float value);
    void stopAll();
    void setRed(bool on);
    void setAlpha(float alpha);

    RoutineId slideIn_;
};

/// Writes a value into the long cat's length variable: how lists reset, restart or show it.
class ActionLongCatFloatChange : public ScriptAction {
public:
    TargetObject LongcatManageOBJ;
    float go = 0;
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

}  // namespace felumora::battle
