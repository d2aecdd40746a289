#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/controller.h"
#include "platform/draw/sprite.h"
#include "platform/engine/component.h"

namespace felumora {

/// Plays an animation controller on its object. Each update moves every layer on by the frame's game time,
/// fires the clips' events, takes the first transition whose conditions pass, then writes the sprite of the
/// object's SpriteRenderer and the properties that the clips animate. Without a controller it does nothing.
///
/// The sprite comes from the topmost layer with a weight above 0 whose state shows a frame; each animated
/// property likewise. Layers at weight 0 still run their states but fire no events.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(ControllerRef controller);
    /// A copy has the same controller and parameter values, with its states at their entries.
    Animator(const Animator& other);
    FELUMORA_COPYABLE(Animator)

    /// Takes another controller, or none. Parameters that both have, by name and kind, keep their values;
    /// every layer starts again at its entry state. Asked during the animator's own update (from an event or a
    /// behaviour), the swap waits for the end of that update.
    void setController(ControllerRef controller);
    const ControllerRef& controller() const { return controller_; }

    // Parameters by name. A name that the controller lacks, or of another kind, changes nothing and reads as
    // the empty value; it is logged once.
    void setBool(std::string_view name, bool value);
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getBool(std::string_view name) const;
    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;
    bool hasParameter(std::string_view name, ParameterKind kind) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    /// The state that plays on a layer; during a transition, the one it leaves. Empty without such a layer.
    StateInfo currentState(int layer = 0) const;
    /// The state a transition goes to, while it runs.
    StateInfo nextState(int layer = 0) const;
    bool inTransition(int layer = 0) const;
    /// The facing code of the moment, which replaces the placeholder in frame names.
    char facing() const { return facing_; }

    void update() override;

private:
    struct Playing {
        int state = -1;
        double time = 0, before = 0;  // clip seconds now and before this update's step
    };
    struct LayerRun {
        Playing current, next;
        const Transition* transition = nullptr;
        double blended = 0;
        float weight = 1;
        bool entered = false;
        std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  // by state
    };
    enum class Callback { enter, update, exit };

    void step(int layer, float seconds);
    void advance(int layer, Playing& playing, float seconds);
    void fireEvents(const AnimationClip& clip, double from, double to);
    const Transition* chooseTransition(int layer) const;
    bool allows(const Transition& transition, const AnimationState& state, const Playing& playing) const;
    void take(int layer, const Transition& transition);
    void finishTransition(int layer);
    void tell(int layer, const Playing& playing, Callback callback);
    StateInfo describe(int layer, const Playing& playing) const;
    const Playing& shown(int layer) const;
    void writeSprite();
    void writeProperties();
    SpriteRef resolve(const AnimationFrame& frame);

    ParameterValue* find(std::string_view name, ParameterKind kind);
    const ParameterValue* find(std::string_view name, ParameterKind kind) const;
    void warnOnce(const std::string& what) const;

    ControllerRef controller_;
    std::vector<ParameterValue> values_;
    std::vector<LayerRun> layers_;
    char facing_ = 'D';
    bool updating_ = false;
    std::optional<ControllerRef> pending_;
    const AnimationFrame* cachedFrame_ = nullptr;
    char cachedFacing_ = 0;
    SpriteRef cachedSprite_;
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace felumora
