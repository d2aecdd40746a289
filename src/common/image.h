#pragma once

#include <span>
#include <vector>

#include "common/color.h"

namespace felumora {

/// A picture in memory. Row 0 is the bottom row, as the textures count it.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {}) : width_(width), height_(height), pixels_(width * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// The pixel at column x of row y, counted from the bottom.
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

    /// Bottom row first, left to right.
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    friend bool operator==(const Image&, const Image&) = default;

private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace felumora
