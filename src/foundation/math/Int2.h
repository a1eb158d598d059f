/*
 * Holds a pair of 32-bit integers whose sums and differences stay integers, while products and
 * quotients go through `ToFloat2` and come out as `Float2`. Floating-point input enters through
 * the templated constructor, which stays defined for NaN and values out of range. Changes in place
 * go through the setters and `Add`.
 */
#pragma once

#include "foundation/math/Float2.h"

namespace Kandrel {

struct Int2 {
    int32_t x = 0;
    int32_t y = 0;

    static const Int2 Zero, One;

    constexpr Int2() = default;
    constexpr explicit Int2(int32_t both) : x(both), y(both) {}
    constexpr Int2(int32_t x, int32_t y) : x(x), y(y) {}
    /// Truncates toward zero.
    template <std::floating_point F>
    constexpr Int2(F x, F y) : x(TruncateToInt(x)), y(TruncateToInt(y)) {}

    /// Reads "x,y"; a third and fourth piece are ignored. After a failure `result` holds what could be read.
    static bool TryParse(std::string_view text, Int2& result);

    // A float holds each integer exactly only up to 16777216; 16777217 comes out as 16777216.
    constexpr Float2 ToFloat2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // The product must fit in 32 bits: 46340 by 46340 does, 46341 by 46341 does not.
    constexpr int32_t Area() const { return x * y; }

    constexpr void SetZero() { x = y = 0; }
    constexpr void SetOne() { x = y = 1; }
    constexpr void Set(int32_t newX, int32_t newY) { *this = {newX, newY}; }
    constexpr void Add(Int2 other) { *this = *this + other; }

    int32_t GetHashCode() const;
    std::string ToString() const;

    constexpr bool operator==(const Int2&) const = default;
    friend constexpr Int2 operator+(Int2 a, Int2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Int2 operator+(Int2 a, int32_t b) { return {a.x + b, a.y + b}; }
    friend constexpr Int2 operator-(Int2 a, Int2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Int2 operator-(Int2 a, int32_t b) { return {a.x - b, a.y - b}; }
    friend constexpr Float2 operator*(Int2 a, float b) { return a.ToFloat2() * b; }
    friend constexpr Float2 operator*(Int2 a, Float2 b) { return a.ToFloat2() * b; }
    // Not an integer division: (3, 4) / 2 gives (1.5, 2).
    friend constexpr Float2 operator/(Int2 a, float b) { return a.ToFloat2() / b; }
    friend constexpr Float2 operator/(Int2 a, Float2 b) { return a.ToFloat2() / b; }
};

inline constexpr Int2 Int2::Zero{0}, Int2::One{1};

}  // namespace Kandrel
