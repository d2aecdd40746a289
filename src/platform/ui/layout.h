#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/component.h"

namespace felumora::ui {

/// A rectangle on the canvas in canvas pixels, from the bottom-left.
struct Area {
    glm::vec2 min{0, 0}, max{0, 0};

    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    friend bool operator==(const Area&, const Area&) = default;
};

/// The root of an interface: everything below it is laid out on the canvas and drawn above the world, canvases
/// with a higher sort order over those with a lower one.
class Canvas : public Component {
public:
    FELUMORA_COPYABLE(Canvas)
    int sortOrder = 0;
    glm::vec2 size{360, 780};  // the canvas the game is laid out on

    Area area() const { return {{0, 0}, size}; }
};

/// Lets a canvas's graphics be hit by the pointer. Turning it off makes the whole canvas deaf to the pointer,
/// which is how a screen locks its interface while something plays.
class Raycaster : public Component {
public:
    FELUMORA_COPYABLE(Raycaster)
};

/// Where a widget sits within its parent's rectangle. The anchors are shares of the parent's rectangle; where
/// both anchors of an axis meet the widget keeps its size there, where they differ it stretches with the parent.
/// The pivot is the share of its own rectangle that the anchored position places, relative to the anchors.
class Rect : public Component {
public:
    FELUMORA_COPYABLE(Rect)
    glm::vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};  // the size beyond what the anchors span
    /// How many canvas pixels one unit of the object's own place counts for. A list that moves its cursor in
    /// units of its own, row by row, sets this on the cursor and the rows alike.
    float placeUnit = 1;

    /// Its rectangle on the canvas.
    Area area() const;
    /// The rectangle it lies in: the parent's, or the whole canvas.
    Area parentArea() const;

    glm::vec2 size() const { return area().size(); }
    /// Sets the size whatever the anchors span, by changing the size delta.
    void setSize(glm::vec2 size);

    /// The canvas that it belongs to, or nothing.
    Canvas* canvas() const;
};

/// The canvas rectangle of any object: its own Rect's, a canvas's whole area, or its parent's.
Area areaOf(const Object& object);

}  // namespace felumora::ui
