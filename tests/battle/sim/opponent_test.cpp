/*
 * Lets computer opponents play whole battles and checks that their moves are legal, repeatable and
 * able to finish a won position. playOut seeds the decks, the battle and both opponents from one
 * number, asks the opponent on turn for a move and applies it until the battle is over. Two
 * further tests look at the view an opponent gets of the hidden piles and at a hand-built position
 * that can be won within one turn.
 */
#include "battle/sim/opponent.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/random_deck.h"

namespace felumora::sim {
namespace {

// Each call advances the caller's random source, so the order of calls decides which side gets
// which deck.
std::vector<int> someDeck(Random& random) {
    std::vector<battle::PoolCard> pool;
    for (const auto& row : battle::poolRows({})) battle::addPoolRow(pool, row.type, row.first, row.last, 3, row.rarity);
    std::vector<int> deck;
    for (float number : battle::weightedDeck(pool, 9, {}, random)) deck.push_back(static_cast<int>(number));
    return deck;
}

/// Plays one battle between two levels and checks each move against the legal ones before playing it.
struct Played {
    int result = 0, turns = 0, illegal = 0;
    std::vector<std::string> log;
};
Played playOut(int levelOne, int levelTwo, std::uint64_t seed) {
    Random random(seed);
    // The two decks are drawn from left to right, so the first side uses the earlier random
    // numbers.
    const auto one = someDeck(random), two = someDeck(random);
    BattleState state = newBattle(one, two, random.range(1, 3), seed, {skill::laserPointer}, {skill::change, 2});
    Opponent first(levelOne, seed + 1), second(levelTwo, seed + 2);
    Played played;
    // The cap keeps a battle that never ends from hanging the test. Its result then stays none,
    // which the caller reports as a failure.
    for (int moves = 0; !state.over() && moves < 5000; ++moves) {
        const Move move = (state.turnSide == 1 ? first : second).choose(state);
        played.log.push_back(describe(move));
        if (!apply(state, move)) {
            ++played.illegal;
            // A refused move is counted and replaced by the default one, which ends the turn, so
            // the battle can go on.
            apply(state, Move{});
        }
    }
    played.result = state.result;
    played.turns = state.turn;
    return played;
}

TEST(Opponent, EveryLevelPlaysOnlyLegalMovesToAnEnd) {
    for (int level = 0; level <= 7; ++level) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            // With seeds 1 to 6 the second level runs from 1 to 6. Level 3 with seed 2 plays
            // battle seed 65, and no two pairs share a seed, as level stays below 31.
            const Played played = playOut(level, static_cast<int>(seed) % 8, seed * 31 + level);
            EXPECT_EQ(played.illegal, 0) << "level " << level << " seed " << seed;
            EXPECT_NE(played.result, result::none) << "level " << level << " seed " << seed;
        }
    }
}

TEST(Opponent, TheSameSeedPlaysTheSameBattle) {
    const Played a = playOut(5, 3, 99), b = playOut(5, 3, 99), c = playOut(5, 3, 100);
    EXPECT_EQ(a.log, b.log);
    EXPECT_EQ(a.result, b.result);
    EXPECT_NE(a.log, c.log);
}

TEST(Opponent, TheViewHidesTheDecksAndTheRoll) {
    Random random(5), guess(8);
    BattleState state = newBattle(someDeck(random), someDeck(random), 1, 1234);
    state.rolls = 7;
    const BattleState view = playersView(state, 1, guess);
    EXPECT_NE(view.seed, state.seed);
    // The piles are copied and sorted because their order is just what the view may change.
    auto own = view.side(1).pile, real = state.side(1).pile;
    std::sort(own.begin(), own.end());
    std::sort(real.begin(), real.end());
    EXPECT_EQ(own, real) << "it knows what its own deck holds, not in which order";
    // The rival's pile is filled with one repeated number, so its size can be seen but not its
    // cards.
    for (int number : view.side(2).pile) EXPECT_EQ(number, view.side(2).pile.front());
    EXPECT_EQ(view.side(2).pile.size(), state.side(2).pile.size());
}

TEST(Opponent, TakesAWinWhenItSeesOne) {
    // The piles stay empty and no badge is set, so side 2 has lost once its two cards are gone.
    BattleState state;
    state.side(1).badges = state.side(2).badges = "00000000";
    state.at(11) = makeCard(3);
    state.at(22) = makeCard(3);
    state.at(24) = makeCard(34);
    state.at(22).health = 2;
    state.at(22).sleep = 3;
    state.at(24).health = 1;
    state.at(12) = makeCard(177);
    state.at(12).charge = true;
    state.turnSide = 1;
    state.toebeans = 3;
    for (int level = 3; level <= 7; ++level) {
        BattleState copy = state;
        Opponent opponent(level, 1);
        while (!copy.over() && copy.turnSide == 1) ASSERT_TRUE(apply(copy, opponent.choose(copy)));
        EXPECT_EQ(copy.result, result::won) << "level " << level;
    }
}

}  // namespace
}  // namespace felumora::sim
