#pragma once

#include <memory>

#include "common/color.h"
#include "platform/draw/sprite.h"
#include "platform/engine/component.h"

namespace felumora {

namespace render {
class Batch;
class Material;
}  // namespace render
using MaterialRef = std::shared_ptr<render::Material>;

/// What every drawn thing shares: its material, and where it stands in the drawing order.
/// Lower sorting layers draw first, then lower orders; ties go by the camera's sort axis.
class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// The material that many renderers share.
    MaterialRef sharedMaterial;
    /// This renderer's own copy of its material, made on first use; changes to it touch no other renderer.
    MaterialRef material();
    bool hasOwnMaterial() const { return ownMaterial_ != nullptr; }
    /// Puts a material itself on the renderer, in place of its own copy: changes to it show wherever it is used.
    void setMaterial(MaterialRef material) {
        sharedMaterial = std::move(material);
        ownMaterial_.reset();
    }
    /// The material to draw with: the own copy when there is one.
    MaterialRef drawMaterial() const { return ownMaterial_ ? ownMaterial_ : sharedMaterial; }

    /// Hands what it shows to the batch. `fallback` is the material for renderers that have none.
    virtual void draw(render::Batch& batch, const render::Material& fallback) const = 0;

protected:
    Renderer() = default;
    Renderer(const Renderer& other)
        : Component(other),
          sortingLayer(other.sortingLayer),
          sortingOrder(other.sortingOrder),
          sharedMaterial(other.drawMaterial()) {}

private:
    MaterialRef ownMaterial_;
};

/// Draws one sprite at its object, tinted and maybe mirrored. A sliced or tiled sprite fills `size`.
class SpriteRenderer : public Renderer {
public:
    FELUMORA_COPYABLE(SpriteRenderer)
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpriteRef sprite) : sprite(std::move(sprite)) {}

    enum class DrawMode { simple, sliced, tiled };
    SpriteRef sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    DrawMode drawMode = DrawMode::simple;
    glm::vec2 size{1, 1};  // world units, for sliced and tiled

    void draw(render::Batch& batch, const render::Material& fallback) const override;
};

/// Keeps a group of renderers together in the drawing order, sorted as one at the group's own place.
class SortingGroup : public Component {
public:
    FELUMORA_COPYABLE(SortingGroup)
    int sortingLayer = 0;
    int sortingOrder = 0;
};

}  // namespace felumora
