#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/font_face.h"
#include "platform/text/glyph_atlas.h"

namespace felumora::text {

/// A glyph ready to draw: where it sits in the atlas and where it goes relative to the pen on the baseline.
struct Glyph {
    int page = -1;  // -1 for a glyph without ink, such as a space
    PixelRect source;
    int left = 0, top = 0;  // from the pen to the first column; from the baseline up to the first row
    int advance = 0;
    bool missing = false;  // no face has the character; this is the box that stands in for it
};

/// A chain of faces that draw as one: a character that the first face lacks comes from the next. The first face
/// sets the size and the lines. A character that no face has is drawn as a hollow box, and said once in the log.
/// Glyphs are drawn on first use into the font's own atlas.
class Font {
public:
    explicit Font(std::vector<std::shared_ptr<FontFace>> faces, int pageSize = 512);

    const Glyph& glyph(char32_t character);

    const std::string& name() const { return faces_.front()->name(); }
    int ascent() const { return faces_.front()->ascent(); }
    /// Ascent and descent: the band that every line's ink stays within.
    int cellHeight() const { return ascent() + faces_.front()->descent(); }
    /// From one line to the next at a spacing of 1. Chosen so that even at a spacing of 0.8 the lines of a
    /// text do not overlap.
    int lineHeight() const;
    /// The width of one full-width character, such as a kanji.
    int fullWidth() const { return faces_.front()->pixels(); }

    const GlyphAtlas& atlas() const { return atlas_; }
    GlyphAtlas& atlas() { return atlas_; }

private:
    Glyph store(const GlyphBitmap& bitmap, bool missing);
    GlyphBitmap box() const;

    std::vector<std::shared_ptr<FontFace>> faces_;
    GlyphAtlas atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace felumora::text
