#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/draw/sprite.h"
#include "platform/text/font.h"
#include "platform/text/special_glyphs.h"

namespace felumora::render {
class Texture;
}

namespace felumora::ui {

/// The game's fonts, by what they are for.
enum class TextFont { unifont, japanese, smallLabels };

/// The fonts that interface texts draw with, their glyph pages on the GPU, and the icons that stand in for some
/// characters. Fonts open on first use. A glyph page goes to the GPU again only when glyphs were added to it.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    text::Font& font(TextFont which);
    /// The page's texture, sent again first when the page changed since.
    const render::Texture* page(TextFont which, int page);

    /// Shows `code` as a sprite in a cell of the sprite's size, in font pixels; with a tint, the sprite is drawn
    /// in the text's colour (see text::IconGlyph).
    void addIcon(char32_t code, SpriteRef sprite, std::optional<Color> tint = {});
    const text::SpecialGlyphs& specials() const { return specials_; }
    text::SpecialGlyphs& specials() { return specials_; }
    const Sprite* iconSprite(int icon) const;

private:
    std::array<std::unique_ptr<text::Font>, 3> fonts_;
    std::array<std::vector<std::shared_ptr<render::Texture>>, 3> pages_;
    text::SpecialGlyphs specials_;
    std::vector<SpriteRef> icons_;
};

}  // namespace felumora::ui
