/*
 * Implements rounding to a number of decimal places, and to an `int` that saturates instead of
 * overflowing.
 */
#include "foundation/math/M.h"

namespace Kandrel::M {
namespace {

int Saturate(double whole) {
    return std::isnan(whole) ? 0 : static_cast<int>(Clamp(whole, INT32_MIN, INT32_MAX));
}

template <class T>
T RoundToPlaces(T value, int accuracy) {
    const T scale = static_cast<T>(std::pow(10.0, std::abs(static_cast<double>(accuracy))));
    // 1234 at -2 goes from 12.34 to 12 to 1200. An infinite scale dwarfs every finite value, hence
    // 0.
    if (accuracy < 0) return std::isinf(scale) ? 0 : Round(value / scale) * scale;
    // From 1 / epsilon on, 2^23 for a float, the product has no fraction left to round. The
    // negated test also catches NaN and infinity.
    const bool hasNoSuchPlaces = !(Abs(value * scale) < 1 / std::numeric_limits<T>::epsilon());
    return hasNoSuchPlaces ? value : Round(value * scale) / scale;
}

}  // namespace

float Round(float value, int accuracy) {
    return RoundToPlaces(value, accuracy);
}

double Round(double value, int accuracy) {
    return RoundToPlaces(value, accuracy);
}

int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

int FloorToInt(double value) {
    return Saturate(std::floor(value));
}

int RoundToInt(float value) {
    return Saturate(std::round(value));
}

}  // namespace Kandrel::M
