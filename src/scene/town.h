#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/assets/tile_map.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/physics/listener.h"
#include "platform/script/refs.h"

namespace felumora {

class SpriteLibrary;
class FieldCamera;
class Camera;

namespace scene {

/// The layer of the town's doors and music areas, which walkers and sight rays look through; walls, people and
/// things stand on layer 0.
inline constexpr int zoneLayer = 2;

/// What the game knows of a place besides its map: the map number the field reads (1 for the town's outdoor
/// places, where the player may run and the stray cats walk) and the building number.
struct PlaceInfo {
    const char* name;
    int map;
    int building;
};

/// Every place of the town, the streets first.
std::span<const PlaceInfo> townPlaces();
bool outdoors(const PlaceInfo& place);

/// One place as the scene holds it: its map, its root and where its bottom-left corner stands in the world.
/// Places lie far apart, so none ever touches another.
struct Place {
    PlaceInfo info;
    assets::TileMap map;
    ObjectRef root;
    glm::vec2 origin{0, 0};

    /// The centre of a marker's cell in the world, where the player stands on it.
    glm::vec2 spot(const assets::MapMarker& marker) const;
};

/// The town of the game scene: all its places built, the outdoor ones under one root so that the town's
/// population sees them as one map, and the warps between them. A warp fades the screen out, moves the player
/// onto the door's target marker, shows the target place alone, sets the map and building numbers and the
/// camera's bounds, and fades in again.
class Town : public Component {
public:
    std::vector<Place> places;
    ObjectRef outdoor;  // the parent of every outdoor place
    ObjectRef player;
    ObjectRef fade;  // a screen-wide picture whose alpha the warp raises and lowers
    FieldCamera* follow = nullptr;
    Camera* view = nullptr;
    VariableRef Busy, map, map_inside;
    float fadeSeconds = 0.2f;
    int current = 0;  // the place the player is in

    const Place* find(std::string_view name) const;
    const Place& here() const { return places[current]; }
    /// Starts a warp to a marker of a place, calling `arrived` once the screen is light again; a warp under way or
    /// an unknown target does nothing.
    void warp(const std::string& place, const std::string& marker, std::function<void()> arrived = {});
    /// Puts the player on a marker at once, without a fade.
    void arrive(int place, const assets::MapMarker& marker);
    /// Puts the player back where a save left it: in the place whose ground holds the point, shown alone with its
    /// map and building numbers and the camera's bounds. A point in no place changes nothing and answers false.
    bool resumeAt(glm::vec2 at);
    bool warping() const { return warping_; }
    /// Shows one place alone, or all the outdoor ones together when it is outdoors.
    void showOnly(int place);

private:
    FrameRoutine fadeTo(float alpha);
    FrameRoutine travel(int place, assets::MapMarker marker, std::function<void()> arrived);
    void fitCamera();
    bool warping_ = false;
};

/// A door's trigger: the player's body walking onto it starts the warp to its target.
class Door : public Component, public PhysicsListener {
public:
    Town* town = nullptr;
    std::string toPlace, toMarker;
    void onTriggerEnter2D(Collider2D& other) override;
};

/// The dark cover of the console's screen that a warp fades in and out.
void addFade(Engine& engine, Town& town, glm::vec4 screen);

/// Loads and builds every place, with a door trigger on every door marker, and shows the streets.
Town& buildTown(Engine& engine, const SpriteLibrary& sprites);

}  // namespace scene
}  // namespace felumora
