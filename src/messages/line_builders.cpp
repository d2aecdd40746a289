// The opponents' lines: their names, challenges, results and refusals, each taken from the opponent's entry of
// its list. An opponent code outside a list leaves the line that was there before.
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

// Opponents whose lines follow the story.
constexpr int renamedLater7 = 7, renamedLater20 = 20;
constexpr int skillTeacher = 19, tradGirl = 32, rematcher = 38, professor = 39;

// The entry of a list for a code, when the list has one.
const std::string* entry(const std::vector<std::string>& list, int code) {
    if (code < 0 || static_cast<std::size_t>(code) >= list.size()) return nullptr;
    return &list[code];
}

void take(std::string& into, const std::vector<std::string>& list, int code) {
    if (const auto* found = entry(list, code)) into = *found;
}

bool isSet(Engine& engine, const VariableRef& flag) {
    const auto value = flag.Read(engine);
    return value && asBool(*value);
}

}  // namespace

void Mymessage::NPC_NAME() {
    const int code = plym->npcm->bNPC;
    const auto* name = entry(NPC, code);
    if (!name) return;
    const auto& renamed = plym->gbm->NPCloseChange;
    if (code == renamedLater7 && renamed[0])
        NPCname = other[17];
    else if (code == renamedLater20 && renamed[1])
        NPCname = other[16];
    else
        NPCname = *name;
}

void Mymessage::NPC_vs_serifu() {
    const int code = plym->npcm->bNPC;
    if (!entry(NPC_vs, code)) return;
    auto& story = *plym->gbm;
    auto& rematch = plym->VSagain_switch;
    if (code == skillTeacher && isSet(engine(), story.hasSkill_3)) {
        serifuGO = VSagain[4];
    } else if (code == tradGirl && (isSet(engine(), story.ChampionshipRing) || isSet(engine(), rematch[0]))) {
        serifuGO = VSagain[5];
    } else if (code == rematcher && isSet(engine(), rematch[1])) {
        serifuGO = VSagain[6];
    } else if (code == rematcher) {
        // From the second challenge on, this opponent greets the player as an old acquaintance.
        rematch[1].Write(engine(), true);
        serifuGO = NPC_vs[code];
    } else {
        serifuGO = NPC_vs[code];
    }
}

void Mymessage::VS_NPC() {
    NPC_NAME();
    NPC_vs_serifu();
    msgGO();
}

void Mymessage::NPC_win_serifu() {
    NPC_NAME();
    take(serifuGO, NPC_w, plym->npcm->bNPC);
}

void Mymessage::NPC_lose_serifu() {
    NPC_NAME();
    const int code = plym->npcm->bNPC;
    const auto& story = *plym->gbm;
    if (code == professor && !story.tutorialOK && isSet(engine(), story.tutorialagain))
        serifuGO = tutorial[38];
    else
        take(serifuGO, NPC_l, code);
}

void Mymessage::NPC_run_serifu() {
    NPC_NAME();
    take(serifuGO, NPC_run, plym->npcm->bNPC);
}

void Mymessage::NPC_tie_serifu() {
    NPC_NAME();
    take(serifuGO, NPC_t, plym->npcm->bNPC);
}

void Mymessage::NPC_gift_serifu(int n) {
    NPC_NAME();
    take(serifuGO, getNewpawo, n);
}

void Mymessage::NPC_xb_serifu() {
    take(serifuGO, NPC_ll, plym->npcm->bNPC);
    msgGO();
}

void Mymessage::NPC_xb_serifu_Not_enough_badges() {
    take(serifuGO, NPC_xb, plym->npcm->bNPC);
    msgGO();
}

void Mymessage::NPC_serifu(int n) {
    take(serifuGO, NPCs, n);
    msgGO();
}

void Mymessage::VSagainSel(int number) {
    msgsel = true;
    take(serifuGO, VSagain, number);
    msgGO();
}

}  // namespace felumora
