#pragma once

#include <memory>

#include "common/image.h"
#include "platform/render/gl.h"

namespace felumora::render {

enum class Filter { nearest, linear };

/// A picture on the GPU, with its pixels kept in memory so that the game can read and paint them.
/// Row 0 is the bottom row, as in Image. Edges are clamped, so a sprite never wraps round to its other side.
/// Pixel changes stay in memory until apply(); the GPU copy is made, or made again, when a draw first needs it.
/// A target's texture has no pixels in memory: read() fetches what was drawn into it.
class Texture {
public:
    explicit Texture(Image image, Filter filter = Filter::nearest);
    /// A texture that only the GPU fills, as a target's colour picture.
    static std::shared_ptr<Texture> drawnInto(int width, int height, Filter filter = Filter::nearest);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Filter filter() const { return filter_; }
    void setFilter(Filter filter);

    /// The pixel in memory at column x of row y from the bottom; clear outside the picture.
    Pixel pixel(int x, int y) const;
    /// Changes a pixel in memory; outside the picture nothing happens. apply() shows the change.
    void setPixel(int x, int y, Pixel pixel);
    /// The pixels in memory, changes not yet applied included.
    const Image& image() const { return image_; }
    /// Sends the pixels in memory to the GPU.
    void apply() { stale_ = true; }

    /// The whole picture as the GPU holds it, row 0 at the bottom.
    Image read() const;
    /// A new texture with the same picture: the one in memory, or for a target's texture the one drawn.
    std::shared_ptr<Texture> copy() const;

    /// The GL texture, up to date; binds it to the active texture unit.
    GLuint bind() const;

private:
    Texture(int width, int height, Filter filter);
    void upload() const;

    int width_ = 0, height_ = 0;
    Filter filter_ = Filter::nearest;
    Image image_;
    bool drawnInto_ = false;
    // The GPU copy is a cache of the picture, so keeping it fresh does not change the texture.
    mutable bool stale_ = true;
    mutable gl::Name name_;
};

}  // namespace felumora::render
