#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "common/image.h"
#include "platform/render/texture.h"

namespace felumora::render {

/// Where one picture lies on an atlas page, in pixels, row 0 at the bottom.
struct Placement {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

/// Packs rectangles onto square pages in shelves: tallest first, left to right, a new shelf above when a row
/// is full and a new page when the page is. Every rectangle keeps one transparent pixel to each side, so
/// nearest sampling at a sprite's edge never picks up its neighbour. A rectangle larger than a page gets a
/// page of its own size. The result is in the order of `sizes`.
std::vector<Placement> packShelves(std::span<const glm::ivec2> sizes, int pageSize);

/// Many small named pictures on a few shared textures, so that sprites batch together.
class Atlas {
public:
    struct Entry {
        std::shared_ptr<Texture> texture;
        /// The picture's corners on the texture: left, bottom, right, top, from 0 to 1.
        glm::vec4 uv;
        glm::ivec2 size;
        /// Where it lies, with the page counted in pages().
        Placement placement;
    };

    explicit Atlas(int pageSize = 1024) : pageSize_(pageSize) {}

    /// Keeps a picture for the next build(); false when the name is already taken.
    bool add(std::string name, Image picture);
    /// Packs everything added so far into textures. Earlier entries stay valid.
    void build();

    /// Nothing for a name that was not built.
    const Entry* find(std::string_view name) const;
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

private:
    int pageSize_;
    std::vector<std::pair<std::string, Image>> waiting_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::shared_ptr<Texture>> pages_;
};

}  // namespace felumora::render
