#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <string_view>

/// What the drawing classes share about the GL context: whether one is current, and which one.
/// Every GL name remembers the context it was made in, so that a name from a context that has
/// since gone is neither used nor deleted; the object makes a fresh one when it is next needed.
namespace felumora::render::gl {

/// The number of the current context; 0 while none is.
std::uint64_t currentContext();

/// Numbers a context that has just been made current. No two contexts of a process get the same number.
std::uint64_t contextMade();
/// Called by the display when it makes its context current again, and when the context goes.
void contextCurrent(std::uint64_t context);
void contextLost(std::uint64_t context);

/// A GL object name together with the context that it belongs to.
struct Name {
    GLuint id = 0;
    std::uint64_t context = 0;

    bool valid() const { return id != 0 && context != 0 && context == currentContext(); }
};

/// Makes one GL name of a kind, and deletes it only while its context lives.
Name makeTexture();
Name makeBuffer();
Name makeFramebuffer();
void deleteTexture(Name& name);
void deleteBuffer(Name& name);
void deleteFramebuffer(Name& name);
void deleteProgram(Name& name);

/// Points drawing at a framebuffer (0: the window) of the given pixel size.
void bindFramebuffer(GLuint framebuffer, int width, int height);

}  // namespace felumora::render::gl
