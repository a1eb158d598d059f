#pragma once

#include <span>

#include "foundation/math/Float2.h"

namespace Kandrel {

/// An affine transform of the plane: (x, y) goes to (m00 x + m01 y + m02, m10 x + m11 y + m12).
struct Matrix2x3 {
    float m00 = 0, m01 = 0, m02 = 0;
    float m10 = 0, m11 = 0, m12 = 0;

    static const Matrix2x3 Identity, Zero;

    constexpr Matrix2x3() = default;
    constexpr Matrix2x3(float m00, float m01, float m02, float m10, float m11, float m12)
        : m00(m00), m01(m01), m02(m02), m10(m10), m11(m11), m12(m12) {}

    static constexpr Matrix2x3 Translate(float x, float y) { return {1, 0, x, 0, 1, y}; }
    static constexpr Matrix2x3 Translate(Float2 by) { return Translate(by.x, by.y); }
    static constexpr Matrix2x3 Scale(Float2 by) { return {by.x, 0, 0, 0, by.y, 0}; }
    static Matrix2x3 Rotate(float degrees);
    static Matrix2x3 Shear(float degreesX, float degreesY);
    /// Scales a point, then rotates it, then moves it.
    static Matrix2x3 TRS(Float2 translate, float degrees, Float2 scale);

    void SetIdentity() { *this = Identity; }
    bool IsIdentity() const { return *this == Identity; }
    /// Makes `multiplier` act on a point before this matrix does.
    constexpr void Multiply(const Matrix2x3& multiplier) { *this = *this * multiplier; }
    /// Makes `multiplier` act on a point after this matrix has.
    constexpr void MultiplyReverse(const Matrix2x3& multiplier) { *this = multiplier * *this; }
    /// Transforms points in place.
    void EvaluateVertices(std::span<Float2> points) const;

    int32_t GetHashCode() const;

    constexpr bool operator==(const Matrix2x3&) const = default;
    friend constexpr Matrix2x3 operator*(const Matrix2x3& a, const Matrix2x3& b) {
        return {a.m00 * b.m00 + a.m01 * b.m10, a.m00 * b.m01 + a.m01 * b.m11, a.m02 + a.m00 * b.m02 + a.m01 * b.m12,
                a.m10 * b.m00 + a.m11 * b.m10, a.m10 * b.m01 + a.m11 * b.m11, a.m12 + a.m10 * b.m02 + a.m11 * b.m12};
    }
    friend constexpr Float2 operator*(Float2 point, const Matrix2x3& m) {
        return {m.m00 * point.x + m.m01 * point.y + m.m02, m.m10 * point.x + m.m11 * point.y + m.m12};
    }
};

inline constexpr Matrix2x3 Matrix2x3::Identity{1, 0, 0, 0, 1, 0}, Matrix2x3::Zero{};

}  // namespace Kandrel
