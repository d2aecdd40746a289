#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "common/color.h"
#include "common/numbers.h"
#include "platform/engine/handle.h"

namespace felumora {

namespace render {
class Texture;
}
using TextureRef = std::shared_ptr<render::Texture>;

/// What a variable holds. Numbers are 32-bit floats, also when they are whole: money, codes and counters.
using Value =
    std::variant<std::monostate, float, bool, std::string, ObjectRef, Color, glm::vec2, glm::vec3, TextureRef>;

/// The kinds of value, in the order of the alternatives above.
enum class ValueKind { none, number, boolean, text, object, color, vector2, vector3, texture };

inline ValueKind kindOf(const Value& value) {
    return static_cast<ValueKind>(value.index());
}

/// A whole number stored the way every number is: as a float.
inline Value number(int whole) {
    return Value(static_cast<float>(whole));
}

// Reading a value as a kind. A value of another kind reads as the kind's empty value.
inline float asNumber(const Value& value) {
    if (auto* x = std::get_if<float>(&value)) return *x;
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1.0f : 0.0f;
    return 0;
}
inline int asInt(const Value& value) {
    return floorToInt(asNumber(value));
}
inline bool asBool(const Value& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b;
    if (auto* x = std::get_if<float>(&value)) return *x != 0;
    return false;
}
inline std::string asText(const Value& value) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    return {};
}
inline ObjectRef asObject(const Value& value) {
    if (auto* o = std::get_if<ObjectRef>(&value)) return *o;
    return {};
}
inline Color asColor(const Value& value) {
    if (auto* c = std::get_if<Color>(&value)) return *c;
    return {};
}
inline glm::vec2 asVector2(const Value& value) {
    if (auto* v = std::get_if<glm::vec2>(&value)) return *v;
    if (auto* v = std::get_if<glm::vec3>(&value)) return glm::vec2(*v);
    return {};
}
inline glm::vec3 asVector3(const Value& value) {
    if (auto* v = std::get_if<glm::vec3>(&value)) return *v;
    if (auto* v = std::get_if<glm::vec2>(&value)) return glm::vec3(*v, 0);
    return {};
}
inline TextureRef asTexture(const Value& value) {
    if (auto* t = std::get_if<TextureRef>(&value)) return *t;
    return {};
}

/// The value as text, for texts on screen and the log.
std::string describe(const Value& value);

}  // namespace felumora
