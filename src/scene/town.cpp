/*
 * Builds the town's places side by side in one scene and moves the player between them. A door's
 * trigger asks for a warp, which runs over several frames: lock the input, darken, switch place,
 * lighten, unlock. Switching changes the visible roots, the map variables and the camera's bounds
 * together; resuming at a spot does the same without the fade. Places are known by their index in
 * `places`, whose order also fixes where each one stands.
 */
#include "scene/town.h"

#include <algorithm>

#include "common/files.h"
#include "common/log.h"
#include "field/map_view.h"
#include "field/odds_and_ends.h"
#include "platform/draw/camera.h"
#include "platform/engine/engine.h"
#include "platform/physics/colliders2d.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"

namespace felumora::scene {

namespace {

// The map numbers follow the field music: 1 outdoors, 2 and 8 the quiet rooms, 9 the YMCA, where the building
// number above 1 marks the halls; the hideouts have a piece of their own.
constexpr PlaceInfo places_[] = {
    {"streets", 1, 0},
    {"park", 1, 0},
    {"shrine", 1, 0},
    {"forest", 1, 0},
    {"game_centre", 1, 0},
    {"riverside", 1, 0},
    {"home", 2, 1},
    {"laboratory", 8, 2},
    {"candy_store", 8, 3},
    {"atelier", 8, 4},
    {"restaurant", 8, 5},
    {"garage", 8, 6},
    {"katsuo_home", 2, 7},
    {"hotate_home", 2, 8},
    {"sawara_home", 2, 9},
    {"chidai_home", 2, 10},
    {"unagi_hideout", 10, 11},
    {"iriko_hideout", 10, 12},
    {"ymca_lobby", 9, 1},
    {"ymca_hall1", 9, 2},
    {"ymca_hall2", 9, 3},
    {"ymca_hall3", 9, 4},
    {"ymca_hall4", 9, 5},
    {"ymca_champion", 9, 6},
    {"ymca_monitor", 9, 7},
};

// Places stand this many units apart along x, more than the widest map, so nothing of one reaches another.
constexpr float spacing = 128;

// A door keeps its destination as names, looked up when it is used, so it may lead to a place that
// is built after its own.
void addDoors(Engine& engine, Town& town, const Place& place) {
    for (const auto& marker : place.map.markers) {
        if (marker.kind != assets::MarkerKind::door) continue;
        Object& object = engine.scene().create("door_" + marker.name, place.root);
        object.setLayer(zoneLayer);
        const glm::vec2 at = place.spot(marker);
        object.setPosition({at.x, at.y, 0});
        auto& area = object.add<BoxCollider2D>();
        area.size = {0.6f, 0.6f};
        area.isTrigger = true;
        auto& door = object.add<Door>();
        door.town = &town;
        door.toPlace = marker.toPlace;
        door.toMarker = marker.toMarker;
    }
}

}  // namespace

std::span<const PlaceInfo> townPlaces() {
    return places_;
}

// Map number 1 is the sole sign of an outdoor place, so a room given that number would be shown
// along with the streets.
bool outdoors(const PlaceInfo& place) {
    return place.map == 1;
}

// The middle of the marker's cell in world units: cell (3, 2) of a place at (128, 0) gives (131.5,
// 2.5).
glm::vec2 Place::spot(const assets::MapMarker& marker) const {
    return origin + glm::vec2(marker.cell) + glm::vec2(0.5f, 0.5f);
}

// Compares the name held by the loaded map, not the one in `PlaceInfo`, so doors must use the
// map's name.
const Place* Town::find(std::string_view name) const {
    for (const auto& place : places)
        if (place.map.name == name) return &place;
    return nullptr;
}

// A warp asked for while another runs is dropped, and its `arrived` is not called. An unknown
// place or marker changes nothing but the log.
void Town::warp(const std::string& place, const std::string& marker, std::function<void()> arrived) {
    if (warping_) return;
    const Place* target = find(place);
    const assets::MapMarker* spot = target ? target->map.marker(marker) : nullptr;
    if (!spot) {
        log::warning("no marker \"{}\" in \"{}\"", marker, place);
        return;
    }
    warping_ = true;
    // The routine outlives this call, so it takes the index and its own copy of the marker instead
    // of pointers and references.
    startRoutine(travel(int(target - places.data()), *spot, std::move(arrived)));
}

// The place changes only between the two fades, when the cover is opaque. `arrived` runs last,
// with both locks released, so it may itself start another warp.
FrameRoutine Town::travel(int place, assets::MapMarker marker, std::function<void()> arrived) {
    // The input lock holds the player still while the screen is dark.
    Busy.Write(engine(), true);
    co_await fadeTo(1);
    arrive(place, marker);
    co_await fadeTo(0);
    Busy.Write(engine(), false);
    warping_ = false;
    if (arrived) arrived();
}

// Starts from the cover's present alpha, so a fade does not jump. Without a cover it ends at once
// and the warp still goes through.
FrameRoutine Town::fadeTo(float alpha) {
    auto* picture = fade ? fade->get<ui::Image>() : nullptr;
    if (!picture) co_return;
    fade->setActive(true);
    const float from = picture->color.a;
    for (float spent = 0; spent < fadeSeconds;) {
        co_await nextFrame();
        spent += engine().clock().unscaledDeltaTime();
        // The share of time spent is capped at 1, so a long frame cannot overshoot. From 0 to 1,
        // half of `fadeSeconds` gives 0.5.
        picture->color.a = from + (alpha - from) * std::min(1.0f, spent / fadeSeconds);
    }
    picture->color.a = alpha;
    // A fully clear cover is switched off, and a dark one stays on until the next fade.
    fade->setActive(alpha > 0);
}

// The camera is fitted last because it is placed by the player's new position.
void Town::arrive(int place, const assets::MapMarker& marker) {
    current = place;
    showOnly(place);
    const Place& target = places[place];
    if (Object* body = player.get()) {
        const glm::vec2 at = target.spot(marker);
        // The feet stand a little below the cell's middle, as everywhere in the field.
        body->setPosition({at.x, at.y - 0.3f, body->position().z});
    }
    map.Write(engine(), number(target.info.map));
    map_inside.Write(engine(), number(target.info.building));
    fitCamera();
}

// Lower edges belong to a place and upper ones do not. With places 128 apart, x = 130 lies 2 units
// into the second. The spot is used as it is, without the step down to the feet that `arrive`
// makes. If no place holds it, nothing changes and the result is false.
bool Town::resumeAt(glm::vec2 at) {
    for (int i = 0; i < int(places.size()); ++i) {
        const Place& place = places[i];
        const glm::vec2 size{float(place.map.width), float(place.map.height)};
        const glm::vec2 inside = at - place.origin;
        if (inside.x < 0 || inside.y < 0 || inside.x >= size.x || inside.y >= size.y) continue;
        current = i;
        showOnly(i);
        if (Object* body = player.get()) body->setPosition({at.x, at.y, body->position().z});
        map.Write(engine(), number(place.info.map));
        map_inside.Write(engine(), number(place.info.building));
        fitCamera();
        return true;
    }
    return false;
}

// Outdoors, all outdoor places are shown together; inside, just the one room is, and the common
// outdoor root goes dark too.
void Town::showOnly(int place) {
    const bool out = outdoors(places[place].info);
    if (Object* root = outdoor.get()) root->setActive(out);
    for (int i = 0; i < int(places.size()); ++i)
        if (Object* root = places[i].root.get()) root->setActive(out ? outdoors(places[i].info) : i == place);
}

void Town::fitCamera() {
    if (!follow || !view) return;
    const Place& place = here();
    // Around a room there is only the dark.
    view->background = outdoors(place.info) ? Color{0.36f, 0.55f, 0.32f, 1} : Color{0.11f, 0.09f, 0.13f, 1};
    const glm::vec4 screen = view->rect;
    // The view's width follows from its share of the 360 by 780 canvas: with the full canvas and
    // an orthographic size of 6.5, half the width is 3.
    const glm::vec2 halfView{view->orthographicSize * screen.z * 360 / (screen.w * 780), view->orthographicSize};
    const glm::vec2 size{float(place.map.width), float(place.map.height)};
    // The camera's middle keeps half a view inside the place; a place narrower than the view is centred.
    for (int axis = 0; axis < 2; ++axis) {
        // With half a view of 3, a place 20 wide keeps the camera between 3 and 17 from its
        // origin, while one 5 wide pins both bounds to 2.5. The narrow case also keeps the lower
        // bound from passing the upper, which the clamp below requires.
        const bool narrow = size[axis] <= 2 * halfView[axis];
        follow->Camera_minBounds[axis] = place.origin[axis] + (narrow ? size[axis] / 2 : halfView[axis]);
        follow->Camera_maxBounds[axis] = place.origin[axis] + (narrow ? size[axis] / 2 : size[axis] - halfView[axis]);
    }
    Object& camera = view->object();
    // Puts the camera straight at its goal, so it need not travel there from the place just left.
    glm::vec3 at = camera.position();
    if (Object* body = player.get()) {
        for (int axis = 0; axis < 2; ++axis)
            at[axis] =
                std::clamp(body->position()[axis], follow->Camera_minBounds[axis], follow->Camera_maxBounds[axis]);
    }
    camera.setPosition(at);
}

// Other bodies pass through; just the player's tag sets off the warp.
void Door::onTriggerEnter2D(Collider2D& other) {
    if (!town || !other.object().compareTag("Player")) return;
    town->warp(toPlace, toMarker);
}

// `screen` holds shares of the canvas, scaled here to its 360 by 780 units. The cover starts clear
// and switched off, and takes no pointer events, so taps reach what lies beneath it.
void addFade(Engine& engine, Town& town, glm::vec4 screen) {
    Object& canvas = engine.scene().create("FadeCanvas");
    canvas.add<ui::Canvas>().sortOrder = 3;
    Object& cover = engine.scene().create("Fade", canvas.ref());
    auto& rect = cover.add<ui::Rect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = {screen.x * 360, screen.y * 780};
    rect.sizeDelta = {screen.z * 360, screen.w * 780};
    auto& picture = cover.add<ui::Image>();
    picture.color = {0.11f, 0.09f, 0.13f, 0};
    picture.raycastTarget = false;
    cover.setActive(false);
    town.fade = cover.ref();
}

// Leaves `player`, `follow`, `view` and `fade` unset; warping works without them, but then moves
// no body or camera and shows no fade.
Town& buildTown(Engine& engine, const SpriteLibrary& sprites) {
    Object& system = engine.scene().create("Town");
    auto& town = system.add<Town>();
    town.outdoor = engine.scene().create("TownMap").ref();
    for (const PlaceInfo& info : townPlaces()) {
        Place place{info, assets::loadMap(assetFolder() / "maps" / (std::string(info.name) + ".map")), {}, {}};
        // The count of places already built sets the origin, so the third stands at x = 256. It
        // must be known before the root and the doors are positioned.
        place.origin = {spacing * float(town.places.size()), 0};
        place.root = buildPlace(engine, place.map, sprites);
        place.root->local.position = {place.origin.x, place.origin.y, 0};
        if (outdoors(info)) place.root->setParent(town.outdoor, false);
        addDoors(engine, town, place);
        town.places.push_back(std::move(place));
    }
    town.Busy = VariableRef::global("Busy");
    town.map = VariableRef::global("map");
    town.map_inside = VariableRef::global("map_inside");
    return town;
}

}  // namespace felumora::scene
