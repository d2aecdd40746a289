#include "platform/text/glyph_atlas.h"

#include <algorithm>

namespace felumora::text {
namespace {

constexpr int gutter = 1;
constexpr Pixel ink{255, 255, 255, 255};

}  // namespace

void GlyphAtlas::openPage(int atLeast) {
    // A glyph bigger than a page (a huge face) gets a page of its own size rather than being lost.
    const int size = std::max(pageSize_, atLeast);
    pages_.push_back({Image(size, size), true});
    penX_ = gutter;
    rowY_ = gutter;
    rowHeight_ = 0;
}

GlyphAtlas::Place GlyphAtlas::reserve(int width, int height) {
    const int needed = std::max(width, height) + 2 * gutter;
    if (pages_.empty()) openPage(needed);
    const int size = pages_.back().image.width();
    if (penX_ + width + gutter > size) {  // the row is full: start the next one above it
        rowY_ += rowHeight_ + gutter;
        penX_ = gutter;
        rowHeight_ = 0;
    }
    if (rowY_ + height + gutter > size || width + 2 * gutter > size) openPage(needed);
    const Place place{static_cast<int>(pages_.size()) - 1, {penX_, rowY_, width, height}};
    penX_ += width + gutter;
    rowHeight_ = std::max(rowHeight_, height);
    return place;
}

GlyphAtlas::Place GlyphAtlas::add(const GlyphBitmap& glyph) {
    const Place place = reserve(glyph.width, glyph.height);
    AtlasPage& page = pages_[place.page];
    // The glyph's first row is its top, and the page counts rows from the bottom.
    for (int row = 0; row < glyph.height; ++row)
        for (int column = 0; column < glyph.width; ++column)
            if (glyph.ink[row * glyph.width + column])
                page.image.at(place.source.x + column, place.source.y + glyph.height - 1 - row) = ink;
    page.changed = true;
    return place;
}

}  // namespace felumora::text
