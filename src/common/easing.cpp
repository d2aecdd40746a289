/*
 * Computes easing curves from one In formula per family: the Out curve is the In curve turned
 * about the middle, and InOut and OutIn join two half-size curves at 0.5. The public functions
 * clamp the time, split the type's number into a family and a shape, and pass both to the shaping
 * helpers. These rely on a time within 0..1 and do not check it themselves.
 */
#include "common/easing.h"

#include <cmath>
#include <numbers>

#include "common/numbers.h"

namespace felumora {
namespace {

// The order must follow the families in EaseType, because ease() casts a number to this type;
// Shape likewise follows In, Out, InOut, OutIn.
enum class Family { quad, cubic, quart, quint, sine, expo, circ, elastic, back, bounce };
enum class Shape { in, out, inOut, outIn };

constexpr float pi = std::numbers::pi_v<float>;
constexpr float overshoot = 1.70158f;

float bounceOut(float t) {
    // 7.5625 is 2.75 squared, so this first arc reaches exactly 1 at t = 1/2.75. Each later arc is
    // the same parabola moved to its own lowest point: 0.75, 0.9375, then 0.984375.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

/// The In curve of a family. The halves of an InOut spring with a longer period and overshoot further,
/// as the equations have always had it.
float easeIn(Family family, float t, bool half) {
    switch (family) {
        case Family::quad:
            return t * t;
        case Family::cubic:
            return t * t * t;
        case Family::quart:
            return t * t * t * t;
        case Family::quint:
            return t * t * t * t * t;
        case Family::sine:
            return 1 - std::cos(t * pi / 2);
        case Family::expo:
            // The power alone would give 2^-10, about 0.001, at the start, so 0 is returned
            // outright.
            return t == 0 ? 0 : std::exp2(10 * (t - 1));
        case Family::circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::elastic: {
            if (t == 0 || t == 1) return t;
            const float period = half ? 0.45f : 0.3f;
            return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
        }
        case Family::back: {
            const float s = half ? overshoot * 1.525f : overshoot;
            // Negative while t is below s / (s + 1), about 0.63 for the plain overshoot, and
            // exactly 1 at t = 1.
            return t * t * ((s + 1) * t - s);
        }
        case Family::bounce:
            return 1 - bounceOut(1 - t);
    }
    return t;
}

float easeOut(Family family, float t, bool half) {
    // For quad at 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
    return 1 - easeIn(family, 1 - t, half);
}

float shaped(Family family, Shape shape, float t) {
    switch (shape) {
        case Shape::in:
            return easeIn(family, t, false);
        case Shape::out:
            return easeOut(family, t, false);
        case Shape::inOut:
            return t < 0.5f ? easeIn(family, t * 2, true) / 2 : easeOut(family, t * 2 - 1, true) / 2 + 0.5f;
        case Shape::outIn:
            return t < 0.5f ? easeOut(family, t * 2, false) / 2 : easeIn(family, t * 2 - 1, false) / 2 + 0.5f;
    }
    return t;
}

}  // namespace

float ease(EaseType type, float t) {
    // Also turns NaN into 0, and keeps the square root of circ from getting a negative number.
    t = clamp01(t);
    if (type == EaseType::linear) return t;
    // After linear, the types come in fours: a family's In, Out, InOut and OutIn.
    const int index = static_cast<int>(type) - static_cast<int>(EaseType::quadIn);
    // cubicOut has index 5: 5 / 4 = 1 is cubic and 5 % 4 = 1 is out.
    return shaped(static_cast<Family>(index / 4), static_cast<Shape>(index % 4), t);
}

float ease(EaseType type, float from, float to, float t) {
    return from + (to - from) * ease(type, t);
}

}  // namespace felumora
