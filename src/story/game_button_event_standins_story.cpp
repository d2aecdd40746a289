// Stand-ins for the director's own steps around a conversation (portraits, closing, shops, battle start,
// rewards and story chains) until they are built. Each does only what the confirm and the answers rely on.

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"

namespace felumora {

void GameButtonEvent::MSG_IMG() {}
void GameButtonEvent::bMSG_IMG() {}

void GameButtonEvent::check_isSEL() {
    plym->mymsg->msgsel = inList(plym->npcm->select, nearNPC());
    check_Delsavedata = 0;
}

void GameButtonEvent::overMSG() {
    nanievent = 0;
    plym->canmove = false;
    plym->canO = false;
    for (ObjectRef part : {plym->msgBG, plym->msgOBJ, msgIMGobj, plym->messageiconOBJ, plym->msgSelObj}) hide(part);
    plym->npcm->nearP_obj = plym->npcm->Dnpc_obj;
}

FrameRoutine GameButtonEvent::GotBadgeMSG_OFF(float w) {
    for (ObjectRef part : {plym->msgBG, plym->msgOBJ, msgIMGobj, plym->messageiconOBJ, plym->msgSelObj}) hide(part);
    co_await seconds(w);
    plym->canO = true;
    plym->canmove = true;
    nanievent = 0;
}

void GameButtonEvent::opening_go_myhome() {
    nowBGM = 1234567;
    XbgmCheck = false;
    plym->npcm->nearP_obj = {};
    plym->npcm->Dnpc_obj = {};
    nanievent = 0;
    runStep(18);
}

void GameButtonEvent::GO_PVP_Leaderboard() {
    setOpponentCode(0);
    plym->canO = false;
    plym->canmove = false;
    runStep(29);
}

void GameButtonEvent::DelayedMsgGO_1() {
    plym->mymsg->msgGO_1();
}

void GameButtonEvent::startSHOP() {
    setInputLock(false);
    nanievent = -2;
}

void GameButtonEvent::startSHOP_DIY() {
    setInputLock(false);
    nanievent = -3;
}

void GameButtonEvent::vsNPC() {}
void GameButtonEvent::vs_go() {}
void GameButtonEvent::vs_tutorial_Training() {}
void GameButtonEvent::checkBmap() {}
void GameButtonEvent::vsBG_vsnpc() {}
void GameButtonEvent::NPC_ChangeDir() {}
void GameButtonEvent::XmyKane_go(float, float) {}

void GameButtonEvent::button_O_Xmsg_getNewPawo() {
    vsing = false;
    nanievent = 0;
    plym->npcm->X_NPCbattleCountdown = false;
    runStep(5);
}

// The professor's hook calls these two; until they are built the look of opponent 12 stays and the finger
// stands still, its routine running until the confirm stops it.
void GameButtonEvent::NPC_risu_inu() {}

FrameRoutine GameButtonEvent::UpDownLoop(float, float, float, ObjectRef) {
    for (;;) co_await nextFrame();
}

void GameButtonEvent::button_O_chain() {}
void GameButtonEvent::button_O_opening() {}
void GameButtonEvent::button_O_reward() {}

}  // namespace felumora
