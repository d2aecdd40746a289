#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/physics/physics2d.h"

namespace felumora::testing {

/// Writes what its object hears as "who enter other" lines, trigger and collision alike.
struct Ear : Component, PhysicsListener {
    Ear(std::vector<std::string>* lines, std::string who) : lines(lines), who(std::move(who)) {}
    std::vector<std::string>* lines;
    std::string who;
    std::vector<Collision2D> collisions;

    void note(const char* what, const Collider2D& other) {
        lines->push_back(who + " " + what + " " + other.object().name());
    }
    void onTriggerEnter2D(Collider2D& other) override { note("enter", other); }
    void onTriggerStay2D(Collider2D& other) override { note("stay", other); }
    void onTriggerExit2D(Collider2D& other) override { note("exit", other); }
    void onCollisionEnter2D(Collision2D& hit) override { heard("bump", hit); }
    void onCollisionStay2D(Collision2D& hit) override { heard("press", hit); }
    void onCollisionExit2D(Collision2D& hit) override { heard("part", hit); }
    void heard(const char* what, Collision2D& hit) {
        note(what, *hit.collider);
        collisions.push_back(hit);
    }
};

/// An engine with its 2D world, run in whole fixed steps.
struct World {
    Engine engine;
    Physics2D& physics = Physics2D::install(engine);
    std::vector<std::string> lines;

    void steps(int count = 1) {
        for (int i = 0; i < count; ++i) engine.frame(Clock::fixedDeltaTime);
    }
    Object& make(const std::string& name, glm::vec2 at, ObjectRef parent = {}) {
        Object& object = engine.scene().create(name, parent);
        object.local.position = {at.x, at.y, 0};
        return object;
    }
    /// A shown object with a box and an ear.
    template <class Collider = BoxCollider2D>
    Object& thing(const std::string& name, glm::vec2 at, bool trigger = false, ObjectRef parent = {}) {
        Object& object = make(name, at, parent);
        object.add<Collider>().isTrigger = trigger;
        object.add<Ear>(&lines, name);
        engine.wakeNew();  // components added between frames wake with the next object or frame
        return object;
    }
    std::vector<std::string> heard() { return std::exchange(lines, {}); }
};

}  // namespace felumora::testing
