/*
 * Works on UTF-8 text while counting positions and lengths in UTF-16 units. The functions that
 * search, cut or join convert to UTF-16, work there and convert back; trimming and changing case
 * go by code point instead. Reading rests on nextCodePoint and writing on appendUtf8, and both put
 * U+FFFD in place of what is not valid, so malformed input never fails but may come back changed.
 */
#include "common/text.h"

#include <utf8proc.h>

#include <algorithm>

namespace felumora::text {
namespace {

constexpr char32_t replacement = 0xFFFD;

bool isContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

/// Positions from the scripts arrive as any int; this keeps them inside a text of `size` units.
std::size_t clampPosition(int position, std::size_t size) {
    if (position <= 0) return 0;
    return std::min(static_cast<std::size_t>(position), size);
}

std::size_t clampCount(int count, std::size_t available) {
    // `available` must already be what is left after the clamped start, so that start and count
    // together stay inside the text.
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), available);
}

utf8proc_category_t category(char32_t c) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(c));
}

/// Spaces, controls, punctuation and symbols end a word; letters, marks and numbers do not. "don't" is one word.
bool endsWord(char32_t c) {
    // Both apostrophes are punctuation by category, so they must be let through before the switch.
    if (c == U'\'' || c == U'\u2019') return false;
    switch (category(c)) {
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP:
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_PC:
        case UTF8PROC_CATEGORY_PD:
        case UTF8PROC_CATEGORY_PS:
        case UTF8PROC_CATEGORY_PE:
        case UTF8PROC_CATEGORY_PI:
        case UTF8PROC_CATEGORY_PF:
        case UTF8PROC_CATEGORY_PO:
        case UTF8PROC_CATEGORY_SM:
        case UTF8PROC_CATEGORY_SC:
        case UTF8PROC_CATEGORY_SK:
        case UTF8PROC_CATEGORY_SO:
            return true;
        default:
            return false;
    }
}

bool isWhiteSpace(char32_t c) {
    // These are control characters by category, so the test for separators below would miss them.
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
    const auto kind = category(c);
    return kind == UTF8PROC_CATEGORY_ZS || kind == UTF8PROC_CATEGORY_ZL || kind == UTF8PROC_CATEGORY_ZP;
}

// Sharp s has no one-letter capital in English use; the case table would give the rare U+1E9E.
utf8proc_int32_t upper(utf8proc_int32_t c) {
    return c == 0xDF ? c : utf8proc_toupper(c);
}

utf8proc_int32_t title(utf8proc_int32_t c) {
    return c == 0xDF ? c : utf8proc_totitle(c);
}

// Maps one code point to exactly one other, so a letter cannot grow into two. The byte length may
// still change, and `reserve` is only a first guess.
template <class Mapping>
std::string mapEach(std::string_view text, Mapping mapping) {
    std::string result;
    result.reserve(text.size());
    std::size_t offset = 0;
    while (const auto c = nextCodePoint(text, offset))
        appendUtf8(result, static_cast<char32_t>(mapping(static_cast<utf8proc_int32_t>(*c))));
    return result;
}

}  // namespace

bool isLetter(char32_t c) {
    switch (category(c)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
            return true;
        default:
            return false;
    }
}

// Decodes the character at `offset` and moves past it. Nothing is returned only at the end of the
// text; otherwise the offset moves by at least one byte, so loops over it end. A zero character
// comes back as a value and does not stop them.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& offset) {
    if (offset >= text.size()) return std::nullopt;
    // A plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(offset);
    if (lead < 0x80) {
        ++offset;
        return lead;
    }
    // How many bytes follow, and the allowed range of the first of them, which rules out overlong forms,
    // encoded surrogates and values beyond U+10FFFF.
    int following = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t value = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        following = 1, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2, value = lead & 0x0F;
        // After 0xE0, a lower byte would encode a value below 0x800, which fits in two bytes;
        // after 0xED, a higher one would give a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        following = 3, value = lead & 0x07;
        // After 0xF0, a lower byte would mean a value below 0x10000; after 0xF4, a higher one
        // would pass U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // A continuation byte on its own, or one that can begin no sequence, is replaced singly.
        ++offset;
        return replacement;
    }
    ++offset;
    // The narrowed range holds for the first following byte only; the loop step widens it again
    // for the others.
    for (int i = 0; i < following; ++i, low = 0x80, high = 0xBF) {
        // A cut sequence reads as one U+FFFD; the byte that broke it starts the next character.
        if (offset >= text.size() || !isContinuation(byte(offset), low, high)) return replacement;
        // Each byte adds six bits: C3 A9 starts with 3, and 3 << 6 | 0x29 is 0xE9.
        value = value << 6 | (byte(offset) & 0x3F);
        ++offset;
    }
    return value;
}

std::u32string codePoints(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    std::size_t offset = 0;
    while (const auto c = nextCodePoint(text, offset)) result.push_back(*c);
    return result;
}

void appendUtf8(std::string& text, char32_t c) {
    // Values that UTF-8 may not encode become U+FFFD; toUtf8 relies on this for lone surrogates.
    if (isSurrogate(c) || c > 0x10FFFF) c = replacement;
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // The lead byte takes the top bits and each further byte the next six: U+00E9 becomes C3
        // A9, and U+20AC in the branch below E2 82 AC.
        text.push_back(static_cast<char>(0xC0 | c >> 6));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | c >> 12));
        text.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | c >> 18));
        text.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any input, since no character has more UTF-16 units than UTF-8 bytes.
    units.reserve(text.size());
    std::size_t offset = 0;
    while (const auto c = nextCodePoint(text, offset)) {
        if (*c < 0x10000) {
            units.push_back(static_cast<char16_t>(*c));
        } else {
            // The 20 bits above 0x10000 are split in two halves of ten: U+1F600 leaves 0xF600 and
            // becomes D83D DE00.
            units.push_back(static_cast<char16_t>(0xD800 + ((*c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((*c - 0x10000) & 0x3FF)));
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The bound on i is tested before the next unit is read, so a high surrogate at the very
        // end counts as lone.
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                          units[i + 1] <= 0xDFFF;
        if (pair) {
            // Also steps over the low surrogate, so the loop does not read it again.
            appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else {
            appendUtf8(text, unit);  // a lone surrogate becomes U+FFFD there
        }
    }
    return text;
}

// Counts as toUtf16 would, without building the string: a character beyond U+FFFF counts as two.
int length(std::string_view text) {
    std::size_t units = 0;
    std::size_t offset = 0;
    while (const auto c = nextCodePoint(text, offset)) units += *c < 0x10000 ? 1 : 2;
    return static_cast<int>(std::min<std::size_t>(units, std::numeric_limits<int>::max()));
}

std::string substring(std::string_view text, int start, int count) {
    const auto units = toUtf16(text);
    // The start is clamped first, so the subtraction below cannot wrap. For "hello", start 3 and
    // count 10 give "lo"; a negative start becomes 0 without shortening the count. A cut through a
    // surrogate pair leaves U+FFFD at that edge.
    const auto from = clampPosition(start, units.size());
    return toUtf8(std::u16string_view(units).substr(from, clampCount(count, units.size() - from)));
}

int indexOf(std::string_view text, std::string_view part, int from) {
    const auto units = toUtf16(text);
    // An empty part is found at the clamped start itself. The result is a position in UTF-16
    // units, fit to be passed to substring, insert and remove.
    const auto found = units.find(toUtf16(part), clampPosition(from, units.size()));
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

int lastIndexOf(std::string_view text, std::string_view part) {
    // An empty part is found at the end, so the result is then the length of the text.
    const auto found = toUtf16(text).rfind(toUtf16(part));
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

bool contains(std::string_view text, std::string_view part) {
    return indexOf(text, part) >= 0;
}

bool startsWith(std::string_view text, std::string_view part) {
    return toUtf16(text).starts_with(toUtf16(part));
}

bool endsWith(std::string_view text, std::string_view part) {
    return toUtf16(text).ends_with(toUtf16(part));
}

std::string insert(std::string_view text, int position, std::string_view part) {
    auto units = toUtf16(text);
    // A position past the end appends and a negative one inserts at the front.
    units.insert(clampPosition(position, units.size()), toUtf16(part));
    return toUtf8(units);
}

std::string remove(std::string_view text, int start, int count) {
    auto units = toUtf16(text);
    const auto from = clampPosition(start, units.size());
    units.erase(from, clampCount(count, units.size() - from));
    return toUtf8(units);
}

std::string replace(std::string_view text, std::string_view from, std::string_view to) {
    const auto units = toUtf16(text);
    const auto wanted = toUtf16(from);
    // An empty search text would match without moving forward, and the loop below would never end.
    if (wanted.empty()) return toUtf8(units);
    const auto replacementUnits = toUtf16(to);
    std::u16string result;
    std::size_t done = 0;
    // The search goes on behind each match in the original units, so inserted text is not searched
    // again: "aaa" with "aa" replaced by "b" gives "ba".
    for (auto found = units.find(wanted); found != std::u16string::npos; found = units.find(wanted, done)) {
        result.append(units, done, found - done).append(replacementUnits);
        done = found + wanted.size();
    }
    result.append(units, done);
    return toUtf8(result);
}

std::optional<char16_t> charAt(std::string_view text, int index) {
    const auto units = toUtf16(text);
    // The sign is tested before the cast, which would turn a negative index into a huge one. For a
    // character beyond U+FFFF the unit returned is one half of its pair.
    if (index < 0 || static_cast<std::size_t>(index) >= units.size()) return std::nullopt;
    return units[index];
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
    const auto units = toUtf16(text);
    const auto between = toUtf16(delimiter);
    // An empty delimiter gives the whole text as one piece; searching for it would never move on.
    if (between.empty()) return {toUtf8(units)};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto found = units.find(between); found != std::u16string::npos; found = units.find(between, start)) {
        // Neighbouring delimiters give an empty piece: "a,,b" splits into "a", "" and "b".
        pieces.push_back(toUtf8(std::u16string_view(units).substr(start, found - start)));
        start = found + between.size();
    }
    // The rest is added even when empty, so there is at least one piece, and "a," gives "a" and
    // "".
    pieces.push_back(toUtf8(std::u16string_view(units).substr(start)));
    return pieces;
}

std::string trim(std::string_view text) {
    const auto all = codePoints(text);
    const auto first = std::find_if_not(all.begin(), all.end(), isWhiteSpace);
    // The backward search stops at `first`, so text of nothing but white space gives an empty
    // range, not one that runs backwards.
    const auto last = std::find_if_not(all.rbegin(), std::make_reverse_iterator(first), isWhiteSpace).base();
    std::string result;
    for (auto c = first; c != last; ++c) appendUtf8(result, *c);
    return result;
}

std::string toUpper(std::string_view text) {
    return mapEach(text, upper);
}

std::string toLower(std::string_view text) {
    return mapEach(text, utf8proc_tolower);
}

std::string toTitleCase(std::string_view text) {
    const auto all = codePoints(text);
    std::string result;
    result.reserve(text.size());
    // No step in the loop header: a non-letter moves i by one, and a word moves it to the word's
    // end.
    for (std::size_t i = 0; i < all.size();) {
        if (!isLetter(all[i])) {
            appendUtf8(result, all[i++]);
            continue;
        }
        const auto end = std::find_if(all.begin() + i + 1, all.end(), endsWord) - all.begin();
        // A word without any lower-case letter keeps its other letters as they are: "NASA" stays,
        // while "hELLO" becomes "Hello". This is tested on the original letters, before any is
        // changed.
        const bool shouted = std::none_of(all.begin() + i, all.begin() + end,
                                          [](char32_t c) { return category(c) == UTF8PROC_CATEGORY_LL; });
        // Title case differs from upper case for a few joined letters: U+01C6 becomes U+01C5, not
        // U+01C4.
        appendUtf8(result, static_cast<char32_t>(title(static_cast<utf8proc_int32_t>(all[i]))));
        for (++i; i < static_cast<std::size_t>(end); ++i)
            appendUtf8(result, shouted
                                   ? all[i]
                                   : static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(all[i]))));
    }
    return result;
}

}  // namespace felumora::text
