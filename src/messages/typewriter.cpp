// The typewriter: a line typed one character at a time with its voice, and the ways a line ends.
#include "common/log.h"
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "messages/sound_table.h"
#include "platform/engine/object.h"
#include "platform/text/rich_text.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

constexpr float waitJapanese = 0.0325f;  // seconds a character where every character blips
// Here only every second character blips, so blips come 0.031 seconds apart, close to the pace of
// the Japanese setting.
constexpr float waitAlphabetic = 0.0155f;
constexpr float waitFullStop = 0.07f;
// The yes/no cursor where the window puts it: beside the first answer.
constexpr glm::vec3 firstAnswer{0, 0, 0};
constexpr int retroPhone = 18;  // its talk-roster slot

// Silent characters take no time and make no sound, so the line keeps its pace across blanks.
bool silent(char32_t c) {
    return c == U'\u3000' || c == U' ' || c == U'\u263A';
}

// An empty speaker matches no slot, not even an empty one, and a roster too short for the slot
// gives false.
bool isSpeaker(ObjectRef who, const std::vector<ObjectRef>& roster, std::size_t slot) {
    return who && roster.size() > slot && roster[slot] == who;
}

}  // namespace

// Raises serifuing, which stays up until one of the line's endings lowers it. Mode 0 lets the
// speaker decide the voice.
void Mymessage::msgGO() {
    clearWindow();
    plym->serifuing = true;
    openWindow();
    showMarker(false);
    hideChoice();
    startRoutine(TypeWrite(0));
}

// Mode 1 uses the default voice, except for the speakers that blip() sends to MSGsound before it
// looks at the mode.
void Mymessage::msgGO_1() {
    clearWindow();
    plym->serifuing = true;
    openWindow();
    showMarker(false);
    hideChoice();
    startRoutine(TypeWrite(1));
}

// The first matching case wins: an open menu comes before the special speakers, and those before a
// shown screen.
void Mymessage::blip(char32_t c, int voiceMode) {
    const bool onBeat = !alphabetic() || static_cast<long>(msgsoundcheck) % 2 == 0;
    const bool voiced = !silent(c) && onBeat;
    const auto* town = plym->npcm;
    if (menuOpen()) {
        if (voiced) DefaultmsgSound();
    } else if (speakerIn(town->msgsound_5)) {
        // These speakers sound at the blanks, so c is tested directly; voiced is false for the
        // same characters.
        if (c == U' ' || c == U'\u263A') MSGsound();
    } else if (speakerIn(town->machineko) || (speaker() && speaker() == town->NPC_popcat)) {
        // One voice for the whole line, at its first character. TypeWrite lowers onevoice before
        // and after each line.
        if (!onevoice) {
            onevoice = true;
            MSGsound();
        }
    } else if (getScreenShown()) {
        if (voiced) DefaultmsgSound();
    } else if (voiced) {
        voiceMode == 0 ? MSGsound() : DefaultmsgSound();
    }
}

// Tags are not characters: the whole line goes into the window at once and only what is typed so far shows,
// so a colour never appears as its raw tag halfway through.
FrameRoutine Mymessage::TypeWrite(int voiceMode) {
    co_await nextFrame();
    onevoice = false;
    // Both locks hold while typing; which of them opens again depends on the ending chosen at the
    // bottom.
    plym->canmove = false;
    plym->canO = false;
    TypeWrite_wait = waitJapanese;
    if (alphabetic()) {
        msgsoundcheck = 0;
        TypeWrite_wait = waitAlphabetic;
    }
    const ObjectRef who = speaker();
    // A scene without townsfolk has neither the phone nor the pop cat speaking.
    const NPCmanager* people = plym->npcm;
    const bool phone = people && isSpeaker(who, people->npc, retroPhone);
    const bool popcat = people && who && who == people->NPC_popcat;
    if (phone) msgchangeimg = 0;

    // A copy, so a change to serifuGO during the waits does not disturb the line being typed.
    const std::string line = serifuGO;
    const auto characters = text::parseRichText(line, Color::white());
    if (auto* text = windowText()) {
        showWhole(line);
        text->visibleCharacters = 0;
    }
    int shownUnits = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i].code;
        // The visible count runs in units, not in characters, so each character adds its own.
        shownUnits += characters[i].units;
        if (auto* text = windowText()) text->visibleCharacters = shownUnits;
        blip(c, voiceMode);
        if (phone) {
            msgchangeimg += 1;
            // The count rises first, so the picture changes at characters 4, 8, 12 and so on.
            if (static_cast<long>(msgchangeimg) % 4 == 0) plym->gbm->retrophone_img();
        } else if (popcat && characters.size() > 6 && c == characters[4].code) {
            // The picture changes whenever the line's fifth character comes up, the fifth itself
            // included. Lines of six characters or fewer leave it still.
            plym->gbm->pop_msg_img();
        }
        if (alphabetic()) msgsoundcheck += 1;
        // In alphabetic text "Hi. Yo" takes four waits of 0.0155 and one of 0.07, 0.132 seconds in
        // all; the blank adds none.
        if (c == U'.')
            co_await seconds(waitFullStop);
        else if (!silent(c))
            co_await seconds(TypeWrite_wait);
    }
    if (auto* text = windowText()) text->visibleCharacters.reset();

    if (phone)
        if (auto* image = plym->gbm->retrophoneIMG.get()) image->sprite = plym->gbm->retrophoneIMG_o;
    if (popcat) {
        if (auto* portrait = plym->gbm->MessageIMG.get()) portrait->sprite = plym->gbm->POPCATimg;
        // The pop cat speaks a second time at the end of a line longer than one character. This
        // must come before onevoice is lowered.
        if (!menuOpen() && characters.size() > 1 && onevoice) MSGsound();
    }
    onevoice = false;
    // A question goes before msgnora; if both are set, msgnora stays raised for a later line.
    if (msgsel)
        MsgSel();
    else if (msgnora)
        startRoutine(noraOK());
    else
        MsgOK();
    co_yield 0;
}

void Mymessage::MsgSel() {
    msgsel = false;
    if (auto* box = plym->msgSelObj.get()) box->setActive(true);
    if (auto* cursor = plym->messageSeliconOBJ.get()) {
        cursor->local.position = firstAnswer;
        cursor->setActive(true);
    }
    // Matches the cursor, which has just been put beside the first answer.
    plym->sel = 0;
    plym->serifuing = false;
    plym->canO = true;
    plym->gbm->X_GameButtonEvent = false;
}

void Mymessage::MsgOK() {
    showMarker(true);
    plym->serifuing = false;
    // While vsing is set the player stays locked, though the line itself has ended.
    if (!plym->gbm->vsing) plym->canmove = true;
    plym->canO = true;
    plym->gbm->X_GameButtonEvent = false;
}

// Holds the marker and canO back for a second, and leaves canmove as it is.
FrameRoutine Mymessage::noraOK() {
    msgnora = false;
    co_await seconds(1);
    plym->canO = true;
    showMarker(true);
    plym->serifuing = false;
    co_yield 0;
}

FrameRoutine Mymessage::Bmsg(float wait) {
    co_await seconds(wait);
    showMarker(true);
    plym->serifuing = false;
    co_yield 0;
}

// Shows the line whole instead of typing it, then keeps canO down for the given wait.
FrameRoutine Mymessage::got_wait(float wait) {
    co_await seconds(0.03f);
    showWhole(serifuGO);
    co_await seconds(wait);
    plym->canO = true;
    showMarker(true);
    plym->serifuing = false;
    co_yield 0;
}

FrameRoutine Mymessage::Music_get(int rewardCode) {
    // Code 8 plays the badge jingle, code 9 the other one.
    const std::size_t entry = rewardCode < 9 ? Sound::badgeJingle : Sound::rewardJingle;
    const auto& table = plym->Other_SoundClip_list;
    msgsclip = entry < table.size() ? table[entry] : nullptr;
    if (getFX) getFX->Run(plym->Pobj, {});
    playEffect(msgsclip);
    // A clip of 2 seconds holds the line for 2.5. Without a clip only the half second remains.
    co_await seconds((msgsclip ? msgsclip->seconds() : 0) + 0.5f);
    plym->canO = true;
    showMarker(true);
    plym->serifuing = false;
    co_yield 0;
}

// Types nothing: the window opens as it is, and Bmsg shows the marker after 0.75 seconds.
void Mymessage::VS_NPC_GO() {
    log::info("VS_NPC_GO");
    showMarker(false);
    openWindow();
    plym->serifuing = true;
    startRoutine(Bmsg(0.75f));
}

}  // namespace felumora
