#pragma once

#include <variant>
#include <vector>

#include "platform/engine/component.h"
#include "platform/script/condition.h"

namespace felumora {

class ScriptTrigger;

/// Reports one kind of event to the trigger on its object. Fire without a target names the source's own object.
class TriggerSource : public Component {
public:
    void awake() override;
    virtual void Attach(ScriptTrigger* trigger) { trigger_ = trigger; }
    /// Called once the source is attached; a source that listens to something starts listening here.
    virtual void Wake() {}
    void Fire();
    void Fire(ObjectRef target);
    void Fire(ObjectRef target, const Parameters& parameters);
    virtual void OnQuit() {}
    /// Whether a collider's object is the player's.
    static bool IsPlayerCollider(const Object& collider);

    void onApplicationQuit() override { OnQuit(); }
    ScriptTrigger* trigger() const { return trigger_; }

private:
    ScriptTrigger* trigger_ = nullptr;
};

/// Runs its items in order when a source fires: a condition list that fails stops the rest.
class ScriptTrigger : public Component {
public:
    using Item = std::variant<ConditionList, ActionList*>;
    std::vector<Item> items;
    /// When on, the trigger is deaf while the player is farther away than `minimumDistance`.
    bool distanceGate = false;
    float minimumDistance = 5;

    void Fire(ObjectRef target, const Parameters& parameters);
};

}  // namespace felumora
