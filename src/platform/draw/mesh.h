#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/draw/renderers.h"
#include "platform/render/batch.h"

namespace felumora {

/// Triangles in an object's own space. The card faces are quads: four corners and two triangles.
struct Mesh {
    std::vector<render::Vertex> vertices;
    std::vector<std::uint16_t> indices;

    /// A quad of this size centred on its object, showing a part of the texture: left, bottom, right, top.
    static std::shared_ptr<Mesh> quad(glm::vec2 size, glm::vec4 uv = {0, 0, 1, 1});
};
using MeshRef = std::shared_ptr<const Mesh>;

/// Holds the mesh that its object's mesh renderer draws.
class MeshFilter : public Component {
public:
    FELUMORA_COPYABLE(MeshFilter)
    MeshFilter() = default;
    explicit MeshFilter(MeshRef mesh) : mesh(std::move(mesh)) {}
    MeshRef mesh;
};

/// Draws its object's mesh with its material. Without a material of its own it draws with the plain sprite one.
class MeshRenderer : public Renderer {
public:
    FELUMORA_COPYABLE(MeshRenderer)
    void draw(render::Batch& batch, const render::Material& fallback) const override;
};

}  // namespace felumora
