/*
 * Moves boxes and tests them against a view.
 */
#include "engine/math/Shapes.h"

namespace engine {

Aabb Aabb::Transformed(const float4x4& matrix) const {
    // The centre of an empty box would be infinity minus infinity, NaN.
    if (IsEmpty()) return {};
    // Absolute values add up each axis's reach, whatever its sign.
    const float3x3 reach(glm::abs(float3(matrix[0])), glm::abs(float3(matrix[1])), glm::abs(float3(matrix[2])));
    return FromCenter(TransformPoint(matrix, Center()), reach * Extents());
}

Frustum::Frustum(const float4x4& viewProjection) {
    const float4x4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // Inside means -w <= x <= w, hence w + x >= 0 and w - x >= 0.
        m_planes[2 * axis] = rows[3] + rows[axis];
        m_planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Aabb& box) const {
    if (box.IsEmpty()) return false;
    // Tests the corner farthest along the plane's normal; if that is behind, so is the whole box.
    return std::ranges::all_of(m_planes, [&](const float4& plane) {
        const float x = plane.x * (plane.x > 0 ? box.max.x : box.min.x);
        const float y = plane.y * (plane.y > 0 ? box.max.y : box.min.y);
        const float z = plane.z * (plane.z > 0 ? box.max.z : box.min.z);
        return x + y + z + plane.w >= 0;
    });
}

}  // namespace engine
