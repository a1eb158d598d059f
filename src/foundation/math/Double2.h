/*
 * Holds a pair of doubles for plane geometry that needs more digits than `Float2` keeps. The
 * arithmetic operators return new values, and most of the changing methods assign the result of
 * one back to the object. Precision drops to float at three places: `ToFloat2`, the component
 * access by `VectorComponent`, and `Magnitude`, on which normalising and `Distance` rest.
 */
#pragma once

#include "foundation/math/Float3.h"

namespace Kandrel {

/// `Float2` in double precision. Lengths are still rounded to single precision.
struct Double2 {
    double x = 0;
    double y = 0;

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow below the struct.
    static const Double2 Zero, Half, One, NegativeHalf, NegativeOne, Up, Down, Left, Right;

    constexpr Double2() = default;
    constexpr explicit Double2(double both) : x(both), y(both) {}
    constexpr Double2(double x, double y) : x(x), y(y) {}
    constexpr explicit Double2(Float2 vector) : x(vector.x), y(vector.y) {}
    // The z component is dropped.
    constexpr explicit Double2(Float3 vector) : x(vector.x), y(vector.y) {}
    // Digits beyond single precision are lost: 16777217 comes back as 16777216.
    constexpr Float2 ToFloat2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    /// Reads "x,y"; a third and fourth piece are ignored. After a failure `result` holds what could be read.
    static bool TryParse(std::string_view text, Double2& result);
    /// Whatever `TryParse` could read.
    static Double2 Parse(std::string_view text);

    double Magnitude() const { return static_cast<float>(std::sqrt(SqrMagnitude())); }
    // Has no root and no rounding to float, so it suits comparing lengths better than `Magnitude`.
    constexpr double SqrMagnitude() const { return x * x + y * y; }
    // In radians from the x axis, positive counter-clockwise, within -pi to pi.
    double Direction() const { return std::atan2(y, x); }
    // The zero test avoids 0 / 0. As the divisor is a rounded length, the result is one long only
    // to about single precision.
    Double2 Normalized() const { return IsZero() ? *this : *this / Magnitude(); }
    Double2 NormalizedNonZero() const { return IsZero() ? Up : *this / Magnitude(); }
    // Negative when exactly one component is negative.
    constexpr double Area() const { return x * y; }
    // An exact test without tolerance; negative zero counts as zero.
    constexpr bool IsZero() const { return x == 0 && y == 0; }

    // `Right` turns into `Up` when `polarity` is true and into `Down` when it is false.
    constexpr Double2 Orthogonal(bool polarity = true) const { return polarity ? Double2(-y, x) : Double2(y, -x); }
    Double2 Orthonormal(bool polarity = true, bool allowZero = false) const;
    Double2 Project(Double2 vector, bool positive = false) const;

    // Swaps the two components, changing no sign. The new pair is complete before it is assigned,
    // so no temporary is needed.
    constexpr void Flip() { *this = {y, x}; }
    constexpr void SetZero() { x = y = 0; }
    constexpr void SetHalf() { x = y = 0.5; }
    constexpr void SetOne() { x = y = 1; }
    constexpr void SetAbs() { *this = {x < 0 ? -x : x, y < 0 ? -y : y}; }
    constexpr void Add(double both) { *this = *this + both; }
    constexpr void Add(Double2 other) { *this += other; }
    constexpr void Add(double dx, double dy) { *this += {dx, dy}; }
    constexpr void Subtract(Double2 other) { *this -= other; }
    constexpr void Multiply(double factor) { *this *= factor; }
    constexpr void Multiply(Double2 other) { *this *= other; }
    void Multiply(const Matrix2x3& matrix);

    // `t` is not clamped: from 0 to 10, 1.5 gives 15. At 1 the result can miss `b` by a rounding
    // error, since it is computed as a + (b - a).
    static constexpr Double2 Lerp(Double2 a, Double2 b, double t) { return a + (b - a) * t; }
    constexpr Double2 Lerp(Double2 to, double t) const { return Lerp(*this, to, t); }
    constexpr Double2 Interpolate(Double2 to, float t) const { return Lerp(*this, to, t); }

    static constexpr double Dot(Double2 a, Double2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when `b` lies counter-clockwise of `a`, zero when they are parallel: `Right` with
    // `Up` gives 1 * 1 - 0 * 0 = 1.
    static constexpr double Cross(Double2 a, Double2 b) { return a.x * b.y - a.y * b.x; }
    static constexpr double SqrDistance(Double2 a, Double2 b) { return (b - a).SqrMagnitude(); }
    static double Distance(Double2 a, Double2 b) { return (b - a).Magnitude(); }
    static Double2 Rotate(Double2 vector, double radians);

    static constexpr VectorComponentMask Components() { return VectorComponentMask::XY; }
    // Returns a float, so reading a component and writing it back through `Modify` can change it.
    std::optional<float> Get(VectorComponent component) const;
    [[nodiscard]] Double2 Modify(VectorComponent component, float value) const;

    // Different vectors may share a hash, as (10, 0) and (0, 1) both give 10; equality has to
    // decide.
    int32_t GetHashCode() const { return TruncateToInt(x + 10 * y); }
    std::string ToString() const;

    // Compares exactly, member by member, so a vector holding NaN is not equal to itself.
    constexpr bool operator==(const Double2&) const = default;
    constexpr Double2 operator-() const { return {-x, -y}; }
    friend constexpr Double2 operator+(Double2 a, Double2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Double2 operator+(Double2 a, double b) { return {a.x + b, a.y + b}; }
    friend constexpr Double2 operator-(Double2 a, Double2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Double2 operator-(Double2 a, double b) { return {a.x - b, a.y - b}; }
    friend constexpr Double2 operator*(Double2 a, Double2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Double2 operator*(Double2 a, double b) { return {a.x * b, a.y * b}; }
    // A zero divisor is not caught; it yields infinity or NaN in that component.
    friend constexpr Double2 operator/(Double2 a, Double2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Double2 operator/(Double2 a, double b) { return {a.x / b, a.y / b}; }
    friend constexpr Double2 operator*(double a, Double2 b) { return b * a; }
    // The operand is a copy, so adding a vector to itself works.
    constexpr Double2& operator+=(Double2 other) { return *this = *this + other; }
    constexpr Double2& operator-=(Double2 other) { return *this = *this - other; }
    constexpr Double2& operator*=(Double2 other) { return *this = *this * other; }
    constexpr Double2& operator*=(double factor) { return *this = *this * factor; }
    constexpr Double2& operator/=(double divisor) { return *this = *this / divisor; }
};

// One number goes to the constructor that fills both components, so `NegativeOne` is (-1, -1), not
// a unit direction.
inline constexpr Double2 Double2::Zero{0}, Double2::Half{0.5}, Double2::One{1};
inline constexpr Double2 Double2::NegativeHalf{-0.5}, Double2::NegativeOne{-1};
inline constexpr Double2 Double2::Up{0, 1}, Double2::Down{0, -1}, Double2::Left{-1, 0}, Double2::Right{1, 0};

}  // namespace Kandrel
