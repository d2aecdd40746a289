// Stand-ins for the menu, help and shop steps of the player controller, until those screens take the pad.
#include "field/player_movement.h"

namespace felumora {

void PlayerMovement::menuStage() {}
void PlayerMovement::yesNoStage() {}
void PlayerMovement::helpStage() {}
void PlayerMovement::X_PVP_Leaderboard() {}
void PlayerMovement::PVP_Leaderboard_top_you() {}

}  // namespace felumora
