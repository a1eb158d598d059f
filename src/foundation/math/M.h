#pragma once

#include <type_traits>

#include "foundation/math/Float3.h"
#include "foundation/math/Int2.h"

/// Scalar math. The float forms of the elementary functions are computed in double precision and narrowed.
namespace Kandrel::M {

template <class T>
concept Number = std::is_arithmetic_v<T>;

inline constexpr float DEGREES_TO_RADIANS = 0.017453292f;
inline constexpr float RADIANS_TO_DEGREES = 57.29578f;

constexpr float ToRadians(float degrees) {
    return degrees * DEGREES_TO_RADIANS;
}
constexpr Float3 ToRadians(Float3 degrees) {
    return degrees * DEGREES_TO_RADIANS;
}
constexpr float ToDegrees(float radians) {
    return radians * RADIANS_TO_DEGREES;
}
constexpr Float3 ToDegrees(Float3 radians) {
    return radians * RADIANS_TO_DEGREES;
}
constexpr float Ratio(int a, int b) {
    return static_cast<float>(a) / static_cast<float>(b);
}

template <Number A, Number B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
    return a > b ? a : b;
}
constexpr float Max(float a, float b, float c) {
    return Max(Max(a, b), c);
}
constexpr Float2 Max(Float2 a, Float2 b) {
    return {Max(a.x, b.x), Max(a.y, b.y)};
}

template <Number A, Number B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
    return a < b ? a : b;
}
constexpr float Min(float a, float b, float c) {
    return Min(Min(a, b), c);
}
constexpr float Min(float a, float b, float c, float d) {
    return Min(Min(a, b, c), d);
}
constexpr Float2 Min(Float2 a, Float2 b) {
    return {Min(a.x, b.x), Min(a.y, b.y)};
}

template <Number T>
constexpr T Median(T a, T b, T c) {
    return Max(Min(a, b), Min(Max(a, b), c));
}

/// Unlike `std::clamp`, this accepts a `min` above `max`: the upper limit is tested first. NaN passes through.
template <Number T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value > max ? max : value < min ? min : value;
}
constexpr Int2 Clamp(Int2 value, int min, int max) {
    return {Clamp(value.x, min, max), Clamp(value.y, min, max)};
}
template <std::floating_point T>
constexpr T Clamp01(T value) {
    return Clamp(value, 0, 1);
}

template <Number T>
constexpr T Abs(T value) {
    return value < 0 ? -value : value;
}
constexpr Float2 Abs(Float2 value) {
    return {Abs(value.x), Abs(value.y)};
}
template <Number T>
constexpr T Sign(T value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}
template <Number T>
constexpr T SignNonZero(T value) {
    return value < 0 ? -1 : 1;
}
template <Number T>
constexpr T Sqr(T value) {
    return value * value;
}

/// Where a value lies between two others, clamped to 0..1.
constexpr float Normalized01(float value, float min, float max) {
    return value <= min ? 0 : value >= max ? 1 : (value - min) / (max - min);
}
constexpr bool Approximately(float a, float b, float tolerance = 1e-5f) {
    return Abs(a - b) <= tolerance;
}

/// Not clamped.
template <Number A, Number B, std::floating_point T>
constexpr auto Lerp(A a, B b, T t) {
    return (b - a) * t + a;
}
constexpr float LerpClamp(float a, float b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    return a < b ? (b - a) * t + a : (a - b) * (1 - t) + b;
}
template <Number A, Number B, std::floating_point T>
constexpr auto Mix(A a, B b, T t) {
    return b * t + (1 - t) * a;
}

// Adding zero turns a negative zero into a plain one, which would otherwise be printed as "-0".
inline float Ceil(float value) {
    return std::ceil(value) + 0.0f;
}
inline float Floor(float value) {
    return std::floor(value) + 0.0f;
}
inline Float2 Ceil(Float2 value) {
    return {Ceil(value.x), Ceil(value.y)};
}
inline Float2 Floor(Float2 value) {
    return {Floor(value.x), Floor(value.y)};
}
/// Halves go away from zero.
template <std::floating_point T>
T Round(T value) {
    return std::round(value) + T(0);
}
/// Rounds to `accuracy` decimal places; a negative one rounds to tens, hundreds and so on.
float Round(float value, int accuracy);
double Round(double value, int accuracy);

/// These three give the nearest integer there is for a value out of range, and zero for NaN.
int CeilToInt(double value);
int FloorToInt(double value);
int RoundToInt(float value);

/// For values that are not negative; a negative one with a remainder ends a step higher.
constexpr int CeilToMultiple(int value, int step) {
    if (step == 0) return 0;
    if (step == -1) return value;
    return step * (value / step + (value % step != 0 ? 1 : 0));
}
template <std::integral T>
constexpr T CeilToMultiple4(T value) {
    return (value + 3) & ~T(3);
}

inline float Sqrt(float value) {
    return std::sqrt(value);
}
/// Rounded to single precision.
inline double Sqrt(double value) {
    return static_cast<float>(std::sqrt(value));
}

template <std::floating_point T>
T Log(T value) {
    return static_cast<T>(std::log(double{value}));
}
template <std::floating_point T>
T Pow(T value, std::type_identity_t<T> exponent) {
    return static_cast<T>(std::pow(double{value}, double{exponent}));
}
template <std::floating_point T>
T Sin(T radians) {
    return static_cast<T>(std::sin(double{radians}));
}
template <std::floating_point T>
T Cos(T radians) {
    return static_cast<T>(std::cos(double{radians}));
}
template <std::floating_point T>
T Asin(T value) {
    return static_cast<T>(std::asin(double{value}));
}
template <std::floating_point T>
T Atan2(T y, std::type_identity_t<T> x) {
    return static_cast<T>(std::atan2(double{y}, double{x}));
}
inline float Acos(float value) {
    return static_cast<float>(std::acos(double{value}));
}
inline float Tan(float radians) {
    return static_cast<float>(std::tan(double{radians}));
}
inline float Atan(float value) {
    return static_cast<float>(std::atan(double{value}));
}

}  // namespace Kandrel::M
