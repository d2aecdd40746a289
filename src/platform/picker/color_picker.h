#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "common/color.h"
#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer.h"

namespace felumora::picker {

/// The studio's colour picker: it holds the current paint colour and tells its listeners of every change, so
/// that the colour image, the swatch panel and whatever else shows the colour follow it. The studio adds what a
/// drag across the preset swatches needs: the colour of the swatch the drag last entered, and whether one runs.
class ColorPickerWidget : public Component {
public:
    FELUMORA_COPYABLE(ColorPickerWidget)

    Color CurrentColor() const { return current_; }
    /// Takes the colour and raises the colour-changed event, also when it is the same colour.
    void setCurrentColor(Color color);
    std::vector<std::function<void(Color)>> onColorChanged;

    Pixel EnterColor{0, 0, 0, 255};
    bool CanEnter = false;

private:
    Color current_ = Color::white();
};

/// The swatch panel: a field of colours, hue from left to right, black at the bottom through the full colour at
/// the middle to white at the top. A press or a drag on it takes the colour under the pointer and moves the
/// selection marker there. It also holds the marker and the panel's rectangle, which the preset swatches use.
class ColorSwatchPanel : public Component, public ui::PointerListener {
public:
    FELUMORA_COPYABLE(ColorSwatchPanel)

    ComponentRef<ColorPickerWidget> picker;
    ComponentRef<ui::Image> nowColor;       // shows the current colour
    ComponentRef<ui::Image> HandleRectOBJ;  // the selection marker
    ComponentRef<ui::Rect> m_HandleRect;    // the marker's rectangle, a child of the panel anchored at its pivot
    ComponentRef<ui::Rect> canvasRect;      // the panel's own rectangle
    ComponentRef<ui::Canvas> mycanvas;
    Color lightc = Color::white(), darkc{0.1f, 0.1f, 0.1f, 1};
    glm::vec2 MousePos{0, 0};

    /// The colour at a point of the field, each share from 0 to 1.
    static Color colorAt(glm::vec2 share);
    /// A canvas point in the panel's own coordinates, from its pivot.
    glm::vec2 localPoint(glm::vec2 canvasPoint) const;
    /// Moves the marker to a canvas point.
    void placeMarker(glm::vec2 canvasPoint);
    /// Gives the marker the tint that stands out on the colour shown now.
    void tintMarker();

    ui::PointerEventSet receives() const override;
    void onPointerDown(const ui::PointerEvent& event) override { pick(event); }
    void onDrag(const ui::PointerEvent& event) override { pick(event); }

private:
    void pick(const ui::PointerEvent& event);
};

/// One preset swatch of the panel. Besides a press, which takes its colour, a drag that starts on a swatch
/// previews every swatch it crosses and takes the colour of the one it is dropped on.
class ColorSwatchPreset : public Component {
public:
    FELUMORA_COPYABLE(ColorSwatchPreset)

    Color color = Color::white();
    ComponentRef<ColorSwatchPanel> panel;

    /// A drag from a swatch begins.
    void GOGOenter();
    /// The drag is dropped on this swatch: its colour is taken.
    void XXenter();
    /// The drag entered this swatch: its colour is the one to preview.
    void SetEnterColor();
    /// Each step of the drag: while the pointer is over the panel the marker follows it and the previewed colour
    /// is shown.
    void ApplyEnterColorToOriginalPicker(glm::vec2 pointer);
    /// A press on this swatch.
    void ApplyToPicker(glm::vec2 pointer);

private:
    ColorPickerWidget* picker() const;
    void tintMarker() const;
};

}  // namespace felumora::picker
