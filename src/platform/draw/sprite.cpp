/*
 * Stores sprites by name; adding a known name replaces the entry, while existing SpriteRefs keep
 * the old sprite.
 */
#include "platform/draw/sprite.h"

namespace felumora {

void SpriteLibrary::add(Sprite sprite) {
    // Copied out first, because the sprite itself is moved away in the next statement.
    auto name = sprite.name;
    sprites_[std::move(name)] = std::make_shared<const Sprite>(std::move(sprite));
}

SpriteRef SpriteLibrary::find(std::string_view name) const {
    auto at = sprites_.find(name);
    return at == sprites_.end() ? nullptr : at->second;
}

}  // namespace felumora
