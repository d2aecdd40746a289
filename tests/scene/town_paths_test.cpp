/*
 * Walks the town's maps as a player would and checks that doors, people and rosters fit together.
 * Walk floods outward from a start marker, passing through doors into other places, and records
 * the cells and doors it reaches. The tests then ask which sides of a roster post can be stood on
 * and whether they meet the slot's facing rule. The town maps and their walk are built once and
 * shared by the TownPaths tests, which only read them; the last test uses a small room of its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/files.h"
#include "platform/assets/tile_map.h"
#include "scene/town.h"
#include "scene/town_rosters.h"

namespace felumora::scene {
namespace {

using assets::MarkerKind;
using assets::TileMap;
using Spot = std::tuple<std::string, int, int>;  // a place and a cell in it

// Decides who blocks the way. Entries of the other rosters, and those that stand as a thing, leave
// their cell open to the walk unless the map itself is solid there.
bool isPerson(const RosterSlot& entry) {
    const bool inRoster =
        entry.roster == Roster::battle || entry.roster == Roster::talk || entry.roster == Roster::townCat;
    return inRoster && entry.stand != Stand::thing;
}

/// A walk over the solid cells of the real maps: from a cell to its four neighbours, through a door onto its
/// target marker. People stand on their posts and block them, as their bodies do in the game.
class Walk {
public:
    // Entries whose place or marker cannot be found are skipped silently here; the slot test is
    // what reports them. The taken cells must be complete before from() runs, because blocked()
    // consults them at each step.
    explicit Walk(std::map<std::string, TileMap> maps, std::span<const RosterSlot> roster) : maps_(std::move(maps)) {
        for (const auto& entry : roster) {
            const auto place = maps_.find(entry.place);
            const auto* post = place == maps_.end() ? nullptr : place->second.marker(entry.marker);
            if (post && isPerson(entry)) taken_.insert({entry.place, post->cell.x, post->cell.y});
        }
    }

    // A breadth-first search. The place and the start marker must exist, since neither lookup is
    // checked. Results add up in the members, so a second call would extend what the first one
    // reached.
    void from(const std::string& place, const std::string& marker) {
        const auto* start = maps_.at(place).marker(marker);
        std::queue<Spot> next;
        const auto visit = [&](Spot spot) {
            // insert reports true only for a new cell, so each cell is queued once. This is what
            // ends the search, since doors lead back and forth between places.
            if (reached_.insert(spot).second) next.push(spot);
        };
        visit({place, start->cell.x, start->cell.y});
        while (!next.empty()) {
            // The cell is copied out, because a reference into the queue would dangle after pop.
            const auto [name, x, y] = next.front();
            next.pop();
            for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                const Spot to{name, x + step.x, y + step.y};
                // Tested before the door lookup, so a door in a solid cell or under a person is
                // never counted as passed.
                if (blocked(to)) continue;
                if (const auto* door = doorAt(to)) {
                    // The door counts as passed as soon as its cell is stepped on, even if its
                    // target is missing; the door test checks the target separately.
                    doors_.insert({name, door->name});
                    const auto target = maps_.find(door->toPlace);
                    const auto* arrival = target == maps_.end() ? nullptr : target->second.marker(door->toMarker);
                    if (arrival) visit({door->toPlace, arrival->cell.x, arrival->cell.y});
                    // Stepping on a door moves the walk to the arrival cell, so the door's own
                    // cell is not added as a place to stand.
                    continue;
                }
                visit(to);
            }
        }
    }

    bool blocked(const Spot& spot) const {
        const auto& [name, x, y] = spot;
        // The walk has no bounds check of its own and relies on solid() answering true outside the
        // map to stay within it.
        return maps_.at(name).solid(x, y) || taken_.contains(spot);
    }
    bool reached(const Spot& spot) const { return reached_.contains(spot); }
    bool passedDoor(const std::string& place, const std::string& door) const { return doors_.contains({place, door}); }

    /// The player's facing codes from which it can stand next to a cell and look at it.
    std::set<char> sides(const std::string& place, glm::ivec2 cell) const {
        std::set<char> facings;
        const struct {
            glm::ivec2 stand;
            // The code is the direction the player looks, laid out like a number pad. Cell y grows
            // upward, so a player at y - 1 stands below the target and looks up, which is '8'; one
            // at x + 1 looks left, which is '4'.
            char facing;
        } around[] = {{{0, -1}, '8'}, {{0, 1}, '2'}, {{-1, 0}, '6'}, {{1, 0}, '4'}};
        for (const auto& side : around)
            if (reached({place, cell.x + side.stand.x, cell.y + side.stand.y})) facings.insert(side.facing);
        return facings;
    }

private:
    // The returned pointer refers into maps_ and is null when no door lies on the cell. If two
    // doors share a cell, the first in marker order is used.
    const assets::MapMarker* doorAt(const Spot& spot) const {
        const auto& [name, x, y] = spot;
        for (const auto& marker : maps_.at(name).markers)
            if (marker.kind == MarkerKind::door && marker.cell == glm::ivec2(x, y)) return &marker;
        return nullptr;
    }

    std::map<std::string, TileMap> maps_;
    // Cells occupied by people, and cells the player can stand on.
    std::set<Spot> taken_, reached_;
    // Pairs of a place and the name of a door marker in it, because door names need only be
    // distinct within one place.
    std::set<std::pair<std::string, std::string>> doors_;
};

/// Whether the sides the player can reach satisfy a slot's facing rule.
bool talkable(const std::set<char>& sides, const std::string& rule) {
    // An empty rule accepts any side, but at least one has to be reachable.
    if (rule.empty()) return !sides.empty();
    if (rule == "8") return sides.contains('8');
    // From every side, and the talk chooses by the side: the shop from below, a battle from beside.
    if (rule == "*") return sides.contains('8') && (sides.contains('4') || sides.contains('6'));
    // "=4" needs exactly that side among the reachable ones; others may be reachable too.
    if (rule[0] == '=') return sides.contains(rule[1]);
    // What remains is the form "!8": some side other than the named one must be reachable. {'4',
    // '8'} passes "!8" and {'8'} alone fails. The rule must have a second character, as it is read
    // without a check.
    return std::any_of(sides.begin(), sides.end(), [&](char side) { return side != rule[1]; });
}

std::map<std::string, TileMap> townMaps() {
    std::map<std::string, TileMap> maps;
    for (const auto& place : townPlaces())
        maps.emplace(place.name, assets::loadMap(assetFolder() / "maps" / (std::string(place.name) + ".map")));
    return maps;
}

// Loading the maps and walking them is done once for the whole suite. The walk holds its own copy
// of the maps, so the two objects can be deleted in either order.
class TownPaths : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        maps = new std::map<std::string, TileMap>(townMaps());
        walk = new Walk(*maps, rosterTable());
        walk->from("streets", "start");
    }
    static void TearDownTestSuite() {
        delete walk;
        delete maps;
    }
    static inline std::map<std::string, TileMap>* maps = nullptr;
    static inline Walk* walk = nullptr;
};

TEST_F(TownPaths, EveryDoorLeadsOntoAFreeMarkerOfAPlaceWithADoorBack) {
    for (const auto& [name, map] : *maps) {
        for (const auto& door : map.markers) {
            if (door.kind != MarkerKind::door) continue;
            const auto target = maps->find(door.toPlace);
            // These are ASSERTs because the following lines dereference the target and the arrival
            // marker.
            ASSERT_NE(target, maps->end()) << name << ": " << door.name << " leads to " << door.toPlace;
            const auto* arrival = target->second.marker(door.toMarker);
            ASSERT_TRUE(arrival) << name << ": " << door.name << " leads to " << door.toPlace << " " << door.toMarker;
            EXPECT_FALSE(target->second.solid(arrival->cell.x, arrival->cell.y))
                << door.toPlace << " " << door.toMarker;
            bool back = false;
            for (const auto& other : target->second.markers) {
                // Arriving on a door would send the player straight on.
                EXPECT_FALSE(other.kind == MarkerKind::door && other.cell == arrival->cell) << door.toMarker;
                // Any door of the target place that leads to this one will do; it need not be the
                // door beside the arrival cell.
                back = back || (other.kind == MarkerKind::door && other.toPlace == name);
            }
            EXPECT_TRUE(back) << door.toPlace << " has no door back to " << name;
        }
    }
}

TEST_F(TownPaths, EveryDoorOfEveryPlaceIsReachedFromTheStart) {
    for (const auto& [name, map] : *maps) {
        int doors = 0;
        for (const auto& door : map.markers) {
            if (door.kind != MarkerKind::door) continue;
            ++doors;
            EXPECT_TRUE(walk->passedDoor(name, door.name)) << name << ": " << door.name;
        }
        // Without this a place that has no doors would pass unnoticed, as the loop above would
        // have nothing to check.
        EXPECT_GT(doors, 0) << name;
    }
}

TEST_F(TownPaths, EverySlotCanBeTalkedToFromTheSidesItsRuleNeeds) {
    for (const auto& entry : rosterTable()) {
        const auto place = maps->find(entry.place);
        ASSERT_NE(place, maps->end()) << entry.id;
        const auto* post = place->second.marker(entry.marker);
        ASSERT_TRUE(post) << entry.id << ": " << entry.place << " " << entry.marker;
        // Only people need a free cell. A thing may stand in a solid one, since it is reached from
        // beside it.
        if (isPerson(entry)) {
            EXPECT_FALSE(place->second.solid(post->cell.x, post->cell.y)) << entry.id << " stands in a wall";
        }
        // A pickup may be collected by walking onto its cell, so it passes without any facing
        // rule. All other slots need a suitable neighbouring cell.
        const bool onFoot = entry.roster == Roster::pickup && walk->reached({entry.place, post->cell.x, post->cell.y});
        EXPECT_TRUE(onFoot || talkable(walk->sides(entry.place, post->cell), entry.facing))
            << entry.id << " at " << entry.place << " " << entry.marker << " (rule \"" << entry.facing << "\")";
    }
}

TEST_F(TownPaths, TheRostersFillEverySlotUnderTheAgreedIds) {
    std::map<Roster, std::set<int>> slots;
    std::set<std::string> ids;
    for (const auto& entry : rosterTable()) {
        // insert returns false in second when the slot is already present in that roster; the same
        // number in two different rosters is allowed.
        EXPECT_TRUE(slots[entry.roster].insert(entry.slot).second) << entry.id << " takes a slot twice";
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
        char expected[16];
        // The slot is padded to two digits, so slot 7 of the battle roster must be called
        // "battle07".
        if (entry.roster == Roster::battle) std::snprintf(expected, sizeof expected, "battle%02d", entry.slot);
        if (entry.roster == Roster::talk) std::snprintf(expected, sizeof expected, "talk%02d", entry.slot);
        // The shopkeeper talks in slot 1 and battles as opponent 30, so she wears the pictures of 30.
        if (entry.roster == Roster::talk && entry.slot == 1) std::snprintf(expected, sizeof expected, "battle30");
        // expected is filled only for these two rosters, so it must not be read for any other.
        if (entry.roster == Roster::battle || entry.roster == Roster::talk) {
            EXPECT_STREQ(entry.id, expected);
        }
    }
    // Slot 30 must be absent here, as that opponent is listed in talk slot 1.
    for (int slot = 2; slot <= 40; ++slot)
        EXPECT_EQ(slots[Roster::battle].contains(slot), slot != 30) << "battle " << slot;
    for (int slot = 0; slot <= 22; ++slot) EXPECT_TRUE(slots[Roster::talk].contains(slot)) << "talk " << slot;
    EXPECT_EQ(slots[Roster::townCat].size(), 5u);
    EXPECT_EQ(slots[Roster::statue].size(), 3u);
    // The signposts are event objects too.
    std::size_t signs = 0;
    // Signposts are plain map tiles and have no roster entry, so they are counted by sprite and
    // added to the event entries.
    for (const auto& [name, map] : *maps)
        for (const auto& tile : map.tiles) signs += tile.sprite == "scenery/signpost";
    EXPECT_GE(slots[Roster::event].size() + signs, 17u);
}

TEST(TownWalk, FindsAPersonWalledInAndOneOnlyReachableFromTheSide) {
    // A room where the post at the top right is walled in and the post at the left can be faced from below and
    // from its right, never from its left.
    const auto map = assets::parseMap(R"(size 5 4
legend
  , ground/grass_0
layer ground
    ,,,,,
    ,,,,,
    ,,,,,
    ,,,,,
solid
    #..#.
    ..###
    .....
    #####
spawn start 2 2
npc side 0 1
npc shut 4 0
)",
                                      "room.map");
    // Both posts are people, so their own cells are blocked for the walk although the map leaves
    // them free.
    const RosterSlot roster[] = {{Roster::talk, 0, "talk00", "room", "side", "", 0, Stand::still},
                                 {Roster::talk, 1, "talk01", "room", "shut", "", 0, Stand::still}};
    Walk room({{"room", map}}, roster);
    room.from("room", "start");
    const auto side = room.sides("room", map.marker("side")->cell);
    // The cell above the post is solid and the one to its left is off the map. That leaves the
    // cell below, looking up, and the cell to the right, looking left.
    EXPECT_EQ(side, std::set<char>({'4', '8'}));
    EXPECT_TRUE(talkable(side, "=4"));
    EXPECT_TRUE(talkable(side, "8"));
    EXPECT_FALSE(talkable(side, "=6"));
    EXPECT_TRUE(talkable(side, "!8"));
    EXPECT_FALSE(talkable({'8'}, "!8"));
    // With no reachable neighbour the set is empty, and even the rule that accepts any side fails.
    EXPECT_FALSE(talkable(room.sides("room", map.marker("shut")->cell), ""));
}

}  // namespace
}  // namespace felumora::scene
