/*
 * Loads all shipped art and maps and checks that the names the game relies on are there. The first
 * test goes through atlas pages into a sprite library, as sizes, borders and facings are read from
 * there. The second needs only the names, so it reads the art without packing it and looks up
 * every tile of every map in that set.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/files.h"
#include "platform/assets/art_loader.h"
#include "platform/assets/tile_map.h"

// Broken art or a map that names a missing sprite never lands: everything that ships is loaded here.
namespace felumora::assets {
namespace {

TEST(ShippedArt, LoadsWholeWithEverySpriteThatTheGameNames) {
    SpriteLibrary library;
    const auto report = loadArt(assetFolder() / "art", library);
    // The library starts empty, so the two counts agree only if each reported sprite has its own
    // entry.
    EXPECT_EQ(report.sprites, static_cast<int>(library.size()));
    EXPECT_GE(report.pages, 1);

    for (const char facing : {'2', '4', '6', '8'}) {
        std::vector<std::string> names{fmt::format("player/boy/stand_{}", facing)};
        for (int frame = 0; frame < 4; ++frame) names.push_back(fmt::format("player/boy/walk{}_{}", frame, facing));
        for (const auto& name : names) {
            const auto sprite = library.find(name);
            ASSERT_TRUE(sprite) << name;
            EXPECT_EQ(sprite->size, glm::vec2(16, 24)) << name;
            // The facing has to match the code at the end of the name, so player/boy/stand_4 gives
            // '4'.
            EXPECT_EQ(sprite->facing(), facing);
        }
    }
    for (const char* name : {"ui/pad/dpad", "ui/pad/o", "ui/pad/triangle", "ui/pad/start", "ui/pad/select"}) {
        EXPECT_TRUE(library.contains(name)) << name;
        // Each pad picture needs a partner with the ending _down.
        EXPECT_TRUE(library.contains(std::string(name) + "_down")) << name;
    }
    const auto panel = library.find("ui/panel");
    ASSERT_TRUE(panel);
    EXPECT_NE(panel->border, glm::vec4(0)) << "the panel is a nine-slice frame";
}

TEST(ShippedArt, EveryMapLoadsAndNamesOnlySpritesThatExist) {
    std::set<std::string> names;
    for (const auto& sprite : readArt(assetFolder() / "art")) names.insert(sprite.name);
    const auto maps = listFiles(assetFolder() / "maps", "*.map");
    EXPECT_FALSE(maps.empty());
    for (const auto& file : maps) {
        const auto map = loadMap(file);
        EXPECT_FALSE(map.markers.empty()) << file;
        for (const auto& tile : map.tiles) EXPECT_TRUE(names.contains(tile.sprite)) << file << ": " << tile.sprite;
    }
    const auto field = loadMap(assetFolder() / "maps" / "test_field.map");
    EXPECT_EQ(glm::ivec2(field.width, field.height), glm::ivec2(24, 24));
    // Stops the test if the marker is missing, because the next line dereferences it. The start
    // cell itself must not be solid.
    ASSERT_TRUE(field.marker("start"));
    EXPECT_FALSE(field.solid(field.marker("start")->cell.x, field.marker("start")->cell.y));
}

}  // namespace
}  // namespace felumora::assets
