#pragma once

// The engine's vectors and matrices. Space is left-handed: x to the right, y up, z away from the viewer.

#define GLM_FORCE_CTOR_INIT  // vectors start as zero, matrices and quaternions as the identity
#define GLM_FORCE_LEFT_HANDED
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// In a namespace of their own, so that the layers above can take these names without the rest of the engine's.
inline namespace math_types {

using float2 = glm::vec2;
using float3 = glm::vec3;
using float4 = glm::vec4;
using int2 = glm::ivec2;
using int3 = glm::ivec3;
using int4 = glm::ivec4;
using float3x3 = glm::mat3;
using float4x4 = glm::mat4;
/// Constructed as (w, x, y, z).
using quaternion = glm::quat;

}  // namespace math_types

inline constexpr float3 RIGHT{1, 0, 0};
inline constexpr float3 UP{0, 1, 0};
inline constexpr float3 FORWARD{0, 0, 1};

/// The unit vector along `vector`, or `fallback` when that has no length.
float3 NormalizeSafe(float3 vector, float3 fallback = {});
float2 NormalizeSafe(float2 vector, float2 fallback = {});

/// The rotation that turns about z, then x, then y, by angles in radians or in degrees.
quaternion Euler(float3 radians);
quaternion EulerDegrees(float3 degrees);

/// The inverse of `EulerDegrees`, each angle in 0..360.
float3 ToEulerDegrees(quaternion rotation);

/// The rotation that turns `FORWARD` into `forward` and keeps `UP` as near to `up` as it can be. The identity when
/// the two are parallel or one is zero.
quaternion LookRotation(float3 forward, float3 up = UP);

/// The matrix that scales, then rotates, then translates.
float4x4 TRS(float3 translation, quaternion rotation, float3 scale = float3(1));

inline float3 TransformPoint(const float4x4& matrix, float3 point) {
    return matrix * float4(point, 1);
}

inline float3 TransformDirection(const float4x4& matrix, float3 direction) {
    return matrix * float4(direction, 0);
}

}  // namespace engine
