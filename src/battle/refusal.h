#pragma once

#include <string_view>

#include "battle/sim/moves.h"

// Why the board turns a move down. A refused move costs nothing; the board tells the player the reason in a line
// of the text store, named by the key this gives.

namespace felumora::battle {

/// The label key of the reason that `move` is not one of the battle's legal moves, or an empty view when it is.
std::string_view refusalOf(const sim::BattleState& state, const sim::Move& move);

}  // namespace felumora::battle
