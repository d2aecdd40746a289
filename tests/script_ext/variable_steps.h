#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/script/action.h"
#include "platform/script/variables.h"

namespace felumora::testing {

/// A game with one list to put steps in and an invoker that holds local variables. `run` plays the list for
/// the invoker and answers how many frames it took, which is part of what a step promises. A table of cases
/// makes one game per case.
struct StepGame {
    Engine engine{7};
    Object& holder = engine.scene().create("steps");
    ActionList& list = holder.add<ActionList>();
    Object& invoker = engine.scene().create("invoker");
    LocalVariables& locals = invoker.add<LocalVariables>();

    template <class Step>
    Step& step() {
        return list.add<Step>();
    }

    int run(ObjectRef target) {
        engine.wakeNew();
        list.Run(target, {});
        for (int frame = 0; frame < 1000; ++frame) {
            if (!list.running()) return frame;
            engine.frame(0.02f);
        }
        return -1;
    }
    int run() { return run(invoker.ref()); }

    Value global(std::string_view name) { return engine.variables().read(name).value_or(Value{}); }
    Value local(std::string_view name) {
        auto* found = locals.find(name);
        return found ? found->value() : Value{};
    }
    ListVariable& globalList(std::string name, ValueKind kind, std::vector<Value> items = {}) {
        ListVariable& made = engine.variables().declareList(std::move(name), kind);
        for (auto& item : items) made.Insert(std::move(item), ListPosition::Last);
        return made;
    }
};

template <class Game = StepGame>
struct Fixture : Game, ::testing::Test {};

inline std::vector<Value> numbers(std::initializer_list<float> values) {
    std::vector<Value> made;
    for (float x : values) made.emplace_back(x);
    return made;
}

}  // namespace felumora::testing
