#pragma once

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "battle/board.h"
#include "platform/engine/engine.h"
#include "platform/script/action.h"
#include "platform/script/variables.h"

namespace felumora::testing {

/// A battle board in a scene: one card object per slot (in slot order, made on demand) with the seven card
/// stats, and helpers to run a step alone on a list and count the frames it costs.
struct BoardScene : ::testing::Test {
    Engine engine{11};
    std::array<ObjectRef, 12> slots{};

    Object& card(const std::string& name) {
        Object& made = engine.scene().create(name);
        auto& stats = made.add<LocalVariables>();
        for (auto stat : {"type", "type2", "life", "mood", "Zzz", "Xsee", "lifeM"}) stats.declare(stat, 0.0f);
        return made;
    }
    /// Puts a new card on a slot and answers it.
    ObjectRef place(int slot) {
        const ObjectRef made = card("card" + std::to_string(slot)).ref();
        slots[slotIndex(slot)] = made;
        return made;
    }
    ObjectRef on(int slot) const { return slots[slotIndex(slot)]; }
    TargetObject slotTarget(int slot) const { return TargetObject(on(slot)); }

    template <class Component>
    Component& component() {
        auto& made = engine.scene().create("rules").add<Component>();
        engine.wakeNew();
        return made;
    }
    template <class Step>
    Step& step() {
        auto& list = engine.scene().create("steps").add<ActionList>();
        auto& made = list.add<Step>();
        engine.wakeNew();
        return made;
    }
    /// The frames that a step's list takes to finish when run for the invoker.
    int frames(ScriptAction& step, ObjectRef invoker = {}) {
        auto& list = *step.object().get<ActionList>();
        list.Run(invoker, {});
        int frame = 0;
        for (; list.running() && frame < 100; ++frame) engine.frame(0.02f);
        return frame;
    }

    Variable& global(const std::string& name, Value initial = {}) { return engine.variables().declare(name, initial); }
    Value read(const std::string& name) { return engine.variables().read(name).value_or(Value{}); }
};

}  // namespace felumora::testing
