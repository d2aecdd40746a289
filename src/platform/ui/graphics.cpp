/*
 * Paints the interface's images and texts. Each paint takes its object's canvas area to window
 * pixels, then picks the rectangles and the matching parts of the texture to hand to
 * InterfaceDraw. Sliced and tiled images are built from several quads, the other modes from one.
 */
#include "platform/ui/graphics.h"

#include <algorithm>

#include "common/numbers.h"

namespace felumora::ui {
namespace {

// Nine parts: the corners keep their size in canvas pixels, the edges and the middle stretch.
// One art pixel is two canvas pixels, as in the world.
constexpr float artPixel = 2;

void paintSliced(InterfaceDraw& draw, const Sprite& sprite, Area window, Color color) {
    // Borders are in art pixels. At a box scale of 1.5 a border of 4 becomes 4 * 3 = 12 window
    // pixels.
    const float scale = draw.box().scale() * artPixel;
    const glm::vec4 b = sprite.border;
    // The border holds left, bottom, right and top, in that order.
    const float xs[4] = {window.min.x, window.min.x + b.x * scale, window.max.x - b.z * scale, window.max.x};
    const float ys[4] = {window.min.y, window.min.y + b.y * scale, window.max.y - b.w * scale, window.max.y};
    const glm::vec2 span = sprite.uvMax - sprite.uvMin;
    // The cuts in the texture are shares of the sprite's size: borders of 4 on a sprite 16 wide
    // cut at 0.25 and 0.75.
    const float us[4] = {0, b.x / sprite.size.x, 1 - b.z / sprite.size.x, 1};
    const float vs[4] = {0, b.y / sprite.size.y, 1 - b.w / sprite.size.y, 1};
    // Neighbouring parts round the same edge value, so no gap or overlap opens between them. A
    // border of 0 gives parts of no size, which quad drops.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            draw.quad({glm::round(glm::vec2(xs[column], ys[row])), glm::round(glm::vec2(xs[column + 1], ys[row + 1]))},
                      sprite.uvMin + span * glm::vec2(us[column], vs[row]),
                      sprite.uvMin + span * glm::vec2(us[column + 1], vs[row + 1]), sprite.texture.get(), color);
}

// Whole copies from the bottom-left, the last ones cut short.
void paintTiled(InterfaceDraw& draw, const Sprite& sprite, Area window, Color color) {
    const glm::vec2 tile = sprite.size * draw.box().scale() * artPixel;
    // A tile of no size would never advance the loops below, and one under a pixel would cost a
    // huge number of quads.
    if (tile.x < 1 || tile.y < 1) return;
    for (float y = window.min.y; y < window.max.y; y += tile.y)
        for (float x = window.min.x; x < window.max.x; x += tile.x) {
            // With 20 pixels left for a tile of 32 the part is 0.625, and the texture is cut at
            // the same share instead of being squeezed.
            const glm::vec2 part = glm::min(tile, window.max - glm::vec2(x, y)) / tile;
            draw.quad({glm::round(glm::vec2(x, y)), glm::round(glm::vec2(x, y) + part * tile)}, sprite.uvMin,
                      sprite.uvMin + (sprite.uvMax - sprite.uvMin) * part, sprite.texture.get(), color);
        }
}

}  // namespace

void Image::paint(InterfaceDraw& draw) const {
    const Area window = draw.toWindow(area());
    const Color shown = drawnColor();
    if (!sprite) return draw.fill(window, shown);
    switch (mode) {
        case Mode::simple:
            return draw.sprite(*sprite, window, shown);
        case Mode::sliced:
            return paintSliced(draw, *sprite, window, shown);
        case Mode::tiled:
            return paintTiled(draw, *sprite, window, shown);
        case Mode::filledHorizontal: {
            // The texture is cut along with the rectangle: an amount of 0.25 on a window 200 wide
            // from 100 draws 100 to 150 with the sprite's left quarter.
            const float share = clamp01(fillAmount);
            const Area part{window.min, {std::round(window.min.x + window.size().x * share), window.max.y}};
            const glm::vec2 uvMax{blend(sprite->uvMin.x, sprite->uvMax.x, share), sprite->uvMax.y};
            return draw.quad(part, sprite->uvMin, uvMax, sprite->texture.get(), shown);
        }
    }
}

void RawImage::paint(InterfaceDraw& draw) const {
    if (!texture) return;
    draw.quad(draw.toWindow(area()), {uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w}, texture.get(),
              drawnColor());
}

TextStyle Text::style() const {
    // The values are matched by position, so their order must follow the fields of TextStyle.
    return {font, scale, horizontal, vertical, lineSpacing, wrap, visibleCharacters, drawnColor()};
}

void Text::paint(InterfaceDraw& draw) const {
    if (!text.empty()) draw.text(text, style(), draw.toWindow(area()));
}

}  // namespace felumora::ui
