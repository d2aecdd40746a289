/*
 * Checks colour parsing, hex output and the conversion to and from hue, saturation and value.
 * Channels are floats where 1 is full strength, and hue is a fraction of the circle rather than
 * degrees. Most cases are tables of an input and its expected result, and some are run in both
 * directions.
 */
#include "common/colors.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/numbers.h"

namespace felumora {
namespace {

constexpr float byte(int value) {
    return value / 255.0f;
}

// Conversions through hue leave small float errors, so channels may differ by just under 1e-5.
// Alpha is compared too.
bool near(Color a, Color b) {
    const auto close = [](float x, float y) { return std::fabs(x - y) < 1e-5f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

TEST(Colors, ReadsHtmlColourTexts) {
    struct Case {
        std::string_view text;
        Color color;
    };
    // A short form doubles each digit, so the 8 in #F80 becomes 0x88, or 136 of 255. Without alpha
    // digits the colour is opaque, and letter case does not matter.
    for (const auto& [text, color] : {
             Case{"#F80", {1, byte(0x88), 0, 1}},
             {"#f808", {1, byte(0x88), 0, byte(0x88)}},
             {"#FF8800", {1, byte(0x88), 0, 1}},
             {"#ff880080", {1, byte(0x88), 0, byte(0x80)}},
             {"#000000", {0, 0, 0, 1}},
             {"red", {1, 0, 0, 1}},
             {"Gray", {byte(128), byte(128), byte(128), 1}},
             {"grey", {byte(128), byte(128), byte(128), 1}},
             {"LightBlue", {byte(173), byte(216), byte(230), 1}},
             {"magenta", {1, 0, 1, 1}},
             {"orange", {1, byte(165), 0, 1}},
         }) {
        const auto read = parseHtmlColor(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(*read, color) << text;
    }
    // Only 3, 4, 6 or 8 digits after the # are read. Names must match whole, and surrounding
    // spaces are not trimmed.
    for (const auto bad : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000", "FF0000", "redd", " red",
                           "#FF0000 ", "re", "rosewood"})
        EXPECT_EQ(parseHtmlColor(bad), std::nullopt) << bad;
}

TEST(Colors, HexTextRoundsEachChannelAndKeepsItInRange) {
    EXPECT_EQ(rgbaHex({1, 0, 0, 1}), "FF0000FF");
    EXPECT_EQ(rgbHex({1, 0, 0, 1}), "FF0000");
    // 0.25 * 255 is 63.75, which rounds to 64, or 40 in hex.
    EXPECT_EQ(rgbHex({0.5f, byte(171) + 0.001f, 0.25f}), "80AB40");  // 127.5 goes to the even 128
    // Too large becomes FF, while negative and NaN both become 00.
    EXPECT_EQ(rgbaHex({2, -1, std::numeric_limits<float>::quiet_NaN(), 0}), "FF000000");
    for (const auto text : {"#12AB9F", "#00FF7F80"}) {
        const auto color = parseHtmlColor(text);
        ASSERT_TRUE(color);
        // Seven characters mean no alpha digits, so the matching writer is rgbHex. The texts are
        // upper case because the writers are.
        EXPECT_EQ("#" + (std::string_view(text).size() == 7 ? rgbHex(*color) : rgbaHex(*color)), text);
    }
}

TEST(Colors, HueSaturationAndValue) {
    struct Case {
        Color color;
        Hsv hsv;
    };
    // For {0.5, 0.25, 0.25} the saturation is (0.5 - 0.25) / 0.5 = 0.5. Greys have no hue and
    // black has no saturation either; both are reported as 0.
    for (const auto& [color, hsv] : {
             Case{{1, 0, 0, 1}, {0, 1, 1}},
             {{0, 1, 0, 1}, {1.0f / 3, 1, 1}},
             {{0, 0, 1, 1}, {2.0f / 3, 1, 1}},
             {{1, 0, 1, 1}, {5.0f / 6, 1, 1}},
             {{1, 0.5f, 0, 1}, {1.0f / 12, 1, 1}},
             {{0.5f, 0.25f, 0.25f, 1}, {0, 0.5f, 0.5f}},
             {{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f}},
             {{0, 0, 0, 1}, {0, 0, 0}},
         }) {
        const auto found = toHsv(color);
        EXPECT_TRUE(approximately(found.h, hsv.h) && approximately(found.s, hsv.s) && approximately(found.v, hsv.v))
            << hsv.h << " " << hsv.s << " " << hsv.v << " found " << found.h << " " << found.s << " " << found.v;
        EXPECT_TRUE(near(fromHsv(hsv), color)) << hsv.h << " " << hsv.s << " " << hsv.v;
    }
}

TEST(Colors, HueWrapsAndOnlyHighDynamicRangeLeavesZeroToOne) {
    EXPECT_TRUE(near(fromHsv({1, 1, 1}), {1, 0, 0, 1}));
    // A third of a turn backwards is the same as 2/3, which is blue.
    EXPECT_TRUE(near(fromHsv({-1.0f / 3, 1, 1}), {0, 0, 1, 1}));
    EXPECT_TRUE(near(fromHsv({0, 0, 2}), {1, 1, 1, 1}));
    EXPECT_TRUE(near(fromHsv({0, 0, 2}, true), {2, 2, 2, 1}));
    EXPECT_TRUE(near(fromHsv({0.5f, 2, 1}), {0, 1, 1, 1}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto unreadable = fromHsv({nan, 1, 1});
    // A NaN channel would fail both comparisons, so this also shows that the NaN hue does not pass
    // through.
    EXPECT_TRUE(unreadable.r >= 0 && unreadable.r <= 1);
}

}  // namespace
}  // namespace felumora
