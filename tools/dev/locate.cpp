/*
 * Finds where an object's rectangle is centred on the canvas and what text it carries, by asking
 * for its ui components.
 */
#include "tools/dev/locate.h"

#include "platform/engine/object.h"
#include "platform/ui/graphics.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"

namespace felumora::dev {

std::optional<glm::vec2> interfacePoint(Engine&, ObjectRef object) {
    if (!object || !object->get<ui::Rect>()) return std::nullopt;
    return ui::areaOf(*object).centre();
}

std::optional<std::string> textOf(Object& object) {
    // A Text wins over an InputField on the same object.
    if (auto* text = object.get<ui::Text>()) return text->text;
    if (auto* field = object.get<ui::InputField>()) return field->text();
    return std::nullopt;
}

}  // namespace felumora::dev
