/*
 * Builds 2D affine matrices and rotation quaternions from angles, and turns quaternions back into
 * angles. A matrix is two rows of three with the translation in the third column, and Rotate is
 * TRS with neutral translation and scale. The matrix factories take degrees, while the Quaternion
 * constructor and ToEuler work in radians, so EulerDegrees converts before it constructs.
 */
#include "foundation/math/M.h"
#include "foundation/math/Matrix2x3.h"
#include "foundation/math/Quaternion.h"
#include "foundation/text/Strings.h"

namespace Kandrel {

Matrix2x3 Matrix2x3::Rotate(float degrees) {
    return TRS(Float2::Zero, degrees, Float2::One);
}

// Adds tan(degreesX) times y to x, and tan(degreesY) times x to y: Shear(45, 0) takes (0, 1) to
// about (1, 1).
Matrix2x3 Matrix2x3::Shear(float degreesX, float degreesY) {
    return {1, M::Tan(M::ToRadians(degreesX)), 0, M::Tan(M::ToRadians(degreesY)), 1, 0};
}

// Scales first, then rotates, then translates. With translate (5, 0), 90 degrees and scale (2, 1),
// the point (1, 0) goes to (2, 0), (0, 2) and at last (5, 2).
Matrix2x3 Matrix2x3::TRS(Float2 translate, float degrees, Float2 scale) {
    if (degrees == 0) return {scale.x, 0, translate.x, 0, scale.y, translate.y};
    const float sin = M::Sin(M::ToRadians(degrees)), cos = M::Cos(M::ToRadians(degrees));
    return {cos * scale.x, -sin * scale.y, translate.x, sin * scale.x, cos * scale.y, translate.y};
}

void Matrix2x3::EvaluateVertices(std::span<Float2> points) const {
    for (Float2& point : points) point = point * *this;
}

int32_t Matrix2x3::GetHashCode() const {
    return static_cast<int32_t>(0x565B5000 + 2047620096 * FloatHash(m00) + 185618688 * FloatHash(m01) -
                                783353536 * FloatHash(m02) + 11829392 * FloatHash(m10) - 38940684 * FloatHash(m11) +
                                FloatHash(m12));
}

Quaternion::Quaternion(float xAngle, float yAngle, float zAngle) {
    const float sx = M::Sin(xAngle / 2), cx = M::Cos(xAngle / 2);
    const float sy = M::Sin(yAngle / 2), cy = M::Cos(yAngle / 2);
    const float sz = M::Sin(zAngle / 2), cz = M::Cos(zAngle / 2);
    // This is the product qz * qy * qx of three single-axis turns written out, so the turn about x
    // acts first and the one about z last.
    x = sx * cy * cz - cx * sy * sz;
    y = cx * sy * cz + sx * cy * sz;
    z = cx * cy * sz - sx * sy * cz;
    w = cx * cy * cz + sx * sy * sz;
}

Quaternion Quaternion::EulerDegrees(float x, float y, float z) {
    return Quaternion(M::ToRadians(Float3(x, y, z)));
}

Quaternion Quaternion::LookRotation(Float3 forward, Float3 upwards) {
    const Float3 f = forward.Normalized();
    const Float3 r = Float3::Cross(upwards, f).Normalized();
    // Both inputs are perpendicular unit vectors, so this product needs no normalizing.
    const Float3 u = Float3::Cross(f, r);

    // Solved from the largest of the four components, which keeps the divisor away from zero.
    if (const float trace = r.x + u.y + f.z; trace > 0) {
        const float s = M::Sqrt(trace + 1);
        return {(f.y - u.z) / (2 * s), (r.z - f.x) / (2 * s), (u.x - r.y) / (2 * s), s / 2};
    }
    if (r.x > f.z && r.x > u.y) {
        const float s = M::Sqrt(1 + r.x - u.y - f.z);
        return {s / 2, (u.x + r.y) / (2 * s), (f.x + r.z) / (2 * s), (f.y - u.z) / (2 * s)};
    }
    // Forward (0, 0, -1) with up (0, 1, 0) lands here: r.x = -1, u.y = 1 and f.z = -1 give s = 2
    // and the half turn (0, 1, 0, 0).
    if (u.y > f.z) {
        const float s = M::Sqrt(1 + u.y - r.x - f.z);
        return {(u.x + r.y) / (2 * s), s / 2, (u.z + f.y) / (2 * s), (r.z - f.x) / (2 * s)};
    }
    const float s = M::Sqrt(1 + f.z - r.x - u.y);
    return {(f.x + r.z) / (2 * s), (u.z + f.y) / (2 * s), s / 2, (u.x - r.y) / (2 * s)};
}

Float3 Quaternion::ToEuler() const {
    constexpr float QUARTER_TURN = 1.5707964f;
    const float sinPitch = 2 * (w * y - z * x);
    // Rounding can carry the sine past one, where an arcsine is undefined, so the limit is
    // answered with a signed quarter turn.
    return {M::Abs(sinPitch) < 1 ? M::Asin(sinPitch) : QUARTER_TURN * M::Sign(sinPitch),
            M::Atan2(2 * (w * z + x * y), 1 - 2 * (y * y + z * z)),
            M::Atan2(2 * (w * x + y * z), 1 - 2 * (x * x + y * y))};
}

std::string Quaternion::ToString() const {
    return Format("Quaternion({0}, {1}, {2}, {3})", x, y, z, w);
}

Quaternion operator*(Quaternion l, Quaternion r) {
    // The products and sums run in double, so each component is rounded to float just once.
    const double x = l.x, y = l.y, z = l.z, w = l.w;
    return {static_cast<float>(w * r.x + x * r.w + y * r.z - z * r.y),
            static_cast<float>(w * r.y - x * r.z + y * r.w + z * r.x),
            static_cast<float>(w * r.z + x * r.y - y * r.x + z * r.w),
            static_cast<float>(w * r.w - x * r.x - y * r.y - z * r.z)};
}

}  // namespace Kandrel
