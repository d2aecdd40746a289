#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/picker/color_picker.h"
#include "platform/ui/controls.h"
#include "platform/ui/pointer.h"

// The small pieces around the painter: dragging across the colour presets, the thumbnail of the picture being
// painted, and a toggle flipped by a click on its object.

namespace felumora::diy {

class DIY_CardPainter;

/// The pointer on one preset swatch: a press takes its colour; a drag that begins on a swatch previews each
/// swatch it enters and takes the one it is dropped on. The presets are the palette tool of the DIY-item shop,
/// so with a painter bound they stay deaf until the player owns it. Only the primary button counts.
class PresetDemo : public Component, public ui::PointerListener {
public:
    FELUMORA_COPYABLE(PresetDemo)
    ComponentRef<picker::ColorSwatchPreset> _preset;
    ComponentRef<DIY_CardPainter> painter;

    void awake() override;
    ui::PointerEventSet receives() const override;
    void onBeginDrag(const ui::PointerEvent& event) override;
    void onDrag(const ui::PointerEvent& event) override;
    void onPointerEnter(const ui::PointerEvent& event) override;
    void onDrop(const ui::PointerEvent& event) override;
    void onPointerDown(const ui::PointerEvent& event) override;

private:
    picker::ColorSwatchPreset* usable(const ui::PointerEvent& event) const;
};

/// Keeps a small copy of the picture being painted up to date: it redraws the thumbnail whenever the painter's
/// code text changes, and only then.
class DIY_smallimg : public Component {
public:
    FELUMORA_COPYABLE(DIY_smallimg)
    ComponentRef<DIY_CardPainter> DIYimg;
    ObjectRef thumbnailObject;
    std::string previousRGBCode;

    void gogo();
    void UpdateThumbnail(const std::string& code);
    void update() override { gogo(); }
};

/// Flips a toggle when its object is clicked.
class ColorPickerDemo2 : public Component, public ui::PointerListener {
public:
    FELUMORA_COPYABLE(ColorPickerDemo2)
    ComponentRef<ui::Toggle> toggle;

    ui::PointerEventSet receives() const override;
    void onPointerClick(const ui::PointerEvent& event) override;
};

}  // namespace felumora::diy
