/*
 * Builds a place as scene objects below one root: a sprite object for each tile found in the
 * library, then colliders from addWalls. Tiles get no colliders here, so what blocks movement
 * depends on map.solid alone, not on the pictures.
 */
#include "field/map_view.h"

#include "common/log.h"
#include "platform/draw/renderers.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/physics/colliders2d.h"

namespace felumora {

namespace {

// The above flag wins over the index, so even layer 0 can hang over people. The index must exist
// in map.layers.
PlaceLayer layerOf(const assets::TileMap& map, int layer) {
    if (map.layers[layer].above) return PlaceLayer::above;
    return layer == 0 ? PlaceLayer::ground : PlaceLayer::standing;
}

void addWalls(Engine& engine, const assets::TileMap& map, ObjectRef root) {
    // The map's outer edge is a wall too.
    for (int y = -1; y <= map.height; ++y) {
        for (int x = -1; x <= map.width;) {
            if (!map.solid(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end + 1 <= map.width && map.solid(end + 1, y)) ++end;
            Object& wall = engine.scene().create("wall", root);
            // Solid cells 2 to 4 of row 1 give a box 3 wide, centred at (3.5, 1.5).
            wall.local.position = {(x + end + 1) * 0.5f, y + 0.5f, 0};
            wall.add<BoxCollider2D>().size = {float(end - x + 1), 1};
            x = end + 1;
        }
    }
}

}  // namespace

ObjectRef buildPlace(Engine& engine, const assets::TileMap& map, const SpriteLibrary& sprites) {
    Object& root = engine.scene().create(map.name);
    for (const auto& tile : map.tiles) {
        const SpriteRef sprite = sprites.find(tile.sprite);
        // A missing sprite costs only its own tile; the rest of the place is still built.
        if (!sprite) {
            log::warning("{}: no sprite \"{}\"", map.name, tile.sprite);
            continue;
        }
        Object& object = engine.scene().create(tile.sprite, root.ref());
        const PlaceLayer layer = layerOf(map, tile.layer);
        // A thing stands with its feet at the bottom of its cell, so it sorts by where it stands.
        const float foot = layer == PlaceLayer::standing ? sprite->pivot.y / sprite->pixelsPerUnit : 0.5f;
        // The position is that of the sprite's pivot: a pivot 8 pixels up at 32 pixels per unit
        // puts a standing thing 0.25 above the cell's bottom edge.
        object.local.position = {tile.cell.x + 0.5f, tile.cell.y + foot, 0};
        auto& renderer = object.add<SpriteRenderer>(sprite);
        renderer.sortingLayer = static_cast<int>(layer);
    }
    addWalls(engine, map, root.ref());
    return root.ref();
}

}  // namespace felumora
