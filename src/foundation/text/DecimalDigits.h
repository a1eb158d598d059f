#pragma once

#include <array>

namespace Kandrel {

/// The magnitude of a finite number in fifteen decimal digits. Rounding these rounds the number as a person reads it:
/// 2.675 is a true half, although the nearest double lies just below.
class DecimalDigits {
public:
    enum class Halves { ToEven, AwayFromZero };

    explicit DecimalDigits(double value);

    void Round(int decimals, Halves halves);

    /// The digit that counts ten to this power: 0 for the units, -1 for the tenths.
    int Digit(int power) const;
    /// Digits before the point, and digits after it up to the last that is not zero. Both are 0 for zero.
    int IntegerCount() const;
    int DecimalCount() const;

private:
    static constexpr int PRECISION = 15;

    std::array<char, PRECISION> m_digits{};
    int m_count = 0;     // without trailing zeros
    int m_exponent = 0;  // the power of the first digit
};

}  // namespace Kandrel
