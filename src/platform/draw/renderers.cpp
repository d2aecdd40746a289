/*
 * Turns sprites into textured quads for the batch, and gives a renderer its own material when one
 * is asked for. SpriteRenderer::draw() picks the material, builds the world matrix and places the
 * pivot on the object's origin, then goes through one of three layouts: a single quad, nine slices
 * or repeated tiles. All three work in the object's own space and end in emit(), which applies the
 * matrix.
 */
#include "platform/draw/renderers.h"

#include <glm/mat4x4.hpp>

#include "platform/engine/object.h"
#include "platform/render/batch.h"
#include "platform/render/material.h"

namespace felumora {

// The copy is taken from sharedMaterial at the first call, or from a default material if there is
// none. From then on drawMaterial() prefers it, so assigning sharedMaterial directly has no
// visible effect until setMaterial() drops the copy.
MaterialRef Renderer::material() {
    if (!ownMaterial_)
        ownMaterial_ = std::make_shared<render::Material>(sharedMaterial ? *sharedMaterial : render::Material());
    return ownMaterial_;
}

namespace {

struct Corners {
    glm::vec2 min, max;      // in the object's own space, world units
    glm::vec2 uvMin, uvMax;  // on the texture
};

void emit(render::Batch& batch, const glm::mat4& world, const Corners& c, Color color, const render::Material& material,
          const render::Texture* texture) {
    const auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0, 1)); };
    render::Quad quad;
    // Corners and uvs must list the same order, counter-clockwise from the minimum corner, or the
    // picture would be twisted.
    quad.corners = {at(c.min.x, c.min.y), at(c.max.x, c.min.y), at(c.max.x, c.max.y), at(c.min.x, c.max.y)};
    quad.uvs = {
        glm::vec2{c.uvMin.x, c.uvMin.y}, {c.uvMax.x, c.uvMin.y}, {c.uvMax.x, c.uvMax.y}, {c.uvMin.x, c.uvMax.y}};
    quad.color = color;
    batch.draw(quad, material, texture);
}

// Cuts a sprite into nine parts: the corners keep their size, the edges and middle stretch to fill `size`.
void emitSliced(render::Batch& batch, const glm::mat4& world, const Sprite& sprite, glm::vec2 size, glm::vec2 origin,
                Color color, const render::Material& material) {
    const float ppu = sprite.pixelsPerUnit;
    // Borders are in art pixels: divided by pixelsPerUnit they become world units, and divided by
    // the sprite's size they become texture shares. A 16-pixel sprite with borders of 4, at 16
    // pixels per unit and drawn 2 wide, is cut at 0, 0.25, 1.75 and 2, and on the texture at 0,
    // 0.25, 0.75 and 1.
    const float xs[4] = {0, sprite.border.x / ppu, size.x - sprite.border.z / ppu, size.x};
    const float ys[4] = {0, sprite.border.y / ppu, size.y - sprite.border.w / ppu, size.y};
    const glm::vec2 uvSpan = sprite.uvMax - sprite.uvMin;
    const float us[4] = {0, sprite.border.x / sprite.size.x, 1 - sprite.border.z / sprite.size.x, 1};
    const float vs[4] = {0, sprite.border.y / sprite.size.y, 1 - sprite.border.w / sprite.size.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // A zero border makes an empty row or column, so a sprite without borders comes out as
            // one stretched quad.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            Corners c{origin + glm::vec2(xs[column], ys[row]), origin + glm::vec2(xs[column + 1], ys[row + 1]),
                      sprite.uvMin + uvSpan * glm::vec2(us[column], vs[row]),
                      sprite.uvMin + uvSpan * glm::vec2(us[column + 1], vs[row + 1])};
            emit(batch, world, c, color, material, sprite.texture.get());
        }
}

// Covers `size` with whole copies of the sprite, cutting the last ones short.
void emitTiled(render::Batch& batch, const glm::mat4& world, const Sprite& sprite, glm::vec2 size, glm::vec2 origin,
               Color color, const render::Material& material) {
    const glm::vec2 tile = sprite.worldSize();
    // A tile without extent would never advance the loops below.
    if (tile.x <= 0 || tile.y <= 0) return;
    // The small tolerance keeps rounding in the running sum from adding a sliver of a tile at the
    // far edge.
    for (float y = 0; y < size.y - 1e-4f; y += tile.y)
        for (float x = 0; x < size.x - 1e-4f; x += tile.x) {
            // The share of the tile that still fits cuts the quad and its uvs alike. Filling 2.5
            // with tiles 1 wide gives shares of 1, 1 and 0.5.
            const glm::vec2 part = glm::min(tile, size - glm::vec2(x, y)) / tile;
            Corners c{origin + glm::vec2(x, y), origin + glm::vec2(x, y) + part * tile, sprite.uvMin,
                      sprite.uvMin + (sprite.uvMax - sprite.uvMin) * part};
            emit(batch, world, c, color, material, sprite.texture.get());
        }
}

}  // namespace

void SpriteRenderer::draw(render::Batch& batch, const render::Material& fallback) const {
    if (!sprite || color.a <= 0) return;
    const auto own = drawMaterial();
    const render::Material& material = own ? *own : fallback;
    glm::mat4 world = object().worldMatrix();
    // Multiplied on the right, the mirror acts before the object's own transform and turns about
    // the pivot. A sprite spanning -0.25 to 0.75 then spans -0.75 to 0.25.
    if (flipX || flipY)
        world = world * glm::mat4(glm::vec4(flipX ? -1 : 1, 0, 0, 0), glm::vec4(0, flipY ? -1 : 1, 0, 0),
                                  glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1));
    const Sprite& s = *sprite;
    const glm::vec2 pivot = s.pivot / s.size;  // as a share of the picture
    if (drawMode == DrawMode::simple) {
        const glm::vec2 extent = s.worldSize();
        emit(batch, world, {-pivot * extent, (1.0f - pivot) * extent, s.uvMin, s.uvMax}, color, material,
             s.texture.get());
    } else if (drawMode == DrawMode::sliced) {
        emitSliced(batch, world, s, size, -pivot * size, color, material);
    } else {
        emitTiled(batch, world, s, size, -pivot * size, color, material);
    }
}

}  // namespace felumora
