#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/draw/painter.h"
#include "platform/engine/handle.h"
#include "platform/ui/pointer.h"

namespace felumora {
class Camera;
class Engine;
class Object;
}  // namespace felumora

namespace felumora::ui {

/// Finds the world object under a point of a camera's picture: the nearest box or collider the ray through it
/// meets. The point and the size are in the same units, from the bottom-left of the picture.
class WorldPicker {
public:
    virtual ~WorldPicker() = default;
    virtual ObjectRef pick(const Camera& camera, glm::vec2 point, glm::vec2 pictureSize) const = 0;
};

/// What lies under a point: the topmost interface graphic that catches the pointer, else the nearest world object.
struct Hit {
    ObjectRef object;
    bool interface = false;
};

/// Turns the mouse and the fingers into pointer events for the objects under them, once a frame before the
/// updates. The mouse is one pointer per button and hovers with its left one; each finger is a pointer that
/// enters when it touches and exits when it lifts.
///
/// A press goes to the nearest object, from the one hit up its parents, that takes presses (or else clicks);
/// a release goes to the same object, and is a click when the pointer is still over it. Moving a held pointer
/// `dragThreshold` canvas pixels from where it was pressed starts a drag of the nearest object that takes drags;
/// if that is not the pressed object, the pressed one hears its release then and no click follows. Canvas pixels,
/// not window pixels, so that a drag feels the same on every screen. On a release the order is: release, click,
/// drop (to what is under the pointer), end of drag (to what was dragged).
class EventSystem {
public:
    /// Makes the engine's event system, a service of the engine that runs in its `beforeUpdate` phase.
    static EventSystem& install(Engine& engine);
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    /// Where the canvas lies on the window; the painter's letterbox when there is a window.
    std::function<Letterbox()> screen = [] { return Letterbox{}; };
    float dragThreshold = 10;
    std::shared_ptr<WorldPicker> worldPicker;

    /// Reads the frame's input and sends the events.
    void run();

    /// What lies under a canvas point.
    Hit raycast(glm::vec2 canvasPoint) const;
    /// Whether the pointer (the mouse, or a finger by its id) was over an interface graphic at the last run.
    bool isPointerOverInterface(std::int64_t pointerId = mousePointer) const;

    /// The object that the last press chose: keys go to it. Changing it tells the old one and the new one.
    ObjectRef selected() const { return selected_; }
    void setSelected(ObjectRef object);

private:
    struct Pointer {
        std::int64_t id = mousePointer;
        PointerButton button = PointerButton::left;
        glm::vec2 position{0, 0}, screen{0, 0}, delta{0, 0}, pressPosition{0, 0};
        Hit hit;
        ObjectRef hovered, pressed, dragged;
        bool down = false, dragging = false, clickable = false;
    };

    void runMouse(const Letterbox& box);
    void runTouches(const Letterbox& box);
    void locate(Pointer& pointer, glm::vec2 screen, const Letterbox& box, bool first) const;
    void hover(Pointer& pointer, ObjectRef now);
    void press(Pointer& pointer);
    void move(Pointer& pointer);
    void release(Pointer& pointer);
    PointerEvent eventFor(const Pointer& pointer, PointerEventType type) const;
    void send(ObjectRef target, const PointerEvent& event);

    Engine& engine_;
    std::map<std::pair<std::int64_t, PointerButton>, Pointer> pointers_;
    ObjectRef selected_;
};

/// The nearest object, from `from` up its parents, with an active receiver for the event.
ObjectRef receiverOf(ObjectRef from, PointerEventType type);

}  // namespace felumora::ui
