#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace felumora {

class Animator;

/// The kinds of parameter, numbered as the scene data writes them.
enum class ParameterKind { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// What a parameter holds; the field that its kind names is the one in use. A trigger is a bool that a
/// transition switches off when it uses it.
struct ParameterValue {
    float number = 0;
    int whole = 0;
    bool on = false;
};

struct ParameterDefinition {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    ParameterValue initial;
};

/// One test of a transition on one parameter.
struct TransitionCondition {
    enum class Test { isTrue, isFalse, greater, less, equals, notEqual, trigger };
    int parameter = 0;  // index in the controller's parameters
    Test test = Test::isTrue;
    float threshold = 0;

    bool passes(ParameterKind kind, const ParameterValue& value) const;
};

/// A way from one state to another: taken when every condition passes and, with an exit time, when the state
/// has played that far. It blends over `seconds`; during that time the animator is in transition.
struct Transition {
    int to = 0;
    std::optional<float> exitTime;  // in normalised time: 1 is the end of the first pass
    float seconds = 0;
    std::vector<TransitionCondition> conditions;
};

/// What the animator tells about a playing state.
struct StateInfo {
    std::string name, layer;
    /// Passes played: 0.5 is halfway through the first, 2.25 a quarter into the third.
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass, at the state's speed
    bool loop = false;

    /// The state's own name, or its full name: the layer's name, a point, the state's name.
    bool is(std::string_view name) const;
    explicit operator bool() const { return !name.empty(); }
};

/// Game code that rides along with a state: told when the state starts, on each update while it plays, and
/// when it stops. Each animator has its own instances, made when it takes the controller.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void onStateEnter(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
    virtual void onStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
    virtual void onStateExit(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {}
};
using BehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: a state that only waits
    float speed = 1;
    std::vector<Transition> transitions;
    std::vector<BehaviourFactory> behaviours;

    /// The clip seconds of one pass. A state without length counts one second a pass, so that exit times still
    /// mean something.
    float passLength() const;
};

struct AnimationLayer {
    std::string name;
    float weight = 1;
    int entry = 0;
    std::vector<AnimationState> states;
    std::vector<Transition> fromAnyState;  // tried before the current state's own

    int findState(std::string_view name) const;
};

/// How the facing code follows two float parameters: the longer axis wins, a tie keeps the facing when it is
/// one of the two candidates, and standing still keeps it.
struct FacingRule {
    int x = 0, y = 0;                               // parameter indexes
    std::array<char, 4> codes{'D', 'L', 'R', 'U'};  // down, left, right, up

    char choose(float dx, float dy, char current) const;
};

/// A state machine for animators: parameters, layers of states and the transitions between them. A controller
/// is a value that many animators share; the game attaches its behaviours before sharing it.
struct AnimationController {
    std::string name;
    std::vector<ParameterDefinition> parameters;
    std::vector<AnimationLayer> layers;
    std::optional<FacingRule> facing;

    int parameterIndex(std::string_view name) const;
    int layerIndex(std::string_view name) const;
    /// Adds a behaviour to a state; false when the layer has no such state.
    bool attach(std::string_view layer, std::string_view state, BehaviourFactory factory);
    template <class T, class... Args>
    bool attach(std::string_view layer, std::string_view state, Args... args) {
        return attach(layer, state, [args...] { return std::make_unique<T>(args...); });
    }
};
using ControllerRef = std::shared_ptr<const AnimationController>;

}  // namespace felumora
