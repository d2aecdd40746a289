/*
 * Asks refusalOf why a move would be turned down and compares the answer with a key such as
 * battle_asleep, or with an empty text for a legal move. A table holds the rows, and the loop
 * builds the same board anew for each row, applies the row's change and asks about the row's move.
 * No move is played.
 */
#include "battle/refusal.h"

#include <gtest/gtest.h>

namespace felumora::battle {
namespace {

using sim::Move;
using sim::MoveKind;

/// Side 1 on turn with three toebeans: a Kenka Cat on 11, a Strong Cat on 14, the rival's cards on 21 and 22.
sim::BattleState board() {
    // newBattle opens with two toebeans and draws a card for the side on turn, so the count and
    // the seats are set by hand after it.
    sim::BattleState state = sim::newBattle({1, 2, 3}, {32, 33, 34}, 1, 1);
    state.toebeans = 3;
    state.at(11) = sim::makeCard(1);
    state.at(14) = sim::makeCard(176);
    state.at(21) = sim::makeCard(32);
    state.at(22) = sim::makeCard(33);
    // Card 176 is made with its charge set, so the flag has to be cleared after makeCard.
    state.at(14).charge = false;
    return state;
}

TEST(Refusal, NamesWhyAMoveIsTurnedDown) {
    struct Case {
        const char* what;
        void (*change)(sim::BattleState&);
        Move move;
        std::string_view reason;
    };
    // The first row is the baseline. Refusals that also act from 11 on 21 differ from it by their
    // change alone.
    const Case cases[] = {
        {"a legal arrow", [](sim::BattleState&) {}, {MoveKind::act, 11, 21}, ""},
        {"no toebeans", [](sim::BattleState& s) { s.toebeans = 0; }, {MoveKind::act, 11, 21}, "battle_no_toebeans"},
        {"a taken seat", [](sim::BattleState&) {}, {MoveKind::draw, 0, 11}, "battle_seat_taken"},
        {"the rival's seat", [](sim::BattleState&) {}, {MoveKind::draw, 0, 23}, "battle_own_seats"},
        {"an empty pile",
         [](sim::BattleState& s) { s.side(1).pile.clear(); },
         {MoveKind::draw, 0, 12},
         "battle_pile_empty"},
        {"asleep", [](sim::BattleState& s) { s.at(11).sleep = 3; }, {MoveKind::act, 11, 21}, "battle_asleep"},
        {"on cooldown",
         [](sim::BattleState& s) { s.at(11).cooldown = true; },
         {MoveKind::act, 11, 21},
         "battle_cooldown"},
        {"a hidden target",
         [](sim::BattleState& s) { s.at(21).stealth = 2; },
         {MoveKind::act, 11, 21},
         "battle_hidden"},
        {"a protected target",
         [](sim::BattleState& s) { s.at(21).shieldedUntil = s.turn + 1; },
         {MoveKind::act, 11, 21},
         "battle_protected"},
        {"off the Strong Cat's lines", [](sim::BattleState&) {}, {MoveKind::act, 14, 22}, "battle_out_of_reach"},
    };
    for (const Case& c : cases) {
        sim::BattleState state = board();
        c.change(state);
        EXPECT_EQ(refusalOf(state, c.move), c.reason) << c.what;
    }
}

}  // namespace
}  // namespace felumora::battle
