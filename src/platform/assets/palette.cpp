/*
 * Turns palette text into a table indexed by character code and answers colour lookups from it.
 * Lines come from sourceLines, and the first bad one throws through SourceFile, so a palette that
 * is returned has passed every check.
 */
#include "platform/assets/palette.h"

#include <fmt/core.h>

#include "common/files.h"
#include "platform/assets/source_lines.h"

namespace felumora::assets {
namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "RRGGBB" or "RRGGBBAA".
std::optional<Pixel> hexColour(std::string_view text) {
    // Other lengths are refused first, so the loop can read digits in pairs without running past
    // the end.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // The last channel stays 255 when only six digits are given.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const auto high = hexDigit(text[at]), low = hexDigit(text[at + 1]);
        if (!high || !low) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128; the pair at position 4 lands in channel 2.
        channels[at / 2] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return Pixel{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

Palette Palette::parse(std::string_view content, const std::filesystem::path& file) {
    const SourceFile source(file);
    Palette palette;
    for (const auto& line : sourceLines(content)) {
        if (line.blank() || line.comment()) continue;
        // The word count is tested before words[1] is touched; words[0] exists because blank lines
        // were skipped.
        const auto colour = line.words.size() == 2 ? hexColour(line.words[1]) : std::nullopt;
        const auto code = line.words[0];
        if (!colour || code.size() != 1)
            source.fail(line.number, "a bad line: a colour is written as one character and RRGGBB or RRGGBBAA");
        // Going through unsigned char keeps a byte above 127 from becoming a negative index where
        // char is signed.
        const auto index = static_cast<unsigned char>(code[0]);
        if (code[0] == '.' || index <= ' ' || index >= codes)
            source.fail(line.number, fmt::format("'{}' cannot name a colour", code));
        if (palette.colours_[index]) source.fail(line.number, fmt::format("the colour '{}' is given twice", code));
        palette.colours_[index] = colour;
        ++palette.size_;
    }
    return palette;
}

Palette Palette::read(const std::filesystem::path& file) {
    return parse(readAsset(file), file);
}

std::optional<Pixel> Palette::find(char code) const {
    const auto index = static_cast<unsigned char>(code);
    return index < codes ? colours_[index] : std::nullopt;
}

}  // namespace felumora::assets
