#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/script/action.h"
#include "platform/script/variables.h"

namespace felumora::testing {

/// A scene to try steps and checks in: each step sits alone on a list of its own, so that running the list
/// shows what the step costs in frames.
struct ObjectScene : ::testing::Test {
    Engine engine;

    Object& make(const std::string& name, ObjectRef parent = {}, const std::string& tag = "Untagged") {
        Object& made = engine.scene().create(name, parent);
        made.setTag(tag);
        return made;
    }

    template <class Step>
    Step& step() {
        auto& list = engine.scene().create("steps").add<ActionList>();
        auto& made = list.add<Step>();
        engine.wakeNew();
        return made;
    }
    template <class Component, class... Args>
    Component& component(Args&&... args) {
        auto& made = engine.scene().create("checks").add<Component>(std::forward<Args>(args)...);
        engine.wakeNew();
        return made;
    }

    /// The step run once on its own, for what it does.
    bool run(ScriptAction& step, ObjectRef invoker = {}) {
        return step.RunInstant(invoker, *step.object().get<ActionList>(), 0);
    }
    /// The frames that the step's list takes to finish.
    int frames(ScriptAction& step, ObjectRef invoker = {}) {
        auto& list = *step.object().get<ActionList>();
        list.Run(invoker, {});
        int frame = 0;
        for (; list.running() && frame < 100; ++frame) engine.frame(0.016f);
        return frame;
    }

    Variable& global(const std::string& name, Value initial = {}) { return engine.variables().declare(name, initial); }
    ObjectRef objectIn(const std::string& name) { return asObject(engine.variables().read(name).value_or(Value{})); }
    ListVariable& objectList(const std::string& name, std::initializer_list<ObjectRef> objects) {
        auto& list = engine.variables().declareList(name, ValueKind::object);
        for (const ObjectRef& object : objects) list.Insert(Value(object), ListPosition::Last);
        return list;
    }
};

}  // namespace felumora::testing
