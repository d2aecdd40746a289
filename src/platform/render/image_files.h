#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "common/image.h"

namespace felumora::render {

/// Pictures in PNG and JPEG files. A picture from outside (a player's gallery, a download) says its size
/// in its header before anything is decoded, and one that is too big is refused on that word alone,
/// so a small file cannot ask for gigabytes. A damaged or unknown file gives nothing and a line in the log.

/// The most pixels a picture may have unless the caller says otherwise: a 4096 x 4096 picture.
constexpr std::int64_t defaultPixelLimit = std::int64_t{4096} * 4096;

std::optional<Image> decodeImage(std::span<const std::byte> data, std::int64_t pixelLimit = defaultPixelLimit);
std::optional<Image> loadImage(const std::filesystem::path& file, std::int64_t pixelLimit = defaultPixelLimit);

/// The picture as a PNG file's bytes; empty when it cannot be encoded.
std::string encodePng(const Image& image);
/// Writes a PNG file whole or not at all; false, with a logged line, when it fails.
bool savePng(const Image& image, const std::filesystem::path& file);

/// The width and height that a PNG or JPEG header declares; nothing for anything else.
struct DeclaredSize {
    std::int64_t width = 0, height = 0;
    const char* format = "";
};
std::optional<DeclaredSize> declaredSize(std::span<const std::byte> data);

}  // namespace felumora::render
