/*
 * Tests reading and printing of numbers as text: floats, 32-bit whole numbers and binary digits.
 * Tables list what is accepted and what is refused, where a refusal is an empty optional. Round
 * trips then check that printed text reads back as the same value, for floats over many random bit
 * patterns.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/random.h"

namespace felumora {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

TEST(NumberText, ReadsFloatsInTheOneInvariantForm) {
    struct Case {
        std::string_view text;
        float value;
    };
    // Spaces, tabs and line breaks around the number are allowed. Too large a value becomes
    // infinity and too small a one becomes zero, so neither counts as a refusal.
    for (const auto& [text, value] : {
             Case{"1.5", 1.5f},
             {" -2.5e3 ", -2500.0f},
             {"+.5", 0.5f},
             {"1.", 1.0f},
             {"007", 7.0f},
             {"1E+2", 100.0f},
             {"\t1e-3\n", 0.001f},
             {"-0", -0.0f},
             {"3.4028235e38", std::numeric_limits<float>::max()},
             {"1e39", infinity},
             {"-1e99999999999", -infinity},
             {"1e-50", 0.0f},
             {"0.0000000000000000000000000000000000000000000000000001", 0.0f},
         }) {
        const auto read = parseFloat(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(*read, value) << text;
        // -0 and 0 compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(*read), std::signbit(value)) << text;
    }
}

TEST(NumberText, RefusesEverythingElse) {
    // The last text starts with a no-break space, which is not trimmed like an ordinary one. Words
    // for infinity and NaN are refused although formatFloat prints them.
    for (const auto text : {"",    " ",     ".",    "+",   "-",   "1..2", "1.2.3",    "1e",  "1e+", "e5",    ".e5",
                            "abc", "12abc", "0x10", "1,5", "inf", "NaN",  "Infinity", "- 1", "1 2", "1e5.5", "\u00A01"})
        EXPECT_EQ(parseFloat(text), std::nullopt) << text;
}

TEST(NumberText, SkipsThousandsSeparatorsOnlyWhenAsked) {
    EXPECT_EQ(parseFloat("1,234.5", Commas::skipped), 1234.5f);
    // Commas are dropped without checking groups of three, so this is 15 and not 1.5. One at the
    // very start or after the decimal point is still refused.
    EXPECT_EQ(parseFloat("1,5", Commas::skipped), 15.0f);
    EXPECT_EQ(parseFloat("-1,000,000", Commas::skipped), -1e6f);
    EXPECT_EQ(parseFloat(",5", Commas::skipped), std::nullopt);
    EXPECT_EQ(parseFloat("1.2,3", Commas::skipped), std::nullopt);
    EXPECT_EQ(parseFloat("1,234.5"), std::nullopt);
}

TEST(NumberText, ReadsWholeNumbersThatFitIn32Bits) {
    struct Case {
        std::string_view text;
        std::optional<int> value;
    };
    // One past either kind of limit is refused instead of wrapping: 2147483647 is read, 2147483648
    // is not. Fractions and exponents are refused even where the value would be whole, as in 1e3.
    for (const auto& [text, value] : {
             Case{"42", 42},
             {" -7 ", -7},
             {"+3", 3},
             {"2147483647", 2147483647},
             {"-2147483648", std::numeric_limits<int>::min()},
             {"2147483648", std::nullopt},
             {"12abc", std::nullopt},
             {"1.5", std::nullopt},
             {"1e3", std::nullopt},
             {"", std::nullopt},
             {"-", std::nullopt},
             {"+-1", std::nullopt},
             {"1 2", std::nullopt},
         })
        EXPECT_EQ(parseInt(text), value) << text;
}

TEST(NumberText, PrintsTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        std::string_view text;
    };
    // Plain digits are used from 0.00001 up to 1e14, and an exponent of at least two digits
    // outside that. 123456789 has no exact float; the nearest is 123456792, and 123456790 is the
    // shortest text that leads back to it.
    for (const auto& [value, text] : {
             Case{3, "3"},
             {0.5f, "0.5"},
             {0.1f, "0.1"},
             {-1.25f, "-1.25"},
             {1.0f / 3, "0.33333334"},
             {0, "0"},
             {-0.0f, "-0"},
             {1e-5f, "0.00001"},
             {1.5e-6f, "1.5E-06"},
             {123456789.0f, "123456790"},
             {16777216.0f, "16777216"},
             {1e14f, "100000000000000"},
             {1e15f, "1E+15"},
             {-3.4028235e38f, "-3.4028235E+38"},
             {1e-45f, "1E-45"},
             {std::numeric_limits<float>::quiet_NaN(), "NaN"},
             {infinity, "Infinity"},
             {-infinity, "-Infinity"},
         })
        EXPECT_EQ(formatFloat(value), text) << text;
}

TEST(NumberText, EveryFiniteFloatReadsBackFromItsText) {
    Random random(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bits rather than random values reach tiny, huge and negative floats alike. The
        // fixed seed repeats the same ones in each run.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random.next()));
        // Infinity and NaN print as words that parseFloat refuses, so they cannot make the round
        // trip.
        if (!std::isfinite(value)) continue;
        const auto text = formatFloat(value);
        ASSERT_EQ(parseFloat(text), value) << text;
    }
}

TEST(NumberText, BinaryTextAndBack) {
    EXPECT_EQ(binaryText(5), "101");
    EXPECT_EQ(binaryText(0), "0");
    // Negative numbers are written in two's complement over all 32 bits, so -1 is 32 ones and no
    // minus sign appears.
    EXPECT_EQ(binaryText(-1), std::string(32, '1'));
    EXPECT_EQ(binaryText(std::numeric_limits<int>::min()), "1" + std::string(31, '0'));
    EXPECT_EQ(parseBinary("101"), 5);
    EXPECT_EQ(parseBinary("00000101"), 5);
    EXPECT_EQ(parseBinary(std::string(32, '1')), -1);
    EXPECT_EQ(parseBinary("0" + std::string(31, '1')), std::numeric_limits<int>::max());
    for (const auto bad : {"", "102", "1 0", "-1", "0b1"}) EXPECT_EQ(parseBinary(bad), std::nullopt) << bad;
    // The limit is on the digits, not the value: 33 zeros are refused although they would make 0.
    EXPECT_EQ(parseBinary(std::string(33, '0')), std::nullopt);
    for (const int value : {1, 2, 1000, -5, std::numeric_limits<int>::max()})
        EXPECT_EQ(parseBinary(binaryText(value)), value) << value;
}

}  // namespace
}  // namespace felumora
