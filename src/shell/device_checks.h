#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/script/condition.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/pointer.h"

namespace felumora {

class PlayerMovement;
class NPCmanager;
class GameButtonEvent;

/// Two lights that show the battery level as their opacity; full while charging or when the device does not say.
class BatteryLevel : public Component {
public:
    ComponentRef<ui::Image> BatteryLight, NetLight;
    void fixedUpdate() override;
};

/// True when the device has no network at all.
class ConditionInternetConnection : public ScriptCondition {
public:
    bool Test(ObjectRef target) override;
};

/// True when the pointer moved this frame.
class ConditionIsMouseMoving : public ScriptCondition {
public:
    bool Test(ObjectRef target) override;
};

/// The screen's width compared with `Res`, in pixels.
class ConditionRes : public ScriptCondition {
public:
    NumberSource Res{380};
    bool Test(ObjectRef target) override { return width(target) == floorToInt(Res.get(engine(), target)); }

protected:
    int width(ObjectRef target);
};
class ConditionLessthanRes : public ConditionRes {
public:
    bool Test(ObjectRef target) override { return width(target) < floorToInt(Res.get(engine(), target)); }
};
class ConditionMorethanRes : public ConditionRes {
public:
    bool Test(ObjectRef target) override { return width(target) > floorToInt(Res.get(engine(), target)); }
};

/// True when the player stands still and may confirm.
class ConditionCanO : public ScriptCondition {
public:
    bool Test(ObjectRef target) override;
};

class ActionMultiTouch : public ScriptAction {
public:
    bool MultiTouchEnabled = false;
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

class ActionMyScrollbarValue : public ScriptAction {
public:
    ComponentRef<ui::Scrollbar> MyScrollbar;
    float MyScrollbarValue = 0;
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The delete-save button: removes the save folder whole, then runs its list.
class myDELETEsave : public Component {
public:
    ActionList* DELETE_OK = nullptr;
    void DeleteSaveDirectory();
};

/// The delete-profile button: erases the stored settings.
class myDeleteProfile : public Component {
public:
    void DeleteProfile();
};

/// Tells single, double and triple clicks on an interface object apart.
class ClickController : public Component, public ui::PointerListener {
public:
    float timeLimit = 0.25f;
    ui::PointerButton button = ui::PointerButton::left;
    std::function<void()> onAtLeastOneClick, onSingleClick, onDoubleClick, onTripleClick;
    int clickCount = 0;

    ui::PointerEventSet receives() const override { return ui::eventBit(ui::PointerEventType::click); }
    void onPointerClick(const ui::PointerEvent& event) override;

private:
    FrameRoutine later(std::function<void()> callback);
    RoutineId pending_;
};

/// What a desktop build keeps of the player's achievements; while the player controller has one, the ranking
/// login stays off.
class DesktopAchievements : public Component {
public:
    PlayerMovement* plym = nullptr;
    NPCmanager* npcm = nullptr;
    GameButtonEvent* gbm = nullptr;
    std::vector<VariableRef> skillONOFF;
    std::string achi_badge;
    int achi_neko = 0, achi_dog = 0, achi_rat = 0, achi_Dlv = 0;
    bool achi_skill = false;
};

}  // namespace felumora
