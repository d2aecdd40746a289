/*
 * Opens fonts on first use, mirrors their atlas pages as textures and keeps the sprites of icon
 * characters. Both arrays are indexed by the value of TextFont, so a new font needs a larger array
 * as well as a new enum value. InterfaceDraw::text asks for the pages and icons that a layout
 * names.
 */
#include "platform/ui/fonts.h"

#include "platform/render/texture.h"
#include "platform/text/font_files.h"

namespace felumora::ui {

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

text::Font& Fonts::font(TextFont which) {
    auto& slot = fonts_[static_cast<int>(which)];
    if (!slot) {
        using text::FontFile;
        // Every font falls back on Unifont, which has nearly every character the game writes.
        std::vector<std::shared_ptr<text::FontFace>> faces;
        // The more specific face goes in ahead of Unifont, which stays last as the fallback.
        if (which == TextFont::japanese) faces.push_back(text::openFontFace(FontFile::unifontJapanese));
        if (which == TextFont::smallLabels) faces.push_back(text::openFontFace(FontFile::smallLabels));
        faces.push_back(text::openFontFace(FontFile::unifont));
        slot = std::make_unique<text::Font>(std::move(faces));
    }
    return *slot;
}

const render::Texture* Fonts::page(TextFont which, int page) {
    text::GlyphAtlas& atlas = font(which).atlas();
    // A page the atlas does not have gives null, and the text drawing skips that glyph.
    if (page < 0 || page >= static_cast<int>(atlas.pages().size())) return nullptr;
    auto& textures = pages_[static_cast<int>(which)];
    // Asking for page 2 first leaves empty slots for 0 and 1, which are filled when they are
    // wanted.
    if (static_cast<int>(textures.size()) <= page) textures.resize(page + 1);
    auto& texture = textures[page];
    const text::AtlasPage& source = atlas.pages()[page];
    if (!texture) {
        texture = std::make_shared<render::Texture>(source.image);
    } else if (source.changed) {
        // Only the pixels that glyphs were added to change, but a page is one upload either way.
        const Image& image = source.image;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (texture->pixel(x, y) != image.at(x, y)) texture->setPixel(x, y, image.at(x, y));
        texture->apply();
    }
    // This follows both branches, since a newly made texture already holds the page's latest
    // pixels.
    atlas.markUploaded(page);
    return texture.get();
}

void Fonts::addIcon(char32_t code, SpriteRef sprite, std::optional<Color> tint) {
    // The number is the sprite's place in icons_, taken before it is added; iconSprite looks it up
    // again. An empty sprite still takes a number, with a cell of no size.
    const int icon = static_cast<int>(icons_.size());
    const glm::ivec2 size(sprite ? glm::ivec2(sprite->size) : glm::ivec2(0));
    icons_.push_back(std::move(sprite));
    specials_.addIcon(code, {icon, size.x, size.y, tint});
}

const Sprite* Fonts::iconSprite(int icon) const {
    return icon >= 0 && icon < static_cast<int>(icons_.size()) ? icons_[icon].get() : nullptr;
}

}  // namespace felumora::ui
