#pragma once

#include <cmath>
#include <limits>

namespace felumora {

/// The one way to turn a float into an integer: toward zero, saturating, and 0 for NaN.
constexpr int toInt(float value) {
    if (value != value) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline int floorToInt(float value) {
    return toInt(std::floor(value));
}

/// The nearest whole number; an exact half goes to the even neighbour.
inline float roundEven(float value) {
    return std::nearbyint(value);
}

inline int roundToInt(float value) {
    return toInt(roundEven(value));
}

/// Keeps a value between two bounds. NaN gives the lower one.
constexpr float clampTo(float value, float low, float high) {
    return value > high ? high : value >= low ? value : low;
}

constexpr float clamp01(float value) {
    return clampTo(value, 0, 1);
}

/// How far a timed change has come, from 0 to 1. A change that takes no time is complete.
constexpr float progress(float elapsed, float duration) {
    return duration > 0 ? clamp01(elapsed / duration) : 1;
}

/// From `from` to `to` by `t`, which is kept between 0 and 1. Works for numbers, vectors and colours.
template <class T>
constexpr T blend(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}

/// Equal within the rounding error of a float.
inline bool approximately(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::fmax(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
}

/// Whether `index` names an entry of `items`.
template <class Items>
constexpr bool validIndex(const Items& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size());
}

}  // namespace felumora
