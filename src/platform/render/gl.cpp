/*
 * Keeps the number of the current context in one process-wide variable and stamps it on each name
 * made here. The delete functions compare that stamp with the current number, so a name reaches GL
 * only in the context that made it.
 */
#include "platform/render/gl.h"

namespace felumora::render::gl {
namespace {

// The first context gets number 1, which leaves 0 to mean none.
std::uint64_t madeSoFar = 0;
std::uint64_t current = 0;

template <class Delete>
void release(Name& name, Delete remove) {
    if (name.valid()) remove(name.id);
    // Cleared even when nothing was deleted, so a second call does nothing.
    name = {};
}

}  // namespace

std::uint64_t currentContext() {
    return current;
}

std::uint64_t contextMade() {
    return current = ++madeSoFar;
}

void contextCurrent(std::uint64_t context) {
    current = context;
}

void contextLost(std::uint64_t context) {
    // Losing a context that is not the current one leaves the current number alone.
    if (current == context) current = 0;
}

Name makeTexture() {
    Name name{0, current};
    glGenTextures(1, &name.id);
    return name;
}

Name makeBuffer() {
    Name name{0, current};
    glGenBuffers(1, &name.id);
    return name;
}

Name makeFramebuffer() {
    Name name{0, current};
    glGenFramebuffers(1, &name.id);
    return name;
}

void deleteTexture(Name& name) {
    release(name, [](GLuint id) { glDeleteTextures(1, &id); });
}

void deleteBuffer(Name& name) {
    release(name, [](GLuint id) { glDeleteBuffers(1, &id); });
}

void deleteFramebuffer(Name& name) {
    release(name, [](GLuint id) { glDeleteFramebuffers(1, &id); });
}

void deleteProgram(Name& name) {
    release(name, [](GLuint id) { glDeleteProgram(id); });
}

void bindFramebuffer(GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

}  // namespace felumora::render::gl
