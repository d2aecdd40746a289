#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "common/random.h"
#include "platform/engine/clock.h"
#include "platform/engine/scene.h"

namespace felumora {

class VariableStore;

/// One game: its scene, clock, chance, variables, routines and devices. There are no globals, so two games
/// can run side by side in one process. The app or a test hands in time and input; the engine does the rest.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 0);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Scene& scene() { return scene_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    VariableStore& variables() { return *variables_; }

    /// Runs one frame that took `realSeconds`: fixed steps, input, updates, routines, delayed calls, late
    /// updates, then removals and scene loads.
    void frame(float realSeconds);

    /// The places in a frame where the engine's own systems (physics, pointer events, sound) take their turn.
    enum class Phase { beforeFixedStep, afterFixedStep, beforeUpdate, afterLateUpdate };
    void addSystem(Phase phase, std::function<void()> system);

    // Scenes, by index.
    using SceneBuilder = std::function<void(Engine&)>;
    void addScene(SceneBuilder builder) { sceneBuilders_.push_back(std::move(builder)); }
    /// Loads the scene at the end of this frame (at once when no frame runs).
    void loadScene(int index);
    int sceneIndex() const { return sceneIndex_; }

    /// The one object that outlives scene loads and on which action lists run.
    Object& routineHost();

    // Services that the app plugs in: the window, the pad, sound and the rest. Looked up by type.
    template <class T>
    void provide(std::shared_ptr<T> service) {
        services_[typeid(T)] = std::move(service);
    }
    /// The service itself, for components that must keep it alive as long as they use it.
    template <class T>
    std::shared_ptr<T> shared() const {
        auto found = services_.find(typeid(T));
        return found == services_.end() ? nullptr : std::any_cast<const std::shared_ptr<T>&>(found->second);
    }
    /// Lets go of every service, as the machine they stand for goes away.
    void clearServices() { services_.clear(); }
    template <class T>
    T* service() const {
        auto found = services_.find(typeid(T));
        return found == services_.end() ? nullptr : std::any_cast<const std::shared_ptr<T>&>(found->second).get();
    }

    /// Application events, sent to every active component.
    void applicationPause(bool paused);
    void applicationFocus(bool focused);
    void applicationQuit();
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    int targetFrameRate = 60;

    // The object model's hooks.
    RoutineId startRoutine(Component& owner, FrameRoutine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines(const Component& owner);
    void invoke(Component& owner, std::string name, float delay);
    void cancelInvoke(const Component& owner, std::string_view name);
    bool isInvoking(const Component& owner, std::string_view name) const;
    void componentAdded(Component& component);
    void activated(Object& object);
    void deactivated(Object& object);
    void enabledChanged(Component& component);
    void destroying(Object& object);
    /// Wakes every object and component made since the last call: awake, then onEnable.
    void wakeNew();

private:
    struct Routine {
        RoutineId id;
        ObjectRef owner;
        const Component* component;
        FrameRoutine routine;
    };
    struct DelayedCall {
        ObjectRef owner;
        Component* component;
        std::string name;
        double at;
    };
    template <class Call>
    void eachComponent(Call&& call);
    void runRoutines();
    void runDelayedCalls();
    void buildScene(int index);
    bool alive(ObjectRef owner, const Component* component) const;

    Clock clock_;
    Random random_;
    Scene scene_;
    std::unique_ptr<VariableStore> variables_;
    std::vector<Routine> routines_;
    std::vector<DelayedCall> delayed_;
    std::vector<std::pair<ObjectRef, Component*>> newcomers_;
    std::unordered_map<Phase, std::vector<std::function<void()>>> systems_;
    std::vector<SceneBuilder> sceneBuilders_;
    std::unordered_map<std::type_index, std::any> services_;
    ObjectRef routineHost_;
    std::uint64_t nextRoutine_ = 1;
    int sceneIndex_ = -1, pendingScene_ = -1;
    bool inFrame_ = false, quitRequested_ = false;
};

}  // namespace felumora
