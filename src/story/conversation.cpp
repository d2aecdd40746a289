// The director's small steps around a conversation: the picture beside the message window, the two animated
// speakers' entrances, closing a talk, going home, the ranking panel, the shops' greetings, the professor's
// own message box and the bobbing finger.

#include <cmath>
#include <string>

#include "common/text.h"
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "online/ranking_login.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "shell/device_checks.h"
#include "story/game_button_event.h"
#include "story/line_at.h"

namespace felumora {

namespace {

constexpr float closeWait = 0.15f;
constexpr float strayCatSensorWait = 0.5f;
constexpr float shopWait = 0.03f;
// About half the normal wait. Alphabetic text sounds on every second character, so blips come
// about every 0.031 seconds, close to the 0.03 of other text.
constexpr float shopWaitAlphabetic = 0.0155f;
constexpr float shopWaitFullStop = 0.1f;
constexpr float professorWait = 0.02f;
constexpr int retroPhone = 18;  // its talk-roster slot
constexpr int cancelSound = 1;
constexpr int openingBlip = 7;
constexpr int professorBlip = 12;

// The shop greeting types these without a blip or a pause.
bool silentInShop(char32_t c) {
    // The line-break mark is not in this list, so a break still costs a pause and counts as a
    // sounding character.
    return c == U'\u3000' || c == U' ' || c == U'\u263A';
}

// The professor's box passes over these, and over its filler glyph, in no time.
bool blankForProfessor(char32_t c) {
    return c == U'\u3000' || c == U' ' || c == U'\uFFED';
}

// The placeholders that the professor's lines use for the keywords in their colours.
int keywordColour(char32_t c) {
    // The position in this table is the index into colortext: the at sign gives 0, the opening
    // brace 9, the last entry 19. Inserting in the middle shifts the colours of everything after
    // it, so table and text list must change together.
    static constexpr char32_t placeholders[] = {
        U'@', U'\uFF0A', U'#',      U'$',      U'\u3014', U'^',      U'\u2610', U'\u2664', U'\u2665', U'{',
        U'}', U'\uFF04', U'\uFF3E', U'\u3015', U'\u2045', U'\u2046', U'\u2661', U'\u2571', U'\u2572', U'\u2573'};
    for (int i = 0; i < static_cast<int>(std::size(placeholders)); ++i)
        if (placeholders[i] == c) return i;
    return -1;
}

// "<", ">" and the full-width at sign stand for the help pages' three friends.
int helpFriend(char32_t c) {
    // The result is an index into help_pawos, and 0 is not used here. The ordinary at sign is a
    // keyword colour; its full-width form belongs to the third friend.
    if (c == U'<') return 1;
    if (c == U'>') return 2;
    if (c == U'\uFF20') return 3;
    return -1;
}

// The lines after which the professor's box shows its next marker, in the opening and in the stray-cat tour.
bool professorLineWaits(bool strayCatTour, int line) {
    // The numbers are line indexes in the tutorial texts, so adding or removing a line there means
    // renumbering here.
    static constexpr int opening[] = {2, 3, 8, 15, 16, 18, 19, 21, 23, 31, 32, 34, 35, 36, 39, 40};
    static constexpr int strayCats[] = {0, 1, 2, 4, 6, 7};
    if (strayCatTour) return std::ranges::find(strayCats, line) != std::end(strayCats);
    return std::ranges::find(opening, line) != std::end(opening);
}

}  // namespace

// A missing msgIMGobj is tolerated while somebody is near, which is why showPicture() tests its
// parts one by one. The other three parts are required.
bool GameButtonEvent::portraitReady() const {
    if (!nearSet() && !msgIMGobj) return false;
    return plym->msgBG && msgIMG && MessageIMG;
}

void GameButtonEvent::showPicture() {
    for (ObjectRef part : {msgIMG, plym->msgBG, msgIMGobj})
        if (part) part->setActive(true);
}

// A list shorter than the index leaves the picture as it is.
void GameButtonEvent::setPicture(const std::vector<SpriteRef>& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return;
    if (auto* image = MessageIMG.get()) image->sprite = sprites[index];
}

// The lists are tried from the most special to the most general, and an object on two lists gets
// the picture of the first. Only the last two groups depend on the opponent code, so
// setOpponentCode() has to come before this call.
void GameButtonEvent::MSG_IMG() {
    if (!portraitReady()) return;
    auto& town = *plym->npcm;
    const ObjectRef near = nearNPC();
    const int code = town.bNPC;
    if (inList(town.npc_O, near)) {
        if (isSlot(town.npc_O, 4, near) || isSlot(town.npc_O, 5, near) || isSlot(town.npc_O, 6, near))
            return pictureOff();
        setPicture(Pimgs, lookCode());
        return showPicture();
    }
    if (inList(town.map_eventOBJ, near)) {
        if (isSlot(town.map_eventOBJ, 10, near)) return pictureOff();
        setPicture(Pimgs, lookCode());
        return showPicture();
    }
    // Codes 0 to 5 and 10 are left for the tests below, where 0 and 1 have a picture and the
    // others turn it off.
    if (inList(town.npc, near) && code > 5 && code != 10) {
        if (code == 6) setPicture(NPCimgs, 15);
        if (code == 7) setPicture(NPCimgs, 27);
        if (code == 8) setPicture(NPCimgs_other, 2);
        if (code == 9) setPicture(NPCimgs, 38);
        // Slot 12 takes picture 3 and slot 18 takes picture 9, the same one that retrophone() sets
        // directly.
        if (code >= 12) setPicture(NPCimgs_other, code - 9);
        return showPicture();  // slot 11 keeps the picture it has
    }
    if (code == 0 || code == 1) {
        setPicture(NPCimgs, code);
        return showPicture();
    }
    pictureOff();
}

// Here the code is read as a battle-roster slot and doubles as the picture index. The exceptions
// are slots 7 and 20, which have a second look behind a flag, and slot 24, which borrows picture
// 13 while it rests.
void GameButtonEvent::bMSG_IMG() {
    if (!portraitReady()) return;
    const int code = plym->npcm->bNPC;
    if (code < 0 || code >= static_cast<int>(NPCimgs.size())) return pictureOff();
    if (code == 7)
        NPCloseChange[0] ? setPicture(NPCimgs_other, 0) : setPicture(NPCimgs, 7);
    else if (code == 20)
        NPCloseChange[1] ? setPicture(NPCimgs_other, 1) : setPicture(NPCimgs, 20);
    else if (code == 24 && onCooldown(plym->npcm->battle.size() > 24 ? plym->npcm->battle[24] : ObjectRef{}))
        setPicture(NPCimgs, 13);
    else
        setPicture(NPCimgs, code);
    showPicture();
}

void GameButtonEvent::retrophone() {
    auto& town = *plym->npcm;
    auto& texts = *plym->mymsg;
    // The talker comes from the roster and not from who is near, so this call can open without the
    // player standing at the phone. A short roster leaves the talker empty.
    town.Dnpc_obj = town.npc.size() > retroPhone ? town.npc[retroPhone] : ObjectRef{};
    town.DialogueFX_OFF();
    texts.msgsel = false;
    X_GameButtonEvent = true;
    plym->serifuing = true;
    plym->canmove = false;
    plym->canO = false;
    setPicture(NPCimgs_other, 9);
    showPicture();
    // anyConfirmChain() accepts this code, so the call goes on without waiting for a complete
    // line.
    nanievent = -9020;
    sayPlain(lineAt(texts.other, 30));
}

void GameButtonEvent::letsget_fuku2nimotsu_msg() {
    auto& town = *plym->npcm;
    // With both references empty, overMSG() has no talker to put back as the near object when this
    // talk closes.
    town.nearP_obj = {};
    town.Dnpc_obj = {};
    nanievent = -1;
    X_GameButtonEvent = true;
    plym->canmove = false;
    town.DialogueFX_OFF();
    setPicture(Pimgs, lookCode());
    showPicture();
    plym->mymsg->msgsel = false;
    say(lineAt(plym->mymsg->other, 68));
}

void GameButtonEvent::check_isSEL() {
    plym->mymsg->msgsel = false;
    check_Delsavedata = 0;
    // Objects on the select list end their line with a choice; the rest get a plain line.
    plym->mymsg->msgsel = inList(plym->npcm->select, nearNPC());
}

// The direction is whatever the caller passes: 0, -1 for most of them and 1, 0 for talk slot 19.
// An NPC without an animator is left as it is.
void GameButtonEvent::faceDown(ObjectRef npc, float x, float y) {
    auto* animator = npc ? npc->get<Animator>() : nullptr;
    if (!animator) return;
    animator->setFloat("X", x);
    animator->setFloat("Y", y);
}

// The conversation state ends at once, but the controls come back later, in OFFmessage(). The
// order matters at the end: the near object must be restored before that routine tests it.
void GameButtonEvent::overMSG() {
    auto& town = *plym->npcm;
    const ObjectRef opponent = opponentNPC();
    const bool turnsBack =
        opponent &&
        (opponent == town.NPC_shop || opponent == town.NPC_4t_E || opponent == town.NPC_4t_F ||
         opponent == town.NPC_4t_S || opponent == town.NPC_4t_M || isSlot(town.battle, 39, opponent) ||
         isSlot(town.npc, 12, opponent) || isSlot(town.npc, 16, opponent) || isSlot(town.npc, 22, opponent));
    if (turnsBack)
        faceDown(opponent, 0, -1);
    else if (isSlot(town.npc, 19, opponent))
        faceDown(opponent, 1, 0);
    else if (inList(town.npc, opponent) && shown(plym->Dlv_TextOBJ))
        hide(plym->Dlv_TextOBJ);

    nanievent = 0;
    plym->canmove = false;
    plym->canO = false;
    XcheckBmap();
    hide(plym->msgBG);
    hide(plym->msgOBJ);
    hide(msgIMGobj);
    clearWindowText();
    hide(plym->messageiconOBJ);
    // The cancel sound belongs to closing an open choice, so a plain line closes silently.
    if (shown(plym->msgSelObj)) {
        hide(plym->msgSelObj);
        sound(cancelSound);
    }
    // The talker becomes the near object again, so the player can speak to it anew without
    // stepping away. Branches that cleared the talker leave nothing near.
    town.nearP_obj = town.Dnpc_obj;
    startRoutine(OFFmessage());
}

FrameRoutine GameButtonEvent::OFFmessage() {
    co_await seconds(closeWait);
    // This is tested after the wait, so an object that was cleared in the meantime does not get
    // its effect back.
    if (nearSet()) plym->npcm->DialogueFX_ON();
    plym->canmove = true;
    plym->canO = true;
    // A battle or an encounter took the stray-cat sensor away; every closed talk gives it back, not only a reward.
    startRoutine(PcanTouchNora_wait_ON(strayCatSensorWait));
}

// The closing used after a reward. Unlike overMSG(), it keeps the step code until the wait is
// over, and it also resets the player's pose and chooses the music again.
FrameRoutine GameButtonEvent::GotBadgeMSG_OFF(float w) {
    for (ObjectRef part :
         {plym->msgBG, plym->msgOBJ, msgIMGobj, plym->messageiconOBJ, plym->msgSelObj, plym->messageSeliconOBJ})
        hide(part);
    co_await seconds(w);
    if (nearSet()) plym->npcm->DialogueFX_ON();
    plym->canO = true;
    plym->canmove = true;
    setPlayerFloat("get", 0);
    nanievent = 0;
    checkBGM();
    startRoutine(PcanTouchNora_wait_ON(strayCatSensorWait));
}

void GameButtonEvent::opening_go_myhome() {
    nowBGM = 1234567;  // no piece has this number, so the next field-music choice starts one
    XbgmCheck = false;
    // The talk is not resumed after going home, so neither reference may survive.
    plym->npcm->nearP_obj = {};
    plym->npcm->Dnpc_obj = {};
    nanievent = 0;
    runStep(18);
}

void GameButtonEvent::GO_PVP_Leaderboard() {
    setOpponentCode(0);
    setVariable(plym->Xselsta, true);
    // The login is skipped on the desktop setting and when there is no login object; the panel
    // step runs in either case.
    if (!plym->desktopAchi && plym->mypf) plym->mypf->mylogin();
    plym->canO = false;
    plym->canmove = false;
    plym->npcm->DialogueFX_OFF();
    runStep(29);
}

void GameButtonEvent::DelayedMsgGO_1() {
    plym->mymsg->msgGO_1();
}

void GameButtonEvent::startSHOP() {
    auto& texts = *plym->mymsg;
    plym->Menu_SEL_event = 0;
    setInputLock(false);
    // The next confirm with a ready line finds this code in button_O() and runs step 7.
    nanievent = -2;
    // The loop stops at the shorter of the two lists, and a label that already has the right text
    // is not written again.
    for (std::size_t k = 0; k < texts.item_name.size() && k < texts.item_nameText.size(); ++k)
        if (auto* label = texts.item_nameText[k].get(); label && label->text != texts.item_name[k])
            label->text = texts.item_name[k];
    startRoutine(msg_shop(0));
}

void GameButtonEvent::startSHOP_DIY() {
    auto& texts = *plym->mymsg;
    plym->Menu_SEL_event = 0;
    setInputLock(false);
    nanievent = -3;
    // The page goes back to 0 because the labels below are filled from the first page.
    plym->SHOPpage = 0;
    for (std::size_t k = 0; k < texts.item_nameText.size() && k < texts.DIYitem_name_page0.size(); ++k)
        if (auto* label = texts.item_nameText[k].get(); label && label->text != texts.DIYitem_name_page0[k])
            label->text = texts.DIYitem_name_page0[k];
    startRoutine(msg_shop(1));
}

// The DIY-item shop greets with its first line once, then with one of three at random.
std::string GameButtonEvent::shopGreeting(int s) {
    auto& texts = *plym->mymsg;
    if (s != 1) {
        setPicture(NPCimgs, 1);
        return texts.shopON;
    }
    setPicture(NPCimgs, 34);
    if (!diyshopmsg) {
        diyshopmsg = true;
        return lineAt(texts.other, 10);
    }
    // After the first visit, rolls 1 to 3 repeat the first greeting; above that, odd rolls take
    // the line from NPC_ll and even ones from NPC_vs. A 5 gives the former and an 8 the latter.
    msgRandom = engine().random().range(1, 11);
    if (msgRandom < 4) return lineAt(texts.other, 10);
    return msgRandom % 2 == 1 ? lineAt(texts.NPC_ll, 34) : lineAt(texts.NPC_vs, 34);
}

FrameRoutine GameButtonEvent::msg_shop(int s) {
    auto& texts = *plym->mymsg;
    clearWindowText();
    plym->canmove = false;
    plym->canO = false;
    plym->serifuing = true;
    const bool alphabetic = texts.alphabetic();
    texts.TypeWrite_wait = shopWait;
    if (alphabetic) {
        texts.TypeWrite_wait = shopWaitAlphabetic;
        // Starting from 0 makes the first character sound.
        texts.msgsoundcheck = 0;
    }
    // The greeting also sets the sprite, so it is fetched before the picture is switched on below.
    const std::string line = shopGreeting(s);

    co_await nextFrame();
    for (ObjectRef part : {plym->msgBG, msgIMG, msgIMGobj, plym->msgOBJ})
        if (part) part->setActive(true);
    for (ObjectRef part : {plym->messageiconOBJ, plym->msgSelObj, plym->messageSeliconOBJ}) hide(part);

    // The text is walked by code point and not by byte, so a multi-byte character appears whole.
    for (char32_t c : text::codePoints(line)) {
        if (auto* window = plym->message_TextOBJ.get()) {
            if (c == U'|')
                window->text += '\n';
            else
                text::appendUtf8(window->text, c);
        }
        // Silent characters still advance the alphabetic counter. In "Hi all" the H sounds at 0,
        // the space passes at 2 without a blip, and the first l sounds at 4.
        const bool silent = silentInShop(c);
        if (!silent && (!alphabetic || static_cast<long>(texts.msgsoundcheck) % 2 == 0)) texts.DefaultmsgSound();
        if (alphabetic) texts.msgsoundcheck += 1;
        if (c == U'.')
            co_await seconds(shopWaitFullStop);
        else if (!silent)
            co_await seconds(texts.TypeWrite_wait);
    }

    co_await nextFrame();
    // The item texts are filled in after the greeting has been typed out in full.
    s == 1 ? texts.shopitemtext_DIY_GO() : texts.shopitemtextGO();
    co_await nextFrame();
    setInputLock(false);
}

void GameButtonEvent::VShakase_msg() {
    auto& texts = *plym->mymsg;
    if (shown(tutorial_msgOK_OBJ)) hide(tutorial_msgOK_OBJ);
    now_tutorial_v = static_cast<int>(numberOf(tutorial_v));
    const auto& lines = flag(tutorial_nora) ? texts.tutorial_nora : texts.tutorial;
    // An index outside the chosen list starts no new line.
    if (now_tutorial_v < 0 || now_tutorial_v >= static_cast<int>(lines.size())) return;
    // The previous typing must stop before the box is emptied, or two routines would add
    // characters to the same box.
    VShakase_msgX();
    if (auto* box = tutorial_Text.get()) box->text.clear();
    tutorial_text_GO = lines[now_tutorial_v];
    if (tutorial_msgOBJ && !tutorial_msgOBJ->activeSelf()) tutorial_msgOBJ->setActive(true);
    professorTyping = startRoutine(VShakase_msg_TypeWrite());
}

void GameButtonEvent::VShakase_msgX() {
    if (professorTyping) stopRoutine(professorTyping);
    // The handle is dropped as well, so a second call finds nothing to stop.
    professorTyping = {};
}

FrameRoutine GameButtonEvent::VShakase_msg_TypeWrite() {
    auto& texts = *plym->mymsg;
    co_await nextFrame();
    int count = 0;
    // The routine types from its own copy, so a later change of tutorial_text_GO does not alter a
    // line halfway through.
    const std::string line = tutorial_text_GO;
    const bool strayCatTour = flag(tutorial_nora);
    for (char32_t c : text::codePoints(line)) {
        std::string piece;
        if (c == U'|')
            piece = "\n";
        else if (int colour = keywordColour(c); colour >= 0)
            piece = lineAt(texts.colortext, colour);
        else if (int friendName = helpFriend(c); friendName >= 0)
            piece = lineAt(texts.help_pawos, friendName);
        else
            text::appendUtf8(piece, c);
        // A keyword or a friend's name arrives whole, for the price of one character: one pause
        // and one count.
        if (auto* box = tutorial_Text.get()) box->text += piece;
        if (blankForProfessor(c)) continue;
        // The second, fourth and sixth counted characters sound. Blanks have been skipped above
        // and do not shift this rhythm, unlike in the shop.
        if (count++ % 2 == 1) sound(strayCatTour ? professorBlip : openingBlip);
        co_await seconds(professorWait);
    }
    if (tutorial_msgOK_act && professorLineWaits(strayCatTour, now_tutorial_v)) tutorial_msgOK_act->Run();
}

// Height is worked out afresh from startY and the clock, so errors do not add up. With startY 2
// and distance 0.5 the object moves between 1.5 and 2.5, and a full swing takes 2 pi / speed
// seconds. The x and z of the moment are kept, and the loop ends once the reference is empty.
FrameRoutine GameButtonEvent::UpDownLoop(float speed, float distance, float startY, ObjectRef obj) {
    while (obj) {
        glm::vec3 at = obj->position();
        const auto t = static_cast<float>(engine().clock().time());
        at.y = startY + std::sin(t * speed) * distance;
        obj->setPosition(at);
        co_await nextFrame();
    }
}

void GameButtonEvent::busface() {
    // The same flag gives battle slot 7 its second picture in bMSG_IMG(); once it is set, this
    // action no longer runs.
    if (!NPCloseChange[0] && busface_act) busface_act->Run();
}

}  // namespace felumora
