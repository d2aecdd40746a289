/*
 * Plays a list's steps in order as one coroutine on the shared routine host. Run claims the
 * foreground slot if the list needs it and starts play, which tries an enabled step's RunInstant
 * and otherwise drives its RunOverFrames routine a frame at a time. Cancel and Halt raise a flag
 * that play reads between steps, and Halt also asks the current step to end. The running state and
 * the slot are released in end, whether the list completes, a step stops it or the component is
 * destroyed.
 */
#include "platform/script/action.h"

#include "platform/engine/engine.h"
#include "platform/script/host.h"

namespace felumora {

bool ScriptAction::RunInstant(ObjectRef, ActionList&, int) {
    return false;
}

bool ScriptAction::RunInstant(ObjectRef target, ActionList& actions, int index, const Parameters&) {
    return RunInstant(target, actions, index);
}

FrameRoutine ScriptAction::RunOverFrames(ObjectRef, ActionList&, int) {
    co_yield 0;
}

FrameRoutine ScriptAction::RunOverFrames(ObjectRef target, ActionList& actions, int index, Parameters) {
    return RunOverFrames(target, actions, index);
}

ActionList& ActionList::add(std::unique_ptr<ScriptAction> step) {
    steps_.push_back(&static_cast<ScriptAction&>(object().adopt(std::move(step))));
    return *this;
}

void ActionList::Run(ObjectRef target, Parameters parameters) {
    if (running_ || !objectRef()) return;
    RoutineHost& host = RoutineHost::of(engine());
    if (!background) {
        if (host.foregroundBusy) return;
        host.foregroundBusy = true;
    }
    running_ = true;
    cancelled_ = false;
    host.startRoutine(play(objectRef(), target, std::move(parameters)));
}

void ActionList::Run(Parameters parameters) {
    Run(ObjectRef{}, std::move(parameters));
}

void ActionList::Run() {
    Run(ObjectRef{}, {});
}

void ActionList::RunWithTarget(ObjectRef target) {
    Run(target, {});
}

void ActionList::Cancel() {
    if (running_) cancelled_ = true;
}

void ActionList::Halt() {
    if (!running_) return;
    cancelled_ = true;
    if (current_) current_->Halt();
}

void ActionList::OnFinished() {
    // Iterates over a copy, so a listener may register another one without invalidating the loop.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

void ActionList::onDestroy() {
    if (running_) end(false);
}

// State is cleared before the listeners are called, so one of them can Run this list again.
void ActionList::end(bool completed) {
    running_ = false;
    current_ = nullptr;
    if (!background) RoutineHost::of(engine()).foregroundBusy = false;
    if (completed) OnFinished();
}

FrameRoutine ActionList::play(ObjectRef self, ObjectRef target, Parameters parameters) {
    // True while the object still exists and still holds this list. When it fails, play returns
    // without calling end, which would touch members that are gone.
    const auto alive = [self, this] { return self && self->owns(this); };
    int index = 0;
    while (index < static_cast<int>(steps_.size()) && !cancelled_) {
        ScriptAction* step = steps_[index];
        if (!step->enabled()) {
            ++index;
            continue;
        }
        if (step->RunInstant(target, *this, index, parameters)) {
            if (!alive()) co_return;
            ++index;
            continue;
        }
        if (!alive()) co_return;
        // The step's routine is driven here, one step a frame, so that a list whose object goes away
        // stops at once instead of resuming a step that is gone.
        current_ = step;
        FrameRoutine routine = step->RunOverFrames(target, *this, index, parameters);
        const Clock& clock = engine().clock();
        while (routine.step(clock)) {
            co_await nextFrame();
            if (!alive()) co_return;
        }
        current_ = nullptr;
        const auto jump = routine.last();
        if (!jump) {
            end(false);
            co_return;
        }
        // Landing is the index just before the next step. From index 2, a jump of 0 goes on at 3,
        // -1 repeats 2, and -3 lands at -1 and restarts at 0.
        const int landing = index + *jump;
        if (landing >= static_cast<int>(steps_.size())) break;
        index = landing < 0 ? 0 : landing + 1;
    }
    end(true);
}

}  // namespace felumora
