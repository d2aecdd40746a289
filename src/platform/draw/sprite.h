#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/script/value.h"

namespace felumora {

/// A named picture in an atlas. Its size and pivot count art pixels; sixteen make one world unit.
struct Sprite {
    std::string name;
    TextureRef texture;
    glm::vec2 uvMin{0, 0}, uvMax{1, 1};
    glm::vec2 size{16, 16};
    glm::vec2 pivot{8, 8};         // from the bottom-left corner
    glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top: a nine-slice frame when not zero
    float pixelsPerUnit = 16;

    /// The last character of the name: the facing code of a walking picture.
    char facing() const { return name.empty() ? '\0' : name.back(); }
    glm::vec2 worldSize() const { return size / pixelsPerUnit; }
};
using SpriteRef = std::shared_ptr<const Sprite>;

/// Every sprite the game knows, by name. Scene data refers to them once, when it is built.
class SpriteLibrary {
public:
    void add(Sprite sprite);
    SpriteRef find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    std::size_t size() const { return sprites_.size(); }

private:
    std::map<std::string, SpriteRef, std::less<>> sprites_;
};

}  // namespace felumora
