/*
 * Answers the questions that playing a controller raises: whether a condition passes, how long a
 * pass lasts, which way to face, and where a name stands. Names resolve to indexes by linear
 * search, with -1 for none, and attach builds on these searches to reach a state.
 */
#include "platform/animation/controller.h"

#include <cmath>

namespace felumora {

bool TransitionCondition::passes(ParameterKind kind, const ParameterValue& value) const {
    // Whole numbers are compared as floats, since the threshold is one. Switch tests ignore this
    // value.
    const float number = kind == ParameterKind::Int ? static_cast<float>(value.whole) : value.number;
    switch (test) {
        case Test::isTrue:
        case Test::trigger:
            return value.on;
        case Test::isFalse:
            return !value.on;
        case Test::greater:
            return number > threshold;
        case Test::less:
            return number < threshold;
        case Test::equals:
            return number == threshold;
        case Test::notEqual:
            return number != threshold;
    }
    return false;
}

bool StateInfo::is(std::string_view wanted) const {
    if (wanted == name) return true;
    // The length test comes first and keeps the index of the point in range: "Base.Run" has 4 + 1
    // + 3 characters.
    return wanted.size() == layer.size() + 1 + name.size() && wanted.starts_with(layer) &&
           wanted[layer.size()] == '.' && wanted.ends_with(name);
}

float AnimationState::passLength() const {
    const float length = clip ? clip->length() : 0;
    // Never 0, so callers may divide by it.
    return length > 0 ? length : 1;
}

int AnimationLayer::findState(std::string_view wanted) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == wanted) return static_cast<int>(i);
    return -1;
}

char FacingRule::choose(float dx, float dy, char current) const {
    const char horizontal = dx > 0 ? codes[2] : codes[1];
    const char vertical = dy > 0 ? codes[3] : codes[0];
    const float across = std::fabs(dx), along = std::fabs(dy);
    if (across == 0 && along == 0) return current;
    if (across > along) return horizontal;
    if (along > across) return vertical;
    // With dx = dy = 1 the candidates are right and up: a facing of right stays, while up, down
    // and left all give up.
    return current == horizontal ? horizontal : vertical;
}

int AnimationController::parameterIndex(std::string_view wanted) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == wanted) return static_cast<int>(i);
    return -1;
}

int AnimationController::layerIndex(std::string_view wanted) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == wanted) return static_cast<int>(i);
    return -1;
}

// Nothing is added when the layer or the state is not found.
bool AnimationController::attach(std::string_view layer, std::string_view state, BehaviourFactory factory) {
    const int index = layerIndex(layer);
    if (index < 0) return false;
    const int found = layers[index].findState(state);
    if (found < 0) return false;
    layers[index].states[found].behaviours.push_back(std::move(factory));
    return true;
}

}  // namespace felumora
