#include "platform/services/pattern.h"

#include <gtest/gtest.h>

#include <string>

namespace felumora::pattern {
namespace {

// Nested repetition that backtracks through every way of splitting the a's before it fails at the "!".
const std::string runaway = "(a+)+$";
const std::string runawayText = std::string(40, 'a') + "!";

TEST(Pattern, CountsMatchesLeftToRightWithoutOverlap) {
    struct Case {
        std::string_view pattern, text;
        int count;
    };
    for (const auto& [pattern, text, count] : {
             Case{".", "abc", 3},
             {"cat", "cat Cat concatenate", 2},
             {"aa", "aaaaa", 2},
             {"x*", "abc", 4},
             {"a*", "baaa", 3},
             {"", "ab", 3},
             {".", "a\U0001F63Ab", 3},  // the cat face is one character
             {"\\w+", "\u65E5\u672C \u8A9E", 2},
             {"\\d", "1\u0663", 2},  // Arabic-Indic three is a digit too
             {"[A-Z]", "", 0},
             {"z", "abc", 0},
         })
        EXPECT_EQ(countMatches(text, pattern), count) << pattern << " in " << text;
}

TEST(Pattern, MatchesTheWholeText) {
    const std::string hex = "^[a-fA-F0-9]+$";
    EXPECT_EQ(matchesWhole("00ffAB19", hex), true);
    EXPECT_EQ(matchesWhole(std::string(1536, 'f'), hex), true);
    EXPECT_EQ(matchesWhole("00fg", hex), false);
    EXPECT_EQ(matchesWhole("", hex), false);
    EXPECT_EQ(matchesWhole("abc\n", hex), false);
    EXPECT_EQ(matchesWhole("abcd", "bc"), false);  // found inside is not whole
    EXPECT_EQ(matchesWhole("abcd", "a.*"), true);
}

TEST(Pattern, InvalidOrUnboundedPatternsAnswerNothing) {
    for (const auto pattern : {"(", "[a-", "a{2,1}", "*", "\\", "(?<n>a)(?<n>b)", "a\\C"})
        EXPECT_EQ(countMatches("abc", pattern), std::nullopt) << pattern;
    EXPECT_EQ(matchesWhole("abc", "("), std::nullopt);
    EXPECT_EQ(countMatches("a", std::string(maxLength, 'a')), 0);
    EXPECT_EQ(countMatches("a", std::string(maxLength + 1, 'a')), std::nullopt);
    EXPECT_EQ(countMatches("a", std::string(300, '(') + "a" + std::string(300, ')')), std::nullopt);
}

TEST(Pattern, RunawayBacktrackingStopsAtTheLimit) {
    EXPECT_EQ(countMatches(runawayText, runaway), std::nullopt);
    EXPECT_EQ(matchesWhole(runawayText, runaway), std::nullopt);
    EXPECT_EQ(countMatches("aaaa!", runaway), 0);  // the same pattern on a short text is fine
    // Backtracking one level per character of a long text stops at the depth bound.
    EXPECT_EQ(matchesWhole(std::string(50000, 'a'), "(?:a|b)*"), std::nullopt);
    EXPECT_EQ(matchesWhole(std::string(2000, 'a'), "(?:a|b)*"), true);  // longer than a picture code
}

}  // namespace
}  // namespace felumora::pattern
