/*
 * Provides a painter ready to use, with canvas, camera, colour, variables and input, for tests
 * that derive from it. Pointer and button events are fed in frame by frame, and each frame also
 * runs the engine, so a stroke is a press, some drags and a release. Results can be read from the
 * stored picture code or from the texture on the canvas, which are separate and can be compared.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "diy/painter.h"
#include "diy/picture_code.h"
#include "platform/device/clipboard.h"
#include "platform/draw/camera.h"
#include "platform/draw/mesh.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"

namespace felumora::diy::testing {

inline constexpr Color red{1, 0, 0, 1};
// The blank pixel is the colour 4D4A41 in a picture code.
inline constexpr Pixel redPixel{255, 0, 0, 255}, blank{77, 74, 65, 255};

/// A painter on a 16 x 16 canvas that a camera sees one window pixel to one world unit, so that window point
/// (x + 0.5, y + 0.5) lies on pixel (x, y). The undo lists count how often they run.
struct PainterTest : ::testing::Test {
    // Members are built in this order, and the objects below are references into this engine's
    // scene, so it has to come first.
    Engine engine;
    std::shared_ptr<input::InputState> input = std::make_shared<input::InputState>();
    std::shared_ptr<device::Clipboard> clipboard = std::make_shared<device::Clipboard>(false);
    Object& canvas = engine.scene().create("img");
    Object& tools = engine.scene().create("Tools");
    DIY_CardPainter& painter = tools.add<DIY_CardPainter>();
    int undos = 0, strokeUndos = 0;

    PainterTest() {
        engine.provide(input);
        engine.provide(clipboard);
        engine.variables().declare("picture", Value(defaultClearCode));
        engine.variables().declare("canPaste", Value(false));

        Object& eye = engine.scene().create("Camera");
        // The size is half the height of the view, so around y = 390 it reaches from 0 to 780, and
        // a window 360 wide starts at x = 0.
        eye.local.position = {180, 390, -10};
        eye.add<Camera>().orthographicSize = 390;
        // An object is placed by its centre; at (8, 8) the 16 x 16 box covers 0 to 16 both ways.
        canvas.local.position = {8, 8, 0};
        canvas.add<MeshRenderer>().sharedMaterial =
            std::make_shared<render::Material>(std::make_shared<render::Texture>(Image(16, 16, blank)));
        auto& box = canvas.add<BoxCollider3D>(glm::vec3(16, 16, 1));

        painter.go = canvas.ref();
        painter.coll = &box;
        painter.mcamera = eye.get<Camera>();
        painter.myRGBcode = VariableRef::global("picture");
        painter.canPaste = VariableRef::global("canPaste");
        painter.mycolorOBJ = &tools.add<ui::Image>();
        painter.mycolorOBJ->color = red;
        painter.codeGOundo = counter(undos);
        painter.tool0_GOundo_Check = counter(strokeUndos);
        // One frame without events passes before the test sends its own.
        frame();
    }

    // The list keeps a reference to the counter, which must therefore live as long as the list can
    // run.
    ActionList* counter(int& count) {
        auto& list = engine.scene().create("Undo").add<ActionList>();
        list.add<ActionCall>([&count] { ++count; });
        return &list;
    }

    void frame(std::vector<input::Event> events = {}) {
        // The events go in after the input's new frame begins and before the engine runs, so the
        // painter meets them in this very frame.
        input->beginFrame();
        for (const auto& event : events) input->apply(event);
        engine.frame(1.0f / 60);
    }
    static input::Event at(int x, int y) {
        // The half aims at the middle of the pixel and not at the corner it shares with its
        // neighbours.
        return input::PointerEvent{.position = {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}};
    }
    static input::Event button(bool down) { return input::KeyEvent{.key = input::KeyCode::mouse0, .down = down}; }
    void press(int x, int y) { frame({at(x, y), button(true)}); }
    // Only the pointer moves, so the button stays down from the press before.
    void dragTo(int x, int y) { frame({at(x, y)}); }
    void release() { frame({button(false)}); }
    void dab(int x, int y) {
        press(x, y);
        release();
    }

    std::string code() { return asText(*engine.variables().read("picture")); }
    // Writes the variable and the canvas together, as changing just one would leave code() and
    // shown() with different pictures.
    void setCode(const std::string& picture) {
        engine.variables().write("picture", Value(picture));
        drawOnObject(canvas, picture);
    }
    render::Texture& shown() { return *canvas.get<Renderer>()->drawMaterial()->mainTexture(); }
    Pixel pixel(int x, int y) { return shown().pixel(x, y); }
    /// The stored code's colour digits of a pixel.
    std::string cell(int x, int y) { return code().substr(cellStart(x, y), 6); }
};

/// A picture with one pixel of another colour.
inline std::string withPixel(int x, int y, std::string_view colour = "FF0000", std::string base = defaultClearCode) {
    // The colour must have exactly six digits, or all later pixels would shift. The base is a
    // copy, so the default picture is never altered.
    base.replace(cellStart(x, y), 6, colour);
    return base;
}

}  // namespace felumora::diy::testing
