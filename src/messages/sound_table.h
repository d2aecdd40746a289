#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/sounds.h"

namespace felumora {

/// The interface sounds by number. The same number means the same sound everywhere; `Mymessage::SoundClip`
/// plays them from the player controller's sound table.
enum Sound : int {
    cursor = 0,          // a cursor moved or a choice made
    cancel = 1,          // no, back, a question left
    badgeJingle = 2,     // a badge (rewards below 9) or the championship ring
    rewardJingle = 3,    // every other reward, and clothes
    purchase = 4,        // a purchase completed
    refused = 5,         // a DIY item that cannot be bought yet
    yes = 6,             // the answer yes
    openingBlip = 7,     // the professor's and the opening's typing
    bump = 10,           // the wall bump, which the player controller plays itself
    fanfare = 11,        // before a reward line
    professorBlip = 12,  // the professor during the stray-cat lesson
    panelClosed = 13,    // the quit window or the ranking panel closed
    rankingMachine = 14,
    rankingCat = 15,  // after the machine, when town cat 4 opens the ranking
    quitOpened = 16,
};

/// The files of the sound table, in table order; 8 and 9 are spare chimes that no code plays.
constexpr auto soundTableFiles = std::to_array<std::string_view>({
    "sounds/cursor",
    "sounds/cancel",
    "sounds/badge_jingle",
    "sounds/reward_jingle",
    "sounds/purchase",
    "sounds/refused",
    "sounds/yes",
    "sounds/opening_blip",
    "sounds/chime_low",
    "sounds/chime_high",
    "sounds/bump",
    "sounds/fanfare",
    "sounds/professor_blip",
    "sounds/panel_closed",
    "sounds/ranking_machine",
    "sounds/ranking_cat",
    "sounds/quit_opened",
});

/// The typewriter's voices by voice code; 1 is the default voice.
constexpr auto voiceTableFiles = std::to_array<std::string_view>({
    "sounds/voice_0",
    "sounds/voice_1",
    "sounds/voice_2",
    "sounds/voice_3",
    "sounds/voice_4",
    "sounds/voice_5",
    "sounds/voice_6",
    "sounds/voice_7",
});

/// The clips of a table, in order; a file that the library lacks leaves an empty place.
std::vector<audio::ClipRef> loadSounds(SoundLibrary& library, const auto& files) {
    std::vector<audio::ClipRef> clips;
    for (auto file : files) clips.push_back(library.effect(file));
    return clips;
}

}  // namespace felumora
