// The story chains: the words after an elite-four win, the championship ring, the final talk with the ending
// monitor, the time slip, the parcel, the time-slip cat, skill D, the money pop-ups and the retro phone. A scene
// list starts a chain by name once its battle or event has been shown; each confirm after that moves it on by
// one step code, and every step ends the confirm.

#include <cmath>

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/line_text.h"
#include "messages/mymessage.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"
#include "story/line_at.h"

namespace felumora {
namespace {

constexpr int timeSlipCat = 16;   // talk-roster slot
constexpr int ticketSeller = 19;  // talk-roster slot
constexpr int parcel = 9;         // event object
constexpr float ticketPrice = 2000;
constexpr float allFriends = 176;  // cats, dogs and rats together

// A portrait of the scene's list, or none when the scene has fewer.
SpriteRef spriteAt(const std::vector<SpriteRef>& sprites, int i) {
    // Only the upper end is checked, so the index must not be negative.
    return i < static_cast<int>(sprites.size()) ? sprites[i] : SpriteRef{};
}

}  // namespace

// ---- Started by scene lists ----

void GameButtonEvent::vs4tn_over() {
    // The talkers are dropped even when the ring is owned and no words follow.
    forgetTalkers();
    // Once the ring is owned the four have said everything.
    if (flag(ChampionshipRing)) return;
    lockWindow();
    showPicture(spriteAt(NPCimgs_other, 1));
    // The first of four lines. Each confirm in chainAnyTime then says the next one, from 37 to 39.
    nanievent = -2001;
    sayPlain(playerName() + lineAt(plym->mymsg->other, 36));
}

// Stands the player below the beaten member, looking up. With nobody near, or somebody who is not
// one of the four, it returns before anything is changed.
void GameButtonEvent::vs4tn_over_Pxyz() {
    auto& town = *plym->npcm;
    const ObjectRef near = nearNPC();
    if (!near) return;
    float below = 0;
    if (near == town.NPC_4t_E || near == town.NPC_4t_F || near == town.NPC_4t_S)
        below = 1;
    else if (near == town.NPC_4t_M)
        below = 1.4f;  // the hall of this member is deeper
    else
        return;
    standBefore(near, below);
    setPlayerFloat("X", 0);
    setPlayerFloat("Y", 1);
    forgetTalkers();
}

// Step 24 follows either way: at once when the ring is owned, otherwise on the confirm after the
// ring's line, which reaches it through code -2223.
void GameButtonEvent::vsChampion_over() {
    forgetTalkers();
    if (flag(ChampionshipRing)) return runStep(24);
    plym->mymsg->msgsel = false;
    plym->serifuing = true;
    plym->canmove = false;
    plym->canO = false;
    pictureOff();
    nanievent = -2223;
    setPlayerFloat("get", 16);  // the ring pose
    setVariable(ChampionshipRing, true);
    sound(2);
    getEffect();
    // The line has to be in place before the delayed typing is set up, since only the timing is
    // handed over.
    plym->mymsg->serifuGO = playerName() + lineAt(plym->mymsg->Badge, 23);
    typeWhenJingleEnds();
}

// Starts the ending. Code -9900 leaves it to the next confirm whether clothes 3 come first or the
// clear itself.
void GameButtonEvent::final() {
    auto& town = *plym->npcm;
    town.Remove_xBNPC(town.NPC_champion_B);
    town.Remove_xBNPC(town.NPC_champion_G);
    forgetTalkers();
    lockWindow();
    showPicture(spriteAt(NPCimgs_other, 11));
    nanievent = -9900;
    sayPlain(lineAt(plym->mymsg->other, 40));
}

void GameButtonEvent::GameClear() {
    setVariable(gameClear, true);
    // A clear without a single item or catnip brings the pop cat to town.
    if (numberOf(vsNPCused_Items) == 0 && numberOf(vsNPCused_matatabi) == 0) {
        if (plym->npcm->NPC_popcat) plym->npcm->NPC_popcat->setActive(true);
        setVariable(plym->npcm->popcatGO, true);
        setVariable(gameClear_pop, true);
    }
    nanievent = -9901;
    sayPlain(lineAt(plym->mymsg->other, 41));
}

void GameButtonEvent::gogotimeslip() {
    auto& town = *plym->npcm;
    // A scene with too few NPCs gives an empty reference, and the chain still runs.
    const ObjectRef cat = timeSlipCat < static_cast<int>(town.npc.size()) ? town.npc[timeSlipCat] : ObjectRef{};
    // The cat is made the talk partner here, whoever stood near the player before.
    town.nearP_obj = cat;
    town.Dnpc_obj = cat;
    lockWindow();
    showPicture(Katsuo_timeslip_msg_img);
    nanievent = -16160;
    say(lineAt(plym->mymsg->other, 54));
}

// ---- Walked by the confirm ----

void GameButtonEvent::button_O_chain() {
    // Each handler returns true once it has taken the code, and the search stops there. The next
    // code a step writes is therefore not acted on until another confirm.
    const int code = nanievent;
    if (chainAnyTime(code) || skillDStep(code) || timeSlipCatStep(code) || endingStep(code) || parcelStep(code)) return;
    moneyAndPhoneStep(code);
}

// The elite four's words, the ring, the time slip and the two twin event objects.
bool GameButtonEvent::chainAnyTime(int code) {
    const auto& other = plym->mymsg->other;
    switch (code) {
        case -555000:
            nanievent = -1;
            say(lineAt(other, 82));
            return true;
        case -2001:
        case -2002:
        case -2003:
            nanievent = code == -2003 ? -1 : code - 1;
            sayPlain(lineAt(other, 37 + (-2001 - code)));
            return true;
        case -2223:
            nanievent = 0;
            // Ends the ring pose that vsChampion_over began and turns the player up before step 24
            // runs.
            setPlayerFloat("get", 0);
            setPlayerFloat("X", 0);
            setPlayerFloat("Y", 1);
            runStep(24);
            return true;
        case -16160:
            nanievent = -16161;
            runStep(27);
            say(lineAt(other, 55));
            return true;
        case -16161:
            nanievent = -16162;
            say(lineAt(other, flag(gameClear_pop) ? 83 : 56));
            return true;
        case -16162:
            // No line follows, so the window is closed, and the player is still held when step 28
            // starts.
            nanievent = 0;
            plym->canmove = false;
            plym->canO = false;
            closeWindow();
            runStep(28);
            return true;
        default:
            return false;
    }
}

// Two separate entries that both go on to code 54: -666 runs step 13 and types its line at once,
// while -1700 gives the skill and holds its line back for the jingle.
bool GameButtonEvent::skillDStep(int code) {
    auto& texts = *plym->mymsg;
    if (code == -666) {
        hide(plym->messageiconOBJ);
        plym->serifuing = true;
        X_GameButtonEvent = true;
        plym->canmove = false;
        plym->canO = false;
        nanievent = 54;
        texts.serifuGO = lineAt(texts.gotBadge, 13);
        runStep(13);
        texts.msgGO_1();
        return true;
    }
    if (code != -1700) return false;
    // The window is emptied and the walking animation stopped before the get pose, so neither
    // shows through it.
    pictureOff();
    clearWindowText();
    plym->serifuing = true;
    X_GameButtonEvent = true;
    plym->canmove = false;
    setPlayerBool("Run", false);
    setPlayerBool("isWalking", false);
    if (auto* icon = geticonIMG.get()) icon->color = Color::white();
    getEffect();
    setPlayerFloat("get", 13);
    setVariable(hasSkill_D4, true);
    setVariable(usedD4, true);
    nanievent = 54;
    texts.serifuGO = lineAt(texts.other, 73);
    jingleThenLine();
    return true;
}

bool GameButtonEvent::timeSlipCatStep(int code) {
    const auto& other = plym->mymsg->other;
    if (code <= -6600 && code >= -6603) {
        // The cat's story, one line a confirm.
        nanievent = code - 1;
        say(lineAt(other, 49 + (-6600 - code)));
        return true;
    }
    switch (code) {
        case -6690:
            nanievent = -6691;
            say(lineAt(other, 58));
            return true;
        case -6691:
            // Set before the line is said, because this line ends in a choice.
            plym->mymsg->msgsel = true;
            nanievent = -1;
            say(lineAt(other, 59));
            return true;
        case -6604:
            nanievent = -1;
            setVariable(katsuo_go_timeslip, true);
            say(lineAt(other, 53));
            return true;
        case -1666:
        case -1669:
            // Both codes say the same line, but -1666 ends there while -1669 goes on to the cat's
            // story.
            nanievent = code == -1666 ? -1 : -6600;
            say(lineAt(other, 29));
            setVariable(katsuo_shoukai, true);
            return true;
        default:
            return false;
    }
}

bool GameButtonEvent::endingStep(int code) {
    const auto& other = plym->mymsg->other;
    switch (code) {
        case -9900: {
            // Clothes 3 go to a player who never leant on items or catnip and already wears clothes 2.
            const bool clean = numberOf(vsNPCused_Items) == 0 && numberOf(vsNPCused_matatabi) == 0;
            if (clean && !flag(fuku3) && flag(fuku2)) {
                nanievent = -9993;
                sayPlain(lineAt(other, 60));
                return true;
            }
            // All other players go on to the clear at once. Those given clothes 3 get there two
            // confirms after the gift, through -9995.
            gameClearBranch();
            return true;
        }
        case -9901:
            showMonitor(monitorIMG_o);
            nanievent = -9902;
            sayPlain(lineAt(other, 42));
            return true;
        case -9902:
        case -9996:
            nanievent = -9903;
            sayPlain(lineAt(other, 43));
            return true;
        case -9903:
            showMonitor(monitorIMG_v);
            nanievent = -9904;
            sayPlain(lineAt(other, 44));
            return true;
        case -9904: {
            if (auto* picture = MessageIMG.get()) picture->sprite = monitorIMG_2;
            showMonitor(monitorIMG_vv);
            nanievent = -9905;
            const float friends = numberOf(has_cat) + numberOf(hasDog_pawo) + numberOf(hasRat_pawo);
            sayPlain(lineAt(other, friends >= allFriends ? 65 : 45));
            return true;
        }
        case -9905: {
            auto& town = *plym->npcm;
            // The parcel is put out only while clothes 2 are missing. The object is switched on
            // for now and the variable records it; the last parcel step undoes both.
            if (!flag(fuku2)) {
                if (parcel < static_cast<int>(town.map_eventOBJ.size()) && town.map_eventOBJ[parcel])
                    town.map_eventOBJ[parcel]->setActive(true);
                setVariable(fuku2nimotsuOBJ_ON, true);
            }
            nanievent = 0;
            setVariable(plym->Xselsta, true);
            plym->canmove = false;
            plym->canO = false;
            closeWindow();
            // Comes last, after the window is closed and the talkers are cleared.
            opening_go_myhome();
            return true;
        }
        case -9993:
            clothes3Given();
            return true;
        case -9994:
            plym->serifuing = true;
            plym->canmove = false;
            plym->canO = false;
            setPlayerFloat("get", 0);
            nanievent = -9995;
            sayPlain(lineAt(other, 63));
            return true;
        case -9995:
            // clothes3Given hid the portrait and the window's background, so they are brought back
            // before the ending goes on.
            showPicture(spriteAt(NPCimgs_other, 11));
            gameClearBranch();
            return true;
        default:
            return false;
    }
}

// The first clear records itself; later ones go straight to the monitor.
void GameButtonEvent::gameClearBranch() {
    // GameClear sets the flag tested here, so a player passes through it only on the first clear.
    if (!flag(gameClear)) return GameClear();
    nanievent = -9996;
    sayPlain(lineAt(plym->mymsg->other, 64));
}

void GameButtonEvent::clothes3Given() {
    const bool girl = girlPlayer();
    plym->serifuing = true;
    plym->canmove = false;
    plym->canO = false;
    hide(msgIMG);
    nanievent = -9994;
    hide(plym->msgBG);
    hide(msgIMGobj);
    clearWindowText();
    setVariable(fuku3, true);
    runStep(girl ? 26 : 25);
    setPlayerFloat("get", 22);
    sound(3);
    getEffect();
    sayPlain(playerName() + lineAt(plym->mymsg->other, girl ? 62 : 61));
}

bool GameButtonEvent::parcelStep(int code) {
    const auto& other = plym->mymsg->other;
    if (code != -9990 && code != -9991 && code != -9992) return false;
    plym->serifuing = true;
    plym->canmove = false;
    plym->canO = false;
    if (code == -9990) {
        runStep(19);
        nanievent = -9991;
        say(lineAt(other, 46));
        return true;
    }
    if (code == -9991) {
        hide(msgIMG);
        nanievent = -9992;
        hide(plym->msgBG);
        hide(msgIMGobj);
        clearWindowText();
        // Set one confirm before the parcel disappears; from here on the ending does not put out
        // another.
        setVariable(fuku2, true);
        runStep(girlPlayer() ? 23 : 22);
        setPlayerFloat("get", 22);
        sound(3);
        getEffect();
        sayPlain(playerName() + lineAt(other, 47));
        return true;
    }
    setPlayerFloat("get", 0);
    nanievent = -1;
    sayPlain(lineAt(other, 48));
    auto& town = *plym->npcm;
    if (parcel < static_cast<int>(town.map_eventOBJ.size())) hide(town.map_eventOBJ[parcel]);
    setVariable(fuku2nimotsuOBJ_ON, false);
    // Cleared along with the parcel, so that neither reference can go on pointing at the hidden
    // object.
    town.nearP_obj = {};
    town.Dnpc_obj = {};
    return true;
}

bool GameButtonEvent::moneyAndPhoneStep(int code) {
    auto& town = *plym->npcm;
    auto& texts = *plym->mymsg;
    // nanievent stays at -9010, because the line is a question and this step does not decide the
    // answer.
    if (code == -9010) {
        // The ticket question; the price pop-up comes only from the seller, and its second half only when the
        // player can pay.
        texts.msgsel = true;
        texts.serifuGO = lineAt(texts.other, 32);
        if (isSlot(town.npc, ticketSeller, opponentNPC()) && !shown(plym->MenuOBJ)) {
            if (msg_okane_v) msg_okane_v->setActive(true);
            // Set both ways, so a half left showing earlier is hidden again: 2000 shows it and
            // 1999 does not.
            if (msg_okane_v_minus) msg_okane_v_minus->setActive(numberOf(kane_Float) >= ticketPrice);
        }
        texts.msgGO();
        return true;
    }
    if (code == -9011) {
        // The price pop-ups go together with the window, before the line that waits for the
        // jingle. No money is taken in this step.
        for (ObjectRef part :
             {plym->msgBG, plym->msgOBJ, msgIMGobj, plym->messageiconOBJ, msg_okane_v, msg_okane_v_minus})
            hide(part);
        clearWindowText();
        plym->serifuing = true;
        texts.msgsel = false;
        X_GameButtonEvent = true;
        plym->canmove = false;
        plym->canO = false;
        nanievent = -1;
        texts.serifuGO = playerName() + lineAt(texts.other, 35);
        jingleThenLine();
        return true;
    }
    if (code != -9020) return false;
    hide(plym->messageiconOBJ);
    plym->serifuing = true;
    X_GameButtonEvent = true;
    plym->canmove = false;
    plym->canO = false;
    nanievent = -1;
    sayPlain(lineAt(texts.NPCs, 18));
    return true;
}

// ---- The professor's opening ----

void GameButtonEvent::button_O_opening() {
    auto& town = *plym->npcm;
    // The prepared battle starts first of all, before the finger and the pose are touched. Code
    // 399399 is the way back after it, and any other code prepares the battle and leaves 3399 for
    // the next confirm.
    if (nanievent == 3399) return vs_tutorial_Training();
    stopPointingFinger();
    setPlayerFloat("get", 0);
    if (nanievent == 399399) return opening_vsHakase_over();
    constexpr int professor = 39;
    const ObjectRef hakase = professor < static_cast<int>(town.battle.size()) ? town.battle[professor] : ObjectRef{};
    // The professor is made the talk partner without the player having to stand near, so that the
    // battle has its opponent.
    town.nearP_obj = hakase;
    town.Dnpc_obj = hakase;
    nanievent = 3399;
    X_GameButtonEvent = true;
    plym->canmove = false;
    setOpponentCode(professor);
    town.DialogueFX_OFF();
    bMSG_IMG();
    say(playerName() + lineAt(plym->mymsg->opening_hakase, 11));
}

// ---- Pieces the chains share ----

// A line is coming that no confirm may cut short.
void GameButtonEvent::lockWindow() {
    plym->mymsg->msgsel = false;
    X_GameButtonEvent = true;
    plym->serifuing = true;
    plym->canmove = false;
    plym->canO = false;
}

void GameButtonEvent::showPicture(const SpriteRef& sprite) {
    // An empty sprite is set as well, so a missing portrait does not leave the last speaker's on
    // show.
    if (auto* picture = MessageIMG.get()) picture->sprite = sprite;
    for (ObjectRef part : {msgIMG, plym->msgBG, msgIMGobj})
        if (part) part->setActive(true);
}

void GameButtonEvent::forgetTalkers() {
    plym->npcm->nearP_obj = {};
    plym->npcm->Dnpc_obj = {};
    plym->npcm->DialogueFX_OFF();
}

// Leaves serifuing, canmove and canO alone; the callers decide whether the player is still held.
void GameButtonEvent::closeWindow() {
    for (ObjectRef part : {plym->msgBG, plym->msgOBJ, msgIMGobj, plym->messageiconOBJ, plym->msgSelObj}) hide(part);
    clearWindowText();
    plym->npcm->nearP_obj = {};
    plym->npcm->Dnpc_obj = {};
}

void GameButtonEvent::getEffect() {
    if (auto* effect = plym->mymsg->getFX) effect->RunWithTarget(plym->Pobj);
}

// The current line is typed when the get jingle would have ended, whether or not it plays.
void GameButtonEvent::typeWhenJingleEnds() {
    constexpr int jingle = 11;
    const auto& clips = plym->Other_SoundClip_list;
    // A missing clip gives a length of 0, so the line is still typed, just without the wait.
    const float length = jingle < static_cast<int>(clips.size()) && clips[jingle] ? clips[jingle]->seconds() : 0;
    // Registered under its name before the call below, which asks for it by that name.
    method("DelayedMsgGO_1", [this] { DelayedMsgGO_1(); });
    invoke("DelayedMsgGO_1", length);
}

void GameButtonEvent::stopPointingFinger() {
    if (upDownCoroutine) stopRoutine(upDownCoroutine);
    // The handle is emptied so that a second call does not stop the same routine again. The finger
    // is hidden even if none was running.
    upDownCoroutine = {};
    hide(gbyubi);
}

void GameButtonEvent::showMonitor(const SpriteRef& sprite) {
    if (auto* monitor = monitorIMG.get()) monitor->sprite = sprite;
}

bool GameButtonEvent::girlPlayer() const {
    // An odd value is a girl: 3 leaves 1, while 4 leaves 0.
    return std::fmod(numberOf(plym->WHO), 2.0f) != 0;
}

// The name the player typed, joined into a line exactly as typed.
std::string GameButtonEvent::playerName() const {
    const auto name = plym->mymsg->PlayerNameVar.Read(engine());
    // A name that cannot be read becomes empty text, and the line then starts with its own words.
    return lines::plainText(name ? asText(*name) : std::string{});
}

}  // namespace felumora
