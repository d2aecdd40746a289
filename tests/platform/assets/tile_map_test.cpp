/*
 * Parses small maps written inline as text and checks the resulting TileMap, mainly through
 * spritesAt, which lists what is drawn on a cell. The text is written top row first while the
 * parsed cells count from the bottom, so row r of a map of height h is expected at y = h - 1 - r.
 * One test pins the hash behind the choice of sprite variants, another follows edge and corner
 * pieces around a path. The last feeds in faulty texts and compares the start of the StartError,
 * which carries file name and line number.
 */
#include "platform/assets/tile_map.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/files.h"

namespace felumora::assets {
namespace {

// The sprites of one cell of one layer, in drawing order.
std::vector<std::string> spritesAt(const TileMap& map, int layer, glm::ivec2 cell) {
    // The sprites keep the order of map.tiles, and the edge tests rely on it: they compare whole
    // lists, with the base sprite first and its rims after it.
    std::vector<std::string> found;
    for (const auto& tile : map.tiles)
        if (tile.layer == layer && tile.cell == cell) found.push_back(tile.sprite);
    return found;
}

// One map with every kind of line these checks need, four cells wide and three high, so that a
// swap of width and height or of rows would show.
TEST(TileMap, ReadsFieldsLayersSolidsAndMarkers) {
    const auto map = parseMap(
        "# A yard.\n"
        "size 4 3\n"
        "music 12\n"
        "battle 3\n"
        "legend\n"
        "  , grass\n"
        "  T tree\n"
        "layer ground\n"
        "    ,,,,\n"
        "    ,,,,\n"
        "    ,,,,\n"
        "layer crowns above\n"
        "    T...\n"
        "    ....\n"
        "    ...T\n"
        "solid\n"
        "    #...\n"
        "    ....\n"
        "    ..##\n"
        "spawn start 1 0\n"
        "npc gardener 3 1\n"
        "door shed 2 2 to shed inside\n"
        "zone puddle 1 1 2 2\n",
        "places/yard.map");
    // The name is the file's name without its folder and extension.
    EXPECT_EQ(map.name, "yard");
    EXPECT_EQ(glm::ivec2(map.width, map.height), glm::ivec2(4, 3));
    EXPECT_EQ(map.music, 12);
    EXPECT_EQ(map.battle, 3);
    ASSERT_EQ(map.layers.size(), 2u);
    EXPECT_EQ(map.layers[0].name, "ground");
    EXPECT_FALSE(map.layers[0].above);
    EXPECT_TRUE(map.layers[1].above);
    // The ground fills 4 x 3 = 12 cells and the crowns add two trees. A dot places no tile.
    EXPECT_EQ(map.tiles.size(), 14u);
    // The first row written is the top one: the world counts cells from the bottom.
    EXPECT_EQ(spritesAt(map, 1, {0, 2}), std::vector<std::string>{"tree"});
    // The second tree is written in the last row, so its cell is at y = 3 - 1 - 2 = 0.
    EXPECT_EQ(spritesAt(map, 1, {3, 0}), std::vector<std::string>{"tree"});
    EXPECT_EQ(spritesAt(map, 1, {1, 1}), std::vector<std::string>{});
    EXPECT_EQ(spritesAt(map, 0, {1, 1}), std::vector<std::string>{"grass"});

    // The solid block is turned over like the layers: the # in its top row lands at y = 2.
    EXPECT_TRUE(map.solid(0, 2));
    EXPECT_FALSE(map.solid(0, 0));
    EXPECT_TRUE(map.solid(2, 0) && map.solid(3, 0));
    EXPECT_TRUE(map.solid(-1, 1) && map.solid(4, 1) && map.solid(1, 3)) << "the world ends at the map's border";

    ASSERT_EQ(map.markers.size(), 4u);
    // Markers are written with rows from the top as well: row 0 becomes y = 3 - 1 - 0 = 2.
    EXPECT_EQ(map.marker("start")->cell, glm::ivec2(1, 2));
    EXPECT_EQ(map.marker("start")->kind, MarkerKind::spawn);
    EXPECT_EQ(map.marker("gardener")->kind, MarkerKind::npc);
    const auto* door = map.marker("shed");
    EXPECT_EQ(door->cell, glm::ivec2(2, 0));
    EXPECT_EQ(door->toPlace, "shed");
    EXPECT_EQ(door->toMarker, "inside");
    const auto* zone = map.marker("puddle");
    EXPECT_EQ(zone->kind, MarkerKind::zone);
    // The zone covers written rows 1 and 2. The lower of them is the map's last row, so y = 3 - 1
    // - 2 = 0, with the height of the zone taken into account.
    EXPECT_EQ(zone->cell, glm::ivec2(1, 0)) << "a zone's cell is its bottom-left one";
    EXPECT_EQ(zone->size, glm::ivec2(2, 2));
    // An unknown name gives null, so the lookups above may be dereferenced only because their
    // markers were written in the text.
    EXPECT_EQ(map.marker("nobody"), nullptr);
}

// Pins the hash itself, negative cells included, then checks on a 20 x 20 meadow that three
// variants are spread fairly and without visible runs.
TEST(TileMap, VariantsFollowAStableHashOfTheCell) {
    // Pinned: a change here reshuffles the ground of every shipped map.
    EXPECT_EQ(
        fmt::format("{:08x} {:08x} {:08x} {:08x}", cellHash(0, 0), cellHash(1, 0), cellHash(0, 1), cellHash(-7, 300)),
        "3dab4527 657f8251 4e50d4e9 3c8da369");

    std::string rows;
    for (int y = 0; y < 20; ++y) rows += "    " + std::string(20, ',') + "\n";
    const auto text = "size 20 20\nlegend\n  , grass_0 grass_1 grass_2\nlayer ground\n" + rows;
    const auto map = parseMap(text, "meadow.map");
    std::map<std::string, int> counts;
    int sameAsLeft = 0;
    for (const auto& tile : map.tiles) {
        ++counts[tile.sprite];
        // Indexing with [0] is sound because the layer has a tile in all its cells. Column 0 has
        // no left neighbour, which leaves 20 x 19 = 380 pairs.
        if (tile.cell.x > 0 && spritesAt(map, 0, tile.cell - glm::ivec2(1, 0))[0] == tile.sprite) ++sameAsLeft;
    }
    // An even split gives each variant about 133 of the 400 cells; fewer than 81 counts as too
    // rare.
    for (const auto& [sprite, count] : counts) EXPECT_GT(count, 400 / 5) << sprite << " is too rare";
    EXPECT_EQ(counts.size(), 3u);
    // Independent choices among three sprites would match in about a third of the pairs, near 127.
    // The limit is 190.
    EXPECT_LT(sameAsLeft, 380 / 2) << "neighbours should not run in stripes";
    EXPECT_EQ(parseMap(text, "meadow.map").tiles.size(), map.tiles.size());
    // Parsing under another file name must give the same sprites, so the choice may depend on the
    // cell but not on the name.
    for (std::size_t at = 0; at < map.tiles.size(); ++at)
        EXPECT_EQ(parseMap(text, "again.map").tiles[at].sprite, map.tiles[at].sprite);
}

TEST(TileMap, EdgesAndCornersFollowTheNeighbours) {
    const auto map = parseMap(
        "size 3 3\n"
        "legend\n"
        "  = path edges rim\n"
        "  , grass\n"
        "layer ground\n"
        "    ==,\n"
        "    ===\n"
        "    ,=,\n",
        "paths.map");
    // Cells by (column, row from the top) as written above.
    const auto at = [&](int x, int row) { return spritesAt(map, 0, {x, 2 - row}); };
    using Names = std::vector<std::string>;
    // Only neighbours inside the map can open an edge. This cell has the border to its north and
    // west, yet gets no rim there.
    EXPECT_EQ(at(0, 0), Names{"path"}) << "the border of the map is no edge";
    // Grass lies to the east, so one side piece follows the base sprite.
    EXPECT_EQ(at(1, 0), (Names{"path", "rim_e"}));
    EXPECT_EQ(at(2, 1), (Names{"path", "rim_n", "rim_s"}));
    // All four sides are path here, but the north-east, south-east and south-west diagonals are
    // grass, and each of those adds an inner corner piece.
    EXPECT_EQ(at(1, 1), (Names{"path", "rim_ine", "rim_ise", "rim_isw"}));
    EXPECT_EQ(at(0, 1), (Names{"path", "rim_s"}));
    EXPECT_EQ(at(1, 2), (Names{"path", "rim_e", "rim_w"}));
    EXPECT_EQ(at(2, 0), Names{"grass"});

    // Empty cells count as different neighbours too. With both east and south open, the path gets
    // the two side pieces and then the outer corner rim_se.
    const auto corner = parseMap("size 2 2\nlegend\n  = path edges rim\nlayer ground\n    =.\n    ..\n", "c.map");
    EXPECT_EQ(spritesAt(corner, 0, {0, 1}), (Names{"path", "rim_e", "rim_s", "rim_se"}));
}

TEST(TileMap, ReportsFaultsWithFileAndLine) {
    const std::string head = "size 2 2\nlegend\n  , grass\n";  // three lines
    const std::pair<std::string, std::string> cases[] = {
        {head + "layer ground\n    ,,\n    ,x\n", ":6: 'x' is not in the legend"},
        {head + "layer ground\n    ,,\n    ,,,\n", ":6: 3 cells where the map has 2"},
        {head + "layer ground\n    ,,\n     ,\n", ":6: ' ' is not in the legend"},
        {head + "layer ground\n    ,,\n", ":4: 1 rows where the map has 2"},
        {head + "layer ground\n    ,,\n    ,,\nlayer ground\n    ,,\n    ,,\n", ":7: the layer ground is there twice"},
        {head + "layer ground below\n", ":4: a bad line: it is written \"layer NAME [above]\""},
        {head + "  , other\n", ":4: ',' is in the legend twice"},
        {head + "  .. other\n", ":4: \"..\" cannot stand for a tile"},
        {head + "  = path edges\n", ":4: a bad line: it is written \"C SPRITE [SPRITE...] [edges PREFIX]\""},
        {head + "walls\n", ":4: a bad line: \"walls\" is not a kind of line"},
        {" music 3\n" + head, ":1: a bad line: \"music\" should not be indented"},
        {head + "battle 19\n", ":4: the battle background should be from 0 to 18"},
        {head + "music loud\n", ":4: the music should be a whole number"},
        {head + "layer g\n    ,,\n    ,,\nsolid\n    #.\n    .o\n", ":9: 'o' in the solid layer"},
        {head + "layer g\n    ,,\n    ,,\nspawn a 2 0\n", ":7: the marker a is not all on the map"},
        {head + "layer g\n    ,,\n    ,,\nzone a 0 1 1 2\n", ":7: the marker a is not all on the map"},
        {head + "layer g\n    ,,\n    ,,\nspawn a 0 0\nnpc a 1 1\n", ":8: the marker a is there twice"},
        {head + "layer g\n    ,,\n    ,,\ndoor a 0 0 into b c\n", ":7: a bad line: it is written \"door NAME X Y"},
        {head + "layer g\n    ,,\n    ,,\nzone a 0 0 0 1\n", ":7: a zone is at least one cell"},
        {"legend\n  , grass\nlayer g\n    ,,\n", ":1: the map has no \"size W H\" line"},
        {"\nsize 2 2\n", ":2: the map has no layer"},
        {"size 0 2\n", ":1: a map is from 1 to 1024 cells on each side"},
    };
    for (const auto& [content, message] : cases) {
        try {
            parseMap(content, "field.map");
            // Adding a failure rather than asserting lets the remaining cases run.
            ADD_FAILURE() << content << "loaded";
        } catch (const StartError& error) {
            // The 9 is the length of "field.map". Only the beginning is compared, so a case may
            // give just the first part of a long message.
            EXPECT_EQ(std::string(error.what()).substr(0, 9 + message.size()), "field.map" + message) << content;
        }
    }
}

}  // namespace
}  // namespace felumora::assets
