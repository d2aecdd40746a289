/*
 * Reports device, pointer and player state to scripts, and carries out script actions and button
 * presses on engine services, which are looked up anew at each call and may be missing.
 * ClickController alone keeps state between events: a click count and one waiting routine.
 */
#include "shell/device_checks.h"

#include "common/files.h"
#include "field/player_movement.h"
#include "platform/device/network.h"
#include "platform/device/power.h"
#include "platform/device/stored_settings.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/render/display.h"
#include "shell/file_data_provider.h"

namespace felumora {

// A negative level means unknown and counts as full. At 0.4 and not charging, both lights turn
// white at opacity 0.4; a light already at that opacity keeps its colour.
void BatteryLevel::fixedUpdate() {
    const device::Power power = device::readPower();
    const bool full = power.level < 0 || power.charging();
    const float alpha = full ? 1.0f : power.level;
    for (auto* light : {BatteryLight.get(), NetLight.get()})
        if (light && light->color.a != alpha) light->color = Color{1, 1, 1, alpha};
}

bool ConditionInternetConnection::Test(ObjectRef) {
    return device::networkReachability() == device::Reachability::none;
}

bool ConditionIsMouseMoving::Test(ObjectRef) {
    const auto* input = engine().service<input::InputState>();
    return input && (input->axis("Mouse X") != 0 || input->axis("Mouse Y") != 0);
}

// Without a display the width is 0, so with `Res` at 380 the less-than condition holds and the
// other two fail.
int ConditionRes::width(ObjectRef) {
    const auto* display = engine().service<render::Display>();
    return display ? display->drawableSize().x : 0;
}

bool ConditionCanO::Test(ObjectRef) {
    const ObjectRef player = engine().scene().findWithTag("Player");
    const auto* controller = player ? player->get<PlayerMovement>() : nullptr;
    return controller && !controller->isWalking && controller->canO;
}

bool ActionMultiTouch::RunInstant(ObjectRef, ActionList&, int) {
    if (auto* input = engine().service<input::InputState>()) input->setMultiTouch(MultiTouchEnabled);
    return true;
}

bool ActionMyScrollbarValue::RunInstant(ObjectRef, ActionList&, int) {
    if (auto* scrollbar = MyScrollbar.get()) scrollbar->setValue(MyScrollbarValue);
    return true;
}

void myDELETEsave::DeleteSaveDirectory() {
    const auto* saves = engine().service<FileDataProvider>();
    if (!saves || !folderExists(saves->saveFolder())) return;
    // A missing folder or a failed deletion leaves `DELETE_OK` unrun.
    if (deleteAll(saves->saveFolder()) && DELETE_OK) DELETE_OK->Run(Parameters{});
}

void myDeleteProfile::DeleteProfile() {
    if (auto* settings = engine().service<device::StoredSettings>()) settings->deleteAll();
}

FrameRoutine ClickController::later(std::function<void()> callback) {
    co_await seconds(timeLimit);
    // Cleared before the callback, so that a click made from inside it starts a new series at 1.
    pending_ = {};
    clickCount = 0;
    if (callback) callback();
}

// Each click cancels the waiting callback and waits `timeLimit` afresh. With 0.25 s, clicks at 0
// and 0.2 s run the double callback at 0.45 s; a third at 0.4 s runs the triple one at once
// instead.
void ClickController::onPointerClick(const ui::PointerEvent& event) {
    if (event.button != button) return;
    stopRoutine(pending_);
    pending_ = {};
    ++clickCount;
    if (clickCount == 1) {
        pending_ = startRoutine(later(onSingleClick));
        if (onAtLeastOneClick) onAtLeastOneClick();
    } else if (clickCount == 2) {
        pending_ = startRoutine(later(onDoubleClick));
    } else {
        clickCount = 0;
        if (onTripleClick) onTripleClick();
    }
}

}  // namespace felumora
