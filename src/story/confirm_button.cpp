// The confirm button. With nothing under way it starts what the player faces; inside a conversation it moves
// the step that the event step code names. The branches are tried in a fixed order and the first that holds
// is the only one taken, so the order below is the behaviour.

#include <array>
#include <numeric>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"
#include "story/line_at.h"

namespace felumora {
namespace {

constexpr int professor = 39;  // battle-roster slot
constexpr int popcat = 130;    // opponent code

bool among(int code, std::initializer_list<int> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

// Both ends count, so -9905 to -9900 covers six codes. With negative codes the low end is the one
// with the larger magnitude; swapped ends would match nothing.
bool between(int code, int low, int high) {
    return code >= low && code <= high;
}

// Chain steps that go on at any confirm.
bool anyConfirmChain(int code) {
    return among(code, {-555000, -666, -2001, -2002, -2003, -2223, -9010, -9011, -9020}) ||
           between(code, -9905, -9900) || between(code, -9996, -9990) || between(code, -16162, -16160);
}

// Chain steps that wait for a complete line.
bool readyChain(int code) {
    // These codes are tested together with ready() in button_O(), while the steps in
    // anyConfirmChain() go on without that test. A code moved from one list to the other changes
    // whether a confirm can cut a line short.
    return among(code, {-1700, -6690, -6691, -1666, -1669}) || between(code, -6604, -6600);
}

bool rewardStep(int code) {
    return among(code, {51, 52, 53, 54, 103, 100, 101, 102, 104});
}

}  // namespace

// One press takes at most one branch. Several branches only show a line and leave a code in
// nanievent, and the next press finds its way by that code.
void GameButtonEvent::button_O() {
    if (!plym || !plym->npcm || !plym->mymsg) return;
    auto& town = *plym->npcm;
    const ObjectRef near = nearNPC();
    // The step is read once, so the tests below compare the code as it stood at the press, even
    // after battleStep1() has run.
    const int code = nanievent;

    // Steps that must not be started twice raise X_GameButtonEvent first, and while it is up a
    // press ends here.
    if (shown(plym->MenuOBJ) || X_GameButtonEvent) return;
    // Slot 4 of either list has to be caught ahead of the general list tests: eventObjectBranch()
    // has no line for its slot 4, and townCatBranch() would treat cat 4 as an ordinary cat.
    if (isSlot(town.map_eventOBJ, 4, near)) {
        rankingMachine(near, 1);
        return;
    }
    if (isSlot(town.machineko, 4, near)) {
        rankingMachine(near, 2);
        return;
    }
    if (idleBeforeClosedWindow() && inList(town.map_eventOBJ, near)) return eventObjectBranch();
    if (idleBeforeClosedWindow() && inList(town.map_eventOBJ_pickup, near) && !flag(hasSkill_D))
        return fragmentBranch();
    if (anyConfirmChain(code)) return button_O_chain();
    // The professor is also on the battle roster, so he is picked out here and excluded again
    // before battleBranch(). While he is resting he falls through to cooldownBranch() like the
    // others.
    if (idleBeforeClosedWindow() && isSlot(town.battle, professor, near) && !onCooldown(near)) return professorBranch();
    if (code == -3399 && windowOpen()) return opening_go_myhome();
    if ((code == 399 && !windowOpen()) || (code == 399399 && !windowOpen()) ||
        (code == 3399 && windowOpen() && isSlot(town.battle, professor, near)))
        return button_O_opening();
    if (idleBeforeClosedWindow() && inList(town.machineko, near)) return townCatBranch();
    // An NPC on both rosters is left for the battle and cooldown tests further down.
    if (idleBeforeClosedWindow() && inList(town.npc, near) && !inList(town.battle, near)) return talkBranch();
    if (readyChain(code) && ready()) return button_O_chain();
    // startSHOP() leaves -2 and startSHOP_DIY() leaves -3. The flag and the change to -22 come
    // before the step runs, so a second press cannot match the same code again.
    if (code == -2 && ready()) {
        X_GameButtonEvent = true;
        nanievent = -22;
        return runStep(7);
    }
    // Without a DIY item this NPC falls through to the battle tests.
    if (idleBeforeClosedWindow() && near == town.NPC_DIY && numberOf(hasDIY) > 0) return diyNPCBranch();
    if (code == -3 && ready()) {
        X_GameButtonEvent = true;
        nanievent = -22;
        return runStep(12);
    }
    if (!vsing) {
        if (idleBeforeClosedWindow() && inList(town.battle, near) && onCooldown(near)) return cooldownBranch();
        // -1 is what the one-line talks leave behind. A choice that is showing keeps this branch
        // from taking the press.
        if (code == -1 && ready() && !shown(plym->msgSelObj)) return sel_NO();
    }
    // The first test matters when nobody is near: an empty reference could otherwise equal an
    // unset NPC_popcat.
    const bool popcatNear = near && near == town.NPC_popcat;
    if (!popcatNear && !vsing && idleBeforeClosedWindow() && inList(town.battle, near) && !onCooldown(near) &&
        !isSlot(town.battle, professor, near))
        return battleBranch();
    if (battleStep1()) return;
    if (popcatNear && !vsing && idleBeforeClosedWindow()) return popcatEncounter();
    // popcatEncounter() sets vsing and step 1, and the next press with a ready line arrives here,
    // provided battleStep1() has declined it.
    if (town.bNPC == popcat && vsing && code == 1 && ready() && opponentNPC() && opponentNPC() == town.NPC_popcat)
        return popcatTouch();
    if (vsing && battleSteps2To5()) return;
    if (rewardStep(code)) button_O_reward();
}

// The ranking machine and town cat 4 open the ranking panel, unless it is already open.
void GameButtonEvent::rankingMachine(ObjectRef machine, int sounds) {
    if (shown(PVP_Leaderboard)) return;
    sound(14);
    // The event object passes 1 and plays sound 14; the cat passes 2 and plays 14 and 15.
    if (sounds > 1) sound(15);
    GO_PVP_Leaderboard();
    plym->npcm->Dnpc_obj = machine;
}

void GameButtonEvent::eventObjectBranch() {
    auto& town = *plym->npcm;
    auto& texts = *plym->mymsg;
    const int k = slotOf(town.map_eventOBJ, nearNPC());
    // A statue is on the event object list too, but it asks a question: msgsel is set by hand here
    // instead of through check_isSEL().
    if (inList(town.stonestatue, nearNPC())) {
        plym->serifuing = true;
        stonestatue_CancelChallenge = false;
        takeTalker();
        setOpponentCode(0);
        town.DialogueFX_OFF();
        pictureOff();
        texts.msgsel = true;
        nanievent = -1;
        return sayPlain(lineAt(texts.other, 66));
    }
    if (k == 4) return;
    takeTalker();
    setOpponentCode(0);
    town.DialogueFX_OFF();
    MSG_IMG();
    check_isSEL();
    const bool twins = k == 15 || k == 16;  // both show the same line and lead on to one more
    if (twins)
        nanievent = -555000;
    else if (k == 9)
        nanievent = flag(fuku2) ? -1 : -9990;
    else
        nanievent = -1;
    say(lineAt(texts.map_event, twins ? 15 : k));
}

void GameButtonEvent::fragmentBranch() {
    auto& town = *plym->npcm;
    auto& texts = *plym->mymsg;
    // The slot is looked up before the near object is cleared below.
    const int i = slotOf(town.map_eventOBJ_pickup, nearNPC());
    setOpponentCode(0);
    plym->serifuing = true;
    town.nearP_obj = {};
    town.Dnpc_obj = {};
    X_GameButtonEvent = true;
    plym->canmove = false;
    plym->canO = false;
    hide(town.map_eventOBJ_pickup[i]);
    // The list of saved flags may be shorter than the list of objects; a fragment beyond its end
    // is hidden without a flag being set.
    if (i < static_cast<int>(town.skillD_pickup.size())) setVariable(town.skillD_pickup[i], true);
    town.DialogueFX_OFF();
    pictureOff();
    texts.msgsel = false;
    check_Delsavedata = 0;

    const float fragments = static_cast<float>(town.map_eventOBJ_pickup.size());
    // With seven fragments the limit is 6: the first six raise the count from 0 to 6, and the
    // seventh finds 6 and goes on to the skill.
    if (numberOf(skillD_kakera) < fragments - 1) {
        setVariable(skillD_kakera, numberOf(skillD_kakera) + 1);
        plym->canO = false;
        nanievent = -1;
        texts.serifuGO = lineAt(texts.other, numberOf(syuume) <= 1 ? 28 : 76);
        return jingleThenLine();
    }
    // The last fragment gives skill D, however many fragments the scene has.
    if (auto* teacher = Chad_img.get()) teacher->sprite = Chad_img_1;
    setPlayerBool("Run", false);
    setPlayerBool("isWalking", false);
    if (auto* icon = geticonIMG.get()) icon->color = Color::white();
    if (texts.getFX) texts.getFX->RunWithTarget(plym->Pobj);
    // Slots 0 to 2 leave the animator's value alone. GotBadgeMSG_OFF() puts it back to 0.
    if (i >= 3) setPlayerFloat("get", 13);
    getBadges = 13;
    setVariable(hasSkill_D, true);
    setVariable(skillD_kakera, number(7));
    nanievent = -666;
    texts.serifuGO = lineAt(texts.Badge, 13);
    jingleThenLine();
}

void GameButtonEvent::professorBranch() {
    auto& texts = *plym->mymsg;
    takeTalker();
    setOpponentCode(professor);
    NPC_ChangeDir();
    plym->npcm->DialogueFX_OFF();
    bMSG_IMG();
    // Without the ring the talk becomes a choice, and VSagainSel() takes over from here.
    if (!flag(ChampionshipRing)) return texts.VSagainSel(7);
    texts.msgsel = false;
    check_Delsavedata = 0;
    nanievent = -1;
    say(lineAt(texts.other, 81));
}

void GameButtonEvent::townCatBranch() {
    auto& texts = *plym->mymsg;
    const int j = slotOf(plym->npcm->machineko, nearNPC());
    takeTalker();
    setOpponentCode(j);
    plym->npcm->DialogueFX_OFF();
    pictureOff();
    texts.msgsel = false;
    check_Delsavedata = 0;
    nanievent = -1;
    say(lineAt(texts.other, j == 0 ? 23 : j <= 2 ? 24 : 22));
}

void GameButtonEvent::diyNPCBranch() {
    takeTalker();
    // The code must be set before bMSG_IMG(), which chooses the picture by it.
    setOpponentCode(34);
    NPC_ChangeDir();
    bMSG_IMG();
    plym->npcm->DialogueFX_OFF();
    const std::string facing = facingCode();
    plym->npcm->PdirCODE = facing;
    if (facing == "4" || facing == "6") return plym->mymsg->vsSHOPDIYNPCsel();
    startSHOP_DIY();
}

// A rested NPC talks instead of battling; the elite four offer a rematch to a player who faces down at them.
void GameButtonEvent::cooldownBranch() {
    auto& texts = *plym->mymsg;
    const int j = slotOf(plym->npcm->battle, nearNPC());
    takeTalker();
    setOpponentCode(j);
    NPC_ChangeDir();
    plym->npcm->DialogueFX_OFF();
    bMSG_IMG();
    if (j == 10 || j == 11 || j == 20 || j == 21) {
        const std::string facing = facingCode();
        plym->npcm->PdirCODE = facing;
        // Slots 10, 11, 20 and 21 map to choices 2, 1, 3 and 0. Facing another way drops through
        // to the ordinary resting line.
        if (facing == "2") return texts.VSagainSel(j == 10 ? 2 : j == 11 ? 1 : j == 20 ? 3 : 0);
    }
    nanievent = -1;
    texts.msgsel = false;
    texts.NPC_xb_serifu();
}

// Four of the badge holders wait for a player with three badges on the first playthrough.
void GameButtonEvent::battleBranch() {
    auto& town = *plym->npcm;
    const int j = slotOf(town.battle, nearNPC());
    const auto challenge = [&] {
        town.Dnpc_obj = nearNPC();
        NPC_ChangeDir();
        vsNPC();
    };
    // Slot 8 is not among the four. From the second playthrough on the badge count is not read.
    if (!(j == 5 || j == 6 || j == 7 || j == 9) || numberOf(syuume) > 1) return challenge();
    auto badges = town.hasbadge.Read(engine());
    town.MyBadgesCODE = badges ? asText(*badges) : std::string{};
    town.badgesHas = 0;
    // The saved text is added up digit by digit, so 1011 makes 3 and passes, while 1001 makes 2
    // and is turned away. A missing save gives an empty text and a count of 0.
    for (char digit : town.MyBadgesCODE) {
        town.badgesHasbitValue = digit - '0';
        town.badgesHas += town.badgesHasbitValue;
    }
    if (town.badgesHas > 2) return challenge();
    takeTalker();
    setOpponentCode(j);
    NPC_ChangeDir();
    town.DialogueFX_OFF();
    bMSG_IMG();
    nanievent = -1;
    plym->mymsg->msgsel = false;
    plym->mymsg->NPC_xb_serifu_Not_enough_badges();
}

void GameButtonEvent::popcatEncounter() {
    auto& town = *plym->npcm;
    town.Dnpc_obj = nearNPC();
    vsing = true;
    setInputLock(false);
    X_GameButtonEvent = true;
    nanievent = 1;
    checkBmap();
    hide(plym->Pnora);
    plym->canmove = false;
    setOpponentCode(popcat);
    // bMSG_IMG() chooses from the roster pictures; this sprite is a separate one, so it is set and
    // shown by hand.
    if (auto* picture = MessageIMG.get()) picture->sprite = POPCATimg;
    plym->mymsg->msgsel = false;
    town.DialogueFX_OFF();
    for (ObjectRef part : {msgIMG, msgIMGobj, plym->msgBG})
        if (part) part->setActive(true);
    say(plym->mymsg->vsPOP);
}

void GameButtonEvent::popcatTouch() {
    auto& town = *plym->npcm;
    plym->canO = false;
    hide(plym->msgOBJ);
    hide(plym->msgBG);
    hide(plym->messageiconOBJ);
    pictureOff();
    town.nearP_obj = {};
    // The touched cat and the opponent code are in place before the action runs.
    town.touch_nora = town.NPC_popcat;
    setOpponentCode(popcat);
    if (town.TouchNekoAct) town.TouchNekoAct->RunWithTarget(town.NPC_popcat);
    vsing = false;
}

}  // namespace felumora
