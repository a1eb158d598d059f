/*
 * Solves equations up to the third degree in closed form. A cubic is divided by its leading
 * coefficient, or handed down to the quadratic when that coefficient is negligible, and a
 * quadratic falls back to a line in the same way.
 */
#include "ui/fonts/msdf/Polynomials.h"

#include <numbers>

namespace Pravix::MSDF {

namespace {

// A leading coefficient this much smaller than the next one only adds rounding errors.
constexpr double QUADRATIC_LIMIT = 1e12;
constexpr float CUBIC_LIMIT = 1e6f;
constexpr double DOUBLE_ROOT_TOLERANCE = 1e-12;
constexpr float THIRD = 1.0f / 3;
constexpr float TURN = 2 * std::numbers::pi_v<float>;

}  // namespace

Roots SolveQuadratic(float a, float b, float c) {
    if (a == 0 || std::abs(b) > QUADRATIC_LIMIT * std::abs(a)) {
        // EVERY_VALUE is negative, so a loop over the roots runs zero times; callers who care must
        // look at the count.
        if (b == 0) return {c == 0 ? Roots::EVERY_VALUE : 0};
        return {1, {-c / b}};
    }
    const float discriminant = b * b - 4 * a * c;
    if (discriminant > 0) {
        const float root = std::sqrt(discriminant);
        return {2, {(root - b) / (2 * a), (-b - root) / (2 * a)}};
    }
    return discriminant == 0 ? Roots{1, {-b / (2 * a)}} : Roots{};
}

Roots SolveCubic(float a, float b, float c, float d) {
    if (a != 0 && std::abs(b / a) < CUBIC_LIMIT) return SolveCubicNormed(b / a, c / a, d / a);
    return SolveQuadratic(b, c, d);
}

Roots SolveCubicNormed(float a, float b, float c) {
    // For x³ - 6x² + 11x - 6, q is 1/3, r is 0 and the shift is -2, which leads to the roots 1, 3
    // and 2.
    const float q = (a * a - 3 * b) * (1.0f / 9);
    const float r = (a * (2 * a * a - 9 * b) + 27 * c) * (1.0f / 54);
    const float qCubed = q * q * q;
    const float shift = a * THIRD;
    if (r * r < qCubed) {
        // Rounding can push the ratio just past 1, where acos would give NaN.
        const auto angle = static_cast<float>(std::acos(double{std::clamp(r / std::sqrt(qCubed), -1.0f, 1.0f)}));
        const auto root = [&](float turn) {
            return -2 * std::sqrt(q) * static_cast<float>(std::cos(double{(angle + turn) * THIRD})) - shift;
        };
        return {3, {root(0), root(TURN), root(-TURN)}};
    }
    const auto magnitude = static_cast<float>(std::pow(double{std::abs(r) + std::sqrt(r * r - qCubed)}, double{THIRD}));
    const float u = r < 0 ? magnitude : -magnitude;
    // When u is 0, so is q, and the triple root is reported as two equal ones.
    const float v = u == 0 ? 0 : q / u;
    const bool hasDoubleRoot = u == v || std::abs(u - v) < DOUBLE_ROOT_TOLERANCE * std::abs(u + v);
    return {hasDoubleRoot ? 2 : 1, {(u + v) - shift, -0.5f * (u + v) - shift}};
}

}  // namespace Pravix::MSDF
