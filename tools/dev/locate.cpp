#include "tools/dev/locate.h"

namespace felumora::dev {

std::optional<glm::vec2> interfacePoint(Engine&, ObjectRef) {
    return std::nullopt;
}

std::optional<std::string> textOf(Object&) {
    return std::nullopt;
}

}  // namespace felumora::dev
