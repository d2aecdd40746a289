#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/assets/palette.h"

namespace felumora::assets {

// The lines of a picture as written, positions from its top-left corner.
struct ArtGrid {
    int x = 0, y = 0;
    std::vector<std::string> rows;
};
struct ArtUse {
    std::string name;
    int x = 0, y = 0;
    bool flip = false;
    std::string from, to;  // the swap: from[i] becomes to[i]
};
struct ArtFill {
    char colour = '.';
    int x = 0, y = 0, width = 0, height = 0;
};
struct ArtTile {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};
struct ArtStep {
    int line = 0;
    std::variant<ArtGrid, ArtUse, ArtFill, ArtTile> what;
};

/// One `sprite` of an .art file, read but not yet painted.
struct ArtSprite {
    std::string name;
    std::filesystem::path file;
    int line = 0;
    int width = 0, height = 0;
    std::optional<glm::vec2> pivot;  // from the top-left, as written
    glm::vec4 border{0, 0, 0, 0};    // left, top, right, bottom, as written
    std::vector<ArtStep> steps;
};

/// The largest side a picture may have.
constexpr int largestArtSide = 1024;

/// Reads the sprites of one file. Every colour is checked against the palette here; names that `use` and
/// `tile` point at are checked once all files are read. Throws StartError(file, line, what).
std::vector<ArtSprite> parseArt(std::string_view content, const std::filesystem::path& file, const Palette& palette);

}  // namespace felumora::assets
