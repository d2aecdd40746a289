/*
 * Keeps a picture in memory and mirrors it to the GPU on demand. Pixel edits touch only the memory
 * copy; bind() makes the GL texture if needed and uploads when it is marked stale. Reading back
 * goes through a framebuffer in Target, which binds the texture in turn.
 */
#include "platform/render/texture.h"

#include "platform/render/target.h"

namespace felumora::render {
namespace {

GLint glFilter(Filter filter) {
    return filter == Filter::linear ? GL_LINEAR : GL_NEAREST;
}

}  // namespace

// The size is read before the image is moved away. Members are initialised in the order they are
// declared, so image_ must stay declared after width_ and height_.
Texture::Texture(Image image, Filter filter)
    : width_(image.width()), height_(image.height()), filter_(filter), image_(std::move(image)) {}

Texture::Texture(int width, int height, Filter filter)
    : width_(width), height_(height), filter_(filter), drawnInto_(true) {}

std::shared_ptr<Texture> Texture::drawnInto(int width, int height, Filter filter) {
    return std::shared_ptr<Texture>(new Texture(width, height, filter));
}

Texture::~Texture() {
    gl::deleteTexture(name_);
}

void Texture::setFilter(Filter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    // Before the texture exists the filter is only remembered; upload() applies it.
    if (!name_.valid()) return;
    glBindTexture(GL_TEXTURE_2D, name_.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter(filter));
}

Pixel Texture::pixel(int x, int y) const {
    return image_.contains(x, y) ? image_.at(x, y) : Pixel{};
}

void Texture::setPixel(int x, int y, Pixel pixel) {
    if (image_.contains(x, y)) image_.at(x, y) = pixel;
}

GLuint Texture::bind() const {
    if (!name_.valid()) {
        name_ = gl::makeTexture();
        // A fresh GL texture holds no picture, so it needs an upload even if the pixels have not
        // changed.
        stale_ = true;
    }
    glBindTexture(GL_TEXTURE_2D, name_.id);
    if (stale_) upload();
    return name_.id;
}

void Texture::upload() const {
    stale_ = false;
    // GL's default minifying filter expects mipmaps. None are made here, so without these calls
    // the texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter(filter_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter(filter_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL's first row is the bottom one too, so the rows go up as they are.
    const void* pixels = drawnInto_ ? nullptr : image_.pixels().data();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Image Texture::read() const {
    return Target::readTexture(*this);
}

// The copy has its pixels in memory, even when the source is a target's texture, and it includes
// edits not yet applied.
std::shared_ptr<Texture> Texture::copy() const {
    return std::make_shared<Texture>(drawnInto_ ? read() : image_, filter_);
}

}  // namespace felumora::render
