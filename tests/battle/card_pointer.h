#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/draw/camera.h"
#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/physics/boxes3d.h"
#include "platform/runtime/world_picker.h"
#include "platform/script/action.h"
#include "platform/script/steps.h"
#include "platform/ui/event_system.h"

namespace felumora::battle::testing {

/// Notes "role@target" when its list runs, so a test can read which lists ran, on what, and in which order.
struct Note : ScriptAction {
    Note(std::vector<std::string>* diary, std::string role) : diary(diary), role(std::move(role)) {}
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        diary->push_back(role + "@" + (target ? target->name() : "none"));
        return true;
    }
    std::vector<std::string>* diary;
    std::string role;
};

/// A battle board seen by a camera, with the event system, the world picker and real input: cards are boxes
/// that the pointer finds through the camera, and every gesture goes through input events and whole frames.
struct CardPointerTest : ::testing::Test {
    using Lines = std::vector<std::string>;

    Engine engine;
    std::shared_ptr<input::InputState> input = std::make_shared<input::InputState>();
    ui::EventSystem& events = ui::EventSystem::install(engine);
    Object& eye = engine.scene().create("camera");
    Camera& camera = eye.add<Camera>();
    Lines diary;
    float frameSeconds = 1.0f / 60;

    CardPointerTest() {
        engine.provide(input);
        events.worldPicker = std::make_shared<PhysicsPicker>(engine);
        eye.setTag("MainCamera");
        eye.local.position = {0, 0, -10};
    }

    Variable& global(const std::string& name, Value initial) { return engine.variables().declare(name, initial); }
    void set(const std::string& name, Value value) { engine.variables().write(name, std::move(value)); }

    /// A list that notes its role, then does whatever else the test adds to it.
    ActionList& noting(const std::string& role) {
        auto& list = engine.scene().create(role).add<ActionList>();
        list.add<Note>(&diary, role);
        return list;
    }

    /// A box on the board that the pointer can find.
    Object& box(const std::string& name, glm::vec2 at, const std::string& tag = "Untagged", float depth = 0) {
        Object& object = engine.scene().create(name);
        object.setTag(tag);
        object.local.position = {at, depth};
        object.add<BoxCollider3D>(glm::vec3(1, 1, 0.1f));
        return object;
    }

    /// Where a world point shows on the window (which is the canvas here).
    glm::vec2 screenOf(glm::vec3 world) const {
        const glm::vec2 picture(360, 780);
        return glm::vec2(camera.view(picture.x / picture.y).worldToScreen(world, picture));
    }
    glm::vec2 screenOf(const Object& object) const { return screenOf(object.position()); }

    void frame(const std::vector<input::Event>& happenings = {}) {
        input->beginFrame();
        for (const auto& event : happenings) input->apply(event);
        engine.frame(frameSeconds);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    static input::Event moveTo(glm::vec2 at) { return input::PointerEvent{.position = at}; }
    static input::Event button(input::KeyCode key, bool down) { return input::KeyEvent{.key = key, .down = down}; }

    void pointAt(const Object& object) { frame({moveTo(screenOf(object))}); }
    void press(glm::vec2 at, input::KeyCode key = input::KeyCode::mouse0) { frame({moveTo(at), button(key, true)}); }
    void release(input::KeyCode key = input::KeyCode::mouse0) { frame({button(key, false)}); }
    /// Presses on one place, drags past the drag threshold and lets go over another.
    void drag(glm::vec2 from, glm::vec2 to) {
        press(from);
        frame({moveTo(from + glm::vec2(0, 30))});
        frame({moveTo(to)});
        release();
    }
    void drag(const Object& from, const Object& to) { drag(screenOf(from), screenOf(to)); }
    void click(const Object& on, input::KeyCode key = input::KeyCode::mouse0) {
        press(screenOf(on), key);
        release(key);
    }
};

}  // namespace felumora::battle::testing
