#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/color.h"
#include "platform/draw/sprite.h"

namespace felumora::ui {
class Fonts;
}

namespace felumora {

/// A character that the game's texts show as a picture, and the sprite that draws it. Most pictures keep their
/// own colours; one with a tint is drawn white where it takes a colour, and shows in the colour of the tag around
/// it, or in its tint where no tag colours it.
struct GlyphIcon {
    char32_t code;
    std::string_view sprite;
    std::optional<Color> tint = {};
};

/// Every character that is drawn as a picture: the button glyphs of the key hints and the icon glyphs of the
/// help and training texts.
std::span<const GlyphIcon> glyphIcons();

/// Puts every glyph picture into the fonts, so that no text shows a box in its place. Throws StartError naming
/// the first sprite the library lacks: a missing picture is broken art.
void registerGlyphIcons(ui::Fonts& fonts, const SpriteLibrary& sprites);

}  // namespace felumora
