#pragma once

#include <optional>
#include <unordered_map>

#include "common/color.h"

namespace felumora::text {

/// A character that the text shows as a game picture: the renderer draws icon `icon` in a cell of this size.
/// An icon keeps its own colours, unless it has a tint: then it is drawn in a colour as a letter is, in the
/// colour that a tag gives it and in its tint where the text keeps its own colour.
struct IconGlyph {
    int icon = 0;
    int width = 0, height = 0;
    std::optional<Color> tint;
};

/// The characters that are not drawn from the font. Icons are registered by the game; the filler "￭" is a blank
/// cell one full-width character wide that pads fixed-width boxes, and the spacer "☺" a blank cell, a space's
/// width unless told otherwise, that separates a label from its value.
class SpecialGlyphs {
public:
    static constexpr char32_t filler = U'\uFFED';
    static constexpr char32_t spacer = U'\u263A';

    void addIcon(char32_t code, IconGlyph icon) { icons_[code] = icon; }
    const IconGlyph* icon(char32_t code) const;

    void setSpacerWidth(int pixels) { spacerWidth_ = pixels; }
    /// Nothing while the spacer is as wide as a space of the font.
    std::optional<int> spacerWidth() const { return spacerWidth_; }

private:
    std::unordered_map<char32_t, IconGlyph> icons_;
    std::optional<int> spacerWidth_;
};

}  // namespace felumora::text
