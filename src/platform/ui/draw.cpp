/*
 * Turns canvas rectangles, sprites and texts into quads for the render batch, in window pixels.
 * Fills, sprites, glyphs and icons all pass through quad, which drops what would not show. Text is
 * laid out in font pixels, then enlarged by a whole factor from the box's top-left corner. The
 * batch, material, letterbox and fonts are held by reference and must outlive the object.
 */
#include "platform/ui/draw.h"

#include <algorithm>
#include <cmath>

#include "platform/render/batch.h"

namespace felumora::ui {

Area InterfaceDraw::toWindow(Area canvas) const {
    return {glm::round(box_.toWindow(canvas.min)), glm::round(box_.toWindow(canvas.max))};
}

int InterfaceDraw::wholeScale() const {
    // The small addend rescues a scale that float error left just short: 2.99995 gives 3, while
    // 2.7 gives 2 and 0.5 is raised to 1.
    return std::max(1, static_cast<int>(std::floor(box_.scale() + 1e-4f)));
}

void InterfaceDraw::quad(Area window, glm::vec2 uvMin, glm::vec2 uvMax, const render::Texture* texture, Color color) {
    // Empty or inverted rectangles and fully transparent colours end here, so callers may pass
    // parts of no size.
    if (color.a <= 0 || window.max.x <= window.min.x || window.max.y <= window.min.y) return;
    render::Quad q;
    q.corners = {glm::vec3(window.min, 0),
                 {window.max.x, window.min.y, 0},
                 glm::vec3(window.max, 0),
                 {window.min.x, window.max.y, 0}};
    q.uvs = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    q.color = color;
    batch_.draw(q, material_, texture);
}

DrawnText InterfaceDraw::text(std::string_view content, const TextStyle& style, Area window) {
    DrawnText drawn;
    drawn.pixel = wholeScale() * std::max(1, style.scale);
    drawn.topLeft = glm::ivec2(std::lround(window.min.x), std::lround(window.max.y));
    text::LayoutRequest request;
    // The division drops the remainder: a box 401 window pixels wide at pixel 2 is laid out 200
    // font pixels wide.
    request.width = static_cast<int>(window.size().x) / drawn.pixel;
    request.height = static_cast<int>(window.size().y) / drawn.pixel;
    request.horizontal = style.horizontal;
    request.vertical = style.vertical;
    request.lineSpacing = style.lineSpacing;
    request.wrap = style.wrap;
    request.visibleUnits = style.visibleUnits;
    request.color = style.color;
    request.specials = &fonts_.specials();
    drawn.layout = text::layoutText(content, fonts_.font(style.font), request);

    const auto place = [&](const text::PixelRect& r) {
        // Window y counts up, so the lower edge lies r.y + r.height below the top. With topLeft.y
        // 100, pixel 2, r.y 3 and r.height 8 the rectangle spans 78 to 94.
        const glm::vec2 min(drawn.topLeft.x + r.x * drawn.pixel, drawn.topLeft.y - (r.y + r.height) * drawn.pixel);
        return Area{min, min + glm::vec2(r.width, r.height) * float(drawn.pixel)};
    };
    for (const auto& glyph : drawn.layout.glyphs) {
        const render::Texture* page = fonts_.page(style.font, glyph.page);
        if (!page) continue;
        const glm::vec2 texels(page->width(), page->height());
        const glm::vec2 uvMin = glm::vec2(glyph.source.x, glyph.source.y) / texels;
        const glm::vec2 uvMax =
            glm::vec2(glyph.source.x + glyph.source.width, glyph.source.y + glyph.source.height) / texels;
        quad(place(glyph.destination), uvMin, uvMax, page, glyph.color);
    }
    for (const auto& icon : drawn.layout.icons)
        if (const Sprite* sprite = fonts_.iconSprite(icon.icon); sprite && sprite->texture)
            this->sprite(*sprite, place(icon.destination), icon.tinted ? icon.color : Color{1, 1, 1, icon.color.a});
    return drawn;
}

}  // namespace felumora::ui
