#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "common/image.h"
#include "platform/assets/art_source.h"
#include "platform/assets/palette.h"

namespace felumora::assets {

/// A finished picture, measured as the sprites are: from the bottom-left corner.
struct PaintedSprite {
    std::string name;
    Image image;
    glm::vec2 pivot{0, 0};
    glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top
};

/// Paints every sprite of every file, in the order given. Names must be unique, and every `use` and `tile` must
/// name a sprite that is there and does not lead back to itself. Throws StartError(file, line, what).
std::vector<PaintedSprite> paintArt(const std::vector<ArtSprite>& sprites, const Palette& palette);

}  // namespace felumora::assets
