#pragma once

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

namespace felumora {

/// Settles the money after an online battle: the winner takes half of the loser's money. Each peer knows both
/// amounts, so each works out its own side alone and both agree without a word. The money counts up or down
/// to the new amount, and then the `save` list runs.
class OLbattle : public Component {
public:
    FELUMORA_COPYABLE(OLbattle)

    VariableRef okane;             // the player's money
    VariableRef okane_rival;       // the rival's, filled by the scene
    VariableRef okane_plus_minus;  // 1 after a gain, -1 after a payment, 0 when nothing changes
    VariableRef okane_increasing;  // true while the counter runs
    ActionList* save = nullptr;

    float minDuration = 0.25f;
    float maxDuration = 4.5f;
    float maxRange = 9999999;

    // Working values of the battle being settled.
    int okane_old = 0;
    int okane_r = 0;
    int kanehalf = 0;
    int kaneGO = 0;
    int difference = 0;
    float duration = 0;

    /// A battle starts: nothing to settle yet.
    void OLbattle_new();
    void win();
    void lose();
    /// The result screen closes: counts the money to its new amount and saves.
    void over();
    /// Pays the rival's whole amount, counted over a moment, without saving.
    void XmyKane();

    void awake() override;
    /// A game closed while the money counts keeps the settled amount.
    void onApplicationQuit() override;

private:
    int money() const;
    int rivalMoney() const;
    void writeMoney(int amount);
    void writeSign(int sign);
    FrameRoutine settle(int from, int to, float seconds, bool saving);
    void finishSettling();

    RoutineId counting_;
    bool savePending_ = false;
};

/// Tells the online battle when the app leaves for the background and comes back, so that the scene can stop
/// the turn timer and let the other player know.
class MyOnApplicationPauseController : public Component {
public:
    FELUMORA_COPYABLE(MyOnApplicationPauseController)

    VariableRef checkIMP2;  // this player is player 2
    VariableRef NOFocus;    // written here: the app is in the background
    VariableRef GameStart;
    VariableRef GameOver;
    ActionList* paused = nullptr;
    ActionList* paused2 = nullptr;
    ActionList* back = nullptr;
    ActionList* back2 = nullptr;

    void onApplicationPause(bool pausedNow) override;

private:
    bool readFlag(const VariableRef& flag) const;
};

}  // namespace felumora
