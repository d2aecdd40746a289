/*
 * Gives drawing code one interface for the window and for off-screen pictures. A target without a
 * texture is the window and uses framebuffer 0; any other makes its framebuffer on the first
 * bind(). Clearing and reading bind the target first, and it stays bound afterwards.
 */
#include "platform/render/target.h"

#include "common/log.h"

namespace felumora::render {
namespace {

// Makes a framebuffer that draws into a texture; it stays bound.
gl::Name attach(const Texture& texture) {
    auto framebuffer = gl::makeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id);
    // Binding the texture also uploads it when stale, so its storage exists before it is attached.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("a {}x{} picture cannot be drawn into on this GPU", texture.width(), texture.height());
    return framebuffer;
}

}  // namespace

Target::Target(int width, int height, Filter filter)
    : width_(width), height_(height), texture_(Texture::drawnInto(width, height, filter)) {}

std::unique_ptr<Target> Target::window(int width, int height) {
    std::unique_ptr<Target> made(new Target);
    made->width_ = width;
    made->height_ = height;
    return made;
}

Target::~Target() {
    gl::deleteFramebuffer(framebuffer_);
}

void Target::resizeWindow(int width, int height) {
    // An off-screen target keeps the size its texture was made with.
    if (texture_) return;
    width_ = width;
    height_ = height;
}

void Target::bind() {
    if (!texture_) {
        gl::bindFramebuffer(0, width_, height_);
        return;
    }
    if (!framebuffer_.valid()) framebuffer_ = attach(*texture_);
    gl::bindFramebuffer(framebuffer_.id, width_, height_);
}

void Target::clear(Color color) {
    bind();
    // An enabled scissor test would limit glClear to its rectangle and leave old pixels around it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Image Target::readPixels() {
    bind();
    return readBound(width_, height_);
}

// Binds a framebuffer of its own and does not restore the one before, so a caller must bind its
// target again before drawing more.
Image Target::readTexture(const Texture& texture) {
    auto framebuffer = attach(texture);
    auto picture = readBound(texture.width(), texture.height());
    gl::deleteFramebuffer(framebuffer);
    return picture;
}

Image Target::readBound(int width, int height) {
    Image picture(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL reads from the bottom row up, which is the order Image keeps.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    return picture;
}

}  // namespace felumora::render
