/*
 * Packs small glyphs into atlas pages and checks where their pixels land, how far apart they stay
 * and when a page counts as changed. A place returned by add() names a page by index and a
 * rectangle on it, which the tests use to look up pixels.
 */
#include "platform/text/glyph_atlas.h"

#include <gtest/gtest.h>

namespace felumora::text {
namespace {

GlyphBitmap solid(int width, int height) {
    GlyphBitmap glyph{.width = width, .height = height};
    glyph.ink.assign(static_cast<std::size_t>(width) * height, 1);
    return glyph;
}

TEST(GlyphAtlas, KeepsTheGlyphUprightOnAPageCountedFromTheBottom) {
    // Only the top-left pixel and the bottom row are on.
    GlyphBitmap glyph{.width = 3, .height = 2, .ink = {1, 0, 0, 1, 1, 1}};
    GlyphAtlas atlas(16);
    const auto place = atlas.add(glyph);
    const Image& page = atlas.pages()[place.page].image;
    const int x = place.source.x, y = place.source.y;
    EXPECT_EQ(place.source.width, 3);
    EXPECT_EQ(place.source.height, 2);
    // Ink is listed from the top row down while page rows count upwards, so the top-left pixel
    // lies at y + 1 and the full row at y.
    EXPECT_EQ(page.at(x, y + 1), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(page.at(x + 1, y + 1), Pixel{});
    for (int column = 0; column < 3; ++column) EXPECT_EQ(page.at(x + column, y).a, 255);
}

TEST(GlyphAtlas, LeavesAGutterAroundEveryGlyphAndOpensPagesAsNeeded) {
    GlyphAtlas atlas(32);
    std::vector<GlyphAtlas::Place> places;
    // The 40 glyphs hold 1385 pixels of ink, more than the 1024 of one 32 by 32 page, which forces
    // a second page.
    for (int i = 0; i < 40; ++i) places.push_back(atlas.add(solid(3 + i % 5, 4 + i % 7)));
    ASSERT_GT(atlas.pages().size(), 1u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& a = places[i].source;
        EXPECT_GE(a.x, 1);
        EXPECT_GE(a.y, 1);
        EXPECT_LE(a.x + a.width, 31);
        EXPECT_LE(a.y + a.height, 31);
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            if (places[i].page != places[j].page) continue;
            const auto& b = places[j].source;
            // The strict comparison demands an empty column or row between two glyphs: one at x 1
            // with width 3 ends at 4, so its neighbour starts at 5 or later.
            const bool apart =
                a.x + a.width < b.x || b.x + b.width < a.x || a.y + a.height < b.y || b.y + b.height < a.y;
            EXPECT_TRUE(apart) << i << " touches " << j;
        }
    }
}

TEST(GlyphAtlas, APageIsChangedUntilUploadedAndAgainWhenAGlyphLandsOnIt) {
    GlyphAtlas atlas(32);
    atlas.add(solid(2, 2));
    EXPECT_TRUE(atlas.pages()[0].changed);
    atlas.markUploaded(0);
    EXPECT_FALSE(atlas.pages()[0].changed);
    atlas.add(solid(2, 2));
    EXPECT_TRUE(atlas.pages()[0].changed);
}

TEST(GlyphAtlas, AGlyphBiggerThanAPageGetsAPageOfItsOwn) {
    GlyphAtlas atlas(8);
    const auto place = atlas.add(solid(20, 10));
    // 20 pixels of glyph and a gutter of one on either side make 22.
    EXPECT_GE(atlas.pages()[place.page].image.width(), 22);
    EXPECT_EQ(atlas.pages()[place.page].image.at(place.source.x + 19, place.source.y + 9).a, 255);
}

}  // namespace
}  // namespace felumora::text
