/*
 * Gives the field what the player can talk to: a trigger box kept just ahead of the player, and an
 * event object for each signpost that has a slot. The probe moves on every fixed step, while
 * signposts are made once from the map's tiles and entered in the manager's event list.
 */
#include "scene/talk_targets.h"

#include "field/npc_manager.h"
#include "field/npc_walker.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"
#include "platform/physics/colliders2d.h"
#include "scene/town.h"

namespace felumora::scene {

namespace {

/// Keeps the front probe a step ahead of the player, on the side the player's picture faces.
class FacingProbe : public Component {
public:
    ComponentRef<SpriteRenderer> sprite;
    float reach = 0.55f;

    // Anything but '8', '4' or '6' counts as facing down. Without a picture the probe stays where
    // it was.
    void fixedUpdate() override {
        const auto* renderer = sprite.get();
        if (!renderer || !renderer->sprite) return;
        glm::vec2 ahead{0, -1};
        switch (renderer->sprite->facing()) {
            case '8':
                ahead = {0, 1};
                break;
            case '4':
                ahead = {-1, 0};
                break;
            case '6':
                ahead = {1, 0};
                break;
            default:
                break;
        }
        // Relative to the player, and raised by 0.1: facing right gives (0.55, 0.1), up (0, 0.65)
        // and down (0, -0.45).
        object().local.position = glm::vec3(ahead * reach + glm::vec2(0, 0.1f), 0);
    }
};

/// The event slot, and so the line, of a signpost: the grounds have one each, the streets three by their cells.
int signSlot(std::string_view place, glm::ivec2 cell) {
    if (place == "park") return 0;
    if (place == "shrine") return 1;
    if (place == "forest") return 20;
    if (place == "game_centre") return 21;
    if (place == "riverside") return 22;
    // Row 30 gives 18, row 29 gives 3 and row 14 gives 19.
    if (place == "streets") return cell.y >= 30 ? 18 : cell.y >= 15 ? 3 : 19;  // the lane, the crossroads, the south
    return -1;
}

}  // namespace

void addFrontProbe(Engine& engine, Object& player) {
    Object& front = engine.scene().create("PlayerFront", player.ref());
    front.setTag("PlayerFront");
    auto& probe = front.add<BoxCollider2D>();
    probe.size = {0.5f, 0.5f};
    probe.isTrigger = true;
    front.add<FacingProbe>().sprite = player.get<SpriteRenderer>();
}

void addSignposts(Engine& engine, const Place& place, NPCmanager& town) {
    for (const auto& tile : place.map.tiles) {
        if (tile.sprite != "scenery/signpost") continue;
        const int slot = signSlot(place.info.name, tile.cell);
        if (slot < 0) continue;
        Object& sign = engine.scene().create("sign", place.root);
        sign.setPosition({place.origin.x + tile.cell.x + 0.5f, place.origin.y + tile.cell.y + 0.5f, 0});
        // The sign's own box is solid; the wider trigger below reaches past it, so a player
        // stopped by the sign is already near.
        sign.add<BoxCollider2D>().size = {0.6f, 0.4f};
        Object& near = engine.scene().create("near", sign.ref());
        auto& area = near.add<BoxCollider2D>();
        area.size = {1.4f, 1.4f};
        area.isTrigger = true;
        near.add<NPCnearPlayer>().npcm = &town;
        // Slot 22 needs at least 23 entries. Growing keeps the events already entered, and a
        // second sign with the same slot takes the first one's entry.
        if (static_cast<int>(town.map_eventOBJ.size()) <= slot) town.map_eventOBJ.resize(slot + 1);
        town.map_eventOBJ[slot] = sign.ref();
    }
}

}  // namespace felumora::scene
