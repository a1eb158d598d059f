#pragma once

#include "foundation/math/Float2.h"

namespace Kandrel {

/// The weights of a triangle's three vertices at one point. They sum to one.
struct BarycentricCoordinates {
    float v1 = 0;
    float v2 = 0;
    float v3 = 0;

    constexpr BarycentricCoordinates(float v1, float v2, float v3) : v1(v1), v2(v2), v3(v3) {}
    /// A degenerate triangle gives weights that are not finite.
    BarycentricCoordinates(Float2 point, Float2 vertex1, Float2 vertex2, Float2 vertex3);

    constexpr float GetValue(float a, float b, float c) const { return v1 * a + v2 * b + v3 * c; }
    constexpr Float2 GetValue(Float2 a, Float2 b, Float2 c) const { return a * v1 + b * v2 + c * v3; }
};

}  // namespace Kandrel
