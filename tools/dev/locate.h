#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/handle.h"

namespace felumora {
class Engine;
class Object;
}  // namespace felumora

namespace felumora::dev {

/// The centre of an interface object on the canvas; nothing for an object that is not part of the interface.
std::optional<glm::vec2> interfacePoint(Engine& engine, ObjectRef object);
/// The text that an object shows, if it shows one.
std::optional<std::string> textOf(Object& object);

}  // namespace felumora::dev
