#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "common/color.h"
#include "platform/render/material.h"
#include "platform/render/target.h"

namespace felumora::render {

/// One corner of what is drawn, in world space.
struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    Color color = Color::white();
};

/// A picture on four corners, given in the order bottom-left, bottom-right, top-right, top-left.
struct Quad {
    std::array<glm::vec3, 4> corners;
    std::array<glm::vec2, 4> uvs{glm::vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Color color = Color::white();
};

/// Draws quads and meshes into a target in the order they come, with as few GL draw calls as it can:
/// draws in a row with the same material and texture go to the GPU together. The engine sorts before it
/// submits, so there is no depth test; z only decides whether the camera sees a thing.
/// Colours are straight alpha, blended source-over; see docs/render.md.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void begin(Target& target, const glm::mat4& viewProjection);
    /// `texture` replaces the material's main texture for this quad, as a sprite brings its own picture.
    void draw(const Quad& quad, const Material& material, const Texture* texture = nullptr);
    /// A mesh of triangles, three indices each.
    void draw(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Material& material,
              const Texture* texture = nullptr);
    void end();

    /// GL draw calls since begin().
    int drawCalls() const { return drawCalls_; }

private:
    void switchTo(const Material& material, const Texture* texture);
    void makeRoom(std::size_t vertices);
    void flush();

    Target* target_ = nullptr;
    glm::mat4 viewProjection_{1};
    // The material as it was when its draws came, so that changing it before end() alters only later draws.
    const Material* source_ = nullptr;
    std::uint64_t revision_ = 0;
    Material material_;
    const Texture* texture_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    int drawCalls_ = 0;
    gl::Name vertexBuffer_, indexBuffer_;
};

}  // namespace felumora::render
