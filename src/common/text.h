#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's one text type is UTF-8 in a std::string. The scripts count positions and lengths in UTF-16
/// units, so every position here does too: a character outside the Basic Multilingual Plane (an emoji, a rare
/// kanji) counts 2. Bytes that are not UTF-8 read as U+FFFD, and so does half a surrogate pair that a cut
/// leaves behind. No position is ever out of range: each function says what it does with one that is.
namespace felumora::text {

inline constexpr int toEnd = std::numeric_limits<int>::max();

/// The text in UTF-16 units.
std::u16string toUtf16(std::string_view text);

/// UTF-8 of UTF-16 units; a lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view units);

/// UTF-8 of one code point; a surrogate or a value beyond U+10FFFF becomes U+FFFD.
void appendUtf8(std::string& text, char32_t codePoint);

/// The code point that starts at byte `offset`, which moves past it; nothing at the end of the text.
/// A byte that starts no valid sequence gives U+FFFD and is stepped over, as is the valid start of a cut one.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& offset);

std::u32string codePoints(std::string_view text);

/// The length in UTF-16 units.
int length(std::string_view text);

/// `count` units from `start`. Both are clamped to the text, so a start beyond the end gives the empty text.
std::string substring(std::string_view text, int start, int count = toEnd);

/// The position of the first `part` at `from` or after (`from` clamped to the text), -1 when there is none.
/// Compared unit by unit. The empty part is found at `from`.
int indexOf(std::string_view text, std::string_view part, int from = 0);

/// The position of the last `part`, -1 when there is none. The empty part is found at the end.
int lastIndexOf(std::string_view text, std::string_view part);

bool contains(std::string_view text, std::string_view part);
bool startsWith(std::string_view text, std::string_view part);
bool endsWith(std::string_view text, std::string_view part);

/// `part` put in before the unit at `position`, which is clamped to the text (the end appends).
std::string insert(std::string_view text, int position, std::string_view part);

/// The text without `count` units from `start`, both clamped to the text.
std::string remove(std::string_view text, int start, int count = toEnd);

/// Every `from`, left to right and without overlap, replaced by `to`. An empty `from` changes nothing.
std::string replace(std::string_view text, std::string_view from, std::string_view to);

/// The UTF-16 unit at `index`, nothing outside the text.
std::optional<char16_t> charAt(std::string_view text, int index);

/// The pieces between the delimiters, empty ones included: n delimiters give n + 1 pieces.
/// An empty delimiter gives the whole text as one piece.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

/// The text without white space (by Unicode's White_Space) at either end.
std::string trim(std::string_view text);

/// Case by the simple one-to-one mappings of English ("en-US"): the length never changes.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// The first letter of each word upper case and the rest lower case, but a word written wholly in capitals
/// (an acronym, a shout) stays as it is. A word starts at a letter; digits, marks and apostrophes after it
/// belong to it, and a space, any other punctuation or a symbol ends it ("1st" so becomes "1St").
std::string toTitleCase(std::string_view text);

/// A letter of any script: upper, lower, title case, modifier or other letter.
bool isLetter(char32_t c);

}  // namespace felumora::text
