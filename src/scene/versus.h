#pragma once

#include <array>
#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/ui/graphics.h"
#include "platform/ui/pointer.h"

namespace felumora {

class Engine;
class Mymessage;
class SpriteLibrary;

namespace scene {

struct BattleSetup;

/// The versus screen before a battle in the town: the rival's portrait, name and level come in from above, the
/// player's from below, on the colours of the table they will play at, with VS between them. It leaves by itself
/// after a moment, or at a tap, and then the battle begins.
class VersusScreen : public Component, public ui::PointerListener {
public:
    static constexpr float shownFor = 1.6f, slideFor = 0.3f;

    Mymessage* texts = nullptr;
    const SpriteLibrary* sprites = nullptr;
    ObjectRef screen, rivalSide, playerSide, versusMark;
    ComponentRef<ui::Image> rivalHalf, playerHalf, rivalPicture, playerPicture;
    ComponentRef<ui::Text> rivalName, playerName;
    std::array<ObjectRef, 7> stars{};

    /// Shows the two sides of a battle; `then` begins it once the screen has gone.
    void show(const BattleSetup& setup, std::function<void()> then);
    bool showing() const { return left_ > 0; }

    void update() override;
    ui::PointerEventSet receives() const override;
    void onPointerClick(const ui::PointerEvent& event) override;

private:
    void finish();
    float left_ = 0;
    std::function<void()> then_;
};

VersusScreen& buildVersusScreen(Engine& engine, const SpriteLibrary& sprites, Mymessage& texts);

}  // namespace scene
}  // namespace felumora
