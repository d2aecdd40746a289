// Stand-ins for the director's own steps that are not built yet (the story chains, the opening's professor
// and the music). Each does only what the confirm and the answers rely on.

#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/object.h"
#include "story/game_button_event.h"

namespace felumora {

void GameButtonEvent::opening_vsHakase_over() {}

void GameButtonEvent::checkBGM() {}

}  // namespace felumora
