/*
 * Lays out tagged text in three passes: cellsOf parses and measures the characters, breakLines
 * divides the cells into lines, and layoutText aligns the lines and has place emit glyph quads and
 * icon cells. Lines refer to cells by index, so the cell list must stay unchanged until placing is
 * done. Breaks and sizes come from the whole text; the visible limit applies at the last step, so
 * text revealed bit by bit does not shift.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "common/numbers.h"
#include "platform/text/line_breaks.h"
#include "platform/text/rich_text.h"

namespace felumora::text {
namespace {

// Icons and glyphs can produce output, while blanks and spaces just move the pen. Unlike a blank,
// a space may hang past the edge and drops out of the width at a line's end.
enum class CellKind { glyph, icon, blank, space, lineBreak };

/// One character of the shown text, measured.
struct Cell {
    StyledCharacter character;
    CellKind kind = CellKind::glyph;
    int advance = 0;
    Glyph glyph;
    IconGlyph icon;
    int unitsThrough = 0;  // UTF-16 units of the shown text up to and including this one
};

// The order of the tests matters: a registered icon wins over the filler, the spacer and the font.
// A line break keeps an advance of 0.
Cell measure(const StyledCharacter& character, Font& font, const SpecialGlyphs* specials) {
    Cell cell{.character = character};
    const char32_t code = character.code;
    if (code == U'\n') {
        cell.kind = CellKind::lineBreak;
    } else if (const IconGlyph* icon = specials ? specials->icon(code) : nullptr) {
        cell.kind = CellKind::icon;
        cell.icon = *icon;
        cell.advance = icon->width;
    } else if (code == SpecialGlyphs::filler) {
        cell.kind = CellKind::blank;
        cell.advance = font.fullWidth();
    } else if (code == SpecialGlyphs::spacer) {
        cell.kind = CellKind::blank;
        const auto wanted = specials ? specials->spacerWidth() : std::nullopt;
        cell.advance = wanted ? *wanted : font.glyph(U' ').advance;
    } else {
        cell.kind = code == U' ' ? CellKind::space : CellKind::glyph;
        cell.glyph = font.glyph(code);
        cell.advance = cell.glyph.advance;
    }
    return cell;
}

std::vector<Cell> cellsOf(std::string_view text, Font& font, const LayoutRequest& request) {
    std::vector<Cell> cells;
    int units = 0;
    for (const auto& character : parseRichText(text, request.color)) {
        cells.push_back(measure(character, font, request.specials));
        units += character.units;
        cells.back().unitsThrough = units;
    }
    return cells;
}

/// Where a line ends (exclusive) and the next begins; `hard` when a line break ends it.
struct LineEnd {
    std::size_t end, next;
    bool hard;
};

// With a width of 30 and cells 10 wide, "ab cd" overflows at 'c', where the pen is at 30. The last
// break is also before 'c', so the line keeps "ab " and the next starts at index 3.
LineEnd findLineEnd(const std::vector<Cell>& cells, std::size_t start, const LayoutRequest& request) {
    int pen = 0;
    std::optional<std::size_t> lastBreak;
    for (std::size_t i = start; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        if (cell.kind == CellKind::lineBreak) return {i, i + 1, true};
        // Recorded before the overflow test, so the overflowing cell can itself move down.
        // Requiring i > start leaves at least one cell on a wrapped line, so breakLines advances.
        if (i > start && mayBreakBetween(cells[i - 1].character.code, cell.character.code)) lastBreak = i;
        // Spaces may hang past the edge; the first character of a line stays on it however wide it is.
        const bool overflows = cell.kind != CellKind::space && pen + cell.advance > request.width;
        if (request.wrap && overflows && i > start) {
            const std::size_t at = lastBreak.value_or(i);
            return {at, at, false};
        }
        pen += cell.advance;
    }
    return {cells.size(), cells.size(), false};
}

/// A line's cells, its source bytes and its width without the spaces that end it.
struct Line {
    std::size_t first, last;
    TextLine placed;
};

Line measureLine(const std::vector<Cell>& cells, std::size_t first, std::size_t last, std::size_t textSize) {
    Line line{first, last, {}};
    // An empty line after a final line break has no cell to take an offset from, so it stands at
    // the text's size. A line of spaces alone keeps width 0 and ends where it begins.
    line.placed.begin = first < cells.size() ? cells[first].character.offset : textSize;
    line.placed.end = line.placed.begin;
    int pen = 0;
    for (std::size_t i = first; i < last; ++i) {
        pen += cells[i].advance;
        if (cells[i].kind == CellKind::space) continue;
        line.placed.width = pen;
        line.placed.end = cells[i].character.offset + cells[i].character.bytes;
    }
    return line;
}

std::vector<Line> breakLines(const std::vector<Cell>& cells, std::size_t textSize, const LayoutRequest& request) {
    std::vector<Line> lines;
    // Text without characters, even if it holds tags, gives no lines and an empty layout.
    if (cells.empty()) return lines;
    for (std::size_t start = 0;;) {
        const LineEnd end = findLineEnd(cells, start, request);
        lines.push_back(measureLine(cells, start, end.end, textSize));
        if (end.next >= cells.size()) {
            if (end.hard) lines.push_back(measureLine(cells, end.next, end.next, textSize));  // after a final "\n"
            return lines;
        }
        start = end.next;
    }
}

// Halves rounding down, so that a text one pixel wider than its box leans left rather than right.
int floorHalf(int value) {
    // Plain division would turn -1 into 0; this gives -1, and -3 gives -2.
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

int alignedX(int lineWidth, const LayoutRequest& request) {
    switch (request.horizontal) {
        case HorizontalAlign::left:
            return 0;
        case HorizontalAlign::centre:
            return floorHalf(request.width - lineWidth);
        case HorizontalAlign::right:
            return request.width - lineWidth;
    }
    return 0;
}

int alignedY(int textHeight, const LayoutRequest& request) {
    switch (request.vertical) {
        case VerticalAlign::top:
            return 0;
        case VerticalAlign::middle:
            return floorHalf(request.height - textHeight);
        case VerticalAlign::bottom:
            return request.height - textHeight;
    }
    return 0;
}

void place(const Cell& cell, int penX, int lineY, const Font& font, TextLayout& layout) {
    if (cell.kind == CellKind::icon) {
        const int y = lineY + floorHalf(font.cellHeight() - cell.icon.height);
        const StyledCharacter& character = cell.character;
        Color color = character.color;
        if (cell.icon.tint && !character.tagged) {
            color = *cell.icon.tint;
            // The text's opacity still applies: a tint of alpha 0.5 on text of alpha 0.5 comes out
            // at 0.25.
            color.a *= character.color.a;
        }
        layout.icons.push_back(
            {cell.icon.icon, {penX, y, cell.icon.width, cell.icon.height}, color, cell.icon.tint.has_value()});
    } else if (cell.kind == CellKind::glyph && cell.glyph.page >= 0) {
        const Glyph& glyph = cell.glyph;
        // The line's top plus the ascent is the baseline, and `top` counts up from it: ascent 14
        // and top 10 start the glyph 4 pixels below the line's top.
        const PixelRect destination{penX + glyph.left, lineY + font.ascent() - glyph.top, glyph.source.width,
                                    glyph.source.height};
        layout.glyphs.push_back({glyph.page, glyph.source, destination, cell.character.color});
    }
}

}  // namespace

TextLayout layoutText(std::string_view text, Font& font, const LayoutRequest& request) {
    const auto cells = cellsOf(text, font, request);
    const auto lines = breakLines(cells, text.size(), request);
    TextLayout layout;
    if (lines.empty()) return layout;

    // The minimum of 1 keeps lines running downward even with a spacing of zero or less.
    const int pitch = std::max(1, roundToInt(static_cast<float>(font.lineHeight()) * request.lineSpacing));
    // The last line counts with its full cell: three lines at a pitch of 16 with 20-pixel cells
    // make 2 * 16 + 20 = 52.
    layout.height = (static_cast<int>(lines.size()) - 1) * pitch + font.cellHeight();
    for (const auto& line : lines) layout.width = std::max(layout.width, line.placed.width);
    const int top = alignedY(layout.height, request);
    const int visible = request.visibleUnits.value_or(std::numeric_limits<int>::max());

    for (std::size_t k = 0; k < lines.size(); ++k) {
        TextLine placed = lines[k].placed;
        placed.x = alignedX(placed.width, request);
        placed.y = top + static_cast<int>(k) * pitch;
        int penX = placed.x;
        for (std::size_t i = lines[k].first; i < lines[k].last; ++i) {
            // A character of two UTF-16 units waits until both are within the limit.
            if (cells[i].unitsThrough <= visible) place(cells[i], penX, placed.y, font, layout);
            penX += cells[i].advance;
        }
        layout.lines.push_back(placed);
    }
    return layout;
}

}  // namespace felumora::text
