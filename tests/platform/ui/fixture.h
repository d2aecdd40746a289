/*
 * Supplies the interface tests with a running engine, a canvas to build on and ways to feed it
 * input frame by frame. Input helpers make single events, and frame() applies a list of them and
 * then runs the engine once, which is when the event system reacts. Recorder is the listening end:
 * put on an object, it keeps the events that object hears and adds a line for each to a diary that
 * several recorders can share.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/input/virtual_pad.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"

namespace felumora::ui::testing {

/// An engine with input, a pad, the event system and one canvas that catches the pointer. The window is the
/// canvas's own size unless a test says otherwise.
struct InterfaceTest : ::testing::Test {
    // Declared before the event system and the canvas, which are made from it; members are
    // initialised in the order of their declaration.
    Engine engine;
    std::shared_ptr<input::InputState> input = std::make_shared<input::InputState>();
    std::shared_ptr<input::VirtualPad> pad = std::make_shared<input::VirtualPad>();
    EventSystem& eventSystem = EventSystem::install(engine);
    Letterbox box;
    Object& canvas = engine.scene().create("Canvas");

    InterfaceTest() {
        engine.provide(input);
        engine.provide(pad);
        canvas.add<Canvas>();
        canvas.add<Raycaster>();
        // Hands out the box as it stands at the time of the call, so a test can change box.window
        // between frames.
        eventSystem.screen = [this] { return box; };
    }

    /// A widget with its rectangle given by its bottom-left corner and size within its parent.
    Object& widget(const std::string& name, glm::vec2 corner, glm::vec2 size, Object* parent = nullptr) {
        // Without a parent the widget goes directly onto the canvas.
        Object& object = engine.scene().create(name, (parent ? *parent : canvas).ref());
        auto& rect = object.add<Rect>();
        // With anchors and pivot all at the bottom-left, the anchored position is the corner and
        // the size delta the size: corner {200, 10} and size {50, 50} cover 200 to 250 across and
        // 10 to 60 up.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = corner;
        rect.sizeDelta = size;
        return object;
    }
    // A widget with an image, which gives the pointer something to hit. A plain widget is not hit
    // itself but can still receive events that come up from its children.
    Object& block(const std::string& name, glm::vec2 corner, glm::vec2 size, Object* parent = nullptr) {
        Object& object = widget(name, corner, size, parent);
        object.add<Image>();
        return object;
    }

    /// One frame with these input events, at canvas points (the window being the canvas unless changed).
    void frame(const std::vector<input::Event>& happenings = {}) {
        input->beginFrame();
        for (const auto& event : happenings) {
            // The input state and the pad get the same events in the same order, and both have
            // them before the engine runs.
            input->apply(event);
            pad->apply(event);
        }
        engine.frame(1.0f / 60);
    }
    static input::Event moveTo(glm::vec2 at) { return input::PointerEvent{.position = at}; }
    // Carries no position: the button acts where the last moveTo left the pointer.
    static input::Event mouse(input::KeyCode button, bool down) { return input::KeyEvent{.key = button, .down = down}; }
    static input::Event key(input::KeyCode key, bool down = true) { return input::KeyEvent{.key = key, .down = down}; }
    static input::Event touch(std::int64_t id, input::PointerPhase phase, glm::vec2 at) {
        return input::PointerEvent{.kind = input::PointerKind::touch, .id = id, .phase = phase, .position = at};
    }
    // Moving first gives the object a frame of hovering before the press. Afterwards the pointer
    // stays where it clicked.
    void clickAt(glm::vec2 at) {
        frame({moveTo(at)});
        frame({mouse(input::KeyCode::mouse0, true)});
        frame({mouse(input::KeyCode::mouse0, false)});
    }
};

/// Writes down every pointer event its object hears, as "object.event".
struct Recorder : Component, PointerListener {
    FELUMORA_COPYABLE(Recorder)
    explicit Recorder(std::vector<std::string>* diary, PointerEventSet set = allPointerEvents)
        : diary(diary), set(set) {}
    // Borrowed from the test, which has to keep it alive while events can still arrive.
    std::vector<std::string>* diary;
    PointerEventSet set;
    // The complete events of this one object. Clearing the diary does not empty it, so later
    // checks look at its end.
    std::vector<PointerEvent> heard;

    // Answers with the current set, so a test can change what the object takes between two clicks.
    PointerEventSet receives() const override { return set; }
    void note(const PointerEvent& event, const char* what) {
        heard.push_back(event);
        diary->push_back(object().name() + "." + what);
    }
    void onPointerEnter(const PointerEvent& e) override { note(e, "enter"); }
    void onPointerExit(const PointerEvent& e) override { note(e, "exit"); }
    void onPointerDown(const PointerEvent& e) override { note(e, "down"); }
    void onPointerUp(const PointerEvent& e) override { note(e, "up"); }
    void onPointerClick(const PointerEvent& e) override { note(e, "click"); }
    void onBeginDrag(const PointerEvent& e) override { note(e, "beginDrag"); }
    void onDrag(const PointerEvent& e) override { note(e, "drag"); }
    void onEndDrag(const PointerEvent& e) override { note(e, "endDrag"); }
    void onDrop(const PointerEvent& e) override { note(e, "drop"); }
};

}  // namespace felumora::ui::testing
