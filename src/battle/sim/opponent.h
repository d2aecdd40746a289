#pragma once

#include <cstdint>

#include "battle/sim/moves.h"
#include "common/random.h"

// The computer opponent. It plans the rest of its turn on copies of the battle that show only what a player
// would see: its own deck's order is guessed, the other deck is a count of face-down cards, and the next roll
// is its own guess. Level 0 plays any legal move; levels 1 to 7 look further and more carefully.

namespace felumora::sim {

/// How a level plays: how many plans it keeps at each step, how many guesses of the hidden it averages,
/// how much it wavers, and whether it weighs the other side's answer.
struct Temper {
    int beam = 1, guesses = 1;
    float wobble = 0;
    bool judgesStates = false, foreseesReply = false;
};
Temper temperOf(int level);

/// How good the battle looks to `side`: its cards and their hearts and states against the other side's.
float worth(const BattleState& state, int side, bool judgesStates);

/// What the computer may know of the battle: `side`'s own view, with the hidden parts guessed from `guess`.
BattleState playersView(const BattleState& state, int side, Random& guess);

class Opponent {
public:
    Opponent(int level, std::uint64_t seed);

    /// The next move for the side to play; always one of the battle's legal moves.
    Move choose(const BattleState& state);
    int level() const { return level_; }

private:
    /// A way through the rest of the turn and how it ends.
    struct Plan {
        std::vector<Move> moves;
        BattleState end;
        float score = 0;
    };
    std::vector<Plan> plans(const BattleState& view, int side);
    std::vector<Move> bestPlan(const BattleState& state);
    float reply(BattleState state, int side);

    int level_;
    Temper temper_;
    Random random_;
    // The plan being played out, kept until the battle surprises it: a roll, a drawn card, another turn.
    std::vector<Move> planned_;
    int plannedTurn_ = -1;
    std::uint32_t plannedRolls_ = 0;
};

}  // namespace felumora::sim
