#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/script/action.h"
#include "platform/script/variables.h"

namespace felumora::testing {

/// A scene for the collection's steps: each step sits alone on a list of its own, so that running the list
/// shows what the step costs in frames, and an invoker carries local variables.
struct CollectionScene : ::testing::Test {
    Engine engine{11};
    Object& invoker = engine.scene().create("invoker");
    LocalVariables& locals = invoker.add<LocalVariables>();

    template <class Step>
    Step& step() {
        auto& made = engine.scene().create("steps").add<ActionList>().add<Step>();
        engine.wakeNew();
        return made;
    }
    template <class Thing>
    Thing& component() {
        auto& made = engine.scene().create("component").add<Thing>();
        engine.wakeNew();
        return made;
    }

    /// The frames that the step's list takes to finish, run for the invoker.
    int frames(ScriptAction& step) {
        auto& list = *step.object().get<ActionList>();
        list.Run(invoker.ref(), {});
        int frame = 0;
        for (; list.running() && frame < 100; ++frame) engine.frame(0.016f);
        return frame;
    }

    Variable& global(const std::string& name, Value initial = number(0)) {
        return engine.variables().declare(name, std::move(initial));
    }
    Value globalValue(const std::string& name) { return engine.variables().read(name).value_or(Value{}); }
    Value localValue(const std::string& name) {
        auto* found = locals.find(name);
        return found ? found->value() : Value{};
    }
    ListVariable& numberList(const std::string& name, std::initializer_list<float> items) {
        auto& list = engine.variables().declareList(name, ValueKind::number);
        for (float item : items) list.Insert(Value(item), ListPosition::Last);
        return list;
    }
};

}  // namespace felumora::testing
