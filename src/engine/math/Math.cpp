/*
 * Builds rotations and matrices on GLM, and takes rotations apart into angles again.
 */
#include "engine/math/Math.h"

namespace engine {
namespace {

template <class Vector>
Vector NormalizeOr(Vector vector, Vector fallback) {
    const float lengthSquared = glm::dot(vector, vector);
    // Compares the squared length with the smallest normal float, so lengths below about 1e-19 get
    // the fallback, as does NaN.
    return lengthSquared > std::numeric_limits<float>::min() ? vector / std::sqrt(lengthSquared) : fallback;
}

}  // namespace

float3 NormalizeSafe(float3 vector, float3 fallback) {
    return NormalizeOr(vector, fallback);
}

float2 NormalizeSafe(float2 vector, float2 fallback) {
    return NormalizeOr(vector, fallback);
}

quaternion Euler(float3 radians) {
    // The rightmost factor turns first.
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

quaternion EulerDegrees(float3 degrees) {
    return Euler(glm::radians(degrees));
}

float3 ToEulerDegrees(quaternion rotation) {
    constexpr float GIMBAL_LOCK = 0.999999f;
    const float3x3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sineX = glm::clamp(-m[2].y, -1.0f, 1.0f);
    // With x at 90 degrees up or down, y and z turn about the same axis; y then takes the whole
    // turn and z is zero.
    const float3 radians = std::abs(sineX) < GIMBAL_LOCK
                               ? float3(std::asin(sineX), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y))
                               : float3(std::asin(sineX), std::atan2(-m[0].z, m[0].x), 0);
    // Brings -90 to 270.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

quaternion LookRotation(float3 forward, float3 up) {
    const float3 z = NormalizeSafe(forward);
    const float3 x = NormalizeSafe(glm::cross(up, z));
    // The order z, x in the cross product makes y point up rather than down.
    return x == float3(0) ? quaternion() : glm::quat_cast(float3x3(x, glm::cross(z, x), z));
}

float4x4 TRS(float3 translation, quaternion rotation, float3 scale) {
    const float3x3 axes = glm::mat3_cast(rotation);
    // Scaling the columns equals multiplying by a scale matrix on the right.
    return {float4(axes[0] * scale.x, 0), float4(axes[1] * scale.y, 0), float4(axes[2] * scale.z, 0),
            float4(translation, 1)};
}

}  // namespace engine
