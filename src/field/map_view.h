#pragma once

#include "platform/assets/tile_map.h"
#include "platform/engine/handle.h"

namespace felumora {

class Engine;
class SpriteLibrary;

/// Sorting layers of a place: the ground, the things that stand on it (sorted by their feet, with the people),
/// and what hangs above everyone.
enum class PlaceLayer { ground = 0, standing = 1, above = 2 };

/// Turns a place's map into scene objects under one root: a sprite for every tile and static walls where the
/// map is solid, rows of solid cells merged into one box each. Returns the root.
ObjectRef buildPlace(Engine& engine, const assets::TileMap& map, const SpriteLibrary& sprites);

}  // namespace felumora
