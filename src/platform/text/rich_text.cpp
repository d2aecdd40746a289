/*
 * Turns a UTF-8 string with colour tags into a flat list of visible characters, with the colour
 * and source position of each. parseRichText walks the bytes from front to back; at a '<' it tries
 * an opening tag, then a closing one, and otherwise decodes a character. Open colours form a stack
 * with the base colour at the bottom. The tag helpers answer nullopt for anything malformed, and
 * parseRichText then shows the '<' as text.
 */
#include "platform/text/rich_text.h"

#include <array>
#include <optional>

#include <utf8proc.h>

namespace felumora::text {
namespace {

struct NamedColor {
    std::string_view name;
    Pixel pixel;
};

constexpr auto namedColors = std::to_array<NamedColor>({
    {"black", {0, 0, 0, 255}},
    {"white", {255, 255, 255, 255}},
    {"red", {255, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
    {"orange", {255, 165, 0, 255}},
    {"purple", {128, 0, 128, 255}},
    {"cyan", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},
    {"brown", {165, 42, 42, 255}},
    {"lime", {0, 255, 0, 255}},
});

constexpr std::string_view openingStart = "<color=";
constexpr std::string_view closing = "</color>";

Color toColor(Pixel pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Reads both characters unchecked, so `two` must hold two; hexColor ensures that by its length
// test. "80" gives 8 * 16 + 0 = 128.
std::optional<std::uint8_t> hexByte(std::string_view two) {
    const auto high = hexDigit(two[0]), low = hexDigit(two[1]);
    if (!high || !low) return std::nullopt;
    return static_cast<std::uint8_t>(*high * 16 + *low);
}

std::optional<Color> hexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Six digits leave the alpha at 255: "FF8000" fills the first three channels with 255, 128 and
    // 0.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size() / 2; ++i) {
        const auto channel = hexByte(digits.substr(2 * i, 2));
        if (!channel) return std::nullopt;
        channels[i] = *channel;
    }
    return toColor({channels[0], channels[1], channels[2], channels[3]});
}

std::optional<Color> colorValue(std::string_view value) {
    if (value.starts_with('#')) return hexColor(value.substr(1));
    // Names match exactly, so "Red" finds nothing and its tag stays visible.
    for (const auto& named : namedColors)
        if (named.name == value) return toColor(named.pixel);
    return std::nullopt;
}

struct OpeningTag {
    Color color;
    std::size_t length;
};

// An opening tag at the start of `rest`, if it is one that can be read.
std::optional<OpeningTag> openingTag(std::string_view rest) {
    if (!rest.starts_with(openingStart)) return std::nullopt;
    const auto end = rest.find('>', openingStart.size());
    if (end == std::string_view::npos) return std::nullopt;
    const auto color = colorValue(rest.substr(openingStart.size(), end - openingStart.size()));
    if (!color) return std::nullopt;
    // `end` is an index into `rest`, and one more covers the '>': for the tag naming red it is 10
    // and the length 11.
    return OpeningTag{*color, end + 1};
}

// The next character and the bytes it takes; a byte that starts no valid character stands alone.
std::pair<char32_t, std::size_t> decode(std::string_view rest) {
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(rest.data()),
                                         static_cast<utf8proc_ssize_t>(rest.size()), &code);
    // utf8proc reports a bad sequence with a negative length; taking one byte instead keeps the
    // caller's loop moving.
    if (length <= 0) return {U'\uFFFD', 1};
    return {static_cast<char32_t>(code), static_cast<std::size_t>(length)};
}

}  // namespace

std::vector<StyledCharacter> parseRichText(std::string_view text, Color base) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors{base};
    std::size_t at = 0;
    while (at < text.size()) {
        const auto rest = text.substr(at);
        if (rest.starts_with('<')) {
            if (const auto tag = openingTag(rest)) {
                colors.push_back(tag->color);
                at += tag->length;
                continue;
            }
            if (rest.starts_with(closing)) {
                // The base colour stays on the stack, which keeps colors.back() valid.
                if (colors.size() > 1) colors.pop_back();
                at += closing.size();
                continue;
            }
        }
        // A '<' that opened no readable tag is taken alone; the rest of that tag follows in later
        // rounds.
        const auto [code, length] = decode(rest);
        characters.push_back({code, colors.back(), at, length, code > 0xFFFF ? 2 : 1, colors.size() > 1});
        at += length;
    }
    return characters;
}

}  // namespace felumora::text
