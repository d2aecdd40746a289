/*
 * Pins down the layout of a card code: 1536 hex digits of picture, then a header of four
 * characters for species, type, subtype and ability, then perhaps the picture of a back. Headers
 * are first read on their own, then built from a species, a three-digit type code and a slot's
 * code, and finally a back is joined on. Abilities are drawn at random, so every test that builds
 * a card passes its own seeded generator and gives the same result on each run.
 */
#include "diy/card_code.h"

#include <set>

#include <gtest/gtest.h>

#include "common/text.h"
#include "diy/picture_code.h"
#include "platform/render/texture.h"

namespace felumora::diy {
namespace {

// 16 x 16 pixels of six digits make 1536. It is neither of the built-in drawings, so it earns no
// fixed ability.
const std::string picture = std::string(768, 'A') + std::string(768, '0');

/// Every ability digit that a type code gives over many builds.
std::set<char> abilities(std::string_view typeCode, std::string_view species = "0",
                         std::string_view drawing = picture) {
    // One generator serves all the builds; made anew inside the loop it would draw the same digit
    // 300 times. With at most five digits to choose from, 300 draws practically cannot miss one.
    Random random(11);
    std::set<char> seen;
    for (int i = 0; i < 300; ++i) {
        const auto built = buildCardCode(1001, species, typeCode, drawing, random);
        // Index 1539 is the last header character, 1536 + 3. A build that fails adds nothing, so a
        // type code that never builds would show as an empty set.
        if (built) seen.insert(built->code[1539]);
    }
    return seen;
}

TEST(CardHeader, SubtypeCharactersReadBackAsNumbers) {
    // Only the capitals M and R have numbers of their own; other characters that are no digits,
    // small m included, read as 0.
    const std::pair<char16_t, int> cases[] = {{u'M', 10}, {u'R', 22}, {u'5', 5}, {u'0', 0},
                                              {u'9', 9},  {u'X', 0},  {u'm', 0}, {u' ', 0}};
    for (auto [character, number] : cases) EXPECT_EQ(subtypeNumber(character), number) << char(character);
}

TEST(CardHeader, ReadsAHeaderOfDigitsAndNothingElse) {
    // Species and type must be digits, but the ability is kept as text, so the R at the end of
    // "272R" is accepted.
    const struct {
        std::string header;
        std::optional<CardHeader> read;
    } cases[] = {
        {"13M2", CardHeader{1, 3, 10, "2"}},
        {"0205", CardHeader{0, 2, 0, "5"}},
        {"272R", CardHeader{2, 7, 2, "R"}},
        {"15R0", CardHeader{1, 5, 22, "0"}},
        {"1X01", std::nullopt},
        {"X101", std::nullopt},
        {" 101", std::nullopt},
        {"1é01", std::nullopt},
        {"123", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(readCardHeader(picture + c.header), c.read) << c.header;
    // The header is looked for at 1536 and not counted back from the end. These 1539 characters
    // are one too few.
    EXPECT_EQ(readCardHeader(picture.substr(1) + "1101"), std::nullopt) << "a short picture moves no header";
    // What follows the header is ignored, so a code with a back reads like one without.
    EXPECT_EQ(readCardHeader(picture + "4105" + picture), (CardHeader{4, 1, 0, "5"}));
}

TEST(CardCode, BuildsThePictureFollowedByItsHeader) {
    const struct {
        // The type code is one digit of type and two of subtype. In "222" the subtype is 22, which
        // is written as R, so species 1 gives "12R0"; 10 is written as M.
        std::string species, typeCode, header;  // the ability digit is fixed for these
    } cases[] = {{"2", "201", "2213"}, {"1", "222", "12R0"}, {"0", "210", "02M0"},
                 {"1", "110", "11M0"}, {"2", "522", "25R0"}, {"0", "905", "0950"}};
    for (const auto& c : cases) {
        Random random(3);
        const auto built = buildCardCode(1016, c.species, c.typeCode, picture, random);
        ASSERT_TRUE(built) << c.typeCode;
        EXPECT_EQ(built->code, picture + c.header) << c.typeCode;
        EXPECT_EQ(built->species, c.species[0] - '0');
    }
}

TEST(CardCode, AbilityDigitsAreDrawnFromTheTypesRange) {
    const struct {
        const char* typeCode;
        std::set<char> digits;
    } cases[] = {
        {"100", {'0', '1', '2', '3'}},
        {"305", {'0', '1', '2', '3'}},
        {"005", {'0', '1', '2', '3'}},
        {"200", {'0', '1', '2'}},
        {"202", {'0', '1'}},
        {"201", {'3'}},
        {"400", {'0', '1', '2', '3', '4'}},
        {"405", {'0', '1', '2', '3', '4'}},
        {"500", {'0', '1'}},
        {"510", {'0', '2'}},
        {"600", {'0', '1', '2'}},
        {"610", {'0', '1', '3'}},
        {"700", {'0', '1'}},
        {"710", {'0', '1', '2'}},
        {"310", {'0'}},
        {"605", {'0'}},
        {"010", {'0'}},
        {"800", {'0'}},
    };
    // Comparing whole sets catches a digit that is missing as well as one too many. Some ranges
    // have gaps: "510" gives 0 or 2, never 1.
    for (const auto& c : cases) EXPECT_EQ(abilities(c.typeCode), c.digits) << c.typeCode;
}

TEST(CardCode, TheBuiltInDrawingsEarnTheirFixedAbility) {
    Random random(5);
    // Species 1 goes in, yet the header says 0, while the returned species stays 1. The two may
    // differ, so neither can stand in for the other.
    const auto cat = buildCardCode(1001, "1", "200", builtInDrawing1(), random);
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->code.substr(1536), "0205") << "the cat face is always a cat";
    EXPECT_EQ(cat->species, 1) << "the studio keeps the species the player chose";

    EXPECT_EQ(abilities("400", "1", builtInDrawing2()), std::set<char>{'4'});
    EXPECT_EQ(abilities("400", "2", builtInDrawing2()).size(), 5u) << "only a dog earns it";
    // Type code "201" has a fixed digit of its own, 3, and the drawing does not override it.
    EXPECT_EQ(abilities("201", "2", builtInDrawing1()), std::set<char>{'3'});
    EXPECT_EQ(abilities("200", "1", text::toLower(builtInDrawing1())).count('5'), 0u) << "compared case by case";

    for (const std::string* drawing : {&builtInDrawing1(), &builtInDrawing2()}) {
        EXPECT_TRUE(acceptOutsideText(*drawing));
        EXPECT_NE(*drawing, defaultClearCode);
        // Drawing a picture and reading it back must give the very same digits, because the
        // drawings are recognised by exact comparison, letter case included.
        render::Texture texture(Image(16, 16));
        drawPicture(texture, *drawing);
        EXPECT_EQ(readPicture(texture), *drawing) << "stored as the studio writes it";
    }
    EXPECT_NE(builtInDrawing1(), builtInDrawing2());
}

TEST(CardCode, ABackPictureIsDroppedWhenTheHeaderIsWritten) {
    Random random(1);
    // The slot already holds an old header and a back. Just its first 1536 digits are taken, and
    // the new header brings the code to 1540.
    const auto built = buildCardCode(1004, "0", "100", picture + "1101" + defaultClearCode, random);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->code.size(), 1540u);
    EXPECT_EQ(built->code.substr(0, 1536), picture);
}

TEST(CardCode, NothingIsBuiltFromWhatWouldReadBackWrong) {
    // The limits on each side: cards run from 1001 to 1016, the species is one digit, the type
    // code three digits, and the picture may not be one digit short.
    const struct {
        int card;
        std::string species, typeCode, slotCode;
    } cases[] = {
        {1000, "0", "100", picture}, {1017, "0", "100", picture},  {1001, "0", "100", picture.substr(1)},
        {1001, "", "100", picture},  {1001, "12", "100", picture}, {1001, "a", "100", picture},
        {1001, "0", "10", picture},  {1001, "0", "1000", picture}, {1001, "0", "1a0", picture},
        {1001, "0", "", picture},
    };
    for (const auto& c : cases) {
        Random random(2);
        EXPECT_EQ(buildCardCode(c.card, c.species, c.typeCode, c.slotCode, random).has_value(), false)
            << c.card << " '" << c.species << "' '" << c.typeCode << "' " << c.slotCode.size();
    }
}

TEST(FullCode, PutsTheBackPictureBehindTheCardCode) {
    const std::string card = picture + "1101";
    // Only the picture of the back's code is used, so this "FFFF" must not appear in the result.
    const std::string back = defaultClearCode + "FFFF";
    EXPECT_EQ(buildFullCode(card, back), card + defaultClearCode);
    EXPECT_EQ(buildFullCode(card + builtInDrawing1(), back), card + defaultClearCode) << "an old back is replaced";
    EXPECT_EQ(backPicturePart(*buildFullCode(card, back)), defaultClearCode);
    // A picture without a header is refused, since the back would otherwise sit where the header
    // is read.
    EXPECT_EQ(buildFullCode(picture, back), std::nullopt);
    EXPECT_EQ(buildFullCode(card, back.substr(0, 1535)), std::nullopt);
}

}  // namespace
}  // namespace felumora::diy
