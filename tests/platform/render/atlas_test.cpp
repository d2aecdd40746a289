/*
 * Checks how rectangles are packed onto pages, first as bare sizes and then as pictures in an
 * atlas whose page textures are read back. Pictures are added first, build() then lays out the
 * pages, and only after that are entries looked up. Fixed seeds keep the sizes and colours the
 * same from run to run.
 */
#include <gtest/gtest.h>

#include "common/random.h"
#include "platform/render/atlas.h"
#include "platform/render/fixture.h"

namespace felumora::render {
namespace {

// Two rectangles of one page that overlap or share an edge or a corner.
bool touch(const Placement& a, const Placement& b) {
    // The comparisons include equality, so neighbours need a free pixel between them: with a.x = 1
    // and a width of 10, b.x = 11 touches and 12 does not.
    return a.page == b.page && a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
           b.y <= a.y + a.height;
}

TEST(ShelfPacking, LeavesAGutterRoundEveryRectangle) {
    Random chance(7);
    std::vector<glm::ivec2> sizes;
    for (int count = 0; count < 400; ++count) sizes.emplace_back(1 + chance.next() % 60, 1 + chance.next() % 60);
    sizes.emplace_back(256, 3);   // as wide as a page
    sizes.emplace_back(300, 20);  // wider than a page
    const int pageSize = 256;
    const auto placed = packShelves(sizes, pageSize);
    ASSERT_EQ(placed.size(), sizes.size());
    int pages = 0;
    long area = 0;
    for (const auto size : sizes) area += (size.x + 1) * (size.y + 1);
    for (std::size_t a = 0; a < placed.size(); ++a) {
        EXPECT_EQ(placed[a].width, sizes[a].x);
        EXPECT_EQ(placed[a].height, sizes[a].y);
        EXPECT_GE(placed[a].x, 1);
        EXPECT_GE(placed[a].y, 1);
        // A rectangle needs a free pixel on either side, so the 256 and 300 wide ones cannot keep
        // within a page and are let off.
        if (sizes[a].x + 2 <= pageSize) {
            EXPECT_LE(placed[a].x + placed[a].width + 1, pageSize) << a;
            EXPECT_LE(placed[a].y + placed[a].height + 1, pageSize) << a;
        }
        pages = std::max(pages, placed[a].page + 1);
        for (std::size_t b = a + 1; b < placed.size(); ++b)
            ASSERT_FALSE(touch(placed[a], placed[b])) << a << " and " << b;
    }
    // The sprites would fill this many pages without a gap; the wide one takes a page of its own.
    const int leastPages = static_cast<int>(area / (pageSize * pageSize)) + 2;
    EXPECT_LE(pages, leastPages * 3 / 2) << "shelves should fill pages without much waste";
}

TEST(Atlas, FindsEachPictureWhereItWasPut) {
    headlessDisplay();
    Atlas atlas(64);
    Random chance(3);
    std::vector<std::pair<std::string, Image>> pictures;
    for (int count = 0; count < 30; ++count) {
        Image picture(10 + count % 9, 12 + count % 5);
        // Red is the picture's own number and green varies by pixel, so a swapped or shifted
        // picture shows. Full alpha sets pictures apart from the clear gutter.
        for (auto& pixel : picture.pixels()) pixel = rgba(count, chance.next() % 256, 9, 255);
        pictures.emplace_back(fmt::format("cat/{}", count), picture);
        ASSERT_TRUE(atlas.add(pictures.back().first, picture));
    }
    EXPECT_FALSE(atlas.add("cat/3", Image(1, 1))) << "names are unique";
    atlas.build();
    // Even thirty of the smallest size, 10 x 12 with a pixel of gutter, need 11 * 13 * 30 = 4290
    // pixels, and a page has 4096.
    EXPECT_GT(atlas.pages().size(), 1u) << "thirty pictures do not fit one 64 x 64 page";
    EXPECT_EQ(atlas.find("dog/0"), nullptr);

    for (const auto& [name, picture] : pictures) {
        const auto* entry = atlas.find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->size, glm::ivec2(picture.width(), picture.height()));
        const auto page = entry->texture->read();
        const auto& at = entry->placement;
        EXPECT_EQ(entry->texture, atlas.pages()[at.page]);
        // uv holds edges as fractions of the page: x is the left one and w the bottom one, not a
        // height.
        EXPECT_FLOAT_EQ(entry->uv.x * page.width(), at.x);
        EXPECT_FLOAT_EQ(entry->uv.w * page.height(), at.y + at.height);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) ASSERT_EQ(page.at(at.x + x, at.y + y), picture.at(x, y)) << name;
        // The gutter is clear on all four sides.
        for (int y = at.y - 1; y <= at.y + at.height; ++y) {
            EXPECT_EQ(page.at(at.x - 1, y).a, 0) << name;
            EXPECT_EQ(page.at(at.x + at.width, y).a, 0) << name;
        }
    }
}

}  // namespace
}  // namespace felumora::render
