/*
 * Plays the state machines of a controller, one per layer, and writes the result to the object.
 * Each update picks the facing, steps the layers in order, and then writes the sprite and the
 * animated properties from the highest layers that have something to show. A step moves time on,
 * fires clip events, and starts or finishes a transition, telling the state behaviours along the
 * way. Parameter values are shared by the layers, so a trigger used by one is gone for those after
 * it. A controller change asked for during an update waits until its end.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "common/log.h"
#include "common/numbers.h"
#include "platform/draw/renderers.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace felumora {

Animator::Animator(ControllerRef controller) {
    setController(std::move(controller));
}

Animator::Animator(const Animator& other) : Component(other) {
    // This builds layers at their entry states with behaviours of their own. Parameter values and
    // weights are copied afterwards, because setController fills in the declared ones; the playing
    // states are not carried over.
    setController(other.controller_);
    values_ = other.values_;
    for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].weight = other.layers_[i].weight;
}

void Animator::setController(ControllerRef controller) {
    // A running step holds references into the layers and the controller, so a swap now would
    // leave them dangling. Of several requests in one update the last one counts.
    if (updating_) {
        pending_ = std::move(controller);
        return;
    }
    if (controller == controller_) return;
    std::vector<ParameterValue> values;
    if (controller) {
        for (const auto& declared : controller->parameters) {
            // A value survives the swap if the new controller declares the same name with the same
            // kind. A Float at 2.5 stays 2.5, but if the name is now an Int it starts from its
            // declared value. The old controller and values_ are read here, so both are replaced
            // only after the loop.
            const int old = controller_ ? controller_->parameterIndex(declared.name) : -1;
            const bool kept = old >= 0 && controller_->parameters[old].kind == declared.kind;
            values.push_back(kept ? values_[old] : declared.initial);
        }
    }
    controller_ = std::move(controller);
    values_ = std::move(values);
    layers_.clear();
    // The cache is keyed by a frame's address inside the old controller, and a new frame could
    // land on the same address.
    cachedFrame_ = nullptr;
    cachedSprite_ = nullptr;
    if (!controller_) return;
    for (const auto& layer : controller_->layers) {
        LayerRun& run = layers_.emplace_back();
        run.current.state = layer.entry;
        run.weight = layer.weight;
        for (const auto& state : layer.states) {
            // One list per state, even an empty one, because tell() indexes the lists by state
            // number.
            auto& made = run.behaviours.emplace_back();
            for (const auto& factory : state.behaviours) made.push_back(factory());
        }
    }
    // The facing is kept if the new rule knows its code; otherwise the first code of the rule
    // takes over.
    if (const auto& rule = controller_->facing; rule && std::ranges::find(rule->codes, facing_) == rule->codes.end())
        facing_ = rule->codes[0];
}

// Parameters.

ParameterValue* Animator::find(std::string_view name, ParameterKind kind) {
    // as_const selects the const overload; without it this method would call itself.
    return const_cast<ParameterValue*>(std::as_const(*this).find(name, kind));
}

const ParameterValue* Animator::find(std::string_view name, ParameterKind kind) const {
    if (!controller_) {
        warnOnce(fmt::format("has no controller for the parameter \"{}\"", name));
        return nullptr;
    }
    const int index = controller_->parameterIndex(name);
    if (index < 0) {
        warnOnce(fmt::format("has no parameter \"{}\"", name));
        return nullptr;
    }
    if (controller_->parameters[index].kind != kind) {
        warnOnce(fmt::format("parameter \"{}\" is of another kind", name));
        return nullptr;
    }
    // Points into values_, so it must not be kept across a controller change.
    return &values_[index];
}

void Animator::setBool(std::string_view name, bool value) {
    if (auto* found = find(name, ParameterKind::Bool)) found->on = value;
}

void Animator::setFloat(std::string_view name, float value) {
    if (auto* found = find(name, ParameterKind::Float)) found->number = value;
}

void Animator::setInteger(std::string_view name, int value) {
    if (auto* found = find(name, ParameterKind::Int)) found->whole = value;
}

void Animator::setTrigger(std::string_view name) {
    // Stays on until a transition that tests it is taken or resetTrigger clears it, even if that
    // takes many frames.
    if (auto* found = find(name, ParameterKind::Trigger)) found->on = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (auto* found = find(name, ParameterKind::Trigger)) found->on = false;
}

bool Animator::getBool(std::string_view name) const {
    const auto* found = find(name, ParameterKind::Bool);
    return found && found->on;
}

float Animator::getFloat(std::string_view name) const {
    const auto* found = find(name, ParameterKind::Float);
    return found ? found->number : 0;
}

int Animator::getInteger(std::string_view name) const {
    const auto* found = find(name, ParameterKind::Int);
    return found ? found->whole : 0;
}

bool Animator::hasParameter(std::string_view name, ParameterKind kind) const {
    if (!controller_) return false;
    const int index = controller_->parameterIndex(name);
    return index >= 0 && controller_->parameters[index].kind == kind;
}

void Animator::warnOnce(const std::string& what) const {
    // The full text is the key: two missing parameters warn once each, and the same one does not
    // fill the log every frame.
    if (!warned_.insert(what).second) return;
    const auto* owner = objectRef().get();
    log::warning("{}: the animator {}", owner ? owner->name() : "(no object)", what);
}

// Layers and states.

float Animator::layerWeight(int layer) const {
    return validIndex(layers_, layer) ? layers_[layer].weight : 0;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (validIndex(layers_, layer))
        layers_[layer].weight = weight;
    else
        warnOnce(fmt::format("has no layer {}", layer));
}

StateInfo Animator::describe(int layer, const Playing& playing) const {
    const AnimationLayer& data = controller_->layers[layer];
    const AnimationState& state = data.states[playing.state];
    StateInfo info{state.name, data.name};
    // Not wrapped: a looping state halfway through its third pass reports 2.5.
    info.normalizedTime = static_cast<float>(playing.time / state.passLength());
    const float length = state.clip ? state.clip->length() : 0;
    // A 2 second clip at speed 2 reports 1 second. At speed 0 the clip's own length stands in,
    // which avoids a division by zero.
    info.length = state.speed > 0 ? length / state.speed : length;
    info.loop = state.clip && state.clip->loop;
    return info;
}

StateInfo Animator::currentState(int layer) const {
    return validIndex(layers_, layer) ? describe(layer, layers_[layer].current) : StateInfo{};
}

StateInfo Animator::nextState(int layer) const {
    return inTransition(layer) ? describe(layer, layers_[layer].next) : StateInfo{};
}

bool Animator::inTransition(int layer) const {
    return validIndex(layers_, layer) && layers_[layer].transition != nullptr;
}

// The update.

void Animator::update() {
    if (!controller_) return;
    updating_ = true;
    if (const auto& rule = controller_->facing)
        facing_ = rule->choose(values_[rule->x].number, values_[rule->y].number, facing_);
    const float seconds = engine().clock().deltaTime();
    for (int layer = 0; layer < layerCount(); ++layer) step(layer, seconds);
    writeSprite();
    writeProperties();
    updating_ = false;
    // updating_ must be false by now, or setController would park the request again. The optional
    // is separate from the reference inside it, so a waiting request for no controller still
    // counts.
    if (pending_) setController(*std::exchange(pending_, std::nullopt));
}

void Animator::step(int layer, float seconds) {
    LayerRun& run = layers_[layer];
    // Entry states get their enter call in the first step, not in setController.
    if (!run.entered) {
        run.entered = true;
        tell(layer, run.current, Callback::enter);
    }
    advance(layer, run.current, seconds);
    if (run.transition) {
        advance(layer, run.next, seconds);
        run.blended += seconds;
        // A new transition is looked for only while none runs, so a blend cannot be interrupted.
        // One of 0.25 seconds at 0.1 per frame ends in the third step after the one that took it.
        if (run.blended >= run.transition->seconds) finishTransition(layer);
    } else if (const Transition* chosen = chooseTransition(layer)) {
        take(layer, *chosen);
    }
    // Comes after the transition work, so a state that took over in this step gets its first
    // update call at once.
    tell(layer, run.current, Callback::update);
    if (run.transition) tell(layer, run.next, Callback::update);
}

void Animator::advance(int layer, Playing& playing, float seconds) {
    const AnimationState& state = controller_->layers[layer].states[playing.state];
    // The span from before to time is what the events and the exit times are tested against, so
    // this must run before chooseTransition.
    playing.before = playing.time;
    // A negative speed counts as 0; states do not play backwards.
    playing.time += static_cast<double>(seconds) * std::max(0.0f, state.speed);
    // A layer without weight keeps its time running but fires no events.
    if (state.clip && layers_[layer].weight > 0) fireEvents(*state.clip, playing.before, playing.time);
}

void Animator::fireEvents(const AnimationClip& clip, double from, double to) {
    if (clip.events.empty() || to <= from) return;
    const double length = clip.length();
    // Each pass through the clip fires each of its events once, however many passes one frame covers.
    const auto first = clip.loop && length > 0 ? static_cast<long>(std::floor(from / length)) : 0L;
    // A looping 1 second clip that goes from 0.9 to 2.3 covers passes 0 to 2. Its event at 0.2 is
    // due at 0.2, 1.2 and 2.2, and the last two fire.
    const auto last = clip.loop && length > 0 ? static_cast<long>(std::floor(to / length)) : 0L;
    std::vector<Component*> listeners;
    for (long pass = first; pass <= last; ++pass)
        for (const auto& event : clip.events) {
            const double at = static_cast<double>(pass) * length + event.time;
            // The start belongs to the span and the end does not, so an event exactly at the end
            // fires in the next step and not twice.
            if (at < from || at >= to) continue;
            // Gathered afresh: a method may add or remove components.
            listeners.clear();
            for (const auto& component : object().components()) listeners.push_back(component.get());
            bool heard = false;
            // The call stands before the ||, so later listeners are still called after one has
            // answered.
            for (Component* listener : listeners) heard = listener->call(event.method) || heard;
            if (!heard) warnOnce(fmt::format("event \"{}\" of clip \"{}\" has no method", event.method, clip.name));
        }
}

const Transition* Animator::chooseTransition(int layer) const {
    const AnimationLayer& data = controller_->layers[layer];
    const Playing& playing = layers_[layer].current;
    const AnimationState& state = data.states[playing.state];
    // A transition from any state never restarts the state that already plays.
    for (const auto& transition : data.fromAnyState)
        if (transition.to != playing.state && allows(transition, state, playing)) return &transition;
    // Reached only when no transition from any state applies. Within each list the first match
    // wins, so their order is their priority.
    for (const auto& transition : state.transitions)
        if (allows(transition, state, playing)) return &transition;
    return nullptr;
}

namespace {

/// Whether the normalised time went past the exit time in this step. Below 1 the exit time comes round once a
/// pass; from 1 on it is reached once and stays reached.
bool pastExitTime(double before, double now, double exit) {
    if (exit >= 1) return now >= exit;
    // Finds the first exit point at or after before. With exit 0.75, a step from 1.7 to 1.8 finds
    // 1.75 and passes, while one from 1.8 to 1.9 finds 2.75 and does not.
    double at = exit + std::max(0.0, std::ceil(before - exit));
    // The test for before > 0 lets an exit time of 0 pass in the very first step, where no earlier
    // step could have reached it.
    if (before > 0 && at <= before) at += 1;  // the boundary belongs to the step that reached it
    return at <= now;
}

}  // namespace

bool Animator::allows(const Transition& transition, const AnimationState& state, const Playing& playing) const {
    if (transition.exitTime) {
        const double pass = state.passLength();
        // For an exit time below 1 the conditions must hold in the very step that crosses it;
        // otherwise the transition waits for the next pass.
        if (!pastExitTime(playing.before / pass, playing.time / pass, *transition.exitTime)) return false;
    }
    // An empty list passes, so a transition with neither exit time nor conditions is taken at the
    // first chance.
    return std::ranges::all_of(transition.conditions, [&](const TransitionCondition& condition) {
        return condition.passes(controller_->parameters[condition.parameter].kind, values_[condition.parameter]);
    });
}

void Animator::take(int layer, const Transition& transition) {
    for (const auto& condition : transition.conditions)
        if (condition.test == TransitionCondition::Test::trigger) values_[condition.parameter].on = false;
    LayerRun& run = layers_[layer];
    run.next = Playing{transition.to};
    // In a timed transition both states play on and the old one hears its exit in
    // finishTransition. An instant one runs exit, swap and enter here, in that order.
    if (transition.seconds > 0) {
        run.transition = &transition;
        run.blended = 0;
        tell(layer, run.next, Callback::enter);
        return;
    }
    tell(layer, run.current, Callback::exit);
    run.current = std::exchange(run.next, Playing{});
    tell(layer, run.current, Callback::enter);
}

void Animator::finishTransition(int layer) {
    LayerRun& run = layers_[layer];
    // Told before the swap, while current is still the state being left. The new state heard its
    // enter call in take(), and it keeps the time it has played since.
    tell(layer, run.current, Callback::exit);
    run.current = std::exchange(run.next, Playing{});
    run.transition = nullptr;
}

void Animator::tell(int layer, const Playing& playing, Callback callback) {
    auto& behaviours = layers_[layer].behaviours[playing.state];
    if (behaviours.empty()) return;
    // Described once before the calls, so the behaviours of a state all get the same snapshot.
    const StateInfo info = describe(layer, playing);
    for (const auto& behaviour : behaviours) switch (callback) {
            case Callback::enter:
                behaviour->onStateEnter(*this, info, layer);
                break;
            case Callback::update:
                behaviour->onStateUpdate(*this, info, layer);
                break;
            case Callback::exit:
                behaviour->onStateExit(*this, info, layer);
                break;
        }
}

// What the layers show.

const Animator::Playing& Animator::shown(int layer) const {
    const LayerRun& run = layers_[layer];
    // A blend between two sprites cannot be drawn, so the picture changes halfway.
    if (run.transition && run.blended * 2 >= run.transition->seconds) return run.next;
    return run.current;
}

void Animator::writeSprite() {
    auto* renderer = object().get<SpriteRenderer>();
    if (!renderer) return;
    for (int layer = layerCount() - 1; layer >= 0; --layer) {
        // Weight works as a switch here, not as a share: a top layer at 0.3 hides the ones below
        // as fully as at 1.
        if (layers_[layer].weight <= 0) continue;
        const Playing& playing = shown(layer);
        const auto& clip = controller_->layers[layer].states[playing.state].clip;
        const AnimationFrame* frame = clip ? clip->frameAt(static_cast<float>(playing.time)) : nullptr;
        // A layer without a frame lets the next lower one show.
        if (!frame) continue;
        // If the sprite is not found the renderer keeps its last one, and lower layers are still
        // not tried.
        if (SpriteRef sprite = resolve(*frame)) renderer->sprite = std::move(sprite);
        return;
    }
}

SpriteRef Animator::resolve(const AnimationFrame& frame) {
    // The same frame can name another sprite once the facing changes, so both must match.
    if (&frame == cachedFrame_ && facing_ == cachedFacing_) return cachedSprite_;
    const auto* library = engine().service<SpriteLibrary>();
    if (!library) {
        warnOnce("finds no sprite library");
        return nullptr;
    }
    std::string name = frame.sprite;
    if (const auto at = name.find(AnimationClip::facingPlaceholder); at != std::string::npos)
        name.replace(at, AnimationClip::facingPlaceholder.size(), 1, facing_);
    SpriteRef sprite = library->find(name);
    if (!sprite) warnOnce(fmt::format("finds no sprite \"{}\"", name));
    cachedFrame_ = &frame;
    cachedFacing_ = facing_;
    // A failed search is cached too, which saves searching again while the same frame shows.
    cachedSprite_ = sprite;
    return sprite;
}

void Animator::writeProperties() {
    for (const auto property :
         {AnimatedProperty::x, AnimatedProperty::y, AnimatedProperty::scale, AnimatedProperty::alpha}) {
        std::optional<float> value;
        // Each property searches on its own, so x may come from one layer and alpha from a lower
        // one.
        for (int layer = layerCount() - 1; layer >= 0 && !value; --layer) {
            if (layers_[layer].weight <= 0) continue;
            const LayerRun& run = layers_[layer];
            const auto sample = [&](const Playing& playing) -> std::optional<float> {
                const auto& clip = controller_->layers[layer].states[playing.state].clip;
                const AnimationCurve* curve = clip ? clip->curve(property) : nullptr;
                if (!curve) return std::nullopt;
                return curve->at(clip->localTime(static_cast<float>(playing.time)));
            };
            value = sample(run.current);
            if (!run.transition) continue;
            const auto next = sample(run.next);
            // Two values are blended. If only the new state has a curve its value applies at once,
            // and if only the old one has, that value holds until the transition ends.
            if (value && next)
                value = blend(*value, *next, progress(static_cast<float>(run.blended), run.transition->seconds));
            else if (next)
                value = next;
        }
        // A property without a curve in the playing states is left as other code set it.
        if (!value) continue;
        switch (property) {
            case AnimatedProperty::x:
                object().local.position.x = *value;
                break;
            case AnimatedProperty::y:
                object().local.position.y = *value;
                break;
            case AnimatedProperty::scale:
                object().local.scale.x = object().local.scale.y = *value;
                break;
            case AnimatedProperty::alpha:
                if (auto* renderer = object().get<SpriteRenderer>()) renderer->color.a = *value;
                break;
        }
    }
}

}  // namespace felumora
