/*
 * Computes the easing curves as plain functions of a progress from 0 to 1, and maps each Ease to
 * its function through a table. Most families build on a few helpers: powers, a damped swing for
 * the elastic curves, and mirroring, where an out curve is 1 minus the in curve at 1 - t. The
 * in-out curves join two half-size pieces at the middle.
 */
#include "ui/core/animation/Ease.h"

#include <numbers>

namespace Pravix::EaseUtils {

namespace {

constexpr float TWO_PI = 6.2831855f;
constexpr float ELASTIC_PERIOD = 0.3f;
constexpr float ELASTIC_PERIOD_IN_OUT = 0.45000002f;
constexpr float BACK_OVERSHOOT = 1.70158f;
// A slope must exceed its overshoot by exactly 1, so that the back curve ends at 1: 1 * 1 *
// (2.70158 - 1.70158) = 1.
constexpr float BACK_SLOPE = 2.70158f;
constexpr float BACK_OVERSHOOT_IN_OUT = 2.5949094f;
constexpr float BACK_SLOPE_IN_OUT = 3.5949094f;

float Pow2(float x) {
    return static_cast<float>(std::exp2(double{x}));
}

float Sin(float angle) {
    return static_cast<float>(std::sin(double{angle}));
}

float Cos(float angle) {
    return static_cast<float>(std::cos(double{angle}));
}

float HalfTurns(float count) {
    return static_cast<float>(count * std::numbers::pi);
}

// The exponent must be at least 1, where the recursion stops.
float Power(float x, int exponent) {
    return exponent == 1 ? x : Power(x, exponent - 1) * x;
}

// For exponent 3, t = 0.25 gives 0.5 * 0.5^3 = 0.0625, and t = 0.75 gives 0.5 * (2 - 0.5^3) =
// 0.9375.
float InOutPower(float t, int exponent) {
    const float u = 2 * t;
    return u < 1 ? 0.5f * Power(u, exponent) : 0.5f * (2 - Power(2 - u, exponent));
}

// The exponential curves only come near their ends: 2^-10 at t = 0 is about 0.001, not 0. They
// return t itself there, so that a tween starts and lands exactly on its values.
bool IsEnd(float t) {
    return t == 0 || t == 1;
}

/// The swing of an elastic curve, before it is damped.
float Swing(float x, float amplitude, float period) {
    // The arcsine below needs an amplitude of at least 1. At 1 it gives a phase of period / 4, so
    // the two branches meet. In both, the swing at x = 0 is -1, which the elastic curves rely on.
    if (amplitude <= 1) return Sin((x - period / 4) * TWO_PI / period);
    const float phase = period / TWO_PI * static_cast<float>(std::asin(double{1 / amplitude}));
    return amplitude * Sin((x - phase) * TWO_PI / period);
}

}  // namespace

// The table must keep the order of the Ease enumerators, which serve as its indices. An entry left
// out would shift those after it and leave a null pointer at the end.
Function GetFunction(Ease ease) {
    // clang-format off
    static constexpr std::array<Function, 31> FUNCTIONS{
        Linear,
        InQuad, OutQuad, InOutQuad,
        InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart,
        InQuint, OutQuint, InOutQuint,
        InSine, OutSine, InOutSine,
        InExpo, OutExpo, InOutExpo,
        InCirc, OutCirc, InOutCirc,
        InElastic, OutElastic, InOutElastic,
        InBack, OutBack, InOutBack,
        InBounce, OutBounce, InOutBounce,
    };
    // clang-format on
    return FUNCTIONS.at(static_cast<size_t>(ease));
}

// clang-format off
float Linear(float t) { return t; }

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return -t * (t - 2); }
float InOutQuad(float t) { const float u = 2 * t; return u < 1 ? 0.5f * u * u : -0.5f * ((u - 1) * (u - 3) - 1); }

float InCubic(float t) { return Power(t, 3); }
float OutCubic(float t) { return 1 - Power(1 - t, 3); }
float InOutCubic(float t) { return InOutPower(t, 3); }

float InQuart(float t) { return Power(t, 4); }
float OutQuart(float t) { return 1 - Power(1 - t, 4); }
float InOutQuart(float t) { return InOutPower(t, 4); }

float InQuint(float t) { return Power(t, 5); }
float OutQuint(float t) { return 1 - Power(1 - t, 5); }
float InOutQuint(float t) { return InOutPower(t, 5); }

float InSine(float t) { return 1 - Cos(HalfTurns(t / 2)); }
float OutSine(float t) { return Sin(HalfTurns(t / 2)); }
float InOutSine(float t) { return -0.5f * (Cos(HalfTurns(t)) - 1); }

float InExpo(float t) { return IsEnd(t) ? t : Pow2(10 * (t - 1)); }
float OutExpo(float t) { return IsEnd(t) ? t : 1 - Pow2(-10 * t); }

// The circular curves need t within 0 to 1, or the root is taken of a negative number and gives
// NaN. Motion clamps its progress before it reaches a curve.
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float OutCirc(float t) { return std::sqrt(1 - Power(t - 1, 2)); }
float InOutCirc(float t) { return t < 0.5f ? 0.5f * InCirc(2 * t) : 0.5f * (std::sqrt(1 - Power(2 * t - 2, 2)) + 1); }

float InElastic(float t) { return InElastic(t, 1, ELASTIC_PERIOD); }
float OutElastic(float t) { return OutElastic(t, 1, ELASTIC_PERIOD); }
float InOutElastic(float t) { return InOutElastic(t, 1, ELASTIC_PERIOD_IN_OUT); }

float InBack(float t) { return t * t * (BACK_SLOPE * t - BACK_OVERSHOOT); }
float OutBack(float t) { return 1 - InBack(1 - t); }

float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InOutBounce(float t) { return t < 0.5f ? 0.5f * InBounce(2 * t) : 0.5f * OutBounce(2 * t - 1) + 0.5f; }
// clang-format on

float InOutExpo(float t) {
    if (IsEnd(t)) return t;
    const float w = 2 * t - 1;
    return w < 0 ? 0.5f * Pow2(10 * w) : 0.5f * (2 - Pow2(-10 * w));
}

float InElastic(float t, float amplitude, float period) {
    return IsEnd(t) ? t : -Pow2(10 * (t - 1)) * Swing(t - 1, amplitude, period);
}

float OutElastic(float t, float amplitude, float period) {
    return IsEnd(t) ? t : Pow2(-10 * t) * Swing(t, amplitude, period) + 1;
}

float InOutElastic(float t, float amplitude, float period) {
    if (IsEnd(t)) return t;
    const float w = 2 * t - 1;
    const float swing = Swing(w, amplitude, period);
    // At w = 0 the swing is -1, so the halves meet at 0.5: -0.5 * -1 on the left and 0.5 * -1 + 1
    // on the right.
    return w < 0 ? -0.5f * Pow2(10 * w) * swing : 0.5f * Pow2(-10 * w) * swing + 1;
}

float InOutBack(float t) {
    const auto back = [](float x) { return x * x * (BACK_SLOPE_IN_OUT * x - BACK_OVERSHOOT_IN_OUT); };
    return t < 0.5f ? 0.5f * back(2 * t) : 0.5f * (2 - back(2 - 2 * t));
}

float OutBounce(float t) {
    // Each arc is a parabola with its lowest point at the centre. The limits are chosen to fit:
    // neighbouring arcs meet at 1, as in 7.5625 * 0.36363637^2 = 1, and the last one ends at 1.
    const auto arc = [t](float centre, float floor) { return 7.5625f * Power(t - centre, 2) + floor; };
    if (t < 0.36363637f) return arc(0, 0);
    if (t < 0.72727275f) return arc(0.54545456f, 0.75f);
    if (t < 0.90909094f) return arc(0.8181818f, 0.9375f);
    return arc(0.95454544f, 0.984375f);
}

}  // namespace Pravix::EaseUtils
