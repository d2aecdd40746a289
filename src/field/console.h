#pragma once

#include <glm/vec4.hpp>

#include "platform/draw/sprite.h"
#include "platform/engine/component.h"
#include "platform/input/virtual_pad.h"
#include "platform/ui/pointer.h"

namespace felumora {

class Engine;

/// One of the console's buttons on the screen: while a finger or the mouse holds it, the pad's button is held,
/// and it shows its pressed picture.
class PadTouchButton : public Component, public ui::PointerListener {
public:
    PadTouchButton(input::PadButton button, SpriteRef up, SpriteRef down)
        : button(button), up(std::move(up)), down(std::move(down)) {}

    input::PadButton button;
    SpriteRef up, down;

    ui::PointerEventSet receives() const override;
    void onPointerDown(const ui::PointerEvent&) override { hold(true); }
    void onPointerUp(const ui::PointerEvent&) override { hold(false); }
    void onPointerExit(const ui::PointerEvent&) override { hold(false); }
    void onDisable() override { hold(false); }

private:
    void hold(bool held);
};

/// The console's cross: the direction from its middle to the finger steers, in eight directions.
class PadTouchCross : public Component, public ui::PointerListener {
public:
    PadTouchCross(SpriteRef up, SpriteRef down) : up(std::move(up)), down(std::move(down)) {}
    SpriteRef up, down;
    /// Closer to the middle than this many canvas pixels steers nowhere.
    float deadZone = 8;

    ui::PointerEventSet receives() const override;
    void onPointerDown(const ui::PointerEvent& event) override { steer(event.position); }
    void onBeginDrag(const ui::PointerEvent& event) override { steer(event.position); }
    void onDrag(const ui::PointerEvent& event) override { steer(event.position); }
    void onPointerUp(const ui::PointerEvent&) override { release(); }
    void onEndDrag(const ui::PointerEvent&) override { release(); }
    void onDisable() override { release(); }

private:
    void steer(glm::vec2 at);
    void release();
};

/// The handheld console that frames the town: its shell around the screen, the cross, O and triangle, Start
/// and Select. Returns the screen's place on the canvas (x, y, width, height from 0 to 1), where the world
/// camera draws.
glm::vec4 buildConsole(Engine& engine, const SpriteLibrary& sprites);

}  // namespace felumora
