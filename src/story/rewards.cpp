// The confirms after a won battle: the prize line, the reward line, what the reward hands over to the scene
// and how the conversation closes; then the new friend, the stray-cat battle and the friend-to-deck question.
// Each step waits for a complete line. The reward code is the one the battle's end left pending.

#include <cmath>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"
#include "story/line_at.h"

namespace felumora {
namespace {

constexpr float closeAfterRewardWait = 0.15f;

// Rewards with a meaning of their own; the others below 14 are badges (1 to 8), skills (9 to 12), the
// studio (13) and the order service (15).
constexpr int newFriendList = 14;
constexpr int ratOrDog = 16;
constexpr int typeSticker = 17;
constexpr int friendAfterPrize = 18;

bool badge(int reward) {
    return reward >= 5 && reward <= 8;
}

}  // namespace

void GameButtonEvent::button_O_reward() {
    if (!ready()) return;
    switch (nanievent) {
        case 51:
            return rewardStep51();
        case 52:
            return rewardStep52();
        case 53:
            return rewardStep53();
        case 54:
            return rewardStep54();
        default:
            return newFriendStep();
    }
}

void GameButtonEvent::rewardStep51() {
    auto& town = *plym->npcm;
    auto& texts = *plym->mymsg;
    const int reward = getBadges;
    if (reward != newFriendList && reward != ratOrDog && reward != typeSticker) {
        nanievent = reward == friendAfterPrize ? 53 : 52;
        return texts.VS_NPC_getmoney(kane_p);
    }
    town.nearP_obj = opponentNPC();
    nanievent = 53;
    if (reward == newFriendList) {
        runStep(6);
        return texts.VS_NPC_getBadge(newFriendList);
    }
    if (reward == ratOrDog) return texts.VS_NPC_getRat();
    runStep(13);
    texts.VS_NPC_getBadge(stickerLine());
}

// Each sticker giver announces its own colour.
int GameButtonEvent::stickerLine() const {
    const auto& battle = plym->npcm->battle;
    const ObjectRef near = nearNPC();
    if (isSlot(battle, 24, near) || isSlot(battle, 13, near)) return 18;
    if (isSlot(battle, 31, near)) return 20;
    if (isSlot(battle, 33, near)) return 21;
    if (isSlot(battle, 35, near)) return 22;
    return 17;
}

void GameButtonEvent::rewardStep52() {
    auto& town = *plym->npcm;
    const int reward = getBadges;
    const ObjectRef opponent = opponentNPC();
    if (reward == 0) {
        vsing = false;
        nanievent = 0;
        town.X_NPCbattleCountdown = false;
        const bool champion = opponent && (opponent == town.NPC_champion_B || opponent == town.NPC_champion_G);
        if (champion) {
            town.nearP_obj = {};
            town.Dnpc_obj = {};
            showMonitor(monitorIMG_v);
            return runStep(21);
        }
        town.nearP_obj = opponent;
        if (training_battle && opponent && town.bNPC == 39) {
            training_battle = false;
            return runStep(17);
        }
        if (numberOf(town.ymcaevent) == 1 && town.bNPC == 20) {
            setVariable(town.ymcaevent, number(2));
            return runStep(20);
        }
        return runStep(3);
    }
    if (reward < 1 || reward > 15 || reward == newFriendList) return;
    town.nearP_obj = opponent;
    nanievent = 53;
    runStep(13);
    plym->mymsg->VS_NPC_getBadge(reward);
}

void GameButtonEvent::rewardStep53() {
    const int reward = getBadges;
    if (reward == newFriendList) {
        vsing = false;
        nanievent = 54;
        plym->npcm->X_NPCbattleCountdown = false;
        return runStep(4);
    }
    if (reward == friendAfterPrize) {
        nanievent = 102;
        return runStep(14);
    }
    if (reward == ratOrDog) {
        // A girl is given a rat, a boy a dog.
        nanievent = 102;
        return runStep(girlPlayer() ? 11 : 9);
    }
    if (reward == typeSticker || reward == 15 || reward < newFriendList) {
        nanievent = 54;
        runStep(4);
    }
}

void GameButtonEvent::rewardStep54() {
    auto& town = *plym->npcm;
    const int reward = getBadges;
    plym->canmove = false;
    plym->canO = false;
    if (badge(reward)) {
        hide(plym->messageiconOBJ);
        hide(plym->msgSelObj);
        hide(plym->messageSeliconOBJ);
        setPlayerFloat("get", 0);
        // A badge brings the first friend of its type, when the player has none yet.
        const VariableRef* owned[] = {&town.hasF, &town.hasD, &town.hasEsp, &town.hasSTR};
        constexpr float firstFriend[] = {128, 144, 160, 176};
        const int type = reward - 5;
        if (numberOf(*owned[type]) != 0) return closeRewardTalk();
        setVariable(win_get_pawo, number(firstFriend[type]));
        startRoutine(GO_wingetNewPAWO());
        return;
    }
    if (reward >= 9 && reward <= 12) {
        nanievent = -1;
        plym->mymsg->msgsel = true;
        return sayPlain(lineAt(plym->mymsg->other, 14));
    }
    closeRewardTalk();
}

void GameButtonEvent::newFriendStep() {
    auto& town = *plym->npcm;
    auto& texts = *plym->mymsg;
    switch (nanievent) {
        case 103:
            if (!badge(getBadges)) return;
            nanievent = 104;
            return runStep(10);
        case 100:
            nanievent = 101;
            return texts.VS_cat_GO2();
        case 101:
            // The stray-cat battle needs a full deck; with a short one the encounter waits.
            if (numberOf(P1_cards) < 9) return;
            nanievent = 0;
            town.touchXXNora(town.touch_nora);
            town.getNoraisNOhasType = false;
            return runStep(2);
        case 102:
            return button_O_Xmsg_getNewPawo();
        case 104:
            nanievent = -104;
            checkGetPAWOgoDeck = true;
            texts.msgsel = true;
            return sayPlain(lineAt(texts.other, 15));
        default:
            return;
    }
}

void GameButtonEvent::button_O_Xmsg_getNewPawo() {
    const int reward = getBadges;
    if (badge(reward) || reward == ratOrDog || reward == friendAfterPrize) {
        plym->npcm->DialogueFX_REdisplay();
        getBadges = 0;
    }
    vsing = false;
    nanievent = 0;
    plym->npcm->X_NPCbattleCountdown = false;
    runStep(5);
}

void GameButtonEvent::closeRewardTalk() {
    plym->npcm->X_NPCbattleCountdown = false;
    vsing = false;
    getBadges = 0;
    startRoutine(GotBadgeMSG_OFF(closeAfterRewardWait));
}

}  // namespace felumora
