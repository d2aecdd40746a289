/*
 * Draws chosen sprites on one sheet and the test map as a whole picture, and saves both for a
 * person to look at. Both pictures are built by pasting enlarged sprites onto an opaque ground.
 * Without the folder variable the test is skipped, and beyond the saving itself nothing about the
 * art is checked.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/files.h"
#include "common/text.h"
#include "platform/assets/art_loader.h"
#include "platform/assets/tile_map.h"
#include "platform/render/image_files.h"

// Not a check but a look: with FELUMORA_ART_PREVIEW naming a folder, writes the chosen sprites eight times as
// large, and the test map as a player sees it, as PNG files there. FELUMORA_ART_PREVIEW_NAMES holds the sprite
// names, or the starts of names, separated by commas.
namespace felumora::assets {
namespace {

void paste(Image& sheet, const Image& picture, int left, int bottom, int scale) {
    for (int y = 0; y < picture.height() * scale; ++y)
        for (int x = 0; x < picture.width() * scale; ++x) {
            // Dividing by the scale repeats each source pixel as a square block, so edges stay
            // sharp.
            const Pixel top = picture.at(x / scale, y / scale);
            if (top.a == 0 || !sheet.contains(left + x, bottom + y)) continue;
            Pixel& below = sheet.at(left + x, bottom + y);
            const float a = top.a / 255.0f;
            const auto mix = [&](std::uint8_t t, std::uint8_t b) {
                return static_cast<std::uint8_t>(t * a + b * (1 - a));
            };
            below = {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
        }
}

Image contactSheet(const std::vector<const PaintedSprite*>& chosen, int scale) {
    // Each sprite takes its width plus 4 art pixels, with half of that gap before the first one.
    // At scale 8 a sprite 16 wide adds 160 and is drawn from 16 to 144. The 8 extra rows leave 4
    // below and at least 4 above.
    int width = 4, height = 0;
    for (const auto* sprite : chosen) {
        width += (sprite->image.width() + 4) * scale;
        height = std::max(height, (sprite->image.height() + 8) * scale);
    }
    Image sheet(width, height, Pixel{0xB4, 0xBE, 0xD0, 255});
    int left = 4 * scale / 2;
    for (const auto* sprite : chosen) {
        paste(sheet, sprite->image, left, 4 * scale, scale);
        left += (sprite->image.width() + 4) * scale;
    }
    return sheet;
}

Image mapPicture(const TileMap& map, const std::vector<PaintedSprite>& art, int scale) {
    Image picture(map.width * 16 * scale, map.height * 16 * scale, Pixel{0, 0, 0, 255});
    // Goes over all tiles once for each layer, so higher layers cover lower ones whatever order
    // the tiles are stored in.
    for (int layer = 0; layer < static_cast<int>(map.layers.size()); ++layer)
        for (const auto& tile : map.tiles) {
            if (tile.layer != layer) continue;
            const auto found =
                std::find_if(art.begin(), art.end(), [&](const auto& one) { return one.name == tile.sprite; });
            if (found == art.end()) continue;
            // A tile's pivot sits on the centre of its 16 pixel cell. In cell 2 the centre is 40,
            // and a pivot of 8 puts the sprite's edge at 32.
            const glm::ivec2 centre = tile.cell * 16 + 8;
            const glm::ivec2 corner = centre - glm::ivec2(found->pivot);
            paste(picture, found->image, corner.x * scale, corner.y * scale, scale);
        }
    return picture;
}

TEST(ArtPreview, SavesPicturesWhenAsked) {
    const char* folder = std::getenv("FELUMORA_ART_PREVIEW");
    if (!folder) GTEST_SKIP() << "set FELUMORA_ART_PREVIEW to a folder to look at the art";
    const auto art = readArt(assetFolder() / "art");
    const char* names = std::getenv("FELUMORA_ART_PREVIEW_NAMES");
    // These point into art, which must not change while they are used. The break below keeps a
    // sprite that matches two starts from appearing twice.
    std::vector<const PaintedSprite*> chosen;
    for (const auto& sprite : art)
        for (const auto& start : text::split(names ? names : "", ","))
            if (!start.empty() && sprite.name.starts_with(start)) {
                chosen.push_back(&sprite);
                break;
            }
    if (!chosen.empty()) {
        EXPECT_TRUE(render::savePng(contactSheet(chosen, 8), std::filesystem::path(folder) / "sprites.png"));
    }
    const auto mapFile = assetFolder() / "maps" / "test_field.map";
    if (!fileExists(mapFile)) return;
    const auto map = loadMap(mapFile);
    EXPECT_TRUE(render::savePng(mapPicture(map, art, 2), std::filesystem::path(folder) / "test_field.png"));
}

}  // namespace
}  // namespace felumora::assets
