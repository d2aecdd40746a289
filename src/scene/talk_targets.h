#pragma once

// What O talks to on the field: the probe a step ahead of the player, and the signposts of the town's places.

#include "platform/assets/tile_map.h"

namespace felumora {
class Engine;
class Object;
class NPCmanager;

namespace scene {

struct Place;

/// Gives the player its front probe: what stands just ahead of it is what O talks to.
void addFrontProbe(Engine& engine, Object& player);

/// Makes the place's signposts readable: each becomes an event object with a trigger around it.
void addSignposts(Engine& engine, const Place& place, NPCmanager& town);

}  // namespace scene
}  // namespace felumora
