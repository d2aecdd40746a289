#pragma once

#include <filesystem>
#include <vector>

#include "platform/assets/art_painter.h"
#include "platform/draw/sprite.h"

namespace felumora::assets {

/// What loading the art came to.
struct ArtReport {
    int sprites = 0;
    int pages = 0;
};

/// Reads `palette.txt` and every .art file below a folder, in any order, and paints them. No GPU is needed.
/// Throws StartError(file, line, what) for a fault in any file, and StartError when the folder has no palette.
std::vector<PaintedSprite> readArt(const std::filesystem::path& folder);

/// Reads the art, packs it onto atlas pages of `pageSize` and adds every sprite to the library, sixteen
/// pixels to a world unit. The pages live as long as some sprite holds them.
ArtReport loadArt(const std::filesystem::path& folder, SpriteLibrary& library, int pageSize = 1024);

}  // namespace felumora::assets
