/*
 * Turns pointer positions and preset swatches into the current colour. The panel and the swatch
 * handlers tint the marker first, since tintMarker reads the colour still shown, and then call
 * setCurrentColor, which stores the colour and runs the listeners. Swatches reach the widget
 * through their panel and share its EnterColor and CanEnter.
 */
#include "platform/picker/color_picker.h"

#include "common/colors.h"
#include "common/numbers.h"

#include <glm/common.hpp>

namespace felumora::picker {

// The colour is stored first, so a listener that asks CurrentColor gets the new one. The loop runs
// over a copy, so a listener may change onColorChanged without breaking the iteration.
void ColorPickerWidget::setCurrentColor(Color color) {
    current_ = color;
    const auto listeners = onColorChanged;
    for (const auto& listener : listeners) listener(color);
}

// The lower half raises value and the upper half lowers saturation: a height of 0.25 gives value
// 0.5, and 0.75 gives saturation 0.5.
Color ColorSwatchPanel::colorAt(glm::vec2 share) {
    const float hue = clamp01(share.x), height = clamp01(share.y);
    if (height <= 0.5f) return fromHsv({hue, 1, height * 2});
    return fromHsv({hue, (1 - height) * 2, 1});
}

glm::vec2 ColorSwatchPanel::localPoint(glm::vec2 canvasPoint) const {
    const ui::Rect* rect = canvasRect.get();
    if (!rect) return canvasPoint;
    const ui::Area area = rect->area();
    return canvasPoint - (area.min + rect->pivot * area.size());
}

void ColorSwatchPanel::placeMarker(glm::vec2 canvasPoint) {
    MousePos = localPoint(canvasPoint);
    if (auto* marker = m_HandleRect.get()) marker->anchoredPosition = MousePos;
}

void ColorSwatchPanel::tintMarker() {
    // A light marker on a dark colour and a dark one on a light colour, judged by what shows before the change.
    if (auto* image = HandleRectOBJ.get()) {
        const Color shown = nowColor ? nowColor->color : Color{};
        image->color = shown.r + shown.g + shown.b > 1.5f ? darkc : lightc;
    }
}

ui::PointerEventSet ColorSwatchPanel::receives() const {
    return ui::events(ui::PointerEventType::down, ui::PointerEventType::drag);
}

void ColorSwatchPanel::pick(const ui::PointerEvent& event) {
    if (event.button != ui::PointerButton::left || !canvasRect) return;
    const ui::Area area = canvasRect->area();
    // An area without width or height would make the next line divide by zero.
    if (area.size().x <= 0 || area.size().y <= 0) return;
    const glm::vec2 share = (event.position - area.min) / area.size();
    // A drag can leave the panel: the marker is held at the edge here, while colorAt clamps the
    // share itself.
    placeMarker(glm::clamp(event.position, area.min, area.max));
    tintMarker();
    if (auto* widget = picker.get()) widget->setCurrentColor(colorAt(share));
}

ColorPickerWidget* ColorSwatchPreset::picker() const {
    const ColorSwatchPanel* owner = panel.get();
    return owner ? owner->picker.get() : nullptr;
}

void ColorSwatchPreset::tintMarker() const {
    if (ColorSwatchPanel* owner = panel.get()) owner->tintMarker();
}

void ColorSwatchPreset::GOGOenter() {
    if (auto* widget = picker()) widget->CanEnter = true;
}

void ColorSwatchPreset::XXenter() {
    auto* widget = picker();
    if (!widget) return;
    widget->CanEnter = false;
    tintMarker();
    widget->setCurrentColor(color);
}

void ColorSwatchPreset::SetEnterColor() {
    auto* widget = picker();
    if (!widget) return;
    // Clamping comes before the cast, so 1.2 becomes 255 and does not wrap; 0.2 becomes 51.
    const auto channel = [](float v) { return static_cast<std::uint8_t>(roundToInt(clamp01(v) * 255)); };
    widget->EnterColor = {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// The colour comes from the widget's EnterColor, not from this swatch, because the drag may have
// entered another one since. Off the panel the marker stays put, but the colour is still set.
void ColorSwatchPreset::ApplyEnterColorToOriginalPicker(glm::vec2 pointer) {
    ColorSwatchPanel* owner = panel.get();
    auto* widget = picker();
    if (!owner || !widget) return;
    if (owner->canvasRect && owner->canvasRect->area().contains(pointer)) owner->placeMarker(pointer);
    owner->tintMarker();
    const Pixel enter = widget->EnterColor;
    widget->setCurrentColor({enter.r / 255.0f, enter.g / 255.0f, enter.b / 255.0f, enter.a / 255.0f});
}

void ColorSwatchPreset::ApplyToPicker(glm::vec2 pointer) {
    ColorSwatchPanel* owner = panel.get();
    auto* widget = picker();
    if (!owner || !widget) return;
    owner->placeMarker(pointer);
    owner->tintMarker();
    widget->setCurrentColor(color);
}

}  // namespace felumora::picker
