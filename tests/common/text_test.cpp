/*
 * Checks text helpers that take and return UTF-8 strings but count positions and lengths in UTF-16
 * units, so a character beyond the basic plane counts as two. The first two tests pin down
 * decoding, where broken bytes turn into U+FFFD. The later ones build on that with cutting,
 * searching, replacing, splitting, trimming and case changes, mostly on short literals. Each test
 * stands alone; the constant cat text is all they share, and its units are a at 0, the cat at 1
 * and 2, b at 3.
 */
#include "common/text.h"

#include <gtest/gtest.h>

namespace felumora::text {
namespace {

// "a", a cat face (a surrogate pair: two units), "b".
constexpr std::string_view catFace = "a\U0001F63Ab";

TEST(Utf8, BrokenBytesReadAsReplacementCharacters) {
    const std::string_view fffd = "\uFFFD";
    struct Case {
        std::string_view bytes;
        std::string expected;
    };
    // The number of marks depends on how far a sequence was valid. F0 9F 98 is a good start of an
    // emoji, so the three bytes give one mark. ED A0 fails at its second byte, because ED may only
    // be followed by 80 to 9F, so each of its three bytes is marked alone. F4 90 would lie above
    // U+10FFFF and gives four marks.
    const Case cases[] = {
        {"plain", "plain"},
        {"\xC3", std::string(fffd)},                                                  // cut at the end
        {"a\x80z", "a" + std::string(fffd) + "z"},                                    // stray continuation byte
        {"\xC0\xAF", std::string(fffd) + std::string(fffd)},                          // overlong "/"
        {"\xED\xA0\x80", std::string(fffd) + std::string(fffd) + std::string(fffd)},  // an encoded surrogate
        {"\xF0\x9F\x98x", std::string(fffd) + "x"},  // cut emoji: one mark, the next letter kept
        {"\xF4\x90\x80\x80", std::string(fffd) + std::string(fffd) + std::string(fffd) + std::string(fffd)},
        {"\xFF\xFE", std::string(fffd) + std::string(fffd)},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\u65E5\u672C"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(toUtf8(toUtf16(bytes)), expected) << bytes;
        // The length has to agree with the decoded text and not with the bytes: the cut emoji
        // before "x" is four bytes but has length 2, one mark and one letter.
        EXPECT_EQ(length(bytes), static_cast<int>(toUtf16(expected).size())) << bytes;
    }
}

TEST(Utf8, CodePointsAndUnitsOfCharactersBeyondTheBasicPlane) {
    // 0x1F63A less 0x10000 is 0xF63A. Its upper ten bits, 0x3D, are added to 0xD800 and its lower
    // ten, 0x23A, to 0xDC00.
    EXPECT_EQ(toUtf16(catFace), (std::u16string{u'a', 0xD83D, 0xDE3A, u'b'}));
    EXPECT_EQ(codePoints(catFace), (std::u32string{U'a', 0x1F63A, U'b'}));
    EXPECT_EQ(length(catFace), 4);
    EXPECT_EQ(length(""), 0);
    // A lone half of a pair cannot be written in UTF-8.
    EXPECT_EQ(toUtf8(std::u16string{u'x', 0xDC00, 0xD83D}), "x\uFFFD\uFFFD");

    // The offset counts bytes, unlike the positions elsewhere: two for the accented letter, one
    // for the bad byte and one for "z" make 4. At the end of the text the call returns nothing,
    // which ends the loop.
    std::size_t offset = 0;
    std::u32string walked;
    while (const auto c = nextCodePoint("\xC3\xA9\xFFz", offset)) walked.push_back(*c);
    EXPECT_EQ(walked, (std::u32string{0xE9, 0xFFFD, U'z'}));
    EXPECT_EQ(offset, 4u);
}

TEST(Text, CutsClampPositionsToTheText) {
    struct Case {
        int start, count;
        std::string_view expected;
    };
    // Naming Case in the first element is enough for the list's type to be deduced; a list of bare
    // braces would not compile. In {-3, 2} the start is raised to 0 before the count applies,
    // hence "he" and not an empty text.
    for (const auto& [start, count, expected] : {
             Case{0, 5, "hello"},
             {1, 3, "ell"},
             {3, 100, "lo"},
             {-3, 2, "he"},
             {9, 1, ""},
             {1, -1, ""},
             {5, 0, ""},
         })
        EXPECT_EQ(substring("hello", start, count), expected) << start << " " << count;
    EXPECT_EQ(substring("hello", 2), "llo");
    EXPECT_EQ(substring(catFace, 1, 2), "\U0001F63A");
    EXPECT_EQ(substring(catFace, 1, 1), "\uFFFD");  // half a pair
}

TEST(Text, InsertAndRemoveClampPositions) {
    EXPECT_EQ(insert("abcd", 2, "X"), "abXcd");
    EXPECT_EQ(insert("abcd", -5, "X"), "Xabcd");
    EXPECT_EQ(insert("abcd", 99, "X"), "abcdX");
    // Unit 3 is the place just behind the pair, so the mark lands between the cat and "b".
    EXPECT_EQ(insert(catFace, 3, "!"), "a\U0001F63A!b");
    EXPECT_EQ(remove("hello", 1, 3), "ho");
    EXPECT_EQ(remove("hello", 3), "hel");
    // As with cutting, a negative start becomes 0 and the count stays whole, so two letters go.
    EXPECT_EQ(remove("hello", -1, 2), "llo");
    EXPECT_EQ(remove("hello", 10, 1), "hello");
    EXPECT_EQ(remove(catFace, 1, 2), "ab");
}

TEST(Text, SearchesCountUnits) {
    const std::string twoCats = "a\U0001F63Ab\U0001F63A";
    EXPECT_EQ(indexOf(twoCats, "\U0001F63A"), 1);
    // Unit 2 is the second half of the first cat, so that cat no longer matches and the one at
    // unit 4 is found.
    EXPECT_EQ(indexOf(twoCats, "\U0001F63A", 2), 4);
    EXPECT_EQ(indexOf(twoCats, "\U0001F63A", 99), -1);
    EXPECT_EQ(indexOf(twoCats, "b", -4), 3);
    EXPECT_EQ(lastIndexOf(twoCats, "\U0001F63A"), 4);
    EXPECT_EQ(indexOf("abc", "x"), -1);
    EXPECT_EQ(lastIndexOf("abc", "x"), -1);
    EXPECT_EQ(indexOf("abc", ""), 0);
    // An empty needle matches everywhere: the first match is at 0, the last behind the final
    // letter.
    EXPECT_EQ(lastIndexOf("abc", ""), 3);
    EXPECT_EQ(indexOf("", "a"), -1);
    EXPECT_TRUE(contains("concatenate", "cat"));
    EXPECT_FALSE(contains("concatenate", "Cat"));  // ordinal
    EXPECT_TRUE(startsWith(twoCats, "a\U0001F63A"));
    EXPECT_TRUE(endsWith(twoCats, "b\U0001F63A"));
    EXPECT_FALSE(endsWith("a", "ba"));
    EXPECT_TRUE(startsWith("a", ""));
}

TEST(Text, ReplaceGoesLeftToRightWithoutOverlap) {
    EXPECT_EQ(replace("cat Cat CAT cAt cat", "cat", "dog"), "dog Cat CAT cAt dog");
    // The match at 0 uses up two letters, and the single "a" left over cannot match again.
    EXPECT_EQ(replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replace("abc", "", "x"), "abc");
    EXPECT_EQ(replace("", "a", "x"), "");
    EXPECT_EQ(replace("a.b.c", ".", ""), "abc");
    EXPECT_EQ(replace("ab", "b", "bb"), "abb");  // what is put in is not searched again
}

TEST(Text, CharAtAnswersNothingOutsideTheText) {
    EXPECT_EQ(charAt(catFace, 0), u'a');
    // A single unit is returned, so asking in the middle of the cat gives half a pair.
    EXPECT_EQ(charAt(catFace, 1), char16_t{0xD83D});
    EXPECT_EQ(charAt(catFace, 3), u'b');
    EXPECT_EQ(charAt(catFace, 4), std::nullopt);
    EXPECT_EQ(charAt(catFace, -1), std::nullopt);
    EXPECT_EQ(charAt("", 0), std::nullopt);
}

TEST(Text, SplitKeepsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    // A text with n separators gives n + 1 pieces, which is why "," gives two empty ones and an
    // empty text gives one.
    EXPECT_EQ(split("a,b,,d", ","), (Pieces{"a", "b", "", "d"}));
    EXPECT_EQ(split(",", ","), (Pieces{"", ""}));
    EXPECT_EQ(split("", ","), (Pieces{""}));
    EXPECT_EQ(split("a, b", ", "), (Pieces{"a", "b"}));
    EXPECT_EQ(split("abc", ""), (Pieces{"abc"}));
    EXPECT_EQ(split(catFace, "\U0001F63A"), (Pieces{"a", "b"}));
}

TEST(Text, TrimRemovesUnicodeWhiteSpace) {
    EXPECT_EQ(trim("  \t hi there \r\n\u3000\u00A0"), "hi there");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim("x"), "x");
    EXPECT_EQ(trim("\u200Bx"), "\u200Bx");  // a zero-width space is not white space
}

TEST(Text, CaseKeepsTheLength) {
    // The sharp s stays as it is, since its usual capital form "SS" would add a unit and shift the
    // positions behind it.
    EXPECT_EQ(toUpper("stra\u00DFe caf\u00E9 \u65E5"), "STRA\u00DFE CAF\u00C9 \u65E5");
    EXPECT_EQ(toLower("\u00C0BC \u0394"), "\u00E0bc \u03B4");
    // The literal is in two parts because a hex escape takes in every hex digit that follows, and
    // "a" is one.
    EXPECT_EQ(toUpper("\xFF"
                      "a"),
              "\uFFFDA");
}

TEST(Text, TitleCaseKeepsWordsInCapitals) {
    struct Case {
        std::string_view text, expected;
    };
    // A word wholly in capitals is kept, while mixed case is lowered after its first letter. A
    // hyphen starts a new word and an apostrophe does not. A letter behind a leading digit is
    // still raised, as in "1St", but digits inside a word restart nothing, as in "R2d2".
    for (const auto& [text, expected] : {
             Case{"the cat sat", "The Cat Sat"},
             {"hELLO wORLD", "Hello World"},
             {"NASA rocks", "NASA Rocks"},
             {"don't stop", "Don't Stop"},
             {"DON'T", "DON'T"},
             {"jean-luc picard", "Jean-Luc Picard"},
             {"1st place", "1St Place"},
             {"r2d2 unit", "R2d2 Unit"},
             {"\u00E9lan VITAL", "\u00C9lan VITAL"},
             {"  two  spaces ", "  Two  Spaces "},
             {"", ""},
         })
        EXPECT_EQ(toTitleCase(text), expected) << text;
}

}  // namespace
}  // namespace felumora::text
