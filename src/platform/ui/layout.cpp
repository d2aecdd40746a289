#include "platform/ui/layout.h"

#include "platform/engine/object.h"

namespace felumora::ui {

Area areaOf(const Object& object) {
    if (const auto* rect = object.get<Rect>()) return rect->area();
    if (const auto* canvas = object.get<Canvas>()) return canvas->area();
    if (const Object* parent = object.parent().get()) return areaOf(*parent);
    return Canvas().area();
}

Area Rect::parentArea() const {
    if (const auto* canvas = object().get<Canvas>()) return canvas->area();
    if (const Object* parent = object().parent().get()) return areaOf(*parent);
    return Canvas().area();
}

Area Rect::area() const {
    const Area outer = parentArea();
    const glm::vec2 low = outer.min + anchorMin * outer.size();
    const glm::vec2 high = outer.min + anchorMax * outer.size();
    // The object's own place and scale count too, in canvas pixels: the game's lists move cursors and
    // boxes by setting them, as they do for things in the world.
    const glm::vec2 extent = (high - low + sizeDelta) * glm::vec2(object().local.scale);
    const glm::vec2 pivotAt =
        low + (high - low) * pivot + anchoredPosition + glm::vec2(object().local.position) * placeUnit;
    const glm::vec2 min = pivotAt - pivot * extent;
    return {min, min + extent};
}

void Rect::setSize(glm::vec2 size) {
    sizeDelta = size - (anchorMax - anchorMin) * parentArea().size();
}

Canvas* Rect::canvas() const {
    for (const Object* at = &object(); at; at = at->parent().get())
        if (auto* found = at->get<Canvas>()) return found;
    return nullptr;
}

}  // namespace felumora::ui
