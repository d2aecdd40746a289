/*
 * Checks the text form of a 16 x 16 picture, six hexadecimal digits per pixel and 1536 in total,
 * from drawing and reading textures to cutting longer codes into parts. Further tests cover which
 * outside text counts as a picture, drawing on a scene object without touching others that share
 * its material, and the numbering of DIY slots and built-in cards. Marker colours and
 * position-coded pixels make a wrong or missing write show up.
 */
#include "diy/picture_code.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include "common/random.h"
#include "common/text.h"
#include "platform/draw/mesh.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace felumora::diy {
namespace {

/// A picture of many colours in upper case, the same on every run.
std::string varied(std::uint64_t seed = 7) {
    // A fixed seed makes a failure repeatable, and another seed gives a second picture that can be
    // told from the first. The upper bound of 256 has to be exclusive, since 256 would print as
    // three digits and break the length of 1536.
    Random random(seed);
    std::string code;
    for (int cell = 0; cell < 256; ++cell)
        code += fmt::format("{:02X}{:02X}{:02X}", random.range(0, 256), random.range(0, 256), random.range(0, 256));
    return code;
}

// The default fill serves as a marker: its alpha of 4 can't come from drawing, which writes opaque
// pixels, so an untouched pixel is easy to recognise.
std::shared_ptr<render::Texture> canvas(int side = 16, Pixel fill = {1, 2, 3, 4}) {
    return std::make_shared<render::Texture>(Image(side, side, fill));
}

std::string hexText(int length, char digit = 'a') {
    return std::string(static_cast<std::size_t>(length), digit);
}

TEST(PictureCode, RoundTripsThroughATextureInUpperCaseWhateverCaseItWasReadIn) {
    const std::string upper = varied();
    ASSERT_EQ(upper.size(), 1536u);
    for (const std::string& code : {upper, text::toLower(upper)}) {
        auto texture = canvas(20);
        ASSERT_TRUE(drawPicture(*texture, code));
        EXPECT_EQ(readPicture(*texture), upper);
        EXPECT_EQ(texture->pixel(16, 0), (Pixel{1, 2, 3, 4})) << "only the lower-left 16 x 16 pixels are painted";
        EXPECT_EQ(texture->pixel(0, 0).a, 255) << "a drawn pixel is opaque";
    }
}

TEST(PictureCode, PixelsCountFromTheBottomRowLeftToRight) {
    // The start is (y * 16 + x) * 6, so (3, 2) gives 35 * 6 = 210 and the last pixel gives 255 * 6
    // = 1530. FF8001 has three different channels, so swapped ones would show.
    const struct { int x, y, start; } cases[] = {{0, 0, 0}, {15, 0, 90}, {0, 1, 96}, {3, 2, 210}, {15, 15, 1530}};
    for (const auto& c : cases) {
        EXPECT_EQ(cellStart(c.x, c.y), c.start);
        std::string code = defaultClearCode;
        code.replace(c.start, 6, "FF8001");
        auto texture = canvas();
        drawPicture(*texture, code);
        EXPECT_EQ(texture->pixel(c.x, c.y), (Pixel{255, 128, 1, 255})) << c.x << "," << c.y;
        EXPECT_EQ(readPicture(*texture), code);
    }
}

TEST(PictureCode, TheBlankPictureIsOneColourEverywhere) {
    EXPECT_EQ(defaultClearCode.size(), 1536u);
    auto texture = canvas();
    drawPicture(*texture, defaultClearCode);
    for (Pixel pixel : texture->image().pixels()) EXPECT_EQ(pixel, (Pixel{77, 74, 65, 255}));
}

TEST(PictureCode, ACellThatIsNoColourKeepsItsPixelAndTheRestIsDrawn) {
    std::string code = defaultClearCode;
    code.replace(cellStart(1, 0), 6, "GG0000");
    // A lenient number parser would take the sign and read 12345, so this cell checks that six
    // real digits are required.
    code.replace(cellStart(2, 0), 6, "+12345");
    auto texture = canvas();
    ASSERT_TRUE(drawPicture(*texture, code));
    EXPECT_EQ(texture->pixel(0, 0), (Pixel{77, 74, 65, 255}));
    EXPECT_EQ(texture->pixel(1, 0), (Pixel{1, 2, 3, 4}));
    EXPECT_EQ(texture->pixel(2, 0), (Pixel{1, 2, 3, 4}));
    EXPECT_EQ(texture->pixel(3, 0), (Pixel{77, 74, 65, 255}));

    // A character from outside counts as one, so it spoils its own cell and shifts none of the others.
    std::string foreign = defaultClearCode;
    // In UTF-8 the letter takes two bytes, which makes 1537 bytes but still 1536 characters.
    // Cutting cells by bytes would move each later cell by one.
    foreign.replace(cellStart(0, 1), 1, "é");
    auto other = canvas();
    ASSERT_TRUE(drawPicture(*other, foreign));
    EXPECT_EQ(other->pixel(0, 1), (Pixel{1, 2, 3, 4}));
    EXPECT_EQ(other->pixel(1, 1), (Pixel{77, 74, 65, 255}));
    EXPECT_EQ(other->pixel(15, 15), (Pixel{77, 74, 65, 255}));
}

TEST(PictureCode, TooShortATextOrTextureChangesNothing) {
    auto texture = canvas();
    EXPECT_FALSE(drawPicture(*texture, defaultClearCode.substr(0, 1535)));
    // These two bytes are not valid UTF-8, so the length check has to cope with text that can't be
    // decoded.
    EXPECT_FALSE(drawPicture(*texture, "\xff\xfe"));
    EXPECT_EQ(texture->image(), Image(16, 16, {1, 2, 3, 4}));
    EXPECT_EQ(readPicture(*canvas(15)), std::nullopt);
}

TEST(PictureCode, PartsAreCutByLengthAlone) {
    // The lengths add up to 1536 + 4 + 1536 + 4 = 3080. A card code therefore needs 1540
    // characters and a back picture 3076, and one character less yields no such part.
    const std::string full = varied(1) + "1234" + varied(2) + "tail";
    const struct {
        int length;
        bool picture, card, back;
    } cases[] = {{1535, false, false, false}, {1536, true, false, false}, {1540, true, true, false},
                 {3075, true, true, false},   {3076, true, true, true},   {3080, true, true, true}};
    for (const auto& c : cases) {
        const std::string code = full.substr(0, c.length);
        EXPECT_EQ(picturePart(code).has_value(), c.picture) << c.length;
        EXPECT_EQ(cardCodePart(code).has_value(), c.card) << c.length;
        EXPECT_EQ(backPicturePart(code).has_value(), c.back) << c.length;
    }
    EXPECT_EQ(picturePart(full), varied(1));
    EXPECT_EQ(cardCodePart(full), varied(1) + "1234");
    EXPECT_EQ(backPicturePart(full), varied(2));
}

TEST(OutsideText, OnlyAWholePictureOfHexadecimalDigitsCounts) {
    // The text is taken by value, so the caller's string stays as it was, and the result is a copy
    // with one character replaced.
    const auto with = [](std::string text, std::size_t at, std::string_view put) { return text.replace(at, 1, put); };
    const struct {
        // The limit lies at index 1535: a G there rejects the text, a G at 1540 is past the
        // picture and does no harm. A line break after 1535 digits brings the length to 1536 but
        // is no digit.
        std::string text;
        bool accepted;
    } cases[] = {
        {hexText(1536), true},
        {varied() + text::toLower(varied(3)).substr(0, 64), true},
        {hexText(1600), true},
        {hexText(1535), false},
        {"", false},
        {with(hexText(1600), 0, "G"), false},
        {with(hexText(1600), 1535, "G"), false},
        {with(hexText(1600), 1540, "G"), true},
        {with(hexText(1600), 700, " "), false},
        {hexText(1535) + "\n", false},
        {hexText(1536) + "\n", true},
        {with(hexText(1600), 10, "é"), false},
        {std::string(1600, '\0'), false},
        {hexText(2'000'000, 'F'), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(acceptOutsideText(c.text), c.accepted) << c.text.size() << ": " << c.text.substr(0, 40);
        EXPECT_EQ(pictureFromOutside(c.text).has_value(), c.accepted);
    }
    EXPECT_EQ(pictureFromOutside(hexText(1536) + "ZZ"), hexText(1536));
}

TEST(DrawOnObject, PaintsAFreshCopySoThatSharersKeepTheirPicture) {
    Engine engine;
    auto shared = std::make_shared<render::Material>(canvas());
    Object& painted = engine.scene().create("painted");
    Object& other = engine.scene().create("other");
    painted.add<MeshRenderer>().sharedMaterial = shared;
    other.add<MeshRenderer>().sharedMaterial = shared;
    const auto original = shared->mainTexture();

    // A rejected code must leave the object on the shared material, without a copy made for
    // nothing.
    EXPECT_FALSE(drawOnObject(painted, hexText(1535)));
    EXPECT_FALSE(painted.get<Renderer>()->hasOwnMaterial());

    ASSERT_TRUE(drawOnObject(painted, defaultClearCode));
    const auto mine = painted.get<Renderer>()->drawMaterial()->mainTexture();
    EXPECT_NE(mine, original);
    EXPECT_EQ(readPicture(*mine), defaultClearCode);
    // The other object still draws with the first texture, and that texture keeps its marker
    // pixels, so the painting went into a new one.
    EXPECT_EQ(other.get<Renderer>()->drawMaterial()->mainTexture(), original);
    EXPECT_EQ(original->image(), Image(16, 16, {1, 2, 3, 4}));

    Object& bare = engine.scene().create("bare");
    EXPECT_FALSE(drawOnObject(bare, defaultClearCode));
    bare.add<MeshRenderer>();
    EXPECT_FALSE(drawOnObject(bare, defaultClearCode)) << "no texture to copy";
}

TEST(DiySlots, CardsTenOhOneToTenSixteenAreTheSlots) {
    const struct {
        int card;
        std::optional<int> slot;
    } cases[] = {{1000, std::nullopt}, {1001, 0}, {1009, 8}, {1016, 15}, {1017, std::nullopt}, {5, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(diySlotIndex(c.card), c.slot) << c.card;
        EXPECT_EQ(diySlotCell(c.card).has_value(), c.slot.has_value());
    }
    // Card 1003 is slot 2. Its cell is 1/16 wide and high and starts at 2/16 across and 1/16 up,
    // which puts it in the third column of the second row.
    const auto cell = diySlotCell(1003);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->scale, glm::vec2(0.0625f, 0.0625f));
    EXPECT_EQ(cell->offset, glm::vec2(0.125f, 0.0625f));
}

TEST(BuiltInCards, EachCardIsABlockOfTheAtlas) {
    // Every atlas pixel tells where it lies, so a block read from the wrong place shows.
    Image image(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 9, 255};
    const render::Texture atlas(image);
    // The atlas has 16 blocks of 16 pixels in a row, counted from the bottom. Card 17 is column 1
    // of row 1 and starts at (16, 16); card 32 is column 0 of row 2 and starts at (0, 32).
    const struct { int card, left, bottom; } cases[] = {{1, 16, 0}, {17, 16, 16}, {255, 240, 240}, {32, 0, 32}};
    for (const auto& c : cases) {
        const auto picture = builtInCardPicture(atlas, c.card);
        ASSERT_TRUE(picture) << c.card;
        const auto cell = [&](int x, int y) { return picture->substr(cellStart(x, y), 6); };
        EXPECT_EQ(cell(0, 0), fmt::format("{:02X}{:02X}09", c.left, c.bottom)) << c.card;
        EXPECT_EQ(cell(15, 0), fmt::format("{:02X}{:02X}09", c.left + 15, c.bottom)) << c.card;
        EXPECT_EQ(cell(0, 1), fmt::format("{:02X}{:02X}09", c.left, c.bottom + 1)) << c.card;
    }
    for (int card : {0, 256, -1}) EXPECT_EQ(builtInCardPicture(atlas, card), std::nullopt) << card;
    // The block of card 255 would start at (240, 240), outside an atlas of 128 x 128.
    EXPECT_EQ(builtInCardPicture(render::Texture(Image(128, 128)), 255), std::nullopt);
}

}  // namespace
}  // namespace felumora::diy
