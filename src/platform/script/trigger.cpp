/*
 * Passes an event from a source to the trigger attached to it, which runs its items in order; with
 * no trigger attached, firing does nothing.
 */
#include "platform/script/trigger.h"

#include <glm/geometric.hpp>

#include "platform/engine/engine.h"

namespace felumora {

void TriggerSource::awake() {
    if (!trigger_) Attach(object().get<ScriptTrigger>());
    Wake();
}

void TriggerSource::Fire() {
    Fire(objectRef(), {});
}

void TriggerSource::Fire(ObjectRef target) {
    Fire(target ? target : objectRef(), {});
}

void TriggerSource::Fire(ObjectRef target, const Parameters& parameters) {
    if (trigger_) trigger_->Fire(target ? target : objectRef(), parameters);
}

bool TriggerSource::IsPlayerCollider(const Object& collider) {
    // The collider may sit on a child of the tagged object, so the parents are checked too.
    for (const Object* at = &collider; at; at = at->parent().get())
        if (at->compareTag("Player")) return true;
    return false;
}

void ScriptTrigger::Fire(ObjectRef target, const Parameters& parameters) {
    if (!isActiveAndEnabled()) return;
    if (distanceGate) {
        const ObjectRef player = engine().scene().findWithTag("Player");
        // A player at exactly the minimum distance still counts as near.
        if (!player || glm::distance(player->position(), object().position()) > minimumDistance) return;
    }
    for (const auto& item : items) {
        if (auto* conditions = std::get_if<ConditionList>(&item)) {
            // Lists placed before the failing conditions have already run.
            if (!conditions->TestAll(target, parameters)) return;
        } else if (auto* list = std::get<ActionList*>(item)) {
            list->Run(target, parameters);
        }
    }
}

}  // namespace felumora
