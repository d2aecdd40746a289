// Stand-ins for the story director's answers to the town field, until the story director answers itself.
#include "story/game_button_event.h"

namespace felumora {

void GameButtonEvent::button_O() {}
void GameButtonEvent::sel_YES() {}
void GameButtonEvent::sel_NO() {}

}  // namespace felumora
