/*
 * Computes easing curves from one "In" function per family, mirrored for the "Out" and "InOut"
 * forms.
 */
#include "Host/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace host {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float BounceIn(float t) {
    constexpr float Span = 2.75f;
    const float u = (1 - t) * Span;
    // Four parabolas meet at zero where u is 1, 2 and 2.5, and 1 - top is the height of each: 1,
    // 0.25, 0.0625 and 0.015625.
    const auto arc = [u](float middle, float top) { return 1 - top - (u - middle) * (u - middle); };
    if (u < 1) return arc(0, 0);
    if (u < 2) return arc(1.5f, 0.75f);
    return u < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The "In" form of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr float (*InCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); },
    BounceIn,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Linear comes before InSine and would give index -1.
    if (ease == Ease::Linear) return t;

    // Each family takes three places: In, Out, InOut. OutCubic has index 7: 7 / 3 = 2 picks the
    // cubic curve and 7 % 3 = 1 the Out form, so t = 0.5 gives 1 - 0.125 = 0.875.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = InCurves[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace host
