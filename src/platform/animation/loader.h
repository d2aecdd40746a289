#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/controller.h"

namespace felumora {

class SpriteLibrary;

using Controllers = std::map<std::string, std::shared_ptr<AnimationController>, std::less<>>;

/// Reads the clips and controllers of one animation file (the format is told in docs/animation.md). With a
/// sprite library, every frame's sprite must be in it, in each facing where the name has the placeholder.
/// A fault throws StartError with the file and the line.
Controllers readAnimations(std::string_view text, const std::filesystem::path& file,
                           const SpriteLibrary* sprites = nullptr);

/// The same for a file on disk.
Controllers loadAnimations(const std::filesystem::path& file, const SpriteLibrary* sprites = nullptr);

}  // namespace felumora
