/*
 * Finds the picture of a character by asking a chain of faces in order, and keeps the result for
 * later calls. Pixels go into the font's atlas, while the map holds the place and measures of each
 * glyph. When no face delivers, a box is built and stored the same way.
 */
#include "platform/text/font.h"

#include <stdexcept>

#include "common/log.h"

namespace felumora::text {
namespace {

// The tightest spacing any language uses.
constexpr int tightestSpacingPercent = 80;

}  // namespace

Font::Font(std::vector<std::shared_ptr<FontFace>> faces, int pageSize) : faces_(std::move(faces)), atlas_(pageSize) {
    // Later faces may be null and are skipped, but the first is used unchecked for name and
    // measures.
    if (faces_.empty() || !faces_.front()) throw std::invalid_argument("A font needs at least one face");
}

int Font::lineHeight() const {
    const int cell = cellHeight();
    // Rounds up: a cell of 13 gives 17, and 80 percent of 17 is still 13.6.
    return (cell * 100 + tightestSpacingPercent - 1) / tightestSpacingPercent;
}

const Glyph& Font::glyph(char32_t character) {
    if (const auto found = glyphs_.find(character); found != glyphs_.end()) return found->second;
    for (const auto& face : faces_) {
        if (!face || !face->has(character)) continue;
        // A face that has the character but fails to draw it passes the turn to the next one.
        if (auto bitmap = face->render(character))
            return glyphs_.emplace(character, store(*bitmap, false)).first->second;
    }
    log::warning("The font {} has no U+{:04X}; it shows as a box", name(), static_cast<std::uint32_t>(character));
    // Kept under the character like a real glyph, so the search and the warning are not repeated.
    // References into the map stay good as it grows.
    return glyphs_.emplace(character, store(box(), true)).first->second;
}

Glyph Font::store(const GlyphBitmap& bitmap, bool missing) {
    Glyph glyph{.left = bitmap.left, .top = bitmap.top, .advance = bitmap.advance, .missing = missing};
    // A glyph without ink takes no atlas space and keeps page -1, but its advance still moves the
    // pen.
    if (bitmap.width > 0 && bitmap.height > 0 && !bitmap.blank()) {
        const auto place = atlas_.add(bitmap);
        glyph.page = place.page;
        glyph.source = place.source;
    }
    return glyph;
}

// A hollow rectangle half a cell wide that stands on the baseline: plainly not a letter.
GlyphBitmap Font::box() const {
    GlyphBitmap box;
    box.advance = fullWidth() / 2;
    box.left = 1;
    box.width = std::max(box.advance - 2, 2);
    box.height = std::max(ascent() - 2, 2);
    box.top = box.height;
    box.ink.assign(static_cast<std::size_t>(box.width) * box.height, 0);
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            if (x == 0 || y == 0 || x == box.width - 1 || y == box.height - 1) box.ink[y * box.width + x] = 1;
    return box;
}

}  // namespace felumora::text
