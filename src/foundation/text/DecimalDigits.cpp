/*
 * Lets the standard library round a number to fifteen significant digits, then does all further
 * rounding on those digits in decimal. Trailing zeros are kept out of `m_count`, and both `Digit`
 * and the half test rely on that.
 */
#include "foundation/text/DecimalDigits.h"

#include <charconv>

namespace Kandrel {

DecimalDigits::DecimalDigits(double value) {
    char text[32]{};  // d.dddddddddddddde+XX
    std::to_chars(text, std::end(text) - 1, std::abs(value), std::chars_format::scientific, PRECISION - 1);
    for (int i = 0; i < PRECISION; ++i) {
        // Index 1 holds the decimal point, so later digits sit one place further on.
        m_digits[i] = static_cast<char>(text[i == 0 ? 0 : i + 1] - '0');
        if (m_digits[i] != 0) m_count = i + 1;
    }
    m_exponent = std::atoi(text + PRECISION + 2);
}

void DecimalDigits::Round(int decimals, Halves halves) {
    if (decimals >= DecimalCount()) return;
    const int firstDropped = Digit(-decimals - 1);
    const bool isHalf = firstDropped == 5 && DecimalCount() == decimals + 1;
    const bool up = isHalf && halves == Halves::ToEven ? Digit(-decimals) % 2 == 1 : firstDropped >= 5;

    // Nines that would carry are dropped like zeros: 2.996 to two decimals keeps 2.99, sheds both
    // nines and raises the 2 to 3.
    m_count = std::max(m_exponent + 1 + decimals, 0);
    while (m_count > 0 && m_digits[m_count - 1] == (up ? 9 : 0)) --m_count;
    if (!up) return;
    if (m_count > 0) {
        ++m_digits[m_count - 1];
    } else {
        // The carry ran past the first digit: 9.96 to one decimal becomes a 1 with exponent 1,
        // which is 10.
        m_digits[0] = 1;
        m_count = 1;
        ++m_exponent;
    }
}

int DecimalDigits::Digit(int power) const {
    const int index = m_exponent - power;
    return index >= 0 && index < m_count ? m_digits[index] : 0;
}

int DecimalDigits::IntegerCount() const {
    return m_count == 0 ? 0 : std::max(m_exponent + 1, 0);
}

int DecimalDigits::DecimalCount() const {
    return m_count == 0 ? 0 : std::max(m_count - 1 - m_exponent, 0);
}

}  // namespace Kandrel
