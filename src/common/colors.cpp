/*
 * Converts colours between text, float channels and hue, saturation and value. Parsing takes a hex
 * form after a hash sign or else a colour name, and gives nothing for text it cannot read. Writing
 * goes through one byte conversion shared by both hex forms. The two HSV functions undo each other
 * for ordinary colours, except that alpha is not carried and comes back as 1.
 */
#include "common/colors.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/numbers.h"

namespace felumora {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint8_t r, g, b;
};

// Names must be lower case here, since parseName lowers only the text it is given.
constexpr auto colorNames = std::to_array<NamedColor>({
    {"red", 255, 0, 0},           {"cyan", 0, 255, 255},    {"blue", 0, 0, 255},       {"darkblue", 0, 0, 139},
    {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128},  {"yellow", 255, 255, 0},   {"lime", 0, 255, 0},
    {"fuchsia", 255, 0, 255},     {"white", 255, 255, 255}, {"silver", 192, 192, 192}, {"grey", 128, 128, 128},
    {"gray", 128, 128, 128},      {"black", 0, 0, 0},       {"orange", 255, 165, 0},   {"brown", 165, 42, 42},
    {"maroon", 128, 0, 0},        {"green", 0, 128, 0},     {"olive", 128, 128, 0},    {"navy", 0, 0, 128},
    {"teal", 0, 128, 128},        {"aqua", 0, 255, 255},    {"magenta", 255, 0, 255},
});

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::optional<Color> parseHex(std::string_view digits) {
    const auto size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
    // Three or four digits mean one per channel, six or eight mean two. Alpha stays 1 unless a
    // fourth channel is given.
    const int width = size <= 4 ? 1 : 2;
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t channel = 0; channel < size / width; ++channel) {
        int value = 0;
        for (int i = 0; i < width; ++i) {
            const int digit = hexDigit(digits[channel * width + i]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // Multiplying by 17 doubles the digit: in "F80" the 8 becomes 136, the same as 88 in hex,
        // and F becomes 255.
        channels[channel] = static_cast<float>(width == 1 ? value * 17 : value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> parseName(std::string_view text) {
    for (const auto& named : colorNames) {
        // The two ranges must also match in length, so "re" does not find "red" and empty text
        // finds nothing.
        const bool same = std::equal(text.begin(), text.end(), named.name.begin(), named.name.end(),
                                     [](char a, char b) { return lowerAscii(a) == b; });
        if (same) return Color{named.r / 255.0f, named.g / 255.0f, named.b / 255.0f, 1};
    }
    return std::nullopt;
}

int toByte(float channel) {
    // NaN has to be caught first, as converting it to int is undefined. Other values are clamped:
    // 2.0 gives 510 and ends as 255.
    if (std::isnan(channel)) return 0;
    return static_cast<int>(clampTo(roundEven(channel * 255.0f), 0, 255));
}

std::string hexBytes(std::initializer_list<float> channels) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const float channel : channels) {
        const int value = toByte(channel);
        // toByte keeps the value within 0 to 255, so both halves index the 16 digits; 128 becomes
        // "80". No hash sign is added, and parseHtmlColor would take the bare result for a name.
        text.push_back(digits[value >> 4]);
        text.push_back(digits[value & 15]);
    }
    return text;
}

}  // namespace

std::optional<Color> parseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) return parseHex(text.substr(1));
    return parseName(text);
}

std::string rgbHex(Color color) {
    return hexBytes({color.r, color.g, color.b});
}

std::string rgbaHex(Color color) {
    return hexBytes({color.r, color.g, color.b, color.a});
}

Hsv toHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float spread = high - low;
    // The test on high avoids dividing by zero for black. Greys have no spread and return with hue
    // 0.
    Hsv hsv{0, high > 0 ? spread / high : 0, high};
    if (spread <= 0) return hsv;
    float sector = 0;
    if (high == color.r) {
        sector = (color.g - color.b) / spread;
    } else if (high == color.g) {
        sector = (color.b - color.r) / spread + 2;
    } else {
        sector = (color.r - color.g) / spread + 4;
    }
    // Hue is a fraction of a full turn. For (1, 0, 0.5) the sector is -0.5, which gives about
    // -0.083 and is moved up to 0.917.
    hsv.h = sector / 6;
    if (hsv.h < 0) hsv.h += 1;
    return hsv;
}

Color fromHsv(Hsv hsv, bool highDynamicRange) {
    const float v = hsv.v, s = hsv.s;
    Color color{v, v, v, 1};
    if (s != 0) {
        // Subtracting the floor wraps any hue into one turn, so 1.25 and -0.75 both act as 0.25.
        // With s and v at 1 that gives turn 1.5, sector 1 and f 0.5, so the colour is (0.5, 1, 0).
        const float turn = (hsv.h - std::floor(hsv.h)) * 6;
        // A tiny negative hue can round up to a full turn of 6; the modulo brings it back to
        // sector 0.
        const int sector = toInt(turn) % 6;
        const float f = turn - std::floor(turn);
        const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        switch (sector) {
            case 0:
                color = {v, t, p, 1};
                break;
            case 1:
                color = {q, v, p, 1};
                break;
            case 2:
                color = {p, v, t, 1};
                break;
            case 3:
                color = {p, q, v, 1};
                break;
            case 4:
                color = {t, p, v, 1};
                break;
            default:
                color = {v, p, q, 1};
                break;
        }
    }
    // With highDynamicRange set, a v above 1 stays in the channels; otherwise they are cut to the
    // range 0 to 1.
    if (!highDynamicRange) color = {clamp01(color.r), clamp01(color.g), clamp01(color.b), 1};
    return color;
}

}  // namespace felumora
