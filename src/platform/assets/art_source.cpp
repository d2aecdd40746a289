/*
 * Parses the text of one art file into sprites, each with its steps in the order they are written,
 * which is the order they are painted in. A line's first word picks the method that reads it; a
 * `sprite` line opens a sprite and the other kinds add a step to the last one. After a `grid` line
 * the reader stays in that grid and takes indented lines as rows. Colours are checked here against
 * the palette, but names in `use` and `tile` are left to the painter, as they may stand in another
 * file.
 */
#include "platform/assets/art_source.h"

#include <fmt/core.h>

#include "platform/assets/source_lines.h"

namespace felumora::assets {
namespace {

// Blanks beyond these belong to the row itself.
constexpr int rowIndent = 4;

/// Reads one file's lines into sprites; the state is the sprite and the grid being written.
class ArtReader {
public:
    ArtReader(const std::filesystem::path& file, const Palette& palette) : source_(file), palette_(palette) {}

    std::vector<ArtSprite> read(std::string_view content) {
        for (const auto& line : sourceLines(content)) {
            // Tested before comments, so an indented line in a grid is a row whatever it begins
            // with. A blank line or a smaller indent ends the grid, and indented lines after that
            // are read as ordinary ones.
            if (grid_ && line.indent >= rowIndent && !line.blank()) {
                addRow(line);
                continue;
            }
            grid_ = nullptr;
            if (line.blank() || line.comment()) continue;
            readLine(line);
        }
        // A member is not moved out on its own, so without std::move the sprites would be copied.
        // The reader is spent afterwards.
        return std::move(sprites_);
    }

private:
    void readLine(const SourceLine& line) {
        const auto word = line.words[0];
        if (word == "sprite") return startSprite(line);
        // The methods below use sprites_.back(), which needs a sprite to be there.
        if (sprites_.empty()) source_.fail(line.number, fmt::format("a bad line: \"{}\" before any sprite", word));
        if (word == "grid") return startGrid(line);
        if (word == "use") return addUse(line);
        if (word == "fill") return addFill(line);
        if (word == "tile") return addTile(line);
        source_.fail(line.number, fmt::format("a bad line: \"{}\" is not a kind of line", word));
    }

    void startSprite(const SourceLine& line) {
        static constexpr auto form = "sprite NAME W H [pivot X Y] [border L T R B]";
        if (line.words.size() < 4) source_.expectWords(line, 4, form);
        ArtSprite sprite{.name = std::string(line.words[1]), .file = source_.path(), .line = line.number};
        sprite.width = side(line, 2, "the width");
        sprite.height = side(line, 3, "the height");
        // Options come in any order, and one given again replaces the earlier values. In `sprite
        // hero 16 24 pivot 8 22` there are 7 words: `pivot` is word 4, its values are 5 and 6, and
        // the loop ends at 7.
        for (std::size_t at = 4; at < line.words.size();) {
            const auto option = line.words[at];
            if (option == "pivot" && at + 2 < line.words.size()) {
                sprite.pivot = glm::vec2(source_.decimal(line, at + 1, "the pivot's x"),
                                         source_.decimal(line, at + 2, "the pivot's y"));
                at += 3;
            } else if (option == "border" && at + 4 < line.words.size()) {
                for (int side = 0; side < 4; ++side)
                    sprite.border[side] = static_cast<float>(source_.number(line, at + 1 + side, "a border"));
                at += 5;
            } else {
                // Reached by an unknown option and by one with too few values. It has to leave by
                // an exception, as `at` does not move on here.
                source_.badLine(line, form);
            }
        }
        sprites_.push_back(std::move(sprite));
    }

    int side(const SourceLine& line, std::size_t index, std::string_view what) const {
        const int value = source_.number(line, index, what);
        // The painter relies on this range: it sizes its canvases by these sides and steps by them
        // when tiling, where a side of 0 would divide by zero.
        if (value < 1 || value > largestArtSide)
            source_.fail(line.number, fmt::format("{} should be from 1 to {}", what, largestArtSide));
        return value;
    }

    void startGrid(const SourceLine& line) {
        if (line.words.size() != 1) source_.expectWords(line, 3, "grid [X Y]");
        ArtGrid grid;
        if (line.words.size() == 3) {
            grid.x = source_.number(line, 1, "x");
            grid.y = source_.number(line, 2, "y");
        }
        auto& steps = sprites_.back().steps;
        steps.push_back({line.number, std::move(grid)});
        // Taken after the push, so that it points at the grid inside the step and not at the local
        // one that was moved from.
        grid_ = &std::get<ArtGrid>(steps.back().what);
    }

    void addRow(const SourceLine& line) {
        // The row is everything after the four blanks: a blank more is a mistake, not a transparent pixel.
        const auto cells = std::string(line.indent - rowIndent, ' ') + std::string(line.text);
        // Six blanks and then "rr" make the row "  rr", and its leading blanks are checked as
        // colours like the other cells.
        for (const char cell : cells) checkColour(line, cell);
        grid_->rows.push_back(cells);
    }

    void checkColour(const SourceLine& line, char code) const {
        // '.' is allowed without being in the palette, because the painter handles it before
        // looking a colour up.
        if (code == '.' || palette_.contains(code)) return;
        source_.fail(line.number, fmt::format("'{}' is an unknown colour", code));
    }

    void addUse(const SourceLine& line) {
        static constexpr auto form = "use NAME [at X Y] [flip] [swap FROM>TO]";
        if (line.words.size() < 2) source_.expectWords(line, 2, form);
        ArtUse use{.name = std::string(line.words[1])};
        for (std::size_t at = 2; at < line.words.size();) {
            const auto option = line.words[at];
            if (option == "at" && at + 2 < line.words.size()) {
                use.x = source_.number(line, at + 1, "x");
                use.y = source_.number(line, at + 2, "y");
                at += 3;
            } else if (option == "flip") {
                use.flip = true;
                at += 1;
            } else if (option == "swap" && at + 1 < line.words.size()) {
                readSwap(line, line.words[at + 1], use);
                at += 2;
            } else {
                source_.badLine(line, form);
            }
        }
        sprites_.back().steps.push_back({line.number, std::move(use)});
    }

    void readSwap(const SourceLine& line, std::string_view swap, ArtUse& use) const {
        // Split at the first '>'. Without one, `from` is the whole word and `to` is empty, so the
        // length check below refuses it along with an empty swap.
        const auto arrow = swap.find('>');
        const auto from = swap.substr(0, arrow);
        const auto to = arrow == std::string_view::npos ? std::string_view{} : swap.substr(arrow + 1);
        if (from.empty() || from.size() != to.size())
            source_.fail(line.number, "a swap is written FROM>TO, with as many colours on each side");
        for (std::size_t at = 0; at < from.size(); ++at) {
            checkColour(line, from[at]);
            checkColour(line, to[at]);
            // find gives the first position, so a repeat shows as a smaller index: in "aba" the
            // last a is at 2 but found at 0. The painter has one slot for each colour, and a
            // second target would overwrite the first.
            if (from.find(from[at]) != at)
                source_.fail(line.number, fmt::format("the swap names '{}' twice", from[at]));
        }
        use.from = from;
        use.to = to;
    }

    void addFill(const SourceLine& line) {
        // Position and size are not limited here. The painter cuts the rectangle to the picture,
        // and a width or height of 0 or less paints nothing; the same goes for `tile`.
        source_.expectWords(line, 6, "fill C X Y W H");
        if (line.words[1].size() != 1) source_.fail(line.number, "a fill's colour is one character");
        checkColour(line, line.words[1][0]);
        ArtFill fill{.colour = line.words[1][0]};
        fill.x = source_.number(line, 2, "x");
        fill.y = source_.number(line, 3, "y");
        fill.width = source_.number(line, 4, "the width");
        fill.height = source_.number(line, 5, "the height");
        sprites_.back().steps.push_back({line.number, fill});
    }

    void addTile(const SourceLine& line) {
        source_.expectWords(line, 6, "tile NAME X Y W H");
        ArtTile tile{.name = std::string(line.words[1])};
        tile.x = source_.number(line, 2, "x");
        tile.y = source_.number(line, 3, "y");
        tile.width = source_.number(line, 4, "the width");
        tile.height = source_.number(line, 5, "the height");
        sprites_.back().steps.push_back({line.number, std::move(tile)});
    }

    SourceFile source_;
    const Palette& palette_;
    std::vector<ArtSprite> sprites_;
    // Points into the steps of the last sprite, or is null outside a grid. Adding a step may move
    // the steps in memory, so read() clears it before any line that is not a row.
    ArtGrid* grid_ = nullptr;
};

}  // namespace

// A new reader for each call, so a file cannot go on with a sprite begun in another.
std::vector<ArtSprite> parseArt(std::string_view content, const std::filesystem::path& file, const Palette& palette) {
    return ArtReader(file, palette).read(content);
}

}  // namespace felumora::assets
