/*
 * Opens and closes the quit window on the back key, and on a handheld follows focus, pause and
 * screen sleep. QUIT polls the key in update and tries the open window first, then the online
 * room, then the objects that block quitting. In Mypaused the app callbacks only set a flag, and
 * the update passes act on it.
 */
#include "shell/lifecycle.h"

#include <SDL2/SDL.h>

#include "common/log.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/device/data_folder.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"

namespace felumora {

namespace {

bool shown(ObjectRef object) {
    const Object* found = object.get();
    return found && found->activeInHierarchy();
}

bool onHandheld(const Engine& engine) {
    const auto* flags = engine.service<device::DeviceFlags>();
    return flags && flags->handheld;
}

}  // namespace

void QUIT::sound(int entry) {
    if (plm && plm->mymsg) plm->mymsg->SoundClip(entry);
}

bool QUIT::CanQuit() const {
    for (const auto& object : objectsGroup)
        if (shown(object)) return false;
    return true;
}

void QUIT::Xquit_window() {
    if (!shown(quitUIobj)) return;
    sound(13);
    quitUIobj->setActive(false);
}

void QUIT::quit_game() {
    engine().requestQuit();
}

void QUIT::update() {
    const auto* input = engine().service<input::InputState>();
    if (!input || !input->backPressed()) return;
    if (shown(quitUIobj)) return Xquit_window();
    // In a room the back key does not open the quit window; it runs LeaveRoom, and only while the
    // menu shows. An unreadable variable counts as not in a room.
    if (asBool(joinroom.Read(engine()).value_or(Value(false)))) {
        if (plm && shown(plm->MenuOBJ) && LeaveRoom) LeaveRoom->Run(Parameters{});
        return;
    }
    if (CanQuit()) {
        sound(16);
        if (Object* window = quitUIobj.get()) window->setActive(true);
    }
}

bool ActionQuitStop::RunInstant(ObjectRef, ActionList&, int) {
    engine().requestQuit();
    return true;
}

bool Mypaused::handheld() const {
    return onHandheld(engine());
}

void Mypaused::onApplicationFocus(bool focused) {
    if (handheld()) isPaused = !focused;
}

void Mypaused::onApplicationPause(bool pausing) {
    if (handheld()) isPaused = pausing;
}

void Mypaused::interfacePass() {
    // isPaused is the wanted state and paused the handled one, so the list runs once per pause
    // although update and lateUpdate both come here.
    if (isPaused && !paused) {
        if (pausedActions) pausedActions->Run(Parameters{});
        paused = true;
        log::info("Paused");
    } else if (!isPaused && paused) {
        paused = false;
        log::info("X Paused");
    }
}

void ScreenSleep::NeverSleep() {
    if (!onHandheld(engine())) return;
    if (GameStart.get(engine(), objectRef()))
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace felumora
