#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "foundation/math/IVector.h"

namespace Kandrel {

struct Matrix2x3;

/// A point, size or direction in the plane; y grows upwards.
struct Float2 {
    float x = 0;
    float y = 0;

    static const Float2 Zero, Half, One, Two, NegativeHalf, NegativeOne, NegativeTwo;
    static const Float2 Up, Down, Left, Right, MaxValue, MinValue, NaN;

    constexpr Float2() = default;
    constexpr explicit Float2(float both) : x(both), y(both) {}
    constexpr Float2(float x, float y) : x(x), y(y) {}

    /// Reads "x,y"; a third and fourth piece are ignored. After a failure `result` holds what could be read.
    static bool TryParse(std::string_view text, Float2& result);
    /// `Zero` for a text that does not parse.
    static Float2 Parse(std::string_view text);

    float Magnitude() const { return Lenght(x, y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    /// The angle from the x axis, in radians.
    float Direction() const;
    /// The unit vector; zero stays zero.
    Float2 Normalized() const { return IsZero() ? *this : *this / Magnitude(); }
    /// The unit vector; zero gives `Up`.
    Float2 NormalizedNonZero() const { return IsZero() ? Up : *this / Magnitude(); }
    constexpr float Area() const { return x * y; }
    constexpr bool IsZero() const { return x == 0 && y == 0; }

    /// Turned a quarter: counter-clockwise when `polarity` is true.
    constexpr Float2 Orthogonal(bool polarity = true) const { return polarity ? Float2(-y, x) : Float2(y, -x); }
    /// `Orthogonal` at length one. The zero vector gives `Up` or `Down`, unless `allowZero`.
    Float2 Orthonormal(bool polarity = true, bool allowZero = false) const;
    /// The part of `vector` along this one; with `positive`, zero when it points the other way.
    Float2 Project(Float2 vector, bool positive = false) const;

    constexpr void Flip() { *this = {y, x}; }
    constexpr void SetZero() { x = y = 0; }
    constexpr void SetHalf() { x = y = 0.5f; }
    constexpr void SetOne() { x = y = 1; }
    constexpr void SetAbs() { *this = {x < 0 ? -x : x, y < 0 ? -y : y}; }
    constexpr void Add(float both) { *this = *this + both; }
    constexpr void Add(Float2 other) { *this += other; }
    constexpr void Add(float dx, float dy) { *this += {dx, dy}; }
    constexpr void Subtract(Float2 other) { *this -= other; }
    constexpr void Multiply(float factor) { *this *= factor; }
    constexpr void Multiply(Float2 other) { *this *= other; }
    void Multiply(const Matrix2x3& matrix);
    void Rotate(float radians) { *this = Rotate(*this, radians); }

    /// Not clamped: a `t` outside 0..1 extrapolates.
    static constexpr Float2 Lerp(Float2 a, Float2 b, float t) { return a + (b - a) * t; }
    constexpr Float2 Lerp(Float2 to, float t) const { return Lerp(*this, to, t); }
    constexpr Float2 Interpolate(Float2 to, float t) const { return Lerp(*this, to, t); }

    static constexpr float Dot(Float2 a, Float2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr float Cross(Float2 a, Float2 b) { return a.x * b.y - a.y * b.x; }
    static constexpr float SqrDistance(Float2 a, Float2 b) { return (b - a).SqrMagnitude(); }
    static float Distance(Float2 a, Float2 b) { return (b - a).Magnitude(); }
    static float ManhattanDistance(Float2 a, Float2 b) { return std::abs(b.x - a.x) + std::abs(b.y - a.y); }
    static float Lenght(float x, float y) { return std::sqrt(x * x + y * y); }
    static Float2 Rotate(Float2 vector, float radians);

    /// The smaller angle between two vectors, in radians.
    static float Angle180(Float2 a, Float2 b);
    static float Angle180(Float2 b) { return Angle180(Up, b); }
    /// The counter-clockwise angle from `a` to `b`, 0 to 2 pi.
    static float Angle360(Float2 a, Float2 b);
    static float Angle360(Float2 b) { return Angle360(Up, b); }

    static constexpr VectorComponentMask Components() { return VectorComponentMask::XY; }
    std::optional<float> Get(VectorComponent component) const;
    [[nodiscard]] Float2 Modify(VectorComponent component, float value) const;

    int32_t GetHashCode() const;
    std::string ToString() const;

    friend constexpr bool operator==(Float2 a, Float2 b) { return a.x == b.x && a.y == b.y; }
    constexpr Float2 operator-() const { return {-x, -y}; }
    friend constexpr Float2 operator+(Float2 a, Float2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Float2 operator+(Float2 a, float b) { return {a.x + b, a.y + b}; }
    friend constexpr Float2 operator-(Float2 a, Float2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Float2 operator-(Float2 a, float b) { return {a.x - b, a.y - b}; }
    friend constexpr Float2 operator*(Float2 a, Float2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Float2 operator*(Float2 a, float b) { return {a.x * b, a.y * b}; }
    friend constexpr Float2 operator/(Float2 a, Float2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Float2 operator/(Float2 a, float b) { return {a.x / b, a.y / b}; }
    friend constexpr Float2 operator*(float a, Float2 b) { return b * a; }
    constexpr Float2& operator+=(Float2 other) { return *this = *this + other; }
    constexpr Float2& operator-=(Float2 other) { return *this = *this - other; }
    constexpr Float2& operator*=(Float2 other) { return *this = *this * other; }
    constexpr Float2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Float2& operator/=(float divisor) { return *this = *this / divisor; }
};

/// A double factor is applied in double precision.
constexpr Float2 operator*(Float2 a, std::same_as<double> auto b) {
    return {static_cast<float>(a.x * b), static_cast<float>(a.y * b)};
}
constexpr Float2 operator*(std::same_as<double> auto a, Float2 b) {
    return b * a;
}

inline constexpr Float2 Float2::Zero{0}, Float2::Half{0.5f}, Float2::One{1}, Float2::Two{2};
inline constexpr Float2 Float2::NegativeHalf{-0.5f}, Float2::NegativeOne{-1}, Float2::NegativeTwo{-2};
inline constexpr Float2 Float2::Up{0, 1}, Float2::Down{0, -1}, Float2::Left{-1, 0}, Float2::Right{1, 0};
inline constexpr Float2 Float2::MaxValue{std::numeric_limits<float>::max()};
inline constexpr Float2 Float2::MinValue{std::numeric_limits<float>::lowest()};
inline constexpr Float2 Float2::NaN{std::numeric_limits<float>::quiet_NaN()};

}  // namespace Kandrel
