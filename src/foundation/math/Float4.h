/*
 * Holds four floats by value with component-wise arithmetic; `Rect` converts to and from it as x,
 * y, width and height. `Components`, `Get` and `Modify` make it fit the `IVector` concept, so
 * `VectorEquals` can compare it with vectors of other types. The setters write in place, while
 * `Modify` returns a changed copy.
 */
#pragma once

#include <string>
#include <string_view>

#include "foundation/math/IVector.h"

namespace Kandrel {

struct Float4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static const Float4 Zero, Half, One, NegativeHalf, NegativeOne;

    constexpr Float4() = default;
    constexpr explicit Float4(float all) : x(all), y(all), z(all), w(all) {}
    constexpr Float4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// Reads "x,y,z,w". After a failure `result` holds what could be read.
    static bool TryParse(std::string_view text, Float4& result);

    constexpr void SetZero() { x = y = z = w = 0; }
    constexpr void SetHalf() { x = y = z = w = 0.5f; }
    constexpr void SetOne() { x = y = z = w = 1; }

    /// `t` is clamped to 0..1.
    static constexpr Float4 Lerp(Float4 a, Float4 b, float t) { return t <= 0 ? a : t >= 1 ? b : a + (b - a) * t; }
    // Past the ends this stops where `Float3::Lerp` goes on: from `Zero` to `One` at 1.5 it gives
    // 1 in each component, not 1.5. A NaN `t` fails both tests and yields NaN.
    constexpr Float4 Lerp(Float4 to, float t) const { return Lerp(*this, to, t); }
    static constexpr float Dot(Float4 a, Float4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    static constexpr VectorComponentMask Components() { return VectorComponentMask::XYZW; }
    std::optional<float> Get(VectorComponent component) const;
    [[nodiscard]] Float4 Modify(VectorComponent component, float value) const;

    int32_t GetHashCode() const;
    std::string ToString() const;

    // Compares the floats by value, so 0 equals -0 and a vector holding NaN differs even from
    // itself.
    constexpr bool operator==(const Float4&) const = default;
    friend constexpr Float4 operator+(Float4 a, Float4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    // The scalar is added to w as well as to the other three.
    friend constexpr Float4 operator+(Float4 a, float b) { return {a.x + b, a.y + b, a.z + b, a.w + b}; }
    friend constexpr Float4 operator-(Float4 a, Float4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Float4 operator-(Float4 a, float b) { return {a.x - b, a.y - b, a.z - b, a.w - b}; }
    friend constexpr Float4 operator*(Float4 a, Float4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    friend constexpr Float4 operator*(Float4 a, float b) { return {a.x * b, a.y * b, a.z * b, a.w * b}; }
    friend constexpr Float4 operator/(Float4 a, Float4 b) { return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w}; }
    friend constexpr Float4 operator/(Float4 a, float b) { return {a.x / b, a.y / b, a.z / b, a.w / b}; }
};

inline constexpr Float4 Float4::Zero{0}, Float4::Half{0.5f}, Float4::One{1};
inline constexpr Float4 Float4::NegativeHalf{-0.5f}, Float4::NegativeOne{-1};

}  // namespace Kandrel
