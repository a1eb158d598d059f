/*
 * Pairs of limits that pull a value back between them, in whole numbers and in floats. The integer
 * range sorts its ends when built from two values, while the float range is a plain aggregate that
 * keeps them as given.
 */
#pragma once

namespace Pravix {

struct IntRange {
    constexpr IntRange() = default;
    /// The ends may come in either order.
    constexpr IntRange(int a, int b) : min(std::min(a, b)), max(std::max(a, b)) {}

    // `max` itself is not counted: 2 to 5 gives 3.
    constexpr int Count() const { return max - min; }
    // The fields are public and can be set out of order later, and `std::clamp` requires the lower
    // limit first.
    constexpr int Clamp(int value) const { return std::clamp(value, std::min(min, max), std::max(min, max)); }
    constexpr bool operator==(const IntRange&) const = default;

    int min = 0;
    int max = 0;
};

struct Range {
    // A NaN fails both comparisons and comes back unchanged.
    constexpr float Clamp(float value) const { return value <= min ? min : value >= max ? max : value; }
    constexpr bool operator==(const Range&) const = default;

    static const Range Zero, Half, One, NegativeHalf, NegativeOne, Infinity;

    float min = 0;
    float max = 0;
};

inline constexpr Range Range::Zero{0, 0};
inline constexpr Range Range::Half{0, 0.5f};
inline constexpr Range Range::One{0, 1};
inline constexpr Range Range::NegativeHalf{-0.5f, 0};
inline constexpr Range Range::NegativeOne{-1, 0};
// Clamping to this range leaves every value as it is.
inline constexpr Range Range::Infinity{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};

}  // namespace Pravix
