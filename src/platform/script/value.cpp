/*
 * Formats a value as text by visiting the variant with one overload per alternative, so a new kind
 * in Value needs its overload here too.
 */
#include "platform/script/value.h"

#include <fmt/core.h>

#include "platform/engine/object.h"

namespace felumora {

std::string describe(const Value& value) {
    struct Describe {
        std::string operator()(std::monostate) const { return {}; }
        // fmt picks the shortest digits that read back as the same float: 0.1 stays 0.1.
        std::string operator()(float x) const { return fmt::format("{}", x); }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(const std::string& s) const { return s; }
        // Tested first, so an empty reference is not dereferenced.
        std::string operator()(ObjectRef o) const { return o ? o->name() : "null"; }
        std::string operator()(Color c) const { return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a); }
        std::string operator()(glm::vec2 v) const { return fmt::format("({}, {})", v.x, v.y); }
        std::string operator()(glm::vec3 v) const { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
        std::string operator()(const TextureRef& t) const { return t ? "texture" : "null"; }
    };
    return std::visit(Describe{}, value);
}

}  // namespace felumora
