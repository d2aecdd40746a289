/*
 * Builds quads and draws meshes, placing the vertices in the world on the processor before they go
 * to the batch.
 */
#include "platform/draw/mesh.h"

#include <glm/mat4x4.hpp>

#include "platform/engine/object.h"
#include "platform/render/material.h"

namespace felumora {

std::shared_ptr<Mesh> Mesh::quad(glm::vec2 size, glm::vec4 uv) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec2 half = size * 0.5f;
    // Corners run anticlockwise from the bottom left, and the two triangles below share the
    // diagonal from corner 0 to corner 2.
    mesh->vertices = {{{-half.x, -half.y, 0}, {uv.x, uv.y}},
                      {{half.x, -half.y, 0}, {uv.z, uv.y}},
                      {{half.x, half.y, 0}, {uv.z, uv.w}},
                      {{-half.x, half.y, 0}, {uv.x, uv.w}}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

void MeshRenderer::draw(render::Batch& batch, const render::Material& fallback) const {
    const auto* filter = object().get<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->vertices.empty()) return;
    const auto own = drawMaterial();
    const glm::mat4 world = object().worldMatrix();
    // The mesh may be shared by several objects, so a copy is moved and the original stays in its
    // own space.
    std::vector<render::Vertex> placed = filter->mesh->vertices;
    for (auto& vertex : placed) vertex.position = glm::vec3(world * glm::vec4(vertex.position, 1));
    batch.draw(placed, filter->mesh->indices, own ? *own : fallback);
}

}  // namespace felumora
