/*
 * Exercises the two places where a texture's pixels live: the picture in memory, which setPixel()
 * changes and pixel() and image() show, and the one on the GPU, which read() fetches. Changes pass
 * from the first to the second with apply(). The tests call headlessDisplay() before anything
 * else, because textures need a current graphics context.
 */
#include <gtest/gtest.h>

#include "platform/render/fixture.h"
#include "platform/render/texture.h"

namespace felumora::render {
namespace {

// Neighbouring pixels differ, so flipped or shifted rows show up. Coordinates have to stay at 6 or
// below: 7 * 40 = 280 no longer fits a byte.
Image gradient(int width, int height) {
    Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.at(x, y) = rgba(x * 40, y * 40, 7, 255 - x - y);
    return picture;
}

TEST(Texture, ReadsBackWhatItWasMadeOfRowZeroAtTheBottom) {
    headlessDisplay();
    const auto picture = gradient(5, 3);
    Texture texture(picture);
    EXPECT_EQ(texture.width(), 5);
    EXPECT_EQ(texture.height(), 3);
    EXPECT_EQ(texture.read(), picture);
    EXPECT_EQ(texture.pixel(4, 0), rgba(160, 0, 7, 251));
}

TEST(Texture, SetPixelsShowOnTheGpuOnlyAfterApply) {
    headlessDisplay();
    Texture texture(gradient(4, 4));
    const auto before = texture.read();
    texture.setPixel(1, 3, rgba(9, 8, 7, 6));
    texture.setPixel(4, 0, rgba(1, 1, 1, 1));  // outside: ignored
    texture.setPixel(-1, 2, rgba(1, 1, 1, 1));
    EXPECT_EQ(texture.pixel(1, 3), rgba(9, 8, 7, 6));
    EXPECT_EQ(texture.pixel(9, 9), Pixel{}) << "outside reads as clear";
    EXPECT_EQ(texture.read(), before) << "not yet applied";

    texture.apply();
    auto expected = gradient(4, 4);
    expected.at(1, 3) = rgba(9, 8, 7, 6);
    EXPECT_EQ(texture.read(), expected);
    EXPECT_EQ(texture.image(), expected);
}

TEST(Texture, ACopyIsAPictureOfItsOwn) {
    headlessDisplay();
    Texture texture(gradient(3, 3), Filter::linear);
    const auto copy = texture.copy();
    copy->setPixel(0, 0, rgba(0, 0, 0, 0));
    // Without this the copy's change would stay in memory, and the read of the original could not
    // reveal a GPU texture shared by both.
    copy->apply();
    EXPECT_EQ(texture.read(), gradient(3, 3));
    EXPECT_EQ(copy->filter(), Filter::linear);
    EXPECT_EQ(copy->read().at(0, 0), rgba(0, 0, 0, 0));
}

TEST(Texture, ATargetsTextureReadsWhatWasDrawn) {
    headlessDisplay();
    Target target(3, 2);
    target.clear({0, 1, 0, 1});
    EXPECT_EQ(target.texture()->read(), Image(3, 2, rgba(0, 255, 0)));
    // These pixels came from drawing, not from setPixel(), so copy() has to bring them back from
    // the GPU for image() to show them.
    EXPECT_EQ(target.texture()->copy()->image(), Image(3, 2, rgba(0, 255, 0)));
    EXPECT_EQ(target.readPixels(), Image(3, 2, rgba(0, 255, 0)));
}

}  // namespace
}  // namespace felumora::render
