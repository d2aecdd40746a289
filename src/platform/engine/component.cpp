/*
 * Connects a component to its object and, through it, to the engine, which keeps the routines and
 * delayed calls. Until attach() has set an object, most requests do nothing or return an empty
 * result. Named methods are kept in the component itself, where the engine reaches them through
 * call().
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace felumora {

ObjectRef Component::objectRef() const {
    return object_ ? object_->ref() : ObjectRef{};
}

// Needs an attached object; the methods below test object_ before they come here.
Engine& Component::engine() const {
    return object_->engine();
}

void Component::setEnabled(bool enabled) {
    // Setting the same value again must not repeat onEnable or onDisable.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) engine().enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && !object_->destroyed && object_->activeInHierarchy();
}

RoutineId Component::startRoutine(FrameRoutine routine) {
    // The empty ticket tests false, and the routine never runs. The enabled flag is not asked, so
    // a disabled component can start routines.
    if (!object_ || !object_->activeInHierarchy()) return {};
    return engine().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    if (object_) engine().stopRoutine(id);
}

void Component::stopAllRoutines() {
    if (object_) engine().stopRoutines(*this);
}

void Component::invoke(std::string_view name, float delay) {
    if (object_) engine().invoke(*this, std::string(name), delay);
}

void Component::cancelInvoke(std::string_view name) {
    if (object_) engine().cancelInvoke(*this, name);
}

bool Component::isInvoking(std::string_view name) const {
    return object_ && engine().isInvoking(*this, name);
}

void Component::method(std::string name, std::function<void()> body) {
    // Registering a known name replaces its body, so each name stands in the list once.
    for (auto& [known, existing] : methods_)
        if (known == name) {
            existing = std::move(body);
            return;
        }
    methods_.emplace_back(std::move(name), std::move(body));
}

bool Component::call(std::string_view name) {
    for (auto& [known, body] : methods_)
        if (known == name) {
            body();
            return true;
        }
    return false;
}

}  // namespace felumora
