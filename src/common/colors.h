#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/color.h"

/// Colours as text and as hue, saturation and value, for the scenes that build and take apart colours.
namespace felumora {

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" in hexadecimal digits of either case (a digit of the short forms
/// stands for itself twice, so "#F80" is "#FF8800"), or one of the HTML colour names red, cyan, blue, darkblue,
/// lightblue, purple, yellow, lime, fuchsia, white, silver, grey, gray, black, orange, brown, maroon, green,
/// olive, navy, teal, aqua and magenta in any case. Alpha is 1 where the text gives none.
/// Nothing for any other text, the empty one included.
std::optional<Color> parseHtmlColor(std::string_view text);

/// "RRGGBB" and "RRGGBBAA" in upper-case hexadecimal: each channel times 255, rounded to the nearest (a half to
/// the even neighbour) and kept within 0..255; NaN counts as 0.
std::string rgbHex(Color color);
std::string rgbaHex(Color color);

/// Hue, saturation and value, each from 0 to 1; a hue of 1 is a full turn, red again.
struct Hsv {
    float h = 0, s = 0, v = 0;
    friend constexpr bool operator==(Hsv, Hsv) = default;
};

/// A grey has hue 0, and black saturation 0 as well.
Hsv toHsv(Color color);

/// The opaque colour of a hue, a saturation and a value. Hue wraps around; without `highDynamicRange` each
/// channel is kept within 0..1, with it a value above 1 gives channels above 1.
Color fromHsv(Hsv hsv, bool highDynamicRange = false);

}  // namespace felumora
