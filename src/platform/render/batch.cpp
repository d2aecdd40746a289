/*
 * Gathers quads and triangle meshes in two CPU-side lists and sends them to GL as one indexed
 * draw. A flush comes when the material, its revision or the texture changes, when the next shape
 * would not fit 16-bit indices, and at the end. Each draw() goes through switchTo() and then
 * makeRoom() before it appends, so what is gathered shares one material state. Calls go begin(),
 * draws, end(); without a target, flush() throws the gathered shapes away. The target and textures
 * are held as bare pointers and must live until the flush that uses them.
 */
#include "platform/render/batch.h"

#include <cstddef>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "common/log.h"

namespace felumora::render {
namespace {

// 16-bit indices reach this many corners in one draw call.
constexpr std::size_t mostVertices = std::numeric_limits<std::uint16_t>::max() + 1;

// The vertex buffer must be bound first: GL then reads the pointer argument as a byte offset into
// it. A location of -1 means that the program does not use the attribute, which is no error.
void pointAttribute(const Program& program, const char* name, int size, std::size_t offset) {
    const GLint location = program.attribute(name);
    if (location < 0) return;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

// Another program may read other attributes, so none stays switched on.
void stopAttributes(const Program& program) {
    for (const char* name : {"position", "uv", "vertexColor"}) {
        const GLint location = program.attribute(name);
        if (location >= 0) glDisableVertexAttribArray(location);
    }
}

}  // namespace

Batch::Batch() = default;

Batch::~Batch() {
    gl::deleteBuffer(vertexBuffer_);
    gl::deleteBuffer(indexBuffer_);
}

void Batch::begin(Target& target, const glm::mat4& viewProjection) {
    target_ = &target;
    viewProjection_ = viewProjection;
    // With no source, the first draw takes a fresh copy of its material. Shapes left over from a
    // run that was not ended are dropped, not drawn.
    source_ = nullptr;
    texture_ = nullptr;
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
}

void Batch::draw(const Quad& quad, const Material& material, const Texture* texture) {
    switchTo(material, texture);
    makeRoom(4);
    // Read only after makeRoom(), since a flush there empties the list and numbering starts again
    // at 0. With two quads gathered, first is 8 and the indices become 8, 9, 10, 8, 10, 11.
    const auto first = static_cast<std::uint16_t>(vertices_.size());
    for (int corner = 0; corner < 4; ++corner)
        vertices_.push_back({quad.corners[corner], quad.uvs[corner], quad.color});
    for (int step : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<std::uint16_t>(first + step));
}

void Batch::draw(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Material& material,
                 const Texture* texture) {
    if (vertices.size() > mostVertices) {
        log::warning("a mesh of {} corners is not drawn: one draw takes at most {}", vertices.size(), mostVertices);
        return;
    }
    switchTo(material, texture);
    makeRoom(vertices.size());
    const auto first = static_cast<std::uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Whole triangles only, and no index past the mesh's own corners.
    for (std::size_t at = 0; at + 3 <= indices.size(); at += 3) {
        // A triangle with a bad index is left out alone; the rest of the mesh is still drawn.
        if (indices[at] >= vertices.size() || indices[at + 1] >= vertices.size() || indices[at + 2] >= vertices.size())
            continue;
        for (std::size_t corner = at; corner < at + 3; ++corner)
            indices_.push_back(static_cast<std::uint16_t>(first + indices[corner]));
    }
}

void Batch::end() {
    flush();
    target_ = nullptr;
    source_ = nullptr;
}

void Batch::switchTo(const Material& material, const Texture* texture) {
    if (!texture) texture = material.mainTexture().get();
    if (&material == source_ && material.revision() == revision_ && texture == texture_) return;
    // What is gathered belongs to the old material and texture, so it has to go out before the
    // fields below change.
    flush();
    source_ = &material;
    revision_ = material.revision();
    material_ = material;
    texture_ = texture;
}

void Batch::makeRoom(std::size_t vertices) {
    // With 65,532 corners gathered, a quad still fits and its last index is 65,535. With 65,533 it
    // would need index 65,536, so the list is sent first.
    if (vertices_.size() + vertices > mostVertices) flush();
}

void Batch::flush() {
    if (indices_.empty() || !target_ || !source_) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    const auto& program = material_.program() ? *material_.program() : *Program::sprite();
    // When the program cannot be used, the shapes are dropped and no draw call is counted.
    if (program.use()) {
        target_->bind();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target keeps true coverage: alpha 0.5 over an
        // empty pixel gives 0.5, where the colour factors would give 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUniformMatrix4fv(program.uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
        material_.sendTo(program, texture_);

        if (!vertexBuffer_.valid()) vertexBuffer_ = gl::makeBuffer();
        if (!indexBuffer_.valid()) indexBuffer_ = gl::makeBuffer();
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id);
        glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_.size() * sizeof(std::uint16_t), indices_.data(), GL_STREAM_DRAW);
        pointAttribute(program, "position", 3, offsetof(Vertex, position));
        pointAttribute(program, "uv", 2, offsetof(Vertex, uv));
        pointAttribute(program, "vertexColor", 4, offsetof(Vertex, color));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
        stopAttributes(program);
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace felumora::render
