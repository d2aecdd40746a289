#pragma once

#include <string>
#include <vector>

#include "battle/sim/state.h"

// What the side to play may do, and doing it. Every move but the end of the turn costs one toebean; the turn
// ends by itself when the toebeans run out or nothing but ending is left.

namespace felumora::sim {

enum class MoveKind { draw, move, act, throwAt, stroke, item, skill, endTurn };

namespace item {
inline constexpr int fak = 101, box = 102, calm = 103, angel = 104;
}
namespace skill {
inline constexpr int change = 1, matatabi = 2, dyingWish = 3, handPawo = 4, laserPointer = 5, heartSwap = 8;
}

/// One move. `from` is the acting card's slot (or the first card a skill names), `to` the seat or target;
/// `number` the item or skill; `half` which half of a SadFat Cat is stroked (0 top, 9 bottom), or for the
/// laser pointer 1 when it leads the card to a seat rather than at a target.
struct Move {
    MoveKind kind = MoveKind::endTurn;
    int from = 0, to = 0, number = 0, half = 0;

    friend bool operator==(const Move&, const Move&) = default;
};

int cost(const Move& move);
/// The moves of the side to play, the end of the turn always among them; none once the battle is over.
std::vector<Move> legalMoves(const BattleState& state);
bool isLegal(const BattleState& state, const Move& move);
/// Plays a legal move and what follows by itself: leaving cards, awakenings, the end of the turn, the next
/// turn's automatic draw and the result. An illegal move changes nothing and answers false.
bool apply(BattleState& state, const Move& move);
/// The same for a move just taken from this state's legal moves, without looking them up again: the
/// computer's planning plays thousands of these.
void advance(BattleState& state, const Move& move);

/// "draw 12", "act 11 23", "skill 5 21 13" and the like, for logs.
std::string describe(const Move& move);

}  // namespace felumora::sim
