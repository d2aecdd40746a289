#pragma once

#include <span>

namespace felumora {

class Engine;
class NPCmanager;
class SpriteLibrary;

namespace scene {

class Town;

/// Which of the town manager's lists a slot belongs to.
enum class Roster { battle, talk, townCat, event, statue, pickup };

/// How a slot stands at its post: still or wandering about it as a person, or as a thing that the map draws
/// (the bed, the phone), which has no picture or walker of its own.
enum class Stand { still, walks, thing };

/// One entry of the roster table: who stands where, from which side the player may talk to it, and how its
/// lines sound. `facing` is empty when any side will do, "8" when only from below (the player facing up),
/// "=C" when only while the player faces C, "!C" when from anywhere but facing C, and "*" when from any side
/// with the side kept for the talk.
struct RosterSlot {
    Roster roster;
    int slot;
    const char* id;      // its pictures: people/<id>/..., portraits/<id>
    const char* place;   // the map it stands on
    const char* marker;  // its post there
    const char* facing;
    int voice;  // the typewriter's voice group: 0, 2, 3, 4 or 5
    Stand stand;
};

/// The whole table, in roster order.
std::span<const RosterSlot> rosterTable();

/// Places every slot of the table in its place and fills the town manager's lists.
void placeRosters(Engine& engine, Town& town, NPCmanager& manager, const SpriteLibrary& sprites);

}  // namespace scene
}  // namespace felumora
