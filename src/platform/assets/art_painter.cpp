#include "platform/assets/art_painter.h"

#include <algorithm>
#include <array>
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

    Image image() const {
        Image picture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) picture.at(x, height - 1 - y) = at(x, y);
        return picture;
    }
};

// Source over, in straight alpha.
Pixel over(Pixel top, Pixel below) {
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
        for (const auto& sprite : sprites) checkReferences(sprite);
    }

    const Canvas& paint(const ArtSprite& sprite, const ColourMap& map) {
        const auto key = sprite.name + '\n' + std::string(map.begin(), map.end());
        if (const auto found = done_.find(key); found != done_.end()) return found->second;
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

    void put(Canvas& canvas, int x, int y, char code) const {
        if (!canvas.contains(x, y) || code == '.') return;
        canvas.at(x, y) = over(*palette_.find(code), canvas.at(x, y));
    }

    void paintStep(Canvas& canvas, const ArtGrid& grid, const ColourMap& map) const {
        for (int row = 0; row < static_cast<int>(grid.rows.size()); ++row)
            for (int column = 0; column < static_cast<int>(grid.rows[row].size()); ++column)
                put(canvas, grid.x + column, grid.y + row, mapped(map, grid.rows[row][column]));
    }

    void paintStep(Canvas& canvas, const ArtFill& fill, const ColourMap& map) const {
        const char code = mapped(map, fill.colour);
        for (int y = fill.y; y < fill.y + fill.height; ++y)
            for (int x = fill.x; x < fill.x + fill.width; ++x) {
                if (code != '.')
                    put(canvas, x, y, code);
                else if (canvas.contains(x, y))
                    canvas.at(x, y) = Pixel{};
            }
    }

    void paintStep(Canvas& canvas, const ArtUse& use, const ColourMap& map) {
        ColourMap inner = map;
        for (std::size_t at = 0; at < use.from.size(); ++at)
            inner[static_cast<unsigned char>(use.from[at])] = mapped(map, use.to[at]);
        const auto& picture = paint(*byName_.at(use.name), inner);
        const Clip whole{0, 0, canvas.width, canvas.height};
        stamp(canvas, picture, use.x, use.y, use.flip, whole);
    }

    void paintStep(Canvas& canvas, const ArtTile& tile, const ColourMap& map) {
        const auto& picture = paint(*byName_.at(tile.name), map);
        const Clip area{tile.x, tile.y, tile.x + tile.width, tile.y + tile.height};
        for (int y = tile.y; y < area.bottom; y += picture.height)
            for (int x = tile.x; x < area.right; x += picture.width) stamp(canvas, picture, x, y, false, area);
    }

    struct Clip {
        int left, top, right, bottom;
    };

    static void stamp(Canvas& canvas, const Canvas& picture, int left, int top, bool flip, const Clip& clip) {
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const int tx = left + x, ty = top + y;
                if (tx < clip.left || ty < clip.top || tx >= clip.right || ty >= clip.bottom) continue;
                if (!canvas.contains(tx, ty)) continue;
                const Pixel& pixel = picture.at(flip ? picture.width - 1 - x : x, y);
                canvas.at(tx, ty) = over(pixel, canvas.at(tx, ty));
            }
    }

    static char mapped(const ColourMap& map, char code) {
        const auto index = static_cast<unsigned char>(code);
        return index < map.size() ? map[index] : code;
    }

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
        done.pivot = {pivot.x, size.y - pivot.y};
        done.border = {sprite.border[0], sprite.border[3], sprite.border[2], sprite.border[1]};
        painted.push_back(std::move(done));
    }
    return painted;
}

}  // namespace felumora::assets
