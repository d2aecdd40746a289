#pragma once

#include <vector>

#include "common/color.h"
#include "platform/engine/component.h"
#include "platform/ui/layout.h"

namespace felumora::ui {

class InterfaceDraw;

/// Anything an interface draws: it fills its object's rectangle in its colour. With raycast target on it also
/// catches the pointer there.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    /// Multiplies the colour while drawing; a button sets it for its hover, press and disabled looks.
    Color tint = Color::white();

    Color drawnColor() const { return color * tint; }
    Area area() const { return areaOf(object()); }
    virtual void paint(InterfaceDraw& draw) const = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

}  // namespace felumora::ui

namespace felumora {
class Scene;
}

namespace felumora::ui {

/// The active canvases in drawing order: by sort order, then in the scene's order.
std::vector<Canvas*> canvasesInOrder(const Scene& scene);
/// The active graphics of a canvas in drawing order: parents before children, siblings in order, components in
/// order. A canvas further down is a root of its own and is left to its own turn.
std::vector<Graphic*> graphicsInOrder(const Canvas& canvas);

}  // namespace felumora::ui
