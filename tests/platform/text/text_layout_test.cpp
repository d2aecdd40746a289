/*
 * Lays out short texts with real fonts and checks line breaks, positions, inline icons and colours
 * against exact pixels. layoutText takes the tagged text, a font that measures and draws its
 * characters, and a request with the box and options, and returns lines, glyph quads and icons.
 * Unifont gives half-width characters 8 pixels and full-width ones 16, and many of the expected
 * numbers build on that. Lines are compared as text cut from the same source string.
 */
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/log.h"
#include "common/numbers.h"
#include "platform/text/fonts.h"

namespace felumora::text {
namespace {

using testing::lineTexts;
using Lines = std::vector<std::string>;

LayoutRequest box(int width, bool wrap = true) {
    return {.width = width, .height = 100, .wrap = wrap};
}

TEST(TextLayout, MeasuresHalfAndFullWidthCharacters) {
    auto font = testing::unifont();
    const std::pair<std::string_view, int> cases[] = {
        {"Hello", 40}, {"こんにちは", 80}, {"Hi, 世界", 64}, {"Você", 32}, {"<color=red>Hi</color>!", 24}, {"", 0},
    };
    // The box is wide enough that nothing wraps, so the width is the sum of the advances: "Hi, 世界"
    // is 4 * 8 + 2 * 16 = 64. Tags add nothing.
    for (auto [text, width] : cases) EXPECT_EQ(layoutText(text, font, box(1000)).width, width) << text;
}

TEST(TextLayout, WrapsAlphabeticTextAtSpaces) {
    auto font = testing::unifont();  // 80 pixels hold ten half-width characters
    // "the cat sat" is eleven characters, so the line breaks before "sat" and the space there is
    // dropped. A word longer than the line first moves to a line of its own and is then cut after
    // ten characters. A line break at the very end opens an empty line.
    const std::tuple<std::string_view, int, bool, Lines> cases[] = {
        {"the cat sat on the mat", 80, true, {"the cat", "sat on the", "mat"}},
        {"abcdefghijklmnop", 80, true, {"abcdefghij", "klmnop"}},
        {"a abcdefghijklmn", 80, true, {"a", "abcdefghij", "klmn"}},
        {"exactly ten", 80, true, {"exactly", "ten"}},
        {"one\ntwo three", 80, true, {"one", "two three"}},
        {"ab   \n\ncd", 80, true, {"ab", "", "cd"}},
        {"end\n", 80, true, {"end", ""}},
        {"the cat sat on the mat", 40, false, {"the cat sat on the mat"}},
        {"Você ganhou três moedas", 80, true, {"Você", "ganhou", "três", "moedas"}},
        {"<color=red>red words</color> here", 80, true, {"red words", "here"}},
    };
    for (const auto& [text, width, wrap, expected] : cases)
        EXPECT_EQ(lineTexts(text, layoutText(text, font, box(width, wrap))), expected) << text;
}

TEST(TextLayout, WrapsCjkTextAnywhereButBeforeClosingOrAfterOpeningMarks) {
    auto font = testing::unifont();  // 80 pixels hold five full-width characters
    // In the second row the full stop would be sixth and may not begin a line, so お moves down
    // with it. An opening bracket in fifth place moves down because it may not end one.
    // "日本English" needs 32 + 56 = 88 pixels, so the Latin word moves down whole, and で still fits
    // after it at 72.
    const std::pair<std::string_view, Lines> cases[] = {
        {"あいうえおかきくけこさ", {"あいうえお", "かきくけこ", "さ"}},
        {"あいうえお。かき", {"あいうえ", "お。かき"}},
        {"あいうえお」かき", {"あいうえ", "お」かき"}},
        {"あいうえおっか", {"あいうえ", "おっか"}},
        {"カタカナカァ", {"カタカナ", "カァ"}},
        {"あいうえ「おか」", {"あいうえ", "「おか」"}},
        {"你好，世界！今天", {"你好，世", "界！今天"}},
        {"日本Englishです", {"日本", "Englishで", "す"}},
        {"一二\n三四五六七八", {"一二", "三四五六七", "八"}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(lineTexts(text, layoutText(text, font, box(80))), expected) << text;
}

TEST(TextLayout, AlignsEachLineInTheBox) {
    auto font = testing::unifont();
    using H = HorizontalAlign;
    using V = VerticalAlign;
    // "abcd" is 32 by 16 in a box of 100 by 50. That leaves 68 across and 34 down, all of it
    // before the text for right and bottom, half of it for centre and middle.
    const std::tuple<H, V, int, int> cases[] = {
        {H::left, V::top, 0, 0},    {H::centre, V::middle, 34, 17}, {H::right, V::bottom, 68, 34},
        {H::centre, V::top, 34, 0}, {H::left, V::bottom, 0, 34},
    };
    for (auto [horizontal, vertical, x, y] : cases) {
        const LayoutRequest request{.width = 100, .height = 50, .horizontal = horizontal, .vertical = vertical};
        const auto layout = layoutText("abcd", font, request);
        ASSERT_EQ(layout.lineCount(), 1);
        EXPECT_EQ(layout.lines[0].x, x);
        EXPECT_EQ(layout.lines[0].y, y);
        // A quad begins at the glyph's ink, which lies `left` pixels from the start of its cell.
        EXPECT_EQ(layout.glyphs[0].destination.x, x + font.glyph(U'a').left);
    }
    // Each line of a centred text is centred on its own.
    const auto layout = layoutText("ab\nabcd", font, {.width = 100, .horizontal = H::centre});
    // (100 - 16) / 2 is 42 for the two characters, and (100 - 32) / 2 is 34 for the four.
    EXPECT_EQ(layout.lines[0].x, 42);
    EXPECT_EQ(layout.lines[1].x, 34);
}

TEST(TextLayout, LineSpacingSetsThePitchAndLinesNeverOverlap) {
    for (auto made : {testing::unifont, testing::japanese, testing::smallLabels}) {
        auto font = made();
        for (float spacing : {0.8f, 1.0f}) {
            const auto layout = layoutText("漢gjÁ\n漢gjÁ\n漢gjÁ", font, {.width = 200, .lineSpacing = spacing});
            ASSERT_EQ(layout.lineCount(), 3);
            const int pitch = layout.lines[1].y - layout.lines[0].y;
            EXPECT_EQ(pitch, roundToInt(font.lineHeight() * spacing)) << font.name();
            // The last line counts with its full cell and not with another pitch, so tight spacing
            // does not cut it off.
            EXPECT_EQ(layout.height, 2 * pitch + font.cellHeight());
            // The ink of one line ends above the ink of the next begins. Each line draws four glyphs.
            ASSERT_EQ(layout.glyphs.size(), 12u);
            // The starting values lie far outside the layout, so the first glyph of each line
            // replaces them.
            std::vector<int> top(3, 1 << 20), bottom(3, -(1 << 20));
            for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
                const auto& drawn = layout.glyphs[i].destination;
                top[i / 4] = std::min(top[i / 4], drawn.y);
                bottom[i / 4] = std::max(bottom[i / 4], drawn.y + drawn.height);
            }
            for (int line = 0; line < 2; ++line)
                EXPECT_LE(bottom[line], top[line + 1]) << font.name() << " at " << spacing;
        }
    }
}

TEST(TextLayout, VisibleCharactersShowAPrefixWithoutMovingIt) {
    auto font = testing::unifont();
    log::Capture lines;  // the emoji is no Unifont glyph and shows as a box
    const std::string_view text = "<color=red>ab</color> \U0001F600c\nde";
    const auto whole = layoutText(text, font, box(200));
    // The six are a, b, the box, c, d and e; the space and the line break draw nothing.
    ASSERT_EQ(whole.glyphs.size(), 6u);
    // Units: a b space, the emoji's two, c, the line break, d e. Half an emoji is not shown.
    const std::size_t shown[] = {0, 1, 2, 2, 2, 3, 4, 4, 5, 6, 6};
    // The text has nine units, so the last round also covers a limit beyond its end.
    for (int limit = 0; limit <= 10; ++limit) {
        LayoutRequest request = box(200);
        request.visibleUnits = limit;
        const auto part = layoutText(text, font, request);
        ASSERT_EQ(part.glyphs.size(), shown[limit]) << limit;
        for (std::size_t i = 0; i < part.glyphs.size(); ++i) {
            EXPECT_EQ(part.glyphs[i].destination, whole.glyphs[i].destination) << limit;
            EXPECT_EQ(part.glyphs[i].color, whole.glyphs[i].color) << limit;
        }
        // Size and line count come from the whole text even when nothing is visible yet, so a text
        // shown bit by bit does not shift or wrap anew.
        EXPECT_EQ(part.width, whole.width);
        EXPECT_EQ(part.height, whole.height);
        EXPECT_EQ(part.lineCount(), 2);
    }
}

TEST(TextLayout, PlacesIconsAndBlankCellsInline) {
    auto font = testing::unifont();
    SpecialGlyphs specials;
    specials.addIcon(U'@', {.icon = 7, .width = 12, .height = 12});
    specials.addIcon(U'\uE081', {.icon = 20, .width = 16, .height = 16});
    const LayoutRequest request{.width = 300, .color = Color{1, 0, 0, 1}, .specials = &specials};

    const auto health = layoutText("HP @ 10", font, request);
    ASSERT_EQ(health.icons.size(), 1u);
    EXPECT_EQ(health.icons[0].icon, 7);
    // Three half-width characters put the icon at 24, and its 12 pixels are centred in the 16
    // pixel line: (16 - 12) / 2 = 2.
    EXPECT_EQ(health.icons[0].destination, (PixelRect{24, 2, 12, 12}));
    EXPECT_EQ(health.glyphs.size(), 4u) << "the icon's character is not drawn from the font";
    EXPECT_EQ(health.width, 3 * 8 + 12 + 3 * 8);

    const auto button = layoutText("\uE081OK", font, request);
    ASSERT_EQ(button.icons.size(), 1u);
    EXPECT_EQ(button.icons[0].destination.x, 0);
    EXPECT_EQ(button.glyphs[0].destination.x, 16 + font.glyph(U'O').left);

    // Fillers and spacers take room and draw nothing.
    const auto padded = layoutText("YES￭￭￭", font, request);
    // Each filler takes a full cell, which gives 24 + 48 = 72.
    EXPECT_EQ(padded.width, 3 * 8 + 3 * 16);
    EXPECT_EQ(padded.glyphs.size(), 3u);
    EXPECT_TRUE(padded.icons.empty());
    // Until a width is set, the spacer measures 8 pixels, as much as a half-width character.
    EXPECT_EQ(layoutText("a☺b", font, request).width, 3 * 8);
    // The request holds a pointer to specials, so this change reaches the next layout although the
    // request was built earlier. For the same reason specials has to outlive it.
    specials.setSpacerWidth(5);
    const auto spaced = layoutText("a☺b", font, request);
    EXPECT_EQ(spaced.width, 8 + 5 + 8);
    EXPECT_EQ(spaced.glyphs[1].destination.x, 13 + font.glyph(U'b').left);
}

TEST(TextLayout, ATintedIconTakesItsTagsColourAndItsTintOutsideTags) {
    auto font = testing::unifont();
    SpecialGlyphs specials;
    // The two opacities differ so that the results show which one was used.
    constexpr Color ink{0.2f, 0.1f, 0.1f, 0.5f}, tint{1, 0, 0, 1};
    specials.addIcon(U'@', {.icon = 1, .width = 16, .height = 16});
    specials.addIcon(U'♥', {.icon = 2, .width = 16, .height = 16, .tint = tint});
    const LayoutRequest request{.width = 300, .color = ink, .specials = &specials};
    // ♥ was added with a tint and @ without. Outside tags ♥ takes the tint's colour but the text's
    // opacity of 0.5; inside, it takes the tag's colour and opacity. The fifth icon follows the
    // inner closing tag and is blue again. @ is marked as not tinted, yet still carries the colour
    // of the text around it.
    const auto layout = layoutText("♥<color=#0000FF>♥@<color=#00FF00>♥</color>♥</color>♥@", font, request);
    ASSERT_EQ(layout.icons.size(), 7u);
    const struct {
        bool tinted;
        Color color;
    } expected[] = {
        {true, {1, 0, 0, 0.5f}},  // the tint, with the text's opacity
        {true, {0, 0, 1, 1}},    {false, {0, 0, 1, 1}},   {true, {0, 1, 0, 1}},
        {true, {0, 0, 1, 1}},    {true, {1, 0, 0, 0.5f}}, {false, ink},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(layout.icons[i].tinted, expected[i].tinted) << i;
        EXPECT_EQ(layout.icons[i].color, expected[i].color) << i;
    }
}

TEST(TextLayout, FillersWrapAFixedWidthBoxLikeCharacters) {
    auto font = testing::unifont();
    // A help line padded to its box with fillers ends where the box does.
    const std::string_view text = "Sad Cat￭￭￭￭￭Bubble";
    // Seven letters and five fillers take 56 + 80 = 136 pixels, exactly the box, so "Bubble" moves
    // down although no space stands before it. The fillers are part of the source and therefore
    // appear in the cut line.
    EXPECT_EQ(lineTexts(text, layoutText(text, font, box(7 * 8 + 5 * 16))), (Lines{"Sad Cat￭￭￭￭￭", "Bubble"}));
}

struct Sample {
    std::string_view language;
    // A function and not a Font, so that building this static table opens no font file before the
    // tests run.
    Font (*font)();
    std::string_view text;
};

// Lines in the manner of the game's own texts, with its colours, fillers, spacers and button glyphs.
const Sample samples[] = {
    {"ja", testing::japanese,
     "<color=#F76E4E>たいりょく</"
     "color>が０になると、ネコは気絶する。\n「ＤＩＹ」でシャイニー☺パウォを作ろう！\uE081決定"},
    {"en", testing::unifont,
     "Nice! You dealt <color=#F76E4E>damage</color> to the target.\nWhen Outside☺☺☺☺☺ Walk \uE083Back"},
    {"zh-TW", testing::unifont,
     "當<color=#77DAD6>心情</color>歸零時，貓咪會睡著。「ＤＩＹ」可以製作閃亮的貓咪！\uE04E翻頁"},
    {"zh-CN", testing::unifont,
     "当<color=#77DAD6>心情</color>归零时，猫咪会睡着。「ＤＩＹ」可以制作闪亮的猫咪！\uE00A\uE00B移动"},
    {"pt-BR", testing::unifont,
     "Você ganhou <color=#E79E00>três novelos</color>! Ação, atenção, coração: já está pronto?\nSalvar￭￭"},
    {"labels", testing::smallLabels, "Lv：１３ 体力 ＤＩＹ Você ação 閃亮 闪亮 たいりょく"},
};

TEST(TextLayout, EveryLanguageLaysOutWithoutBoxesInPureOnOffPixels) {
    SpecialGlyphs specials;
    // These are the button characters that occur in the samples. Without an entry they would be
    // looked up in the font like ordinary text. Spacers and fillers need none.
    for (char32_t button : {U'\uE081', U'\uE083', U'\uE04E', U'\uE00A', U'\uE00B'})
        specials.addIcon(button, {.icon = static_cast<int>(button), .width = 16, .height = 16});
    for (const auto& sample : samples) {
        auto font = sample.font();
        // A new capture for each sample ties any message to its language.
        log::Capture lines;
        const auto layout = layoutText(sample.text, font, {.width = 180, .specials = &specials});
        // A character that no face of the font has is logged when it is drawn as a box, so an
        // empty log means that none was lacking.
        EXPECT_EQ(lines.text, "") << sample.language;
        EXPECT_GT(layout.lineCount(), 1) << sample.language;
        EXPECT_FALSE(layout.glyphs.empty()) << sample.language;
        for (const auto& quad : layout.glyphs) EXPECT_LE(quad.destination.x + quad.destination.width, 180);
        // The font was made for this sample, so its pages show what this text drew. Smoothed edges
        // would appear as pixels between clear and solid white. The assertion ends the test at the
        // first such pixel and so avoids a message for every one.
        for (const auto& page : font.atlas().pages())
            for (const Pixel pixel : page.image.pixels())
                ASSERT_TRUE(pixel == Pixel{} || pixel == (Pixel{255, 255, 255, 255})) << sample.language;
    }
}

}  // namespace
}  // namespace felumora::text
