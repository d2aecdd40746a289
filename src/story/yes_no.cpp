// The answers to the choice box. Who asked decides what a yes or a no does: a pending skill or friend
// question first, then the talker by opponent code and roster slot, and last a battle question.

#include "common/log.h"
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/device/stored_settings.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"
#include "story/line_at.h"

namespace felumora {
namespace {

constexpr float closeAfterReward = 0.15f;
constexpr float ticketPrice = 2000;

bool skillQuestion(int reward) {
    return reward >= 9 && reward <= 12;
}

}  // namespace

// The tests run from the most specific to the most general. A pending skill or deck question comes
// first because the opponent of the battle before it may still be set, and its code would
// otherwise pick the wrong answer.
void GameButtonEvent::sel_YES() {
    if (!plym || !plym->npcm || !plym->mymsg) return;
    auto& town = *plym->npcm;
    nanievent = 0;
    const ObjectRef opponent = opponentNPC();
    const int code = town.bNPC;

    if (skillQuestion(getBadges)) {
        constexpr int skills[] = {2, 3, 5, 8};  // for rewards 9 to 12
        // skillQuestion keeps the index within 0 to 3: reward 9 gives skill 2 and reward 12 gives
        // skill 8. This must come before getBadges is cleared below.
        setVariable(nowPskill, number(skills[getBadges - 9]));
        runStep(13);
        getBadges = 0;
        setPlayerFloat("X", 0);
        setPlayerFloat("Y", 0);
        setPlayerFloat("get", 22);
        sound(6);
        town.X_NPCbattleCountdown = false;
        vsing = false;
        startRoutine(GotBadgeMSG_OFF(closeAfterReward));
        return;
    }
    // newFriendStep raises this flag with its deck question. It is taken down at the first answer,
    // yes or no, so that it cannot claim the answer to a later question.
    if (checkGetPAWOgoDeck) {
        checkGetPAWOgoDeck = false;
        getBadges = 0;
        vsing = false;
        town.X_NPCbattleCountdown = false;
        return runStep(15);
    }
    const bool ownAnswerCode =
        code == 1 || code == 10 || code == 11 || code == 20 || code == 21 || code == 30 || code == 34 || code == 39;
    // These are known by object, not by code, so they get their own answer whatever code is set.
    const bool ownAnswerTalker = isSlot(town.npc, 10, opponent) || isSlot(town.npc, 16, opponent) ||
                                 isSlot(town.npc, 19, opponent) || isSlot(town.npc, 22, opponent) ||
                                 isSlot(town.map_eventOBJ, 10, opponent) || inList(town.stonestatue, opponent);
    // An ordinary talker uses its opponent code as the index of its yes list: code 5 runs list 5.
    if ((!ownAnswerCode || code > 39) && !ownAnswerTalker) return runYesList(code);
    if (inList(town.stonestatue, opponent)) return stoneStatueYes();
    if (isSlot(town.map_eventOBJ, 10, opponent)) {
        XbgmCheck = true;
        return runYesList(6);
    }
    if (isSlot(town.npc, 16, opponent)) {
        nanievent = -1;
        setVariable(katsuo_go_timeslip, true);
        return say(lineAt(plym->mymsg->other, 53));
    }
    if (isSlot(town.npc, 19, opponent)) return ticketYes();
    // Both tests are needed, since code 10 is also used by one of shitennou: there the slot
    // differs and the yes goes on to battleYes, which picks map 15.
    if (isSlot(town.npc, 10, opponent) && code == 10) return deleteAllAnswer(true);
    if (isSlot(town.npc, 22, opponent)) return keepersCatYes();
    battleYes();
}

// The first yes asks again; the second gives up the challenge: the elite four start over.
void GameButtonEvent::stoneStatueYes() {
    auto& town = *plym->npcm;
    if (!stonestatue_CancelChallenge) {
        plym->serifuing = true;
        plym->canmove = false;
        plym->canO = false;
        stonestatue_CancelChallenge = true;
        plym->mymsg->msgsel = true;
        return sayPlain(lineAt(plym->mymsg->other, 67));
    }
    // Cleared before the reset, so the next visit to the statue asks its question again from the
    // start.
    stonestatue_CancelChallenge = false;
    town.checkYMCAevent_move_maid();
    town.Clear_battle_X_4tn();
    town.X_NPCbattleCountdown = false;
    setVariable(OBJ4tn_ON, number(1));
    for (ObjectRef door : town.DoorX_4tn)
        if (door) door->setActive(true);
    town.nearP_obj = {};
    town.Dnpc_obj = {};
    runYesList(7);
}

void GameButtonEvent::ticketYes() {
    auto& texts = *plym->mymsg;
    hide(msg_okane_v_minus);
    hide(plym->msgSelObj);
    texts.msgsel = false;
    if (numberOf(kane_Float) < ticketPrice) {
        hide(msg_okane_v);
        nanievent = -1;
        return say(lineAt(texts.other, 33));
    }
    XmyKane_go(ticketPrice, 0.55f);
    setVariable(challengeticket, true);
    nanievent = -9011;
    say(lineAt(texts.other, 34));
}

// The stray-cat keeper's cat is met like a stray.
void GameButtonEvent::keepersCatYes() {
    auto& town = *plym->npcm;
    checkBmap();
    plym->canO = false;
    for (ObjectRef part : {plym->msgOBJ, plym->msgBG, plym->messageiconOBJ, msgIMG, msgIMGobj}) hide(part);
    town.touch_nora = town.npc[22];
    setOpponentCode(132);
    if (town.TouchNekoAct) town.TouchNekoAct->RunWithTarget(town.touch_nora);
}

void GameButtonEvent::battleYes() {
    auto& town = *plym->npcm;
    // A second yes while a battle is already starting is dropped here.
    if (vsing) return;
    vsing = true;
    setInputLock(false);
    X_GameButtonEvent = true;
    const ObjectRef opponent = opponentNPC();
    const int code = town.bNPC;
    // The opponent code and the map are written before the background and the battle are started.
    const auto onMap = [&](int opponentCode, int map) {
        setOpponentCode(opponentCode);
        setVariable(BmapCode, number(map));
        vs_map = map;
        vsBG_vsnpc();
        vs_go();
    };
    if (opponent && opponent == town.NPC_shop) return onMap(30, 10);
    if (code == 39) return onMap(39, 17);
    if (code == 34) return onMap(34, 12);
    if (inList(town.shitennou, opponent)) {
        // Code 10 gives map 15, 11 gives 14, 20 gives 16 and 21 gives 13. With another code
        // BmapCode and vs_map keep their values, and the battle starts all the same.
        const int map = code == 10 ? 15 : code == 11 ? 14 : code == 20 ? 16 : code == 21 ? 13 : -1;
        if (map >= 0) {
            setVariable(BmapCode, number(map));
            vs_map = map;
        }
        vsBG_vsnpc();
        return vs_go();
    }
    vs_go();
}

// Unlike sel_YES, this does not clear nanievent at the start: professorNo still has to read it to
// know which question was asked.
void GameButtonEvent::sel_NO() {
    if (!plym || !plym->npcm || !plym->mymsg) return;
    auto& town = *plym->npcm;
    log::info("sel_NO");
    for (ObjectRef panel : {PVP_Leaderboard, msg_okane_v_minus, msg_okane_v})
        if (shown(panel)) hide(panel);
    const ObjectRef opponent = opponentNPC();
    // The professor and the delete-all talk take a no only while the choice box is up; without it
    // the call ends in overMSG.
    const bool choiceShown = shown(plym->msgSelObj);

    if (skillQuestion(getBadges)) {
        sound(1);
        nanievent = 0;
        town.X_NPCbattleCountdown = false;
        vsing = false;
        getBadges = 0;
        startRoutine(GotBadgeMSG_OFF(closeAfterReward));
        return;
    }
    if (checkGetPAWOgoDeck) {
        sound(1);
        checkGetPAWOgoDeck = false;
        return button_O_Xmsg_getNewPawo();
    }
    if (isSlot(town.battle, 39, opponent) && choiceShown) return professorNo();
    // Only at counters 2 and 4 does a no lead on through the delete-all questions. At the others
    // it closes the talk, which overMSG below does as well.
    if (isSlot(town.npc, 10, opponent) && choiceShown && (check_Delsavedata == 2 || check_Delsavedata == 4))
        return deleteAllAnswer(false);
    overMSG();
}

// The professor's questions: going home, the training battle, or no rematch.
void GameButtonEvent::professorNo() {
    auto& texts = *plym->mymsg;
    // The two steps differ only in sign: -3399 is the closing line set by opening_vsHakase_over,
    // 3399 leads to the training battle. Other steps count as a refused rematch.
    if (nanievent == -3399) return opening_go_myhome();
    if (nanievent == 3399) return vs_tutorial_Training();
    hide(plym->msgSelObj);
    sound(1);
    clearWindowText();
    nanievent = -1;
    texts.msgsel = false;
    setOpponentCode(39);
    texts.NPC_xb_serifu();
}

// Erasing all progress takes six answers, yes, yes, no, yes, no, yes; any other answer closes the talk.
void GameButtonEvent::deleteAllAnswer(bool yes) {
    auto& texts = *plym->mymsg;
    // The counter holds how many right answers were given. Yes takes 0 to 1 and 1 to 2, no takes 2
    // to 3, yes 3 to 4, no 4 to 5, and a yes at 5 erases.
    switch (check_Delsavedata) {
        case 0:
            return yes ? continueDeleteAll(1, lineAt(texts.other, 18)) : overMSG();
        case 1:
            return yes ? continueDeleteAll(2, lineAt(texts.other, 19)) : overMSG();
        case 2:
            if (!yes) return continueDeleteAll(3, lineAt(texts.other, 18));
            // A yes here is the wrong answer, so the count starts over and the next attempt needs
            // all six answers again.
            check_Delsavedata = 0;
            return overMSG();
        case 3:
            return yes ? continueDeleteAll(4, lineAt(texts.other, 19)) : overMSG();
        case 4:
            if (!yes) return continueDeleteAll(5, lineAt(texts.other, 20));
            check_Delsavedata = 0;
            return overMSG();
        default:
            return yes ? eraseEverything() : overMSG();
    }
}

// Stores the progress before the next question is typed, and keeps the player still with the
// choice turned on, so the answer comes back to deleteAllAnswer with the new counter.
void GameButtonEvent::continueDeleteAll(int counter, const std::string& line) {
    check_Delsavedata = counter;
    X_GameButtonEvent = true;
    plym->canmove = false;
    nanievent = -1;
    plym->mymsg->msgsel = true;
    sayPlain(line);
}

void GameButtonEvent::eraseEverything() {
    auto& town = *plym->npcm;
    check_Delsavedata = 0;
    nanievent = 0;
    setInputLock(true);
    plym->canmove = false;
    plym->canO = false;
    for (ObjectRef part : {plym->msgBG, plym->msgOBJ, msgIMGobj}) hide(part);
    clearWindowText();
    hide(plym->messageiconOBJ);
    hide(plym->msgSelObj);
    town.nearP_obj = {};
    town.Dnpc_obj = {};
    // The stored settings are deleted before yes list 1 runs. If the service is absent, that list
    // still runs.
    if (auto* settings = engine().service<device::StoredSettings>()) settings->deleteAll();
    runYesList(1);
}

}  // namespace felumora
