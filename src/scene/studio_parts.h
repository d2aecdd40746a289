#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"
#include "platform/ui/pointer.h"

namespace felumora {
class Mymessage;
class ActionList;
}  // namespace felumora

namespace felumora::diy {
class DIY_CardPainter;
class PaintHistory;
}  // namespace felumora::diy

// The studio screen's own small pieces: what ties the painter's world-side canvas to the interface, marks the
// current tool, keeps the sixteen slots on the shelf and opens and closes the screen.

namespace felumora::scene {

/// Shows on a raw image whatever texture a renderer elsewhere draws with. The painter gives its canvas a fresh
/// copy of the texture whenever it paints, so the image looks again every frame.
class RendererTexture : public Component {
public:
    FELUMORA_COPYABLE(RendererTexture)
    ObjectRef source;
    void lateUpdate() override;
};

/// Lifting the pointer off the canvas ends an eyedropper pick, so the previous tool comes back.
class CanvasRelease : public Component, public ui::PointerListener {
public:
    FELUMORA_COPYABLE(CanvasRelease)
    ComponentRef<diy::DIY_CardPainter> painter;
    ui::PointerEventSet receives() const override;
    void onPointerUp(const ui::PointerEvent& event) override;
};

/// Lights the button of the tool in hand. Each mark is a button's face and the tool value it stands for.
class ToolMarks : public Component {
public:
    FELUMORA_COPYABLE(ToolMarks)
    ComponentRef<diy::DIY_CardPainter> painter;
    std::vector<std::pair<ComponentRef<ui::Image>, float>> marks;
    Color idle{0.94f, 0.89f, 0.78f, 1}, chosen{0.98f, 0.74f, 0.13f, 1};
    void lateUpdate() override;
};

/// Which slots a player may paint: the first three always, the others once the highest dream level has reached
/// the level that unlocks them.
std::array<bool, 16> openSlots(float dreamLevel);

/// The sixteen DIY slots on the studio's shelf. Each shows its card's picture; a locked one shows a lock. Taking
/// an open slot loads its picture into the painter, with a fresh undo, and shows its card's type and species.
class SlotShelf : public Component {
public:
    FELUMORA_COPYABLE(SlotShelf)
    struct Slot {
        ObjectRef picture;  // a raw image with a texture of its own
        ObjectRef lock;
        ComponentRef<ui::Image> frame;
    };
    std::vector<Slot> slots;
    std::vector<VariableRef> codes;  // by slot index
    VariableRef chosen;              // the card number being painted
    VariableRef dreamLevel;
    VariableRef type, species;  // the choice that saving gives the card
    ComponentRef<diy::DIY_CardPainter> painter;
    ComponentRef<diy::PaintHistory> history;
    Color idle{0.55f, 0.52f, 0.62f, 1}, marked{0.98f, 0.74f, 0.13f, 1};

    /// Takes a slot, 0 to 15; a locked one stays shut.
    void choose(int slot);
    int chosenSlot() const;
    void update() override;

private:
    std::string codeOf(int slot) const;
    std::vector<std::string> shown_;
};

/// Opens and closes the studio over the town. While it is open the player stands still, the labels are in the
/// player's language and the clear button knows whether the clipboard holds a picture.
class StudioScreen : public Component {
public:
    FELUMORA_COPYABLE(StudioScreen)
    ObjectRef screen;
    ComponentRef<Mymessage> texts;
    ComponentRef<diy::DIY_CardPainter> painter;
    ComponentRef<SlotShelf> shelf;
    VariableRef busy, language;
    /// Each label and how its text is made from the text store.
    std::vector<std::pair<ComponentRef<ui::Text>, std::function<std::string(const Mymessage&)>>> captions;

    void open();
    void close();
    bool isOpen() const;
    /// Writes every label again, in the current language.
    void relabel();
    void update() override;

private:
    float clipboardCheck_ = 0;
};

}  // namespace felumora::scene
