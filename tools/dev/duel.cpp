/*
 * Pits two opponent settings against each other over a run of generated battles and reduces the
 * outcomes to one report, which can be printed as JSON. A single random generator, seeded from the
 * options, supplies decks, skills, starting side and the seeds of battles and opponents, so the
 * order of draws is part of the result. Each battle is played to its end or to a guard limit, then
 * its outcome is credited to the setting, the starting side and the card kinds held.
 */
#include "tools/dev/duel.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "battle/random_deck.h"
#include "battle/sim/opponent.h"

namespace felumora::dev {
namespace {

using namespace felumora::battle;

// A battle that runs this long has a fault in its end rules; it is stopped and counted.
constexpr int turnGuard = 600;
// Counts attempted moves, refused ones included, so it also stops a battle whose turn number no
// longer advances.
constexpr int moveGuard = 20000;

std::vector<int> generatedDeck(Random& random) {
    const PoolVariant variant;
    std::vector<PoolCard> pool;
    for (const PoolRow& row : poolRows(variant)) addPoolRow(pool, row.type, row.first, row.last, 3, row.rarity);
    std::vector<int> deck;
    for (float number : weightedDeck(pool, 9, variant, random)) deck.push_back(static_cast<int>(number));
    return deck;
}

int generatedSkill(const std::vector<int>& deck, Random& random) {
    std::vector<float> skills;
    // A row enters rarity + 1 times: rarity 0 gives one entry, rarity 2 gives three.
    for (const SkillRow& row : skillRows(0, false))
        for (int copy = 0; copy <= row.rarity; ++copy) skills.push_back(row.skill);
    TypeCounts counts{};
    for (int number : deck)
        if (auto type = deckType(number)) ++countOf(counts, *type);
    return static_cast<int>(weightedSkill(skills, counts, {true, true, true, true}, random));
}

struct Game {
    int result = sim::result::none;
    int turns = 0, illegal = 0;
    bool endless = false;
};

// The state is taken by value, so the caller's start position stays as it was. Opponent one moves
// for side 1, two for the other side.
Game play(sim::BattleState state, sim::Opponent& one, sim::Opponent& two) {
    Game game;
    for (int moves = 0; !state.over(); ++moves) {
        if (state.turn > turnGuard || moves > moveGuard) {
            game.endless = true;
            break;
        }
        sim::Opponent& mover = state.turnSide == 1 ? one : two;
        const sim::Move move = mover.choose(state);
        if (!sim::apply(state, move)) {
            ++game.illegal;
            // A refused move is replaced by the default one; its result is not checked, as
            // moveGuard bounds the loop either way.
            sim::apply(state, sim::Move{});
        }
    }
    game.result = state.result;
    game.turns = state.turn;
    return game;
}

// A kind counts once per deck however many of its cards are held. If both decks hold it, one
// battle adds two games and at most one win; a draw adds games only.
void countKinds(DuelReport& report, const std::vector<int>& deck, bool won) {
    std::array<bool, cardTypeCount> held{};
    for (int number : deck)
        if (auto type = deckType(number)) held[static_cast<std::size_t>(*type)] = true;
    for (std::size_t k = 0; k < held.size(); ++k) {
        if (!held[k]) continue;
        ++report.kindGames[k];
        if (won) ++report.kindWins[k];
    }
}

}  // namespace

DuelReport duel(const DuelOptions& options) {
    DuelReport report;
    Random random(options.seed);
    std::vector<int> turns;
    std::array<std::vector<int>, 2> decks;
    std::array<int, 2> skills{};
    int first = 1;
    for (int index = 0; index < options.games; ++index) {
        // Games come in pairs on the same two decks: the second lets the levels trade decks and seats.
        if (index % 2 == 0) {
            for (int s = 0; s < 2; ++s) {
                decks[s] = generatedDeck(random);
                random.shuffle(decks[s]);
                skills[s] = generatedSkill(decks[s], random);
            }
            first = random.range(1, 3);
        }
        const bool swapped = index % 2 == 1;
        // Seeds are drawn afresh for both games of a pair. Adding or moving a draw here changes
        // all later decks and battles for the same options.seed.
        const std::uint64_t seed = random.next();
        sim::Opponent a(options.a, random.next()), b(options.b, random.next());
        const sim::Loadout one{skills[0], 1, "11111111"}, two{skills[1], 1, "11111111"};
        const sim::BattleState start = sim::newBattle(decks[0], decks[1], first, seed, one, two);
        const Game game = swapped ? play(start, b, a) : play(start, a, b);

        ++report.games;
        report.illegal += game.illegal;
        if (game.endless) ++report.endless;
        turns.push_back(game.turns);
        // The result is read from side 1: won means side 1, lost means side 2, anything else
        // counts as a draw.
        const int winner = game.result == sim::result::won ? 1 : game.result == sim::result::lost ? 2 : 0;
        if (winner == 0) {
            ++report.draws;
        } else {
            if (winner == first) ++report.firstWins;
            ((winner == 1) != swapped ? report.aWins : report.bWins)++;
        }
        // Decks stay with their sides when the levels swap, so swapped plays no part here.
        countKinds(report, decks[0], winner == 1);
        countKinds(report, decks[1], winner == 2);
    }
    if (!turns.empty()) {
        std::sort(turns.begin(), turns.end());
        const std::size_t mid = turns.size() / 2;
        // Sorted turns 10, 12, 15, 20 give mid 2 and (12 + 15) / 2.0 = 13.5.
        report.medianTurns = turns.size() % 2 ? turns[mid] : (turns[mid - 1] + turns[mid]) / 2.0;
    }
    return report;
}

std::string duelJson(const DuelReport& report) {
    std::string kinds;
    for (std::size_t k = 0; k < report.kindGames.size(); ++k) {
        // A kind that no deck held gets rate 0 rather than a division by zero.
        const double rate = report.kindGames[k] ? static_cast<double>(report.kindWins[k]) / report.kindGames[k] : 0;
        kinds += fmt::format("{}\"{}\": {:.3f}", kinds.empty() ? "" : ", ", typeLetter(allCardTypes[k]), rate);
    }
    return fmt::format(
        "{{\"games\": {}, \"a_wins\": {}, \"b_wins\": {}, \"draws\": {}, \"first_wins\": {}, \"median_turns\": {}, "
        "\"illegal\": {}, \"endless\": {}, \"kind_win_rates\": {{{}}}}}",
        report.games, report.aWins, report.bWins, report.draws, report.firstWins, report.medianTurns, report.illegal,
        report.endless, kinds);
}

}  // namespace felumora::dev
