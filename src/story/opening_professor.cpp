// The professor receives the player after the opening: the training battle of a first playthrough, or his
// closing line on a later one.
#include "common/log.h"
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

// professorNo compares nanievent with the same -3399: a no given at that step calls
// opening_go_myhome, so the two values have to change together.
constexpr int trainingStep = 399, laterPlaythroughStep = 399399, closingLineStep = -3399;
constexpr int professorSlot = 39;
constexpr float fingerSpeed = 7, fingerDistance = 0.08f;

}  // namespace

// A count of 0 or 1 takes the training branch. training_battle then stays set until rewardStep52,
// with no reward pending, clears it after the battle with opponent code 39 and runs step 17 in
// place of the usual step 3.
void GameButtonEvent::opening_vsHakase() {
    if (numberOf(syuume) <= 1) {
        training_battle = true;
        nanievent = trainingStep;
    } else {
        log::info("not 1 syuume");
        NPCloseChange = {false, false};
        if (auto* animator = NPC7_animator.get()) animator->setController(NPC7_animt);
        if (auto* animator = NPC20_animator.get()) animator->setController(NPC20_animt);
        plym->npcm->checkNPCobjOFFON();
        NPC_risu_inu();
        nanievent = laterPlaythroughStep;
    }
    if (!gbyubi) return;
    gbyubi->setActive(true);
    upDownCoroutine = startRoutine(UpDownLoop(fingerSpeed, fingerDistance, gbyubi->local.position.y, gbyubi));
}

void GameButtonEvent::opening_vsHakase_over() {
    auto* town = plym->npcm;
    auto* texts = plym->mymsg;
    X_GameButtonEvent = true;
    plym->canmove = false;
    // With 39 entries or fewer nearP_obj keeps its old value. sel_NO compares the opponent with
    // this same slot to reach professorNo.
    if (static_cast<int>(town->battle.size()) > professorSlot) town->nearP_obj = town->battle[professorSlot];
    town->DialogueFX_OFF();
    bMSG_IMG();
    const auto stored = texts->PlayerNameVar.Read(engine());
    const std::string name = stored ? asText(*stored) : std::string();
    const auto& lines = texts->opening_hakase;
    const std::string closing = lines.size() > 12 ? lines[12] : std::string();
    const std::string after = lines.size() > 13 ? lines[13] : std::string();
    const int language = static_cast<int>(texts->MyRegion);
    if (language == 0 || language == 1 || language == 4)
        texts->serifuGO = name + "！" + closing;
    else if (language == 2 || language == 3)
        texts->serifuGO = closing + name + after;
    nanievent = closingLineStep;
    texts->msgsel = false;
    texts->msgGO();
}

}  // namespace felumora
