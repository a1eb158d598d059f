#pragma once

namespace Pravix {

/// A number read from a document, which becomes whatever arithmetic type its user needs.
struct Number {
    constexpr Number(double value = 0) : value(value) {}

    /// A bool is true above 0. An integer drops the fraction and stops at the ends of its range.
    template <class T>
    requires std::is_arithmetic_v<T>
    constexpr operator T() const {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_same_v<T, bool>) {
            return value > 0;
        } else if constexpr (std::is_integral_v<T>) {
            if (value >= static_cast<double>(Limits::max())) return Limits::max();
            if (value <= static_cast<double>(Limits::min())) return Limits::min();
            return std::isnan(value) ? T{} : static_cast<T>(value);
        } else {
            return static_cast<T>(value);
        }
    }

    constexpr bool operator==(const Number&) const = default;
    std::string ToString() const { return fmt::format("{}", value); }

    static const Number Zero, One;

    double value;
};

inline constexpr Number Number::Zero{0};
inline constexpr Number Number::One{1};

template <class T1, class T2 = T1>
struct Pair {
    T1 value1;
    T2 value2;
};

}  // namespace Pravix
