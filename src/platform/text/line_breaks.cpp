#include "platform/text/line_breaks.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace felumora::text {
namespace {

struct Range {
    char32_t first, last;
};

constexpr auto anywhereRanges = std::to_array<Range>({
    {0x1100, 0x11FF},    // Hangul jamo
    {0x2E80, 0x303F},    // CJK radicals, ideographic description, CJK symbols and punctuation
    {0x3040, 0x9FFF},    // kana, bopomofo, CJK strokes, enclosed letters, unified ideographs
    {0xA960, 0xA97F},    // Hangul jamo extended
    {0xAC00, 0xD7FF},    // Hangul syllables
    {0xE000, 0xF8FF},    // private use: the game's button pictures
    {0xF900, 0xFAFF},    // compatibility ideographs
    {0xFE30, 0xFE4F},    // compatibility forms
    {0xFF00, 0xFFEF},    // full-width and half-width forms, the filler among them
    {0x20000, 0x3FFFF},  // the supplementary ideographic planes
});

// The usual rules of Japanese and Chinese typesetting, with the ASCII marks that mixed text uses. Curly brackets
// are left out: the game draws them as icons.
constexpr std::u32string_view noLineStart =
    U"、。，．！？」』）〉》】〕］｝〙〗：；…‥・"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U",.!?:;)]%";
constexpr std::u32string_view noLineEnd = U"「『（〈《【〔［｛〘〖([";

}  // namespace

bool breaksAnywhere(char32_t code) {
    return std::any_of(anywhereRanges.begin(), anywhereRanges.end(),
                       [code](Range range) { return code >= range.first && code <= range.last; });
}

bool mayNotStartLine(char32_t code) {
    return noLineStart.find(code) != std::u32string_view::npos;
}

bool mayNotEndLine(char32_t code) {
    return noLineEnd.find(code) != std::u32string_view::npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;  // spaces stay at the end of the line they follow
    if (mayNotStartLine(after) || mayNotEndLine(before)) return false;
    return before == U' ' || breaksAnywhere(before) || breaksAnywhere(after);
}

}  // namespace felumora::text
