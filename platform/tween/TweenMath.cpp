/*
 * Computes the punch and jump shapes from progress alone, returning 0 at or outside both ends and
 * for NaN.
 */
#include "platform/tween/TweenMath.h"

#include <algorithm>
#include <cmath>

namespace rr::tweenmath {

float PunchWave(float t, int vibrato, float elasticity) {
    if (!(t > 0) || t >= 1) return 0;
    const float halves = std::max(1.0f, 2.0f * static_cast<float>(vibrato));
    const float x = t * halves;
    const float i = std::floor(x);
    // With vibrato 2, elasticity 0.5 and t 0.375: halves 4, x 1.5, i 1, size 0.75, side -0.5,
    // result -0.375.
    const float size = 1 - i / halves;
    const float side = std::fmod(i, 2.0f) == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    return side * size * std::sin(3.14159265358979f * (x - i));
}

float JumpArc(float t, int jumps, float power) {
    if (!(t > 0) || t >= 1) return 0;
    const float f = t * static_cast<float>(std::max(1, jumps));
    const float u = f - std::floor(f);
    return 4 * power * u * (1 - u);
}

}  // namespace rr::tweenmath
