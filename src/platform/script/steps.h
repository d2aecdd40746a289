#pragma once

#include <functional>
#include <string>

#include "platform/script/action.h"
#include "platform/script/refs.h"

namespace felumora {

/// The stock steps that the scenes' lists are built from, where no game step fits.

/// Calls a function of the game: how a list reaches a hub's operation.
class ActionCall : public ScriptAction {
public:
    explicit ActionCall(std::function<void()> body) : body_(std::move(body)) {}
    /// A body that works on the list's target.
    explicit ActionCall(std::function<void(ObjectRef)> body) : onTarget_(std::move(body)) {}
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        if (body_) body_();
        if (onTarget_) onTarget_(target);
        return true;
    }

private:
    std::function<void()> body_;
    std::function<void(ObjectRef)> onTarget_;
};

/// Waits a number of seconds of game time.
class ActionWait : public ScriptAction {
public:
    explicit ActionWait(NumberSource seconds) : seconds_(std::move(seconds)) {}
    FrameRoutine RunOverFrames(ObjectRef target, ActionList& actions, int index) override;

private:
    NumberSource seconds_;
};

/// Shows or hides an object.
class ActionSetActive : public ScriptAction {
public:
    ActionSetActive(TargetObject target, BoolSource active) : target_(std::move(target)), active_(std::move(active)) {}
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

private:
    TargetObject target_;
    BoolSource active_;
};

/// Writes a value into a variable; a variable that does not exist stays missing.
template <class T>
class ActionSetVariable : public ScriptAction {
public:
    ActionSetVariable(VariableRef variable, ValueSource<T> value)
        : variable_(std::move(variable)), value_(std::move(value)) {}
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        Value value;
        if constexpr (std::is_same_v<T, int>)
            value = number(value_.get(engine(), target));
        else
            value = Value(value_.get(engine(), target));
        variable_.Write(engine(), std::move(value), target);
        return true;
    }

private:
    VariableRef variable_;
    ValueSource<T> value_;
};

/// Starts another list on the same target, without waiting for it; or waits when asked to.
class ActionRunList : public ScriptAction {
public:
    explicit ActionRunList(ActionList* list, bool wait = false) : list_(list), wait_(wait) {}
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
    FrameRoutine RunOverFrames(ObjectRef target, ActionList& actions, int index) override;

private:
    ActionList* list_;
    bool wait_;
};

}  // namespace felumora
