// The reward preview's texts, taken from the text store so that they follow the language.
#include "field/npc_manager.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "platform/engine/object.h"
#include "platform/engine/scene.h"

namespace felumora {

namespace {

constexpr int levelPrefix = 7;  // the text store's reward caption that stands before the stars

}  // namespace

// The manager keeps no link to the text store of its own, so it takes the one of the player controller that
// points back at it.
void NPCmanager::NPCRewardsTEXT_temp() {
    const Mymessage* store = nullptr;
    for (const auto& ref : object().scene().all()) {
        const Object* holder = ref.get();
        const auto* player = holder ? holder->get<PlayerMovement>() : nullptr;
        if (player && player->npcm == this) store = player->mymsg;
        if (store) break;
    }
    if (!store) return;
    const auto& captions = store->rewards;
    if (auto* label = rewards_text.get();
        label && rewards_msg_text >= 0 && static_cast<std::size_t>(rewards_msg_text) < captions.size())
        label->text = captions[rewards_msg_text];
    if (auto* level = rewards_text_lv.get(); level && captions.size() > levelPrefix)
        level->text = captions[levelPrefix] + temp_npc_lv;
}

}  // namespace felumora
