/*
 * Paints parsed sprites by running their steps in order on a canvas. The painter's constructor
 * checks names and references for the whole set first, so painting can follow `use` and `tile`
 * recursively without meeting a missing name or a cycle. A finished canvas is kept under its name
 * and swaps, and later uses stamp it again. Canvases count rows from the top; only the finished
 * result is turned to count from the bottom-left corner.
 */
#include "platform/assets/art_painter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include <fmt/core.h>

#include "common/files.h"

namespace felumora::assets {
namespace {

/// A picture being painted, rows counted from the top as the art is written.
struct Canvas {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Canvas(int width, int height) : width(width), height(height), pixels(width * height) {}
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

    // Turns the rows over: in a picture 16 high, canvas row 0 goes to image row 15.
    Image image() const {
        Image picture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) picture.at(x, height - 1 - y) = at(x, y);
        return picture;
    }
};

// Source over, in straight alpha.
Pixel over(Pixel top, Pixel below) {
    // These returns also keep the division below from zero: past them both alphas are above 0, so
    // `out` is too. Two pixels of alpha 128 give a = 0.502, b = 0.25 and a final alpha of 192.
    if (top.a == 255 || below.a == 0) return top;
    if (top.a == 0) return below;
    const float a = top.a / 255.0f, b = below.a / 255.0f * (1 - a), out = a + b;
    const auto mix = [&](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((x * a + y * b) / out + 0.5f);
    };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), static_cast<std::uint8_t>(out * 255 + 0.5f)};
}

// Which character each character is painted as: swaps of the sprites that use this one, innermost first.
using ColourMap = std::array<char, 128>;

ColourMap identity() {
    ColourMap map;
    for (std::size_t code = 0; code < map.size(); ++code) map[code] = static_cast<char>(code);
    return map;
}

/// Paints sprites on demand, each one once for each set of swaps that it is painted with.
class Painter {
public:
    Painter(const std::vector<ArtSprite>& sprites, const Palette& palette) : palette_(palette) {
        for (const auto& sprite : sprites) {
            const auto [at, added] = byName_.emplace(sprite.name, &sprite);
            if (!added)
                throw StartError(sprite.file, sprite.line,
                                 fmt::format("the name {} is taken by {}:{}", sprite.name, at->second->file.string(),
                                             at->second->line));
        }
        // Needs the full name table, because a sprite may refer to one later in the list.
        for (const auto& sprite : sprites) checkReferences(sprite);
    }

    const Canvas& paint(const ArtSprite& sprite, const ColourMap& map) {
        const auto key = sprite.name + '\n' + std::string(map.begin(), map.end());
        if (const auto found = done_.find(key); found != done_.end()) return found->second;
        // Painted in a local and stored last, since a step may call paint again and add to the
        // map. The reference returned outlives later insertions: unordered_map does not move its
        // elements.
        Canvas canvas(sprite.width, sprite.height);
        for (const auto& step : sprite.steps)
            std::visit([&](const auto& what) { paintStep(canvas, what, map); }, step.what);
        return done_.emplace(key, std::move(canvas)).first->second;
    }

private:
    enum class Mark { unseen, open, done };

    // Depth first through `use` and `tile`: meeting an open sprite again closes a cycle.
    void checkReferences(const ArtSprite& sprite) {
        auto& mark = marks_[&sprite];
        // A sprite reached by several ways is walked once.
        if (mark == Mark::done) return;
        mark = Mark::open;
        trail_.push_back(sprite.name);
        for (const auto& step : sprite.steps) {
            const auto* name = reference(step);
            if (!name) continue;
            const auto found = byName_.find(*name);
            if (found == byName_.end())
                throw StartError(sprite.file, step.line, fmt::format("there is no sprite {}", *name));
            if (marks_[found->second] == Mark::open) {
                std::string cycle;
                // The trail may begin with sprites that only lead to the cycle, so it is cut at
                // the name. With a trail of x, a, b, where b uses a, the text is "a > b > a".
                for (auto at = std::find(trail_.begin(), trail_.end(), *name); at != trail_.end(); ++at)
                    cycle += *at + " > ";
                throw StartError(sprite.file, step.line, fmt::format("a cycle: {}{}", cycle, *name));
            }
            checkReferences(*found->second);
        }
        trail_.pop_back();
        marks_[&sprite] = Mark::done;
    }

    static const std::string* reference(const ArtStep& step) {
        if (const auto* use = std::get_if<ArtUse>(&step.what)) return &use->name;
        if (const auto* tile = std::get_if<ArtTile>(&step.what)) return &tile->name;
        return nullptr;
    }

    // Positions may lie far outside the picture (a typo in a number), so every rectangle is cut to the picture
    // first, in 64 bits, and nothing is ever visited outside it.
    struct Clip {
        // Right and bottom are exclusive. On a canvas 16 wide, x -5 and width 8 are cut to left 0
        // and right 3; a rectangle wholly outside ends with its right or bottom not past its left
        // or top, so nothing is painted.
        std::int64_t left, top, right, bottom;
        Clip within(const Canvas& canvas) const {
            return {std::max<std::int64_t>(left, 0), std::max<std::int64_t>(top, 0),
                    std::min<std::int64_t>(right, canvas.width), std::min<std::int64_t>(bottom, canvas.height)};
        }
    };
    static Clip rectangle(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
        return {x, y, x + width, y + height};
    }

    void put(Canvas& canvas, std::int64_t x, std::int64_t y, char code) const {
        // In a grid '.' leaves what lies below. Any other code must be in the palette by now, as
        // the result of find is used unchecked; the reader has tested grids, fills and both sides
        // of swaps.
        if (code == '.' || x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
        Pixel& pixel = canvas.at(static_cast<int>(x), static_cast<int>(y));
        pixel = over(*palette_.find(code), pixel);
    }

    void paintStep(Canvas& canvas, const ArtGrid& grid, const ColourMap& map) const {
        for (std::size_t row = 0; row < grid.rows.size(); ++row)
            for (std::size_t column = 0; column < grid.rows[row].size(); ++column)
                put(canvas, std::int64_t{grid.x} + static_cast<std::int64_t>(column),
                    std::int64_t{grid.y} + static_cast<std::int64_t>(row), mapped(map, grid.rows[row][column]));
    }

    void paintStep(Canvas& canvas, const ArtFill& fill, const ColourMap& map) const {
        // The swap comes first, so a colour swapped to '.' clears the area to Pixel{} too, where
        // in a grid it would leave the pixels alone.
        const char code = mapped(map, fill.colour);
        const Clip area = rectangle(fill.x, fill.y, fill.width, fill.height).within(canvas);
        for (auto y = area.top; y < area.bottom; ++y)
            for (auto x = area.left; x < area.right; ++x) {
                if (code != '.')
                    put(canvas, x, y, code);
                else
                    canvas.at(static_cast<int>(x), static_cast<int>(y)) = Pixel{};
            }
    }

    void paintStep(Canvas& canvas, const ArtUse& use, const ColourMap& map) {
        ColourMap inner = map;
        // Targets go through the outer map, not through `inner`, which is half changed. With the
        // swap ab>ba, a becomes b and b becomes a; reading `inner` would turn both into b. If the
        // outer map paints r as g, a swap of a>r paints a as g.
        for (std::size_t at = 0; at < use.from.size(); ++at)
            inner[static_cast<unsigned char>(use.from[at])] = mapped(map, use.to[at]);
        const auto& picture = paint(*byName_.at(use.name), inner);
        stamp(canvas, picture, use.x, use.y, use.flip, rectangle(0, 0, canvas.width, canvas.height));
    }

    void paintStep(Canvas& canvas, const ArtTile& tile, const ColourMap& map) {
        const auto& picture = paint(*byName_.at(tile.name), map);
        const Clip area = rectangle(tile.x, tile.y, tile.width, tile.height).within(canvas);
        // The first copy that reaches into the cut rectangle, counted from the tile's own corner.
        const auto first = [](std::int64_t start, std::int64_t from, int step) {
            // Skips whole copies only, which keeps the pattern in step with the tile's corner.
            // With start -50, from 0 and a picture 16 wide, 50 / 16 * 16 = 48, so the first copy
            // stands at -2 and stamp cuts its two outer columns. The step is never 0, as the
            // reader refuses sides below 1.
            return from <= start ? start : start + (from - start) / step * step;
        };
        for (auto y = first(tile.y, area.top, picture.height); y < area.bottom; y += picture.height)
            for (auto x = first(tile.x, area.left, picture.width); x < area.right; x += picture.width)
                stamp(canvas, picture, x, y, false, area);
    }

    static void stamp(Canvas& canvas, const Canvas& picture, std::int64_t left, std::int64_t top, bool flip,
                      const Clip& clip) {
        const Clip area = clip.within(canvas);
        // The loops run in the picture's own coordinates, limited to what lands in the area. A
        // picture 16 wide at left -2 starts at x = 2, which lands in column 0; flipped, that x
        // reads column 13.
        for (auto y = std::max<std::int64_t>(area.top - top, 0);
             y < std::min<std::int64_t>(area.bottom - top, picture.height); ++y)
            for (auto x = std::max<std::int64_t>(area.left - left, 0);
                 x < std::min<std::int64_t>(area.right - left, picture.width); ++x) {
                const Pixel& pixel =
                    picture.at(static_cast<int>(flip ? picture.width - 1 - x : x), static_cast<int>(y));
                Pixel& below = canvas.at(static_cast<int>(left + x), static_cast<int>(top + y));
                below = over(pixel, below);
            }
    }

    static char mapped(const ColourMap& map, char code) {
        // The cast keeps a negative char from becoming a huge index; codes from 128 up have no
        // slot and stay as they are.
        const auto index = static_cast<unsigned char>(code);
        return index < map.size() ? map[index] : code;
    }

    // The palette and the sprites behind the pointers below belong to the caller and must outlive
    // the painter.
    const Palette& palette_;
    std::unordered_map<std::string, const ArtSprite*> byName_;
    std::unordered_map<const ArtSprite*, Mark> marks_;
    std::vector<std::string> trail_;
    std::unordered_map<std::string, Canvas> done_;
};

}  // namespace

std::vector<PaintedSprite> paintArt(const std::vector<ArtSprite>& sprites, const Palette& palette) {
    Painter painter(sprites, palette);
    std::vector<PaintedSprite> painted;
    painted.reserve(sprites.size());
    for (const auto& sprite : sprites) {
        PaintedSprite done{.name = sprite.name, .image = painter.paint(sprite, identity()).image()};
        const glm::vec2 size(sprite.width, sprite.height);
        const glm::vec2 pivot = sprite.pivot.value_or(size / 2.0f);
        // The art measures y from the top: in a sprite 24 high, a pivot at y 22 ends at 2. Without
        // a pivot the centre is taken, which the turn leaves in place.
        done.pivot = {pivot.x, size.y - pivot.y};
        // From left, top, right, bottom to left, bottom, right, top: 2 3 4 5 becomes 2 5 4 3.
        done.border = {sprite.border[0], sprite.border[3], sprite.border[2], sprite.border[1]};
        painted.push_back(std::move(done));
    }
    return painted;
}

}  // namespace felumora::assets
