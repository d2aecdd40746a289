// The start of an NPC battle: the challenge and the rematch, the battle map and the board's background, the
// background chooser of menu battles, and turning an NPC to the player.

#include <memory>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/object.h"
#include "platform/render/material.h"
#include "story/game_button_event.h"
#include "story/line_at.h"

namespace felumora {

namespace {

constexpr int professor = 39;
constexpr int professorsMap = 17;
constexpr int championsMap = 18;  // never unlocked by battling the champion

}  // namespace

// Gives the fixed map of an opponent, or -1 when there is none; vsNPC then picks the map from
// where the player stands.
int GameButtonEvent::tableBattleMap(int opponent) {
    switch (opponent) {
        case 2:
            return 7;
        case 3:
            return 3;
        case 4:
            return 8;
        case 7:
            return 11;
        case 9:
            return 9;
        case 10:
            return 15;
        case 11:
            return 14;
        case 13:
            return 6;
        case 18:
            return 3;
        case 20:
            return 16;
        case 21:
            return 13;
        case 22:
            return 18;
        case 23:
            return 18;
        case 24:
            return 6;
        case 30:
            return 10;
        case 34:
            return 12;
        case 39:
            return 17;
        default:
            return -1;
    }
}

// Turns the place of a box in BattleMapCheck into a map: box 0 gives 3, box 3 gives 5, and box 4
// or later gives 1.
int GameButtonEvent::boxBattleMap(int position) {
    static constexpr int codes[] = {3, 2, 4, 5};
    return position >= 0 && position < 4 ? codes[position] : 1;
}

// Keeps the field and the stored variable in step; vs_map is what the background code here reads.
void GameButtonEvent::setBattleMap(int code) {
    vs_map = code;
    setVariable(BmapCode, static_cast<float>(code));
}

void GameButtonEvent::vsNPC() {
    auto& town = *plym->npcm;
    const int slot = slotOf(town.battle, opponentNPC());
    // An opponent outside the battle roster stops the challenge before any state has changed.
    if (slot < 0) return;
    vsing = true;
    setInputLock(false);
    plym->StopWalking();
    X_GameButtonEvent = true;
    nanievent = 1;
    hide(plym->Pnora);
    plym->canmove = false;
    setOpponentCode(slot);
    plym->mymsg->msgsel = false;

    if (const int code = tableBattleMap(slot); code >= 0)
        setBattleMap(code);
    else
        checkBmap();

    // Needs vs_map, so the map has to be settled above before the background is shown and
    // unlocked.
    vsBG_vsnpc();
    town.DialogueFX_OFF();
    bMSG_IMG();
    plym->mymsg->VS_NPC();
}

// Closes the talk window and starts the battle list for the opponent. It does not choose a map or
// an opponent code, so vsNPC or vs_tutorial_Training has to have done that first.
void GameButtonEvent::vs_go() {
    auto& town = *plym->npcm;
    auto& texts = *plym->mymsg;
    hide(plym->Pnora);
    plym->canmove = false;
    texts.msgsel = false;
    town.DialogueFX_OFF();
    bMSG_IMG();
    plym->canO = false;
    for (ObjectRef part : {plym->msgBG, plym->msgOBJ, plym->messageiconOBJ, msgIMG, msgIMGobj, plym->msgSelObj})
        hide(part);

    texts.NPCname = lineAt(texts.NPC, town.bNPC);
    std::string line = texts.NPCname + lineAt(texts.vsNPC, 1);
    // The later tests replace the ordinary line: the professor's has no name in front, and
    // opponent 20 is named by a line from the other list.
    if (town.bNPC == professor) line = lineAt(texts.vsNPC, 0);
    if (town.bNPC == 20) line = lineAt(texts.other, 16) + lineAt(texts.vsNPC, 1);
    if (auto* window = plym->message_TextOBJ.get()) window->text = line;

    runStep(1, opponentNPC());
    nanievent = 2;
}

// Goes straight to the battle without the challenge text of vsNPC. The map is fixed, so the boxes
// are not consulted.
void GameButtonEvent::vs_tutorial_Training() {
    nanievent = 0;
    vsing = true;
    setInputLock(false);
    X_GameButtonEvent = true;
    setBattleMap(professorsMap);
    vsBG_vsnpc();
    setOpponentCode(professor);
    vs_go();
}

// Switches the boxes on before testing them. They stay on afterwards; XcheckBmap is what switches
// them off.
void GameButtonEvent::checkBmap() {
    vs_map = 0;
    for (const auto& box : BattleMapCheck)
        if (auto* collider = box.get()) collider->object().setActive(true);
    setBattleMap(CheckWhichBoxObjectInside());
}

// Tests the player's x and y against the boxes in list order, so the first one wins where two
// overlap. Outside all of them, or without a player, the map is 0.
int GameButtonEvent::CheckWhichBoxObjectInside() {
    if (!P) return 0;
    const glm::vec3 at = P->position();
    for (int i = 0; i < static_cast<int>(BattleMapCheck.size()); ++i) {
        const auto* collider = BattleMapCheck[i].get();
        if (collider && collider->bounds().contains({at.x, at.y})) return boxBattleMap(i);
    }
    return 0;
}

void GameButtonEvent::XcheckBmap() {
    for (const auto& box : BattleMapCheck)
        if (auto* collider = box.get()) collider->object().setActive(false);
}

// The board's background is swapped on a material of its own, so that nothing else sharing the board's
// material changes with it.
void GameButtonEvent::setBoardTexture(int code) {
    auto* board = BG_IMG.get();
    if (!board || code < 0 || code >= static_cast<int>(BattleBG_IMG.size())) return;
    const auto current = board->drawMaterial();
    // The copy is taken from the material in use, so its other settings carry over. A code outside
    // the list has already returned, leaving the old background.
    auto own = current ? std::make_shared<render::Material>(*current) : std::make_shared<render::Material>();
    own->setMainTexture(BattleBG_IMG[code]);
    board->setMaterial(std::move(own));
}

// Each list is checked for itself, so a code missing from one still changes the picture of the
// other.
void GameButtonEvent::showBattleBackground(int code) {
    if (auto* versus = VSBG_IMG.get(); versus && code >= 0 && code < static_cast<int>(BattleBG_vs.size()))
        versus->sprite = BattleBG_vs[code];
    setBoardTexture(code);
}

void GameButtonEvent::vsBG_vsnpc() {
    showBattleBackground(vs_map);
    if (vs_map == championsMap || vs_map < 0 || vs_map >= static_cast<int>(BattleBGsw.size())) return;
    // A map once battled on is unlocked for the chooser, which stops only at backgrounds flagged
    // here.
    if (!flag(BattleBGsw[vs_map])) setVariable(BattleBGsw[vs_map], true);
}

// Shows the map of the battle again without unlocking anything.
void GameButtonEvent::vsBG_vsnpc_over() {
    showBattleBackground(vs_map);
}

void GameButtonEvent::vsBG() {
    vsBGcode = static_cast<int>(numberOf(BmapCode_menu));
    setBoardTexture(vsBGcode);
}

void GameButtonEvent::vsBG_ol() {
    vsBGcode = static_cast<int>(numberOf(BmapCode_OL));
    setBoardTexture(vsBGcode);
}

void GameButtonEvent::showChooserIcon(int code) {
    if (auto* icon = VSBG_icon.get(); icon && code >= 0 && code < static_cast<int>(BattleBG_icon.size()))
        icon->sprite = BattleBG_icon[code];
}

// Steps to the next unlocked background, wrapping at both ends; with none unlocked it stays on the first
// neighbour it tried.
void GameButtonEvent::stepBackgroundChooser(int step) {
    const int count = static_cast<int>(BattleBGsw.size());
    if (count == 0) return;
    // Wraps by at most one lap end: with 5 backgrounds, -1 becomes 4 and 5 becomes 0.
    const auto wrap = [count](int code) { return code < 0 ? count - 1 : code >= count ? 0 : code; };
    int candidate = wrap(static_cast<int>(numberOf(BmapCode_menu)) + step);
    const int first = candidate;
    // With only 0 and 3 of 5 unlocked, a step forward from 3 tries 4, wraps and stops at 0. Coming
    // back to the first candidate ends the search, without which a list with nothing unlocked
    // would loop forever.
    while (!flag(BattleBGsw[candidate])) {
        candidate = wrap(candidate + step);
        if (candidate == first) break;
    }
    showChooserIcon(candidate);
    setVariable(BmapCode_menu, static_cast<float>(candidate));
    vsBGcode = candidate;
}

void GameButtonEvent::vsBG_sel_next() {
    stepBackgroundChooser(1);
}

void GameButtonEvent::vsBG_sel_previous() {
    stepBackgroundChooser(-1);
}

void GameButtonEvent::vsBG_check() {
    vsBGcode = static_cast<int>(numberOf(BmapCode_menu));
    showChooserIcon(vsBGcode);
}

// Turns the NPC to face the player by giving it the opposite of the player's direction. The digits
// lie as on a number pad: a player facing down, 2, gets an NPC looking up, and one facing left, 4,
// an NPC looking right. Any other code leaves the NPC as it stands.
void GameButtonEvent::NPC_ChangeDir() {
    const ObjectRef near = nearNPC();
    auto* animator = near ? near->get<Animator>() : nullptr;
    if (!animator) return;
    const std::string facing = facingCode();
    float x = 0, y = 0;
    if (facing == "2")
        y = 1;
    else if (facing == "4")
        x = 1;
    else if (facing == "6")
        x = -1;
    else if (facing == "8")
        y = -1;
    else
        return;
    animator->setFloat("X", x);
    animator->setFloat("Y", y);
}

// Sets the look of opponent 12 by the player's: the walking animation, the battle portrait in slot
// 10 and the talk portrait in slot 12 have to change together. A list too short for its slot is
// left alone.
void GameButtonEvent::NPC_risu_inu() {
    const bool girl = lookCode() % 2 != 0;
    if (auto* animator = NPC12_animator.get()) animator->setController(girl ? NPC12_animt_samurai : NPC12_animt_risu);
    auto& portraits = plym->npcm->NPC_Sprite_list;
    if (portraits.size() > 10) portraits[10] = girl ? NPC12_vsIMG_samurai : NPC12_vsIMG_risu;
    if (NPCimgs.size() > 12) NPCimgs[12] = girl ? NPC12_msgIMG_samurai : NPC12_msgIMG_risu;
}

}  // namespace felumora
