/*
 * Parses texts with colour tags and checks which characters are shown, in which colour, and how
 * many UTF-16 units each counts for. runsOf() folds the parsed characters into runs of one colour,
 * so an expected result reads as a short list.
 */
#include "platform/text/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace felumora::text {
namespace {

constexpr Color base{0.5f, 0.5f, 0.5f, 1};
// The tag name green stands for 128 and not 255 in the green channel.
constexpr Color red{1, 0, 0, 1}, green{0, 128 / 255.0f, 0, 1}, blue{0, 0, 1, 1};

using Runs = std::vector<std::pair<std::string, Color>>;

// The shown text cut from the source, in runs of one colour.
Runs runsOf(std::string_view text) {
    Runs runs;
    for (const auto& character : parseRichText(text, base)) {
        // Offset and bytes refer to the source with its tags, so the pieces are cut from there and
        // the tags between them drop out.
        const auto piece = std::string(text.substr(character.offset, character.bytes));
        if (runs.empty() || !(runs.back().second == character.color))
            runs.emplace_back(piece, character.color);
        else
            runs.back().first += piece;
    }
    return runs;
}

TEST(RichText, ColourTagsNestAndCloseToTheOuterColour) {
    // A closing tag returns to the colour around it, so b shows in blue on both sides of the green
    // g. Eight digits carry opacity last: 80 is 128 / 255. An empty pair leaves no run.
    const std::pair<std::string_view, Runs> cases[] = {
        {"plain", {{"plain", base}}},
        {"a<color=#FF0000>b</color>c", {{"a", base}, {"b", red}, {"c", base}}},
        {"<color=#ff0000>r<color=#0000FF>b<color=green>g</color>b</color>r</color>o",
         {{"r", red}, {"b", blue}, {"g", green}, {"b", blue}, {"r", red}, {"o", base}}},
        {"<color=#0000FF80>x</color>", {{"x", Color{0, 0, 1, 128 / 255.0f}}}},
        {"<color=red>open to the end", {{"open to the end", red}}},
        {"<color=#C5480A></color><color=red>HP</color>", {{"HP", red}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(runsOf(text), expected) << text;
}

TEST(RichText, ATagThatCannotBeReadIsShownAndAStrayClosingTagIsDropped) {
    // A tag that cannot be read opens nothing, which makes its </color> a stray one: the first row
    // shows the tag and x but not the end. </b> is no colour tag and stays as text.
    const std::pair<std::string_view, Runs> cases[] = {
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x", base}}},
        {"<color=#FFF>x", {{"<color=#FFF>x", base}}},
        {"<color=#FF000>x", {{"<color=#FF000>x", base}}},
        {"<color=mauve>x", {{"<color=mauve>x", base}}},
        {"<colour=red>x", {{"<colour=red>x", base}}},
        {"<color=red", {{"<color=red", base}}},
        {"<b>bold</b>", {{"<b>bold</b>", base}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", base}}},
        {"a</color>b</color>", {{"ab", base}}},
        {"<color=red>a</color></color>b", {{"a", red}, {"b", base}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(runsOf(text), expected) << text;
}

TEST(RichText, CountsUtf16UnitsAndReplacesBrokenBytes) {
    // FF cannot begin a UTF-8 sequence and is replaced on its own. E3 81 82 is one character, and
    // the last four bytes are one beyond U+FFFF, which takes a surrogate pair and so counts two
    // units.
    const auto characters = parseRichText("a\xFF\xE3\x81\x82\xF0\x9F\x98\x80", base);
    ASSERT_EQ(characters.size(), 4u);
    const std::pair<char32_t, int> expected[] = {{U'a', 1}, {U'\uFFFD', 1}, {U'あ', 1}, {U'\U0001F600', 2}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(characters[i].code, expected[i].first) << i;
        EXPECT_EQ(characters[i].units, expected[i].second) << i;
    }
}

}  // namespace
}  // namespace felumora::text
