/*
 * Runs the frame loop and the life cycle of components. frame() advances the clock, runs the fixed
 * steps, then update, routines, delayed calls and lateUpdate, and finally clears out destroyed
 * objects and builds a requested scene. New components gather in newcomers_ and are woken by
 * wakeNew() between these passes. Callbacks may start, stop or add things at nearly every point,
 * so stopped routines and cancelled calls are marked with a null component and swept later, and
 * lists that may grow are walked by index.
 */
#include "platform/engine/engine.h"

#include <algorithm>

#include "common/log.h"
#include "platform/script/variables.h"

namespace felumora {

Engine::Engine(std::uint64_t seed) : random_(seed), scene_(*this), variables_(std::make_unique<VariableStore>()) {}

// Clearing here releases routines and callbacks while the scene and the other members still exist.
Engine::~Engine() {
    routines_.clear();
    delayed_.clear();
}

void Engine::addSystem(Phase phase, std::function<void()> system) {
    systems_[phase].push_back(std::move(system));
}

// Made on first use and kept across scene loads; if the object has gone since, the next call makes
// another.
Object& Engine::routineHost() {
    if (!routineHost_) {
        Object& host = scene_.create("RoutineHost");
        scene_.keepOnLoad(host.ref());
        routineHost_ = host.ref();
    }
    return *routineHost_;
}

template <class Call>
void Engine::eachComponent(Call&& call) {
    for (Object* object : scene_.live()) {
        if (!object->activeInHierarchy()) continue;
        // A component added during the pass waits for the next one.
        const auto count = object->components().size();
        // The size is read again each time because a call may also remove components, and the
        // checks below are repeated because an earlier call may have disabled or destroyed this
        // one.
        for (std::size_t i = 0; i < count && i < object->components().size(); ++i) {
            Component& component = *object->components()[i];
            if (component.awoken && component.enabled() && object->activeInHierarchy() && !object->destroyed)
                call(component);
        }
    }
}

void Engine::frame(float realSeconds) {
    inFrame_ = true;
    clock_.beginFrame(realSeconds);
    wakeNew();
    // Runs as a pass of its own, so every start() in it is over before the first update. The flag
    // is set before the call, so start() cannot run twice.
    const auto starting = [](Component& component) {
        if (!component.started) {
            component.started = true;
            component.start();
        }
    };
    // A fast frame may owe no step and a slow one several, so fixedUpdate can run any number of
    // times before update.
    for (int steps = clock_.fixedStepsDue(); steps > 0; --steps) {
        clock_.beginFixedStep();
        for (auto& system : systems_[Phase::beforeFixedStep]) system();
        eachComponent(starting);
        eachComponent([](Component& component) { component.fixedUpdate(); });
        for (auto& system : systems_[Phase::afterFixedStep]) system();
        // Components added in this step are awake before the next one begins.
        wakeNew();
    }
    clock_.endFixedSteps();
    for (auto& system : systems_[Phase::beforeUpdate]) system();
    wakeNew();
    eachComponent(starting);
    eachComponent([](Component& component) { component.update(); });
    wakeNew();
    // Routines and delayed calls come after update and before lateUpdate, so lateUpdate sees what
    // they changed.
    runRoutines();
    runDelayedCalls();
    wakeNew();
    eachComponent([](Component& component) { component.lateUpdate(); });
    for (auto& system : systems_[Phase::afterLateUpdate]) system();
    scene_.flushDestroyed();
    inFrame_ = false;
    // The switch waits until no pass is walking the objects. If several scenes were requested
    // during the frame, the last one wins.
    if (pendingScene_ >= 0) buildScene(std::exchange(pendingScene_, -1));
}

// An unknown index is logged and the current scene stays. Outside a frame the scene is built
// before this returns.
void Engine::loadScene(int index) {
    if (index < 0 || index >= static_cast<int>(sceneBuilders_.size())) {
        log::error("there is no scene {}", index);
        return;
    }
    if (inFrame_)
        pendingScene_ = index;
    else
        buildScene(index);
}

void Engine::buildScene(int index) {
    scene_.clearForLoad();
    // Routines of objects that survived the load and are active carry on. Delayed calls of
    // vanished owners are left for runDelayedCalls() to drop.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [&](const Routine& routine) { return !alive(routine.owner, routine.component); }),
                    routines_.end());
    sceneIndex_ = index;
    sceneBuilders_[index](*this);
    wakeNew();
}

// The component pointer may be stale, so it is just passed to owns() and not dereferenced here.
bool Engine::alive(ObjectRef owner, const Component* component) const {
    const Object* object = owner.get();
    return object && object->activeInHierarchy() && object->owns(component);
}

RoutineId Engine::startRoutine(Component& owner, FrameRoutine routine) {
    const RoutineId id{nextRoutine_++};
    routines_.push_back({id, owner.objectRef(), &owner, std::move(routine)});
    // The first part runs at once. The list may grow while it does, so find the entry again.
    FrameRoutine* started = nullptr;
    for (auto& entry : routines_)
        if (entry.id == id) started = &entry.routine;
    // A routine that finishes in its first part is marked here and swept by the next
    // runRoutines(); the caller still gets its ticket.
    if (started && !started->step(clock_)) stopRoutine(id);
    return id;
}

void Engine::stopRoutine(RoutineId id) {
    for (auto& entry : routines_)
        if (entry.id == id) entry.component = nullptr;  // removed by the next pass, never while it runs
}

void Engine::stopRoutines(const Component& owner) {
    for (auto& entry : routines_)
        if (entry.component == &owner) entry.component = nullptr;
}

void Engine::runRoutines() {
    // Routines started during the pass have run their first part already and wait for the next frame.
    const auto count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        if (!alive(routines_[i].owner, routines_[i].component)) {
            routines_[i].component = nullptr;
            continue;
        }
        // Take the routine out while it runs: it may start others, which moves the list.
        FrameRoutine routine = std::move(routines_[i].routine);
        const RoutineId id = routines_[i].id;
        const bool running = routine.step(clock_);
        // The entry is looked up by id, as its place in memory may have changed. If the routine
        // was stopped during its own step, the component is null by now and the routine is not put
        // back.
        for (auto& entry : routines_)
            if (entry.id == id) {
                if (running && entry.component)
                    entry.routine = std::move(routine);
                else
                    entry.component = nullptr;
                break;
            }
    }
    std::erase_if(routines_, [](const Routine& entry) { return entry.component == nullptr; });
}

// Due times are in game time, so they stretch with the time scale and stand still at zero. A
// negative delay counts as zero: a call requested in update then runs later in the same frame.
void Engine::invoke(Component& owner, std::string name, float delay) {
    delayed_.push_back({owner.objectRef(), &owner, std::move(name), clock_.time() + std::max(0.0f, delay)});
}

void Engine::cancelInvoke(const Component& owner, std::string_view name) {
    // An empty name matches every call of the owner; isInvoking() follows the same rule.
    for (auto& call : delayed_)
        if (call.component == &owner && (name.empty() || call.name == name)) call.component = nullptr;
}

bool Engine::isInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& call) {
        return call.component == &owner && (name.empty() || call.name == name);
    });
}

void Engine::runDelayedCalls() {
    // Calls added by the bodies below lie beyond this count and wait for the next frame, even with
    // no delay.
    const auto count = delayed_.size();
    for (std::size_t i = 0; i < count && i < delayed_.size(); ++i) {
        auto& call = delayed_[i];
        if (!call.component || clock_.time() < call.at - 1e-9) continue;
        const Object* object = call.owner.get();
        // Ownership is confirmed before the pointer is used, since the component may be gone while
        // its call was waiting.
        if (!object || !object->owns(call.component)) {
            call.component = nullptr;
            continue;
        }
        if (!object->activeInHierarchy()) continue;  // waits until the object is shown again
        // The entry is cleared and its name copied before the call, because the body may invoke
        // again and move the list. This also lets it request its own name anew without the new
        // entry being lost.
        Component* component = std::exchange(delayed_[i].component, nullptr);
        const std::string name = delayed_[i].name;
        if (!component->call(name)) log::warning("{}: no method \"{}\" to call", object->name(), name);
    }
    std::erase_if(delayed_, [](const DelayedCall& call) { return call.component == nullptr; });
}

// Queues the component for wakeNew() instead of waking it on the spot. On an inactive object
// nothing is queued; activated() picks its components up later.
void Engine::componentAdded(Component& component) {
    if (component.object().activeInHierarchy()) newcomers_.emplace_back(component.objectRef(), &component);
}

namespace {

template <class Visit>
void eachActiveBelow(Object& object, Visit&& visit) {
    // The top object is visited without a check, so this also works when it has just been switched
    // off. A child that is itself off is skipped with everything below it, as its state does not
    // change.
    visit(object);
    for (const auto& child : object.children())
        if (auto* below = child.get(); below && below->activeSelf()) eachActiveBelow(*below, visit);
}

}  // namespace

void Engine::activated(Object& object) {
    eachActiveBelow(object, [&](Object& one) {
        one.everActive = true;
        for (const auto& component : one.components()) {
            // Components seen before get onEnable at once; the others are queued and woken after
            // the walk.
            if (!component->awoken)
                newcomers_.emplace_back(one.ref(), component.get());
            else if (component->enabled())
                component->onEnable();
        }
    });
    wakeNew();
}

void Engine::deactivated(Object& object) {
    eachActiveBelow(object, [&](Object& one) {
        for (const auto& component : one.components()) {
            if (component->awoken && component->enabled()) component->onDisable();
            // Routines end for good here, while delayed calls stay and wait for the object to
            // become active again.
            stopRoutines(*component);
        }
    });
}

void Engine::enabledChanged(Component& component) {
    if (!component.object().activeInHierarchy()) return;
    // May queue a component that is already waiting; wakeNew() skips the second entry because it
    // is awoken by then.
    if (!component.awoken)
        newcomers_.emplace_back(component.objectRef(), &component);
    else if (component.enabled())
        component.onEnable();
    else
        component.onDisable();
}

void Engine::destroying(Object& object) {
    for (const auto& component : object.components()) {
        // A component that never woke gets no onDestroy, but its routines and delayed calls are
        // dropped all the same.
        if (component->awoken) component->onDestroy();
        stopRoutines(*component);
        cancelInvoke(*component, {});
    }
}

void Engine::wakeNew() {
    // Repeats until nothing is added, since awake() may create further components. The list is
    // taken out first so that additions do not disturb the loop.
    while (!newcomers_.empty()) {
        auto waking = std::move(newcomers_);
        newcomers_.clear();
        for (auto& [owner, component] : waking) {
            Object* object = owner.get();
            if (!object || !object->owns(component) || component->awoken || !object->activeInHierarchy()) continue;
            // Set before awake(), which may lead back into wakeNew() and must not wake this
            // component twice. Disabled components are woken too, but without onEnable.
            component->awoken = true;
            component->awake();
            if (component->enabled() && object->activeInHierarchy()) component->onEnable();
        }
    }
}

// Like the other application events below, this reaches components that are awake, enabled and on
// active objects; the rest are not told.
void Engine::applicationPause(bool paused) {
    eachComponent([&](Component& component) { component.onApplicationPause(paused); });
}

void Engine::applicationFocus(bool focused) {
    eachComponent([&](Component& component) { component.onApplicationFocus(focused); });
}

void Engine::applicationQuit() {
    eachComponent([](Component& component) { component.onApplicationQuit(); });
}

}  // namespace felumora
