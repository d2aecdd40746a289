#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/same_mix_deck.h"

// Plays the computer against itself on generated decks and counts what happened, to tune the battle's numbers
// and the levels. Each pair of decks is played twice, the levels trading decks and seats.

namespace felumora::dev {

struct DuelOptions {
    int games = 100;
    std::uint64_t seed = 1;
    int a = 4, b = 4;
};

struct DuelReport {
    int games = 0, aWins = 0, bWins = 0, draws = 0, firstWins = 0, illegal = 0, endless = 0;
    double medianTurns = 0;
    // Per kind: games played by a side whose deck held it, and how many of those that side won.
    std::array<int, battle::cardTypeCount> kindGames{}, kindWins{};
};

DuelReport duel(const DuelOptions& options);
/// The report as one line of JSON.
std::string duelJson(const DuelReport& report);

}  // namespace felumora::dev
