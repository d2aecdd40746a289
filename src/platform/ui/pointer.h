#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/engine/handle.h"

namespace felumora::ui {

enum class PointerButton { left, right, middle };

/// What the pointer can do to an object.
enum class PointerEventType { enter, exit, down, up, click, beginDrag, drag, endDrag, drop };

/// A set of event types, for a receiver to say which ones it takes.
using PointerEventSet = std::uint32_t;
constexpr PointerEventSet eventBit(PointerEventType type) {
    return PointerEventSet{1} << static_cast<int>(type);
}
template <class... Types>
constexpr PointerEventSet events(Types... types) {
    return (eventBit(types) | ...);
}
constexpr PointerEventSet allPointerEvents = (PointerEventSet{1} << 9) - 1;

/// The mouse counts as one pointer per button; a finger is a pointer of its own with its id.
constexpr std::int64_t mousePointer = -1;

/// One pointer event as a receiver hears it.
struct PointerEvent {
    PointerEventType type = PointerEventType::enter;
    glm::vec2 position{0, 0};        // canvas pixels, from the bottom-left
    glm::vec2 screenPosition{0, 0};  // window pixels, from the bottom-left
    glm::vec2 delta{0, 0};           // canvas pixels moved since the last frame
    glm::vec2 pressPosition{0, 0};   // canvas pixels, where the press was
    PointerButton button = PointerButton::left;
    std::int64_t pointerId = mousePointer;  // the finger, or mousePointer
    ObjectRef pressed;                      // what took the press
    ObjectRef dragged;                      // what is being dragged, while a drag runs
    ObjectRef under;                        // the object under the pointer
    bool dragging = false;
};

/// A component that hears the pointer. An event goes from the object under the pointer up through its parents
/// to the first object with a receiver that takes it; `receives` says which events those are.
class PointerListener {
public:
    virtual ~PointerListener() = default;
    virtual PointerEventSet receives() const = 0;
    bool takes(PointerEventType type) const { return (receives() & eventBit(type)) != 0; }

    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    virtual void onDrop(const PointerEvent&) {}
    /// The press of a pointer chose this object, or another one after it (keys go to the chosen one).
    virtual void onSelect() {}
    virtual void onDeselect() {}

    /// Calls the handler for the event's type.
    void hear(const PointerEvent& event);
};

}  // namespace felumora::ui
