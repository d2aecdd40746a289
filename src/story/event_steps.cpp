// The small steps that the confirm button and the answers share: where the conversation stands, who is in
// which roster, and the recurring moves of a talk (taking the talker, typing a line, running a step list).

#include <algorithm>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"
#include "story/line_at.h"

namespace felumora {

bool GameButtonEvent::shown(ObjectRef object) const {
    return object && object->activeSelf();
}

bool GameButtonEvent::windowOpen() const {
    return shown(plym->msgOBJ);
}

// A complete line waits for the confirm.
bool GameButtonEvent::ready() const {
    return windowOpen() && shown(msgok);
}

ObjectRef GameButtonEvent::nearNPC() const {
    return plym->npcm->nearP_obj;
}

ObjectRef GameButtonEvent::opponentNPC() const {
    return plym->npcm->Dnpc_obj;
}

bool GameButtonEvent::nearSet() const {
    return bool(nearNPC());
}

// Most idle branches act on what the player faces with no conversation open.
bool GameButtonEvent::idleBeforeClosedWindow() const {
    return nanievent == 0 && !windowOpen() && nearSet();
}

bool GameButtonEvent::inList(const std::vector<ObjectRef>& list, ObjectRef object) const {
    return slotOf(list, object) >= 0;
}

bool GameButtonEvent::isSlot(const std::vector<ObjectRef>& list, int slot, ObjectRef object) const {
    return object && slot >= 0 && slot < static_cast<int>(list.size()) && list[slot] == object;
}

int GameButtonEvent::slotOf(const std::vector<ObjectRef>& list, ObjectRef object) const {
    if (!object) return -1;
    auto found = std::ranges::find(list, object);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool GameButtonEvent::onCooldown(ObjectRef npc) const {
    return inList(plym->npcm->battle_X, npc);
}

bool GameButtonEvent::isChallenger(ObjectRef npc) const {
    return inList(plym->npcm->challenge, npc);
}

bool GameButtonEvent::flag(const VariableRef& ref) const {
    auto value = ref.Read(engine());
    return value && asBool(*value);
}

float GameButtonEvent::numberOf(const VariableRef& ref) const {
    auto value = ref.Read(engine());
    return value ? asNumber(*value) : 0;
}

void GameButtonEvent::setVariable(const VariableRef& ref, Value value) {
    ref.Write(engine(), std::move(value));
}

void GameButtonEvent::setInputLock(bool locked) {
    setVariable(plym->Busy, locked);
}

// The opponent becomes the one the player faces, and the player stands still while they talk.
void GameButtonEvent::takeTalker() {
    plym->npcm->Dnpc_obj = nearNPC();
    X_GameButtonEvent = true;
    plym->canmove = false;
}

void GameButtonEvent::hide(ObjectRef object) {
    if (object) object->setActive(false);
}

void GameButtonEvent::pictureOff() {
    hide(msgIMG);
    hide(msgIMGobj);
    hide(plym->msgBG);
}

void GameButtonEvent::clearWindowText() {
    if (auto* text = plym->message_TextOBJ.get()) text->text.clear();
}

void GameButtonEvent::runStep(int list, ObjectRef target) {
    if (list < 0 || list >= static_cast<int>(msg_go_act.size()) || !msg_go_act[list]) return;
    msg_go_act[list]->RunWithTarget(target);
}

void GameButtonEvent::runYesList(int code) {
    // A yes that nothing answers ends the talk, so that the window never stays open with nothing to take it away.
    if (code < 0 || code >= static_cast<int>(selyes_act.size()) || !selyes_act[code]) return overMSG();
    selyes_act[code]->Run();
}

void GameButtonEvent::setOpponentCode(int code) {
    plym->npcm->bNPC = code;
}

// Typed with the speaker's voice.
void GameButtonEvent::say(const std::string& line) {
    plym->mymsg->serifuGO = line;
    plym->mymsg->msgGO();
}

// Typed with the default voice.
void GameButtonEvent::sayPlain(const std::string& line) {
    plym->mymsg->serifuGO = line;
    plym->mymsg->msgGO_1();
}

void GameButtonEvent::sound(int n) {
    plym->mymsg->SoundClip(n);
}

// The get jingle plays, and the current line is typed when it has ended.
void GameButtonEvent::jingleThenLine() {
    constexpr int jingle = 11;
    sound(jingle);
    const auto& clips = plym->Other_SoundClip_list;
    const float length = jingle < static_cast<int>(clips.size()) && clips[jingle] ? clips[jingle]->seconds() : 0;
    method("DelayedMsgGO_1", [this] { DelayedMsgGO_1(); });
    invoke("DelayedMsgGO_1", length);
}

void GameButtonEvent::setPlayerFloat(std::string_view name, float value) {
    if (auto* animator = plym->anim.get()) animator->setFloat(name, value);
}

void GameButtonEvent::standBefore(ObjectRef who, float below) {
    Object* body = plym->Pobj.get();
    if (!who || !body) return;
    const glm::vec3 at = who->position();
    body->setPosition({at.x, at.y - below, body->position().z});
}

void GameButtonEvent::setPlayerBool(std::string_view name, bool value) {
    if (auto* animator = plym->anim.get()) animator->setBool(name, value);
}

// The last character of the player's picture: "2", "4", "6" or "8".
std::string GameButtonEvent::facingCode() const {
    const auto* renderer = plym->Psprite.get();
    if (!renderer || !renderer->sprite || renderer->sprite->name.empty()) return {};
    return std::string(1, renderer->sprite->facing());
}

// Battle talk. Step 1 follows the challenge line and hands the versus screen to the scene; step 2 starts the
// battle once the deck is full; steps 3 to 5 take the result lines after it.
bool GameButtonEvent::battleStep1() {
    auto& town = *plym->npcm;
    auto& texts = *plym->mymsg;
    const ObjectRef opponent = opponentNPC();
    if (town.bNPC == 130 || !vsing || nanievent != 1 || !ready() || !inList(town.battle, opponent)) return false;
    plym->canO = false;
    hide(plym->msgOBJ);
    hide(plym->msgBG);
    hide(plym->messageiconOBJ);
    pictureOff();
    std::string name = texts.NPCname;
    if (town.bNPC == 7 && NPCloseChange[0]) name = lineAt(texts.other, 17);
    if (town.bNPC == 20 && NPCloseChange[1]) name = lineAt(texts.other, 16);
    if (auto* text = plym->message_TextOBJ.get()) text->text = name + lineAt(texts.vsNPC, 1);
    runStep(isChallenger(opponent) ? 8 : 1, opponent);
    nanievent = 2;
    return true;
}

bool GameButtonEvent::battleSteps2To5() {
    auto& town = *plym->npcm;
    auto& texts = *plym->mymsg;
    const ObjectRef opponent = opponentNPC();
    if (nanievent == 2) {
        // The professor's training is played with a deck of four.
        const float cards = numberOf(P1_cards);
        const bool deckReady = cards >= 9 || (cards >= 4 && isSlot(town.battle, 39, opponent));
        if (!shown(msgok) || !windowOpen() || !deckReady) return true;
        getBadges = 0;
        if (!isChallenger(opponent)) town.Clear_battle_X();
        runStep(2);
        return true;
    }
    if (!ready()) return false;
    if (nanievent == 3) {
        endBattleTalk();
        return true;
    }
    if (nanievent == 4) {
        if (kane_x <= 0) {
            endBattleTalk();
            return true;
        }
        if (numberOf(battle_result) == 6)
            texts.VS_NPC_Prun(kane_x);
        else
            texts.VS_NPC_lose(kane_x);
        runStep(13);
        nanievent = 3;
        return true;
    }
    if (nanievent != 5) return false;
    if (town.bNPC == 39 && !tutorialOK && flag(tutorialagain)) {
        tutorialOK = true;
        nanievent = 2;
        town.nearP_obj = opponent;
        runStep(16);
        return true;
    }
    tutorialOK = false;
    nanievent = town.bNPC == 39 ? 52 : 51;
    if (opponent && opponent == town.NPC_4t_S && NPCloseChange[1]) texts.NPCname = lineAt(texts.other, 16);
    if (isSlot(town.battle, 7, opponent) && NPCloseChange[0]) texts.NPCname = lineAt(texts.other, 17);
    texts.VS_NPC_win();
    const bool elite =
        opponent && (opponent == town.NPC_4t_E || opponent == town.NPC_4t_F || opponent == town.NPC_4t_M ||
                     (opponent == town.NPC_4t_S && numberOf(town.ymcaevent) >= 2));
    if (elite) runStep(13);
    return true;
}

void GameButtonEvent::endBattleTalk() {
    auto& town = *plym->npcm;
    town.X_NPCbattleCountdown = false;
    vsing = false;
    nanievent = 0;
    town.nearP_obj = town.Dnpc_obj;
    if (training_battle && town.Dnpc_obj && town.bNPC == 39) {
        training_battle = false;
        return runStep(17);
    }
    runStep(3);
}

}  // namespace felumora
