#pragma once

#include "engine/core/Math.h"

/// Points on Bézier curves.
namespace Bezier {

/// These two clamp `t` to 0..1.
inline Vec2 EvaluateQuadratic(Vec2 a, Vec2 b, Vec2 c, float t) {
    t = Clamp01(t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}
inline Vec2 EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), Clamp01(t));
}

/// The cubic, carried on beyond its ends.
inline Vec2 Bezier4At(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * t * u * u) + c * (3 * t * t * u) + d * (t * t * t);
}

}  // namespace Bezier
