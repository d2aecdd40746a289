#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "common/color.h"
#include "platform/text/font.h"
#include "platform/text/special_glyphs.h"

namespace felumora::text {

enum class HorizontalAlign { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

/// How a text is to fill its box. The box is counted in pixels of the unscaled picture.
struct LayoutRequest {
    int width = 0, height = 0;
    HorizontalAlign horizontal = HorizontalAlign::left;
    VerticalAlign vertical = VerticalAlign::top;
    float lineSpacing = 0.8f;  // 1.0 for Japanese
    bool wrap = true;
    /// For a typewriter: only the first this many UTF-16 units of the shown text appear, where the whole text
    /// would put them. Tags do not count.
    std::optional<int> visibleUnits;
    Color color = Color::white();
    const SpecialGlyphs* specials = nullptr;  // the filler and the spacer work without any
};

/// A glyph to draw: the source in its atlas page, the destination in the box.
struct GlyphQuad {
    int page = 0;
    PixelRect source;
    PixelRect destination;
    Color color;
};

/// A cell where the renderer draws icon `icon`: in its own colours, lent the opacity of `color`, or when
/// `tinted` in `color`.
struct IconCell {
    int icon = 0;
    PixelRect destination;
    Color color;
    bool tinted = false;
};

/// One line of the laid-out text: the bytes of the source it shows, without the spaces or the line break that
/// end it, and where it stands.
struct TextLine {
    std::size_t begin = 0, end = 0;
    int x = 0, y = 0, width = 0;
};

/// A text placed in its box, all in whole pixels, y counted down from the top of the box. The size and the lines
/// are those of the whole text, also when only part of it is visible.
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<IconCell> icons;
    std::vector<TextLine> lines;
    int width = 0, height = 0;

    int lineCount() const { return static_cast<int>(lines.size()); }
};

/// Lays out a UTF-8 text with colour tags. "\n" always starts a new line; with wrapping, a line that would be
/// wider than the box ends at the last place where it may, or inside a word that has no such place.
TextLayout layoutText(std::string_view text, Font& font, const LayoutRequest& request);

}  // namespace felumora::text
