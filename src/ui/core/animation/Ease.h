#pragma once

#include "foundation/Callbacks.h"

namespace Pravix {

enum class Ease {
    // clang-format off
    LINEAR,
    IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
    IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
    IN_QUART, OUT_QUART, IN_OUT_QUART,
    IN_QUINT, OUT_QUINT, IN_OUT_QUINT,
    IN_SINE, OUT_SINE, IN_OUT_SINE,
    IN_EXPO, OUT_EXPO, IN_OUT_EXPO,
    IN_CIRC, OUT_CIRC, IN_OUT_CIRC,
    IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC,
    IN_BACK, OUT_BACK, IN_OUT_BACK,
    IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE,
    // clang-format on
};

/// The easing curves: each gives 0 at 0 and 1 at 1. The back and elastic ones leave that range on the way.
namespace EaseUtils {

using Function = float (*)(float);

/// Throws `std::out_of_range` for a value that is no `Ease`.
Function GetFunction(Ease ease);

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);
float InQuint(float t);
float OutQuint(float t);
float InOutQuint(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InCirc(float t);
float OutCirc(float t);
float InOutCirc(float t);
float InElastic(float t);
float OutElastic(float t);
float InOutElastic(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);

float InElastic(float t, float amplitude, float period);
float OutElastic(float t, float amplitude, float period);
float InOutElastic(float t, float amplitude, float period);

}  // namespace EaseUtils

/// What shapes a tween: an `Ease`, any function of the progress, or nothing for a straight line.
class EaseCurve {
public:
    EaseCurve() = default;
    EaseCurve(Ease ease) : m_function(EaseUtils::GetFunction(ease)) {}
    template <class Function>
    requires(!std::is_same_v<Function, EaseCurve> && std::is_invocable_r_v<float, Function&, float>)
        EaseCurve(Function function)
        : m_function(std::move(function)) {}

    float operator()(float progress) const { return m_function ? m_function(progress) : progress; }

private:
    EvaluateFunction m_function;
};

}  // namespace Pravix
