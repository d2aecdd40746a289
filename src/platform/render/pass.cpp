/*
 * Draws six vertices that cover clip space, with a picture bound as the main texture, into a
 * target. The corner buffer is made on the first draw that needs it, and a built-in copy material
 * steps in when the caller's has no program.
 */
#include "platform/render/pass.h"

#include "common/log.h"

namespace felumora::render {
namespace {

constexpr const char* passVertex = R"(
attribute vec2 position;
varying vec2 textureCoordinate;
void main() {
    textureCoordinate = position * 0.5 + 0.5;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

constexpr const char* copyFragment = R"(
precision mediump float;
uniform sampler2D mainTexture;
varying vec2 textureCoordinate;
void main() {
    gl_FragColor = texture2D(mainTexture, textureCoordinate);
}
)";

// Two triangles over the whole of clip space.
constexpr float screenCorners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};

}  // namespace

FullScreenPass::FullScreenPass() {
    copy_.setProgram(std::make_shared<Program>(passVertex, copyFragment));
}

FullScreenPass::~FullScreenPass() {
    gl::deleteBuffer(corners_);
}

const char* FullScreenPass::vertexSource() {
    return passVertex;
}

void FullScreenPass::draw(const Texture& picture, Target& into, const Material* material) {
    // Reading and writing one texture in the same draw gives undefined pictures.
    if (into.texture().get() == &picture) {
        log::error("a full-screen pass cannot draw a picture into itself");
        return;
    }
    // A material without a program is replaced as a whole, so its properties are not sent either.
    if (!material || !material->program()) material = &copy_;
    const Program& program = *material->program();
    if (!program.use()) return;
    // The target must be bound before the material is sent: its first bind binds its own texture
    // to the active unit, which would push the picture off unit 0. The program must already be in
    // use, because glUniform calls write to the current program.
    into.bind();
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    material->sendTo(program, &picture);

    if (!corners_.valid()) {
        corners_ = gl::makeBuffer();
        glBindBuffer(GL_ARRAY_BUFFER, corners_.id);
        glBufferData(GL_ARRAY_BUFFER, sizeof(screenCorners), screenCorners, GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, corners_.id);
    const GLint position = program.attribute("position");
    if (position < 0) return;
    glEnableVertexAttribArray(position);
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDisableVertexAttribArray(position);
}

}  // namespace felumora::render
