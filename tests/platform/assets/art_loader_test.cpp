/*
 * Checks the way from .art text to painted pictures and on to atlas pages in a sprite library.
 * Each test writes small files into a throw-away folder, reads the whole folder and compares
 * pictures as rows of palette letters, or compares the text of the error. Art files measure from
 * the top-left, while the loaded pivots, borders and pixels count from the bottom, so many
 * expected numbers are turned over in y.
 */
#include "platform/assets/art_loader.h"

#include <gtest/gtest.h>

#include "common/files.h"
#include "platform/assets/art_folder.h"
#include "platform/render/texture.h"

namespace felumora::assets {
namespace {

// Throws for a missing name, so a test stops there with a clear message. The result refers into
// the given list, which has to outlive it.
const PaintedSprite& find(const std::vector<PaintedSprite>& sprites, std::string_view name) {
    for (const auto& sprite : sprites)
        if (sprite.name == name) return sprite;
    throw std::runtime_error("no sprite " + std::string(name));
}

TEST(ArtLoader, PaintsGridsFillsAndTilesFromTheTop) {
    ArtFolder folder;
    folder.write("shapes.art",
                 "# Rows count from the top; the last row is the picture's bottom.\n"
                 "sprite dot 2 1\n"
                 "  grid\n"
                 "    rb\n"
                 "\n"
                 "sprite board 6 4 pivot 1 3 border 1 2 3 0\n"
                 "  fill w 0 0 6 4\n"
                 "  fill . 5 0 1 4\n"
                 "  grid 1 1\n"
                 "    k.k\n"
                 "    gggggggg\n"
                 "  tile dot 0 3 5 1\n"
                 "  fill r -3 -3 4 4\n");
    const auto sprites = readArt(folder.path);
    ASSERT_EQ(sprites.size(), 2u);
    const auto& board = find(sprites, "board");
    // The dot in the grid paints nothing, the erased column takes paint again, the long row and the fill that
    // starts outside are cut off, and the tiles stop at their rectangle.
    EXPECT_EQ(rowsOf(board.image),
              "rwwww.\n"
              "wkwkw.\n"
              "wggggg\n"
              "rbrbr.\n");
    // The file puts the pivot 3 rows from the top of a picture 4 high, which is 4 - 3 = 1 from the
    // bottom.
    EXPECT_EQ(board.pivot, glm::vec2(1, 1)) << "the pivot is measured from the bottom-left";
    // The file gives the border as left 1, top 2, right 3, bottom 0, so the second and fourth
    // numbers change places.
    EXPECT_EQ(board.border, glm::vec4(1, 0, 3, 2)) << "left, bottom, right, top";
    EXPECT_EQ(find(sprites, "dot").pivot, glm::vec2(1, 0.5f)) << "the centre unless given";
}

TEST(ArtLoader, CutsFarAwayRectanglesWithoutVisitingThem) {
    ArtFolder folder;
    folder.write("far.art",
                 "sprite dot 2 1\n  grid\n    rb\n"
                 "sprite far 3 3\n"
                 "  fill r -2000000000 0 2147483647 1\n"
                 "  tile dot -1999999999 1 2147483647 1\n"
                 "  grid 2147483647 2147483647\n    gg\n"
                 "  use dot at -2147483648 2\n"
                 "  fill b 2 2 2147483647 2147483647\n");
    const auto sprites = readArt(folder.path);
    // The red fill starts at -2000000000 and reaches past column 2. The tiles start an odd number
    // of pixels left of column 0, so that column shows the dot's second pixel, blue. The last fill
    // begins inside at 2, 2, and its start plus its size no longer fits in 32 bits, yet it still
    // has to paint the corner. The grid and the used dot lie wholly outside and paint nothing.
    EXPECT_EQ(rowsOf(find(sprites, "far").image),
              "rrr\n"
              "brb\n"
              "..b\n");
}

TEST(ArtLoader, UsesSpritesOfOtherFilesFlippedAndSwapped) {
    ArtFolder folder;
    // "a.art" is read first and names sprites that only "z/parts.art" defines.
    folder.write("a.art",
                 "sprite face 4 2\n"
                 "  fill w 0 0 4 2\n"
                 "  use eye at 1 0 swap rg>bk\n"
                 "  use eye at 2 1 flip\n"
                 "sprite face_mirrored 4 2\n"
                 "  use face flip swap wb>gr\n");
    folder.write("z/parts.art",
                 "sprite eye 2 1\n"
                 "  grid\n"
                 "    rg\n");
    const auto sprites = readArt(folder.path);
    // The first eye has r and g swapped for b and k and lands at columns 1 and 2 of the top row.
    // The second is only flipped, so its rg reads gr at columns 2 and 3 of the row below.
    EXPECT_EQ(rowsOf(find(sprites, "face").image),
              "wbkw\n"
              "wwgr\n");
    // The outer swap reaches into what the inner ones painted: the blue eye turns red and white turns green.
    EXPECT_EQ(rowsOf(find(sprites, "face_mirrored").image),
              "gkrg\n"
              "rggg\n");
}

TEST(ArtLoader, BlendsHalfTransparentColours) {
    ArtFolder folder;
    folder.write("shade.art",
                 "sprite shade 2 1\n"
                 "  fill w 0 0 1 1\n"
                 "  fill h 0 0 2 1\n");
    const auto sprites = readArt(folder.path);
    const auto& shade = sprites.at(0).image;
    // The colour h has alpha 0x80, or 128 of 255. White keeps 255 - 128 = 127 in each channel, and
    // the result stays opaque because the ground was.
    EXPECT_EQ(shade.at(0, 0), (Pixel{127, 127, 127, 255})) << "half black over white";
    EXPECT_EQ(shade.at(1, 0), (Pixel{0, 0, 0, 128})) << "over nothing it keeps its own alpha";
}

TEST(ArtLoader, ReportsFaultsWithFileAndLine) {
    struct Case {
        const char* name;
        const char* content;
        const char* message;
    };
    const Case cases[] = {
        {"colour.art", "sprite a 2 2\n  grid\n    r.\n    rq\n", "colour.art:4: 'q' is an unknown colour"},
        {"blank.art", "sprite a 2 2\n  grid\n     r\n", "blank.art:3: ' ' is an unknown colour"},
        {"fill.art", "sprite a 2 2\n  fill Z 0 0 1 1\n", "fill.art:2: 'Z' is an unknown colour"},
        {"swap.art", "sprite a 2 2\nsprite b 2 2\n  use a swap r>Q\n", "swap.art:3: 'Q' is an unknown colour"},
        {"swap2.art", "sprite a 2 2\nsprite b 2 2\n  use a swap rg>b\n", "swap2.art:3: a swap is written"},
        {"kind.art", "sprite a 2 2\n  paint r 0 0\n", "kind.art:2: a bad line: \"paint\""},
        {"first.art", "# nothing yet\n  fill r 0 0 1 1\n", "first.art:2: a bad line: \"fill\" before any sprite"},
        {"words.art", "sprite a 2 2\n  fill r 0 0 1\n", "words.art:2: a bad line: it is written \"fill C X Y W H\""},
        {"number.art", "sprite a 2 x2\n", "number.art:1: the height should be a whole number"},
        {"size.art", "sprite a 0 2\n", "size.art:1: the width should be from 1 to 1024"},
        {"option.art", "sprite a 2 2 pivot 1\n", "option.art:1: a bad line"},
        {"row.art", "sprite a 2 2\n    rr\n", "row.art:2: a bad line: \"rr\" is not a kind of line"},
        {"use.art", "sprite a 2 2\n\n  use nobody at 1 1\n", "use.art:3: there is no sprite nobody"},
        {"tile.art", "sprite a 2 2\n  tile nobody 0 0 2 2\n", "tile.art:2: there is no sprite nobody"},
        {"self.art", "sprite a 2 2\n  tile a 0 0 2 2\n", "self.art:2: a cycle: a > a"},
        {"cycle.art", "sprite a 2 2\n  use b\nsprite b 2 2\n  use c\nsprite c 2 2\n  use a flip\n",
         "cycle.art:6: a cycle: a > b > c > a"},
    };
    for (const auto& test : cases) {
        // A new folder for each row is needed because readArt takes in every art file it finds,
        // and a faulty file left from an earlier row could be reported instead.
        ArtFolder folder;
        folder.write(test.name, test.content);
        try {
            readArt(folder.path);
            ADD_FAILURE() << test.name << " loaded";
        } catch (const StartError& error) {
            // Joining the folder with the message works because the message starts with the file
            // name. Only that much of the error is compared, so a row may leave out the end of a
            // long message.
            const std::string expected = (folder.path / test.message).string();
            EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected) << error.what();
        }
    }
}

TEST(ArtLoader, ANameGivenTwiceNamesBothPlaces) {
    ArtFolder folder;
    folder.write("a.art", "sprite cat 1 1\n");
    folder.write("b.art", "# another cat\n\nsprite cat 2 2\n");
    try {
        readArt(folder.path);
        FAIL() << "two cats loaded";
    } catch (const StartError& error) {
        // a.art is read before b.art, so the second cat is the fault and the first is named as the
        // place that took the name.
        EXPECT_EQ(std::string(error.what()),
                  fmt::format("{}:3: the name cat is taken by {}:1", (folder.path / "b.art").string(),
                              (folder.path / "a.art").string()));
    }
}

TEST(ArtLoader, PaletteFaultsAndAMissingPalette) {
    for (auto [content, message] : {std::pair{"r FF0000\nr 00FF00\n", ":2: the colour 'r' is given twice"},
                                    {"r FF00\n", ":1: a bad line"},
                                    {"rr FF0000\n", ":1: a bad line"},
                                    {"r FF0000 extra\n", ":1: a bad line"},
                                    {". 000000\n", ":1: '.' cannot name a colour"}}) {
        ArtFolder folder;
        // This replaces the good palette that ArtFolder writes when it is made. The folder has no
        // art files, so the error can come only from the palette.
        folder.write("palette.txt", content);
        try {
            readArt(folder.path);
            ADD_FAILURE() << content;
        } catch (const StartError& error) {
            EXPECT_NE(std::string(error.what()).find("palette.txt" + std::string(message)), std::string::npos)
                << error.what();
        }
    }
    ArtFolder folder;
    deleteAll(folder.path / "palette.txt");
    EXPECT_THROW(readArt(folder.path), StartError);
}

TEST(Palette, ReadsColoursWithAndWithoutAlpha) {
    // The text mixes a comment, an empty line, a comma as a colour's name, a Windows line ending
    // and lower-case digits. Six digits give alpha 255, and eight carry the alpha in the last two.
    const auto palette = Palette::parse("# ramps\n\na 2E3047\n, 1B162040\r\nZ ffe88a\n", "palette.txt");
    EXPECT_EQ(palette.size(), 3);
    EXPECT_EQ(palette.find('a'), (Pixel{0x2E, 0x30, 0x47, 255}));
    EXPECT_EQ(palette.find(','), (Pixel{0x1B, 0x16, 0x20, 0x40}));
    EXPECT_EQ(palette.find('Z'), (Pixel{0xFF, 0xE8, 0x8A, 255}));
    EXPECT_FALSE(palette.contains('.'));
    EXPECT_FALSE(palette.contains('b'));
}

TEST(ArtLoader, FillsTheSpriteLibraryFromAtlasPages) {
    ArtFolder folder;
    folder.write("boxes.art",
                 "sprite box/small 3 2 pivot 1 2\n  fill r 0 0 3 2\n  fill b 0 0 1 1\n"
                 "sprite box/frame 28 28 border 4 5 6 7\n  fill g 0 0 28 28\n");
    SpriteLibrary library;
    const auto report = loadArt(folder.path, library, 32);
    EXPECT_EQ(report.sprites, 2);
    // The frame of 28 leaves 4 pixels of the 32 in each direction, and the small box still gets a
    // page of its own.
    EXPECT_EQ(report.pages, 2) << "the two do not share a 32 x 32 page";
    ASSERT_EQ(library.size(), 2u);

    const auto small = library.find("box/small");
    ASSERT_TRUE(small && small->texture);
    EXPECT_EQ(small->size, glm::vec2(3, 2));
    EXPECT_EQ(small->pivot, glm::vec2(1, 0));
    EXPECT_EQ(small->pixelsPerUnit, 16);
    // The uv corners frame exactly the sprite's pixels on its page, blue at the top-left.
    const auto& page = *small->texture;
    // Multiplying by the page size turns the uv corners back into pixels. The high corner is
    // exclusive: the sprite's top row is high.y - 1, and column high.x is the first one outside
    // it.
    const glm::ivec2 low(small->uvMin * glm::vec2(page.width(), page.height()));
    const glm::ivec2 high(small->uvMax * glm::vec2(page.width(), page.height()));
    EXPECT_EQ(high - low, glm::ivec2(3, 2));
    EXPECT_EQ(page.pixel(low.x, high.y - 1), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(page.pixel(low.x + 2, low.y), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(page.pixel(high.x, low.y), Pixel{}) << "a gutter lies beside it";

    // Written as left 4, top 5, right 6, bottom 7 and kept as left, bottom, right, top.
    EXPECT_EQ(library.find("box/frame")->border, glm::vec4(4, 7, 6, 5));
}

}  // namespace
}  // namespace felumora::assets
