// Stand-ins for the menu, help and shop steps of the player controller, until those screens take the pad.
#include "field/player_movement.h"

namespace felumora {

void PlayerMovement::menuStage() {}
void PlayerMovement::yesNoStage() {}
void PlayerMovement::helpStage() {}
void PlayerMovement::itemShopStage() {}
void PlayerMovement::diyShopStage() {}
void PlayerMovement::SHOP_O() {}
void PlayerMovement::SHOP_O_DIY() {}
void PlayerMovement::SHOP_buy_cancel() {}
void PlayerMovement::MenuShopX() {}
void PlayerMovement::openOrderService() {}
void PlayerMovement::X_PVP_Leaderboard() {}
void PlayerMovement::PVP_Leaderboard_top_you() {}
void PlayerMovement::SHOP_page_change_go() {}

}  // namespace felumora
