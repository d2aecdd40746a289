// Stand-ins for the town manager's steps that the story director calls, until they are built.

#include <algorithm>

#include "field/npc_manager.h"

namespace felumora {

void NPCmanager::DialogueFX_OFF() {}
void NPCmanager::checkYMCAevent_move_maid() {}

void NPCmanager::Clear_battle_X() {
    std::erase_if(battle_X, [&](ObjectRef npc) {
        const auto in = [&](const std::vector<ObjectRef>& list) { return std::ranges::find(list, npc) != list.end(); };
        return !in(challenge) && !in(shitennou) && !in(eliteNPC);
    });
}

void NPCmanager::Clear_battle_X_4tn() {
    std::erase_if(battle_X, [&](ObjectRef npc) { return std::ranges::find(shitennou, npc) != shitennou.end(); });
}

}  // namespace felumora
