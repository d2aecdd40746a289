/*
 * Checks the friend cards' pictures and the counting behind them. The first test reads the real
 * art and uses shapeOf to find two cards that differ by colour alone; the others use fixed numbers
 * and small pictures made in the test.
 */
#include "tools/dev/sheets.h"

#include <gtest/gtest.h>

#include <map>

#include "battle/card_model.h"
#include "common/files.h"
#include "platform/assets/art_loader.h"

namespace felumora::dev {
namespace {

// A picture with each colour replaced by the order in which it first appears: two pictures that differ only by
// their colours come out the same.
std::vector<int> shapeOf(const Image& picture) {
    // A new colour gets the number of colours seen before it, and a known one keeps its number
    // because emplace does not overwrite. Red, red, blue and green, green, black both give 0, 0,
    // 1.
    std::map<std::uint32_t, int> seen;
    std::vector<int> shape;
    for (const Pixel& pixel : picture.pixels()) {
        const auto key = std::uint32_t{pixel.r} << 24 | std::uint32_t{pixel.g} << 16 | pixel.b << 8 | pixel.a;
        shape.push_back(seen.emplace(key, static_cast<int>(seen.size())).first->second);
    }
    return shape;
}

TEST(CardPictures, EveryFriendHasAPictureOfItsOwnThatIsNoRecolour) {
    const auto art = assets::readArt(assetFolder() / "art");
    const auto numbers = friendCards();
    ASSERT_EQ(numbers.size(), 144u + 16 + 16 + 16 + 1);

    std::map<std::string, const Image*> byName;
    // The map points into art, which must stay alive and unchanged while the map is in use.
    for (const auto& sprite : art) byName.emplace(sprite.name, &sprite.image);
    std::map<std::vector<int>, int> shapes;
    for (const int number : numbers) {
        const auto found = byName.find(cardSprite(number));
        ASSERT_NE(found, byName.end()) << "card " << number << " has no picture";
        EXPECT_EQ(found->second->width(), 16) << number;
        EXPECT_EQ(found->second->height(), 16) << number;
        // When the shape is already there, emplace adds nothing and returns the earlier entry,
        // whose card number goes into the message.
        const auto [other, added] = shapes.emplace(shapeOf(*found->second), number);
        EXPECT_TRUE(added) << "card " << number << " is card " << other->second << " in other colours";
    }
    const auto report = countCardPictures(art);
    EXPECT_EQ(report.cards, static_cast<int>(numbers.size()));
    EXPECT_EQ(report.distinctCards, report.cards);

    for (const auto type : allCardTypes)
        EXPECT_TRUE(byName.contains(fmt::format("cards/badge/{}", typeLetter(type)))) << typeLetter(type);
    for (const char* name : {"cards/frame", "cards/back"}) EXPECT_TRUE(byName.contains(name)) << name;
}

TEST(CardPictures, AnimalsByNumber) {
    // Most cases sit on the edges of ranges: 47 is a cat and 48 a rat, 61 a rat and 62 a dog. 0
    // and 256 lie just outside the numbers 1 to 255.
    const std::vector<std::pair<int, std::optional<Friend>>> cases{
        {1, Friend::cat},    {16, Friend::cat},   {17, Friend::popCat}, {18, std::nullopt},   {31, std::nullopt},
        {47, Friend::cat},   {48, Friend::rat},   {61, Friend::rat},    {62, Friend::dog},    {63, Friend::dog},
        {80, std::nullopt},  {191, Friend::cat},  {192, Friend::mecha}, {203, Friend::mecha}, {204, Friend::rat},
        {205, Friend::rat},  {206, Friend::dog},  {219, Friend::dog},   {220, Friend::mecha}, {223, Friend::mecha},
        {224, std::nullopt}, {239, std::nullopt}, {240, Friend::cat},   {255, Friend::cat},   {0, std::nullopt},
        {256, std::nullopt}};
    for (const auto& [number, animal] : cases) EXPECT_EQ(friendOf(number), animal) << number;
    EXPECT_EQ(cardSprite(7), "cards/007");
}

TEST(CardPictures, CountsOnlyPicturesUnlikeAllOthers) {
    Image plain(16, 16, Pixel{10, 20, 30, 255}), dotted = plain;
    dotted.at(3, 4) = Pixel{200, 0, 0, 255};
    // 001 and 002 share a picture, so neither is distinct. 003 has the same picture as 018, but
    // 018 is not compared because it is no friend card, which leaves one distinct picture among
    // three cards.
    const std::vector<assets::PaintedSprite> art{
        {"cards/001", plain}, {"cards/002", plain}, {"cards/003", dotted}, {"cards/018", dotted}, {"other", plain}};
    const auto report = countCardPictures(art);
    EXPECT_EQ(report.cards, 3) << "18 is no friend card and other no card";
    EXPECT_EQ(report.distinctCards, 1);
}

}  // namespace
}  // namespace felumora::dev
