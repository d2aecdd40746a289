// Stand-ins for the text store's lines and sounds that the story director calls, until they are built.
// A line is put in place and the window shown as typing starts; nothing is typed.

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/audio/service.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"

namespace felumora {
namespace {

// Picks a line for the situation, puts it into serifuGO and shows the message window. An index
// outside its list leaves serifuGO as it was, and the window opens all the same. msgGO does the
// opening for every line here and dereferences plym, which must be set before any of them is
// called.
void lineFrom(Mymessage& store, const std::vector<std::string>& lines, int i) {
    if (i >= 0 && i < static_cast<int>(lines.size())) store.serifuGO = lines[i];
}

}  // namespace

// Does nothing without an audio service or for a number outside the player's clip list.
void Mymessage::SoundClip(int n) {
    auto* audio = engine().service<audio::AudioService>();
    const auto& clips = plym->Other_SoundClip_list;
    if (!audio || n < 0 || n >= static_cast<int>(clips.size())) return;
    audio->PlayEffect(clips[n], 0, 1);
}

void Mymessage::msgGO() {
    plym->serifuing = true;
    for (ObjectRef part : {plym->msgOBJ, plym->msgBG})
        if (part) part->setActive(true);
}

void Mymessage::msgGO_1() {
    msgGO();
}

void Mymessage::NPC_serifu(int n) {
    lineFrom(*this, NPCs, n);
    msgGO();
}

void Mymessage::NPC_xb_serifu() {
    lineFrom(*this, NPC_ll, plym->npcm->bNPC);
    msgGO();
}

// NPC_xb holds refusals for opponent codes 0 to 9, so with code 12 the previous line stays.
void Mymessage::NPC_xb_serifu_Not_enough_badges() {
    lineFrom(*this, NPC_xb, plym->npcm->bNPC);
    msgGO();
}

// msgsel marks the line as one that ends in the yes/no box, so it is set before the window opens.
void Mymessage::VSagainSel(int who) {
    msgsel = true;
    lineFrom(*this, VSagain, who);
    msgGO();
}

void Mymessage::vsSHOPNPCsel() {
    msgsel = true;
    serifuGO = shop4;
    msgGO();
}

void Mymessage::vsSHOPDIYNPCsel() {
    msgsel = true;
    lineFrom(*this, other, 11);
    msgGO();
}

void Mymessage::hokora() {
    lineFrom(*this, other, 25);
    msgGO_1();
}

void Mymessage::DlvON() {}
void Mymessage::goDreamCheck() {}

void Mymessage::VS_NPC_win() {
    lineFrom(*this, vsNPC, 3);
    msgGO_1();
}

void Mymessage::VS_NPC_lose(float) {
    lineFrom(*this, vsNPC, 6);
    msgGO_1();
}

void Mymessage::VS_NPC_Prun(float) {
    lineFrom(*this, vsNPC, 8);
    msgGO_1();
}

}  // namespace felumora
