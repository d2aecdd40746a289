#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

namespace felumora {

class PlayerMovement;

/// The back key (Escape on a desktop, the back button on a phone) and the quit window it opens.
class QUIT : public Component {
public:
    std::vector<ObjectRef> objectsGroup;  // while one of these shows, the quit window stays shut
    PlayerMovement* plm = nullptr;
    VariableRef joinroom;  // the player is in an online room
    ObjectRef quitUIobj;
    ActionList* LeaveRoom = nullptr;

    void update() override;
    bool CanQuit() const;
    void Xquit_window();
    void quit_game();

private:
    void sound(int entry);
};

/// Quits the app from a scene list.
class ActionQuitStop : public ScriptAction {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// On a phone, runs a list once each time the app goes to the background.
class Mypaused : public Component {
public:
    ActionList* pausedActions = nullptr;
    bool isPaused = false;
    bool paused = false;

    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool pausing) override;
    void update() override { interfacePass(); }
    void lateUpdate() override { interfacePass(); }

private:
    void interfacePass();
    bool handheld() const;
};

/// On a phone, keeps the screen awake while a game is under way.
class ScreenSleep : public Component {
public:
    BoolSource GameStart;
    void NeverSleep();
};

}  // namespace felumora
