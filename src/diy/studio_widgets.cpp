/*
 * Turns pointer events and frame updates into small changes around the painter. The preset swatch
 * handlers first ask usable, which applies the button and ownership rules in one place, and then
 * leave the colour work to the preset. The thumbnail compares the painter's code with the last one
 * it handled and redraws on a difference. The toggle click shares no state with the others.
 */
#include "diy/studio_widgets.h"

#include "diy/painter.h"
#include "diy/picture_code.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace felumora::diy {

void PresetDemo::awake() {
    _preset = object().get<picker::ColorSwatchPreset>();
}

ui::PointerEventSet PresetDemo::receives() const {
    using Type = ui::PointerEventType;
    return ui::events(Type::beginDrag, Type::drag, Type::enter, Type::drop, Type::down);
}

picker::ColorSwatchPreset* PresetDemo::usable(const ui::PointerEvent& event) const {
    if (event.button != ui::PointerButton::left) return nullptr;
    if (const auto* owner = painter.get(); owner && !owner->owns(PainterTool::palette)) return nullptr;
    return _preset.get();
}

void PresetDemo::onBeginDrag(const ui::PointerEvent& event) {
    if (auto* preset = usable(event)) preset->GOGOenter();
}

void PresetDemo::onDrag(const ui::PointerEvent& event) {
    if (auto* preset = usable(event)) preset->ApplyEnterColorToOriginalPicker(event.position);
}

// Entering a swatch has an effect only while the picker behind the preset's panel has CanEnter
// set; a missing panel or picker counts as not set.
void PresetDemo::onPointerEnter(const ui::PointerEvent& event) {
    auto* preset = usable(event);
    const auto* panel = preset ? preset->panel.get() : nullptr;
    const auto* widget = panel ? panel->picker.get() : nullptr;
    if (widget && widget->CanEnter) preset->SetEnterColor();
}

void PresetDemo::onDrop(const ui::PointerEvent& event) {
    if (auto* preset = usable(event)) preset->XXenter();
}

void PresetDemo::onPointerDown(const ui::PointerEvent& event) {
    if (auto* preset = usable(event)) preset->ApplyToPicker(event.position);
}

void DIY_smallimg::gogo() {
    const DIY_CardPainter* painter = DIYimg.get();
    if (!painter || !thumbnailObject) return;
    // A variable without a value reads as empty text, which equals the starting previousRGBCode,
    // so nothing is drawn until a first code arrives. The return above remembers nothing, so a
    // painter or thumbnail bound later still gets the current code.
    const auto value = painter->myRGBcode.Read(engine());
    const std::string code = value ? asText(*value) : std::string();
    if (code == previousRGBCode) return;
    UpdateThumbnail(code);
    previousRGBCode = code;
}

void DIY_smallimg::UpdateThumbnail(const std::string& code) {
    Object* thumbnail = thumbnailObject.get();
    auto* renderer = thumbnail ? thumbnail->get<Renderer>() : nullptr;
    const auto material = renderer ? renderer->drawMaterial() : nullptr;
    if (material && material->mainTexture()) drawPicture(*material->mainTexture(), code);
}

ui::PointerEventSet ColorPickerDemo2::receives() const {
    return ui::events(ui::PointerEventType::down, ui::PointerEventType::click);
}

void ColorPickerDemo2::onPointerClick(const ui::PointerEvent& event) {
    if (event.button != ui::PointerButton::left) return;
    if (auto* flipped = toggle.get()) flipped->setIsOn(!flipped->isOn());
}

}  // namespace felumora::diy
