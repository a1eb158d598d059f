/*
 * Holds three floats by value and gives component-wise arithmetic, dot and cross products and
 * unit-axis constants. It converts implicitly to and from `Float2`, so a planar value can stand in
 * for a spatial one, at the price of z. `Components`, `Get` and `Modify` give it the shape that
 * the `IVector` concept asks for, and `Interpolate` does the same for `IInterpolable`. Setters and
 * compound operators change the object in place, while the `Modify` family returns a changed copy.
 */
#pragma once

#include "foundation/math/Float2.h"

namespace Kandrel {

struct Float3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Only declared here, since a class is incomplete inside its own body; the values follow below
    // it. `Two` and its neighbours can be set at once because `Float2` is already complete.
    static const Float3 Zero, Half, One, NegativeHalf, NegativeOne, Up, Down, Right, Left, Forward, Back;
    /// These have two components only: as a `Float3` their z is zero.
    static constexpr Float2 Two = Float2::Two, NegativeTwo = Float2::NegativeTwo;
    static constexpr Float2 MaxValue = Float2::MaxValue, MinValue = Float2::MinValue, NaN = Float2::NaN;

    constexpr Float3() = default;
    constexpr explicit Float3(float all) : x(all), y(all), z(all) {}
    constexpr Float3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Float3(Float2 planar) : x(planar.x), y(planar.y) {}
    // Drops z without a cast, so a round trip loses it: (1, 2, 3) comes back as (1, 2, 0).
    constexpr operator Float2() const { return {x, y}; }

    /// Reads "x,y,z"; a fourth piece is ignored. After a failure `result` holds what could be read.
    static bool TryParse(std::string_view text, Float3& result);
    /// `Zero` for a text that does not parse.
    static Float3 Parse(std::string_view text);

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    /// The unit vector; zero stays zero.
    Float3 Normalized() const { return IsZero() ? *this : *this / Magnitude(); }
    // An exact test without tolerance, which negative zero passes too. `Normalized` relies on it
    // to avoid dividing zero by zero.
    constexpr bool IsZero() const { return x == 0 && y == 0 && z == 0; }

    constexpr void SetZero() { x = y = z = 0; }
    constexpr void SetHalf() { x = y = z = 0.5f; }
    constexpr void SetOne() { x = y = z = 1; }
    [[nodiscard]] constexpr Float3 ModifyX(float value) const { return {value, y, z}; }
    [[nodiscard]] constexpr Float3 ModifyY(float value) const { return {x, value, z}; }
    [[nodiscard]] constexpr Float3 ModifyZ(float value) const { return {x, y, value}; }

    /// Not clamped, but exact at 0 and 1.
    static constexpr Float3 Lerp(Float3 a, Float3 b, float t) { return t == 0 ? a : t == 1 ? b : a + (b - a) * t; }
    // Shares the end-point tests of the static form. They matter because a + (b - a) can round:
    // from 1e8 to 1 the difference becomes -1e8 and the sum 0, not 1.
    constexpr Float3 Lerp(Float3 to, float t) const { return Lerp(*this, to, t); }
    constexpr Float3 Interpolate(Float3 to, float t) const { return Lerp(*this, to, t); }

    static constexpr float Dot(Float3 a, Float3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // `Right` cross `Up` gives (0, 0, 1), which is `Forward`; swapping the arguments flips the
    // sign.
    static constexpr Float3 Cross(Float3 a, Float3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    static constexpr VectorComponentMask Components() { return VectorComponentMask::XYZ; }
    std::optional<float> Get(VectorComponent component) const;
    [[nodiscard]] Float3 Modify(VectorComponent component, float value) const;

    // z takes no part, so vectors that differ only in z share a hash.
    int32_t GetHashCode() const { return Float2(x, y).GetHashCode(); }
    std::string ToString() const;

    friend constexpr bool operator==(Float3 a, Float3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    constexpr Float3 operator-() const { return {-x, -y, -z}; }
    friend constexpr Float3 operator+(Float3 a, Float3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Float3 operator+(Float3 a, float b) { return {a.x + b, a.y + b, a.z + b}; }
    friend constexpr Float3 operator-(Float3 a, Float3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Float3 operator-(Float3 a, float b) { return {a.x - b, a.y - b, a.z - b}; }
    // Works component by component and is not a dot product: (1, 2, 3) * (2, 2, 2) is (2, 4, 6).
    friend constexpr Float3 operator*(Float3 a, Float3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Float3 operator*(Float3 a, float b) { return {a.x * b, a.y * b, a.z * b}; }
    friend constexpr Float3 operator/(Float3 a, Float3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    friend constexpr Float3 operator/(Float3 a, float b) { return {a.x / b, a.y / b, a.z / b}; }
    friend constexpr Float3 operator*(float a, Float3 b) { return b * a; }
    constexpr Float3& operator+=(Float3 other) { return *this = *this + other; }
    constexpr Float3& operator-=(Float3 other) { return *this = *this - other; }
    constexpr Float3& operator*=(Float3 other) { return *this = *this * other; }
    constexpr Float3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Float3& operator/=(float divisor) { return *this = *this / divisor; }
};

inline constexpr Float3 Float3::Zero{0}, Float3::Half{0.5f}, Float3::One{1};
inline constexpr Float3 Float3::NegativeHalf{-0.5f}, Float3::NegativeOne{-1};
inline constexpr Float3 Float3::Up{0, 1, 0}, Float3::Down{0, -1, 0}, Float3::Right{1, 0, 0}, Float3::Left{-1, 0, 0};
inline constexpr Float3 Float3::Forward{0, 0, 1}, Float3::Back{0, 0, -1};

}  // namespace Kandrel
