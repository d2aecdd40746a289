#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/board_scene.h"
#include "platform/script/steps.h"

namespace felumora::testing {

/// A board with lists that note where they ran: "name@target", and " by " each parameter's object.
/// Slot icons are objects named after their slot: "icon24".
struct DispatchScene : BoardScene {
    std::vector<std::string> log;
    std::map<std::string, ActionList*> lists;

    /// A list of that name that notes its run, after waiting `seconds` when asked to.
    ActionList* noting(const std::string& name, float seconds = 0) {
        auto& list = engine.scene().create(name).add<ActionList>();
        if (seconds > 0) list.add<ActionWait>(NumberSource(seconds));
        list.add<Note>(name, &log);
        engine.wakeNew();
        lists[name] = &list;
        return &list;
    }

    ObjectRef icon(int slot) {
        const std::string name = "icon" + std::to_string(slot);
        if (!icons.contains(name)) icons[name] = engine.scene().create(name).ref();
        return icons[name];
    }
    /// Sets the twelve slot references and the twelve icons of a step, in slot order.
    template <class Step>
    void bindSlots(Step& step) {
        TargetObject* slotsOf[]{&step.tablecardP1_1, &step.tablecardP1_2, &step.tablecardP1_3, &step.tablecardP1_4,
                                &step.tablecardP1_5, &step.tablecardP1_6, &step.tablecardP2_1, &step.tablecardP2_2,
                                &step.tablecardP2_3, &step.tablecardP2_4, &step.tablecardP2_5, &step.tablecardP2_6};
        for (std::size_t at = 0; at < 12; ++at) *slotsOf[at] = slotTarget(slotCodes[at]);
    }
    template <class Step>
    void bindIcons(Step& step) {
        ObjectRef* iconsOf[]{&step.iconOBJ_P1_1, &step.iconOBJ_P1_2, &step.iconOBJ_P1_3, &step.iconOBJ_P1_4,
                             &step.iconOBJ_P1_5, &step.iconOBJ_P1_6, &step.iconOBJ_P2_1, &step.iconOBJ_P2_2,
                             &step.iconOBJ_P2_3, &step.iconOBJ_P2_4, &step.iconOBJ_P2_5, &step.iconOBJ_P2_6};
        for (std::size_t at = 0; at < 12; ++at) *iconsOf[at] = icon(slotCodes[at]);
    }
    /// The step run once on its own, outside its list: whether it was done at once.
    bool run(ScriptAction& step, ObjectRef invoker = {}) {
        return step.RunInstant(invoker, *step.object().get<ActionList>(), 0);
    }
    /// What ran since the last look, and a fresh start.
    std::vector<std::string> ran() { return std::exchange(log, {}); }
    using Ran = std::vector<std::string>;

private:
    struct Note : ScriptAction {
        Note(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
        bool RunInstant(ObjectRef target, ActionList&, int, const Parameters& parameters) override {
            log->push_back(name + "@" + (target ? target->name() : "none"));
            for (const auto& parameter : parameters)
                log->back() += " by " + (asObject(parameter) ? asObject(parameter)->name() : describe(parameter));
            return true;
        }
        std::string name;
        std::vector<std::string>* log;
    };
    std::map<std::string, ObjectRef> icons;
};

}  // namespace felumora::testing
