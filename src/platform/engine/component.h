#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/handle.h"
#include "platform/engine/routine.h"

namespace felumora {

class Engine;
class Object;

/// A routine's ticket, for stopping it early.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

/// A piece of behaviour on a scene object. The engine calls, for each active object and enabled component:
/// awake once when its object is first active, onEnable, start before its first update, then each frame
/// fixedUpdate (once per fixed step), update, the routines, lateUpdate; onDisable and onDestroy at the end.
class Component {
public:
    Component() = default;
    /// A copy belongs to no object yet and runs no routines; it keeps its settings.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    ObjectRef objectRef() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    /// For template objects: a copy of this component with the same settings. Components that can stand in a
    /// template say so with FELUMORA_COPYABLE.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

    /// Starts a routine that this component owns. It runs its first part at once, then once a frame, and ends
    /// when it finishes, when stopped, or when the component's object is deactivated or destroyed.
    RoutineId startRoutine(FrameRoutine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    /// Calls a method registered under `name` after `delay` seconds of game time.
    void invoke(std::string_view name, float delay);
    void cancelInvoke(std::string_view name);
    bool isInvoking(std::string_view name) const;
    /// Makes a method reachable by name, for delayed calls and scene lists.
    void method(std::string name, std::function<void()> body);
    bool call(std::string_view name);

    // The engine's bookkeeping.
    bool awoken = false, started = false;
    void attach(Object* object) { object_ = object; }

private:
    Object* object_ = nullptr;
    bool enabled_ = true;
    std::vector<std::pair<std::string, std::function<void()>>> methods_;
};

#define FELUMORA_COPYABLE(Type)                                     \
    std::unique_ptr<::felumora::Component> clone() const override { \
        return std::make_unique<Type>(*this);                       \
    }

}  // namespace felumora
