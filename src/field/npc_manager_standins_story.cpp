// Stand-ins for the town manager's steps that the story director calls, until they are built.

#include "field/npc_manager.h"

namespace felumora {

void NPCmanager::DialogueFX_OFF() {}
void NPCmanager::DialogueFX_REdisplay() {}
void NPCmanager::DialogueFX_ON() {}

}  // namespace felumora
