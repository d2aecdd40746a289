#pragma once

#include <memory>

#include "common/color.h"
#include "common/image.h"
#include "platform/render/texture.h"

namespace felumora::render {

/// A picture to draw into: a framebuffer with a colour texture of a fixed pixel size, or the window itself.
/// The world is drawn at the render scale into one of these, and the full-screen pass stretches it onto the window.
class Target {
public:
    /// A framebuffer of its own with a colour texture of this many pixels.
    Target(int width, int height, Filter filter = Filter::nearest);
    /// The window's own picture; its size follows the window.
    static std::unique_ptr<Target> window(int width, int height);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Where the window's picture is; only the display calls it when the window changes size.
    void resizeWindow(int width, int height);

    /// The colour texture, to draw with; nothing for the window.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// Points the following draws at this picture.
    void bind();
    void clear(Color color);
    /// What was drawn, row 0 at the bottom.
    Image readPixels();

    /// What the GPU holds of any texture, through a framebuffer of the moment.
    static Image readTexture(const Texture& texture);

private:
    Target() = default;
    static Image readBound(int width, int height);

    int width_ = 0, height_ = 0;
    std::shared_ptr<Texture> texture_;
    gl::Name framebuffer_;
};

}  // namespace felumora::render
