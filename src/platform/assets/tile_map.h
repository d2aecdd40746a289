#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace felumora::assets {

/// A layer of tiles, drawn in the order the map gives them: below the player, or above (roofs, treetops).
struct MapLayer {
    std::string name;
    bool above = false;
};

/// One sprite standing with its pivot at the centre of a cell. Cells count from the bottom-left, as the world
/// does: cell (x, y) covers x to x + 1 and y to y + 1 in world units. A cell may hold several sprites of one
/// layer (a path and its edges); they are listed in the order in which they are drawn.
struct MapTile {
    int layer = 0;
    glm::ivec2 cell{0, 0};
    std::string sprite;
};

enum class MarkerKind { spawn, door, npc, zone };

/// A named place on the map. A door leads to a marker of another place; a zone covers `size` cells upward and
/// to the right of `cell`, every other marker one cell.
struct MapMarker {
    MarkerKind kind = MarkerKind::spawn;
    std::string name;
    glm::ivec2 cell{0, 0};
    glm::ivec2 size{1, 1};
    std::string toPlace, toMarker;
};

/// One place of the town, as a .map file describes it; the town turns it into objects.
struct TileMap {
    std::string name;  // the file's name without ".map"
    int width = 0, height = 0;
    int music = 0;   // the field music index
    int battle = 0;  // the battle background code
    std::vector<MapLayer> layers;
    std::vector<MapTile> tiles;
    std::vector<MapMarker> markers;
    std::vector<bool> solids;  // by row from the bottom, then by column

    /// Whether the cell blocks walking; everything outside the map does.
    bool solid(int x, int y) const;
    const MapMarker* marker(std::string_view name) const;
};

/// The highest battle background code.
constexpr int lastBattleBackground = 18;

/// The number from which a cell picks one of its tile's variants. It never changes between versions, so that a
/// map looks the same in every build.
std::uint32_t cellHash(int x, int y);

/// Throws StartError(file, line, what) for any fault in the text.
TileMap parseMap(std::string_view content, const std::filesystem::path& file);
TileMap loadMap(const std::filesystem::path& file);

}  // namespace felumora::assets
