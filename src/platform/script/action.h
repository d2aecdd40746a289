#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/script/value.h"

namespace felumora {

class ActionList;
using Parameters = std::vector<Value>;

/// One step of an action list. A step that is done at once says so from RunInstant and costs no frame;
/// otherwise its RunOverFrames routine runs, and the last value it yields says where the list goes on:
/// r continues at index + r + 1 (0 is the next step), a value that lands at or past the end finishes the list,
/// one below 0 restarts it, and a routine that last yielded `empty` stops the list without its completion.
class ScriptAction : public Component {
public:
    virtual bool RunInstant(ObjectRef target, ActionList& actions, int index);
    virtual bool RunInstant(ObjectRef target, ActionList& actions, int index, const Parameters& parameters);
    /// The default waits one frame and goes on with the next step.
    virtual FrameRoutine RunOverFrames(ObjectRef target, ActionList& actions, int index);
    virtual FrameRoutine RunOverFrames(ObjectRef target, ActionList& actions, int index, Parameters parameters);
    /// Asks a running step to end.
    virtual void Halt() {}
};

/// An ordered list of steps on a scene object. It runs on the routine host, so it goes on when its own object
/// is hidden. A Run while it runs is ignored, and so is a foreground list's Run while another foreground list runs.
class ActionList : public Component {
public:
    /// Adds a step; the list's object owns it.
    ActionList& add(std::unique_ptr<ScriptAction> step);
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto step = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *step;
        add(std::move(step));
        return added;
    }
    const std::vector<ScriptAction*>& steps() const { return steps_; }

    void Run(ObjectRef target, Parameters parameters);
    void Run(Parameters parameters);
    void Run();
    void RunWithTarget(ObjectRef target);
    /// Lets the running step finish, then ends the list with its completion.
    void Cancel();
    /// Halts the running step too.
    void Halt();

    bool running() const { return running_; }
    /// Runs only while no other foreground list runs.
    bool background = true;

    /// Called when the list completes (not when a step stops it).
    virtual void OnFinished();
    void onFinished(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

    void onDestroy() override;

private:
    FrameRoutine play(ObjectRef self, ObjectRef target, Parameters parameters);
    void end(bool completed);

    std::vector<ScriptAction*> steps_;
    std::vector<std::function<void()>> listeners_;
    ScriptAction* current_ = nullptr;
    bool running_ = false, cancelled_ = false;
};

}  // namespace felumora
