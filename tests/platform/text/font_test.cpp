/*
 * Tests how a Font chains faces and draws glyphs into its atlas, and how font files are found and
 * opened. The Font tests draw on faces shared through testing::face, while the file tests get a
 * folder of their own from a fixture. Looking up a glyph may draw it and log a miss, so the order
 * of lookups and log captures matters.
 */
#include "platform/text/font.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "common/files.h"
#include "common/log.h"
#include "platform/text/fonts.h"

namespace felumora::text {
namespace {

namespace fs = std::filesystem;
using testing::face;

TEST(Font, AdvancesAreHalfAndFullCells) {
    auto font = testing::unifont();
    for (auto [character, advance] : {std::pair{U'A', 8}, {U'g', 8}, {U'ç', 8}, {U'あ', 16}, {U'漢', 16}, {U'！', 16}})
        EXPECT_EQ(font.glyph(character).advance, advance) << static_cast<int>(character);
    EXPECT_EQ(font.fullWidth(), 16);
    EXPECT_EQ(font.cellHeight(), 16);

    auto small = testing::smallLabels();
    EXPECT_EQ(small.fullWidth(), 12);
    EXPECT_EQ(small.glyph(U'漢').advance, 12);
}

TEST(Font, TakesAMissingCharacterFromTheNextFace) {
    // The small-label face has no Thai, Unifont has.
    Font alone({face(FontFile::smallLabels)});
    log::Capture lines;
    EXPECT_TRUE(alone.glyph(U'ก').missing);

    auto chained = testing::smallLabels();
    EXPECT_FALSE(chained.glyph(U'ก').missing);
    // The advance of 8 is Unifont's half cell, reached through the second face. The next check
    // finds 12 and not Unifont's 16, so the first face wins where both have the character.
    EXPECT_EQ(chained.glyph(U'ก').advance, 8);
    // A character that both faces have comes from the first.
    EXPECT_EQ(chained.glyph(U'あ').advance, 12);
}

TEST(Font, DrawsAMissingCharacterAsABoxAndSaysSoOnce) {
    auto font = testing::unifont();
    // The capture has to exist before the first lookup, since that is the one that reports the
    // miss.
    log::Capture lines;
    const Glyph& box = font.glyph(U'\U0001F600');
    // The reference taken above is read after this second lookup, so glyph() has to leave earlier
    // results in place.
    font.glyph(U'\U0001F600');
    EXPECT_TRUE(box.missing);
    EXPECT_GE(box.page, 0) << "the box must be visible";
    EXPECT_GT(box.advance, 0);
    EXPECT_TRUE(lines.contains("U+1F600"));
    // The first and last occurrence coincide only if the code was logged a single time.
    EXPECT_EQ(lines.text.find("U+1F600"), lines.text.rfind("U+1F600"));
}

TEST(Font, GlyphsAreDrawnOnceIntoTheAtlas) {
    auto font = testing::unifont();
    const PixelRect first = font.glyph(U'A').source;
    // Drawing another glyph in between shows that A is found again and not packed into a new spot.
    font.glyph(U'B');
    EXPECT_EQ(font.glyph(U'A').source, first);
    EXPECT_EQ(font.glyph(U' ').page, -1) << "a space has no ink to store";
}

TEST(Font, LinesAtTheTightestSpacingDoNotOverlap) {
    for (auto made : {testing::unifont, testing::smallLabels}) {
        auto font = made();
        // This is lineHeight * 0.8 >= cellHeight in whole numbers: a 16 pixel cell needs a line
        // height of at least 20.
        EXPECT_GE(font.lineHeight() * 8, font.cellHeight() * 10) << font.name();
    }
}

struct FontFileTest : ::testing::Test {
    // The process id keeps test processes that run side by side from deleting each other's files.
    fs::path folder = fs::temp_directory_path() / fmt::format("felumora-fonts-{}", ::getpid());
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(FontFileTest, AMissingFontNamesItselfAndWhereItWasSought) {
    // Neither folder is created, so the search fails in both and the message has to list both.
    const std::vector<fs::path> folders{folder / "one", folder / "two"};
    try {
        findFontFile(FontFile::unifontJapanese, folders);
        FAIL() << "no error";
    } catch (const StartError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Unifont Japanese"), std::string::npos) << message;
        EXPECT_NE(message.find("unifont_jp.otf"), std::string::npos) << message;
        EXPECT_NE(message.find((folder / "one").string()), std::string::npos) << message;
        EXPECT_NE(message.find((folder / "two").string()), std::string::npos) << message;
    }
}

TEST_F(FontFileTest, FindsAFontDirectlyInAFolder) {
    std::ofstream(folder / "unifont.otf") << "x";
    // The first folder does not exist, and the search must pass over it and go on to the next.
    const std::vector<fs::path> folders{folder / "none", folder};
    EXPECT_EQ(findFontFile(FontFile::unifont, folders), folder / "unifont.otf");
}

TEST_F(FontFileTest, AFileThatIsNoFontOrLacksTheSizeCannotStart) {
    std::ofstream(folder / "broken.otf") << "not a font at all";
    EXPECT_THROW(FontFace(folder / "broken.otf", 16, "Broken"), StartError);
    // The bitmap face holds 12 pixels and nothing else.
    const auto file = findFontFile(FontFile::smallLabels, standardFontFolders());
    EXPECT_NO_THROW(FontFace(file, 12, "Small"));
    // The same file has just opened at 12 pixels, so this throw comes from the size and not from
    // the file.
    EXPECT_THROW(FontFace(file, 16, "Small"), StartError);
}

}  // namespace
}  // namespace felumora::text
