// Every interface sound and voice blip goes out through here, at the sound-effect volume of the moment.
#include "messages/sound_table.h"
#include "common/log.h"
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/audio/service.h"
#include "platform/engine/engine.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

constexpr int defaultVoice = 1;
constexpr std::string_view soundGroup = "sound";  // the settings' mixer group for effects

}  // namespace

void Mymessage::playEffect(const audio::ClipRef& clip) {
    auto* sound = engine().service<audio::AudioService>();
    if (!sound || !clip) return;
    // Read anew at every sound, so a change of the slider is heard on the next one.
    float volume = 1;
    if (plym && plym->gbm)
        if (const auto value = plym->gbm->SEvolume.Read(engine())) volume = asNumber(*value);
    sound->PlayEffect(clip, 0, volume, sound->mixer().group(soundGroup));
}

void Mymessage::SoundClip(int n) {
    const auto& table = plym->Other_SoundClip_list;
    if (n < 0 || static_cast<std::size_t>(n) >= table.size()) {
        log::warning("no sound {} in the sound table", n);
        return;
    }
    msgsclip = table[n];
    playEffect(msgsclip);
}

void Mymessage::DefaultmsgSound() {
    const auto& voices = plym->msg_SoundClip_list;
    if (voices.size() <= defaultVoice) return;
    msgsclip = voices[defaultVoice];
    playEffect(msgsclip);
}

void Mymessage::MSGsound() {
    const auto* town = plym->npcm;
    const ObjectRef who = speaker();
    const bool boy = !girl();
    // Entry 5 of the other talkers is a voice of its own, not the player's.
    const bool otherButFifth = town->npc_O.size() <= 5 || town->npc_O[5] != who;
    if (getScreenShown() || menuOpen())
        clipcode = 1;
    else if (!who)
        clipcode = boy ? 1 : 0;
    else if (who == town->NPC_popcat)
        clipcode = 6;
    else if ((speakerIn(town->npc_O) || speakerIn(town->map_eventOBJ)) && otherButFifth)
        clipcode = boy ? 1 : 0;
    else if (speakerIn(town->msgsound_0))
        clipcode = 0;
    else if (who == town->NPC_Rat)
        clipcode = boy ? 2 : 0;
    else if (speakerIn(town->msgsound_2))
        clipcode = 2;
    else if (speakerIn(town->msgsound_3))
        clipcode = 3;
    else if (speakerIn(town->msgsound_4))
        clipcode = 4;
    else if (speakerIn(town->msgsound_5))
        clipcode = 5;
    else if (speakerIn(town->machineko))
        clipcode = 7;
    else
        clipcode = 1;
    const auto& voices = plym->msg_SoundClip_list;
    const std::size_t entry = static_cast<std::size_t>(clipcode) < voices.size() ? clipcode : defaultVoice;
    if (entry >= voices.size()) return;
    msgsclip = voices[entry];
    playEffect(msgsclip);
}

}  // namespace felumora
