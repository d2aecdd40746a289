// Stand-ins for the shop steps of the player controller, until the shops take the pad.
#include "field/player_movement.h"

namespace felumora {

void PlayerMovement::itemShopStage() {}
void PlayerMovement::diyShopStage() {}
void PlayerMovement::SHOP_O() {}
void PlayerMovement::SHOP_O_DIY() {}
void PlayerMovement::SHOP_buy_cancel() {}
void PlayerMovement::MenuShopX() {}
void PlayerMovement::openOrderService() {}
void PlayerMovement::SHOP_page_change_go() {}

}  // namespace felumora
