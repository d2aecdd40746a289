#pragma once

/// The curves that tweens and fades follow, by the classic easing equations.
namespace felumora {

/// In starts slowly, Out ends slowly, InOut does both, OutIn rushes at both ends and slows in the middle.
/// Back overshoots at its slow end, Elastic springs around it and Bounce bounces against it.
// clang-format off
enum class EaseType {
    linear,
    quadIn, quadOut, quadInOut, quadOutIn,
    cubicIn, cubicOut, cubicInOut, cubicOutIn,
    quartIn, quartOut, quartInOut, quartOutIn,
    quintIn, quintOut, quintInOut, quintOutIn,
    sineIn, sineOut, sineInOut, sineOutIn,
    expoIn, expoOut, expoInOut, expoOutIn,
    circIn, circOut, circInOut, circOutIn,
    elasticIn, elasticOut, elasticInOut, elasticOutIn,
    backIn, backOut, backInOut, backOutIn,
    bounceIn, bounceOut, bounceInOut, bounceOutIn,
};
// clang-format on

/// How far along the curve is at `t`, which is kept within 0..1: 0 at the start and 1 at the end;
/// Back and Elastic leave 0..1 in between.
float ease(EaseType type, float t);

/// From `from` to `to` along the curve.
float ease(EaseType type, float from, float to, float t);

}  // namespace felumora
