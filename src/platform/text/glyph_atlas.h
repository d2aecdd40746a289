#pragma once

#include <vector>

#include "common/image.h"
#include "platform/text/font_face.h"

namespace felumora::text {

/// A rectangle of whole pixels. In an atlas page `y` is the bottom row, as the page counts rows; in a laid-out
/// text it is the top row, counted down from the top of the box.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

/// One picture of packed glyphs. `changed` says that glyphs were added since the renderer last uploaded it.
struct AtlasPage {
    Image image;
    bool changed = false;
};

/// Packs glyphs into square pages, row by row from the bottom, with a blank pixel between neighbours and along
/// the edges so that sampling one glyph never picks up another. A page that is full stays as it is; the next
/// glyph opens a new one.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize = 512) : pageSize_(pageSize) {}

    struct Place {
        int page = 0;
        PixelRect source;
    };

    /// Copies a glyph in: white where it has ink, fully clear elsewhere.
    Place add(const GlyphBitmap& glyph);

    const std::vector<AtlasPage>& pages() const { return pages_; }
    /// The renderer calls this once it has the page's latest picture.
    void markUploaded(int page) { pages_.at(page).changed = false; }

private:
    Place reserve(int width, int height);
    void openPage(int atLeast);

    int pageSize_;
    std::vector<AtlasPage> pages_;
    int penX_ = 0, rowY_ = 0, rowHeight_ = 0;  // where the next glyph goes on the last page
};

}  // namespace felumora::text
