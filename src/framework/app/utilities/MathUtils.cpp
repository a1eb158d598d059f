/*
 * Gives the angle, rotation and plane calculations that work on plain values and keep no state.
 * The 2D angles share one unsigned angle and one turn test, and differ in how they report a
 * clockwise turn. The line intersection builds on the plane distance and uses its not-a-number
 * result as the sign of a miss.
 */
#include "framework/app/utilities/MathUtils.h"

#include <numbers>

namespace Tolvex::MathUtils {

namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
constexpr float SHORTEST_DIRECTION = 1e-5f;

/// Rounding can carry the product of two unit vectors just past ±1.
float UnsignedAngle(float2 from, float2 to) {
    return std::acos(std::clamp(glm::dot(glm::normalize(from), glm::normalize(to)), -1.0f, 1.0f));
}

bool IsClockwise(float2 from, float2 to) {
    // The z component of the cross product: from (1, 0) to (0, -1) it is -1, a clockwise turn.
    return from.x * to.y - from.y * to.x < 0;
}

}  // namespace

quaternion ToQuaternion(float3 eulerDegrees) {
    return engine::EulerDegrees(eulerDegrees);
}

quaternion ToQuaternion(float xDegrees, float yDegrees, float zDegrees) {
    return ToQuaternion(float3(xDegrees, yDegrees, zDegrees));
}

float3 Interpolate(float4 a, float4 b, float x) {
    // Keys 2 and 4 with `x` 3 give the midpoint. An `x` outside the keys extends the line; the
    // keys must differ.
    return float3(a) + float3(b - a) * ((x - a.w) / (b.w - a.w));
}

float Angle360(float2 vector) {
    return Angle360({0, 1}, vector);
}

float Angle360(float2 from, float2 to) {
    const float angle = UnsignedAngle(from, to);
    // From (0, 1) to (1, 0) is a clockwise quarter turn, so the result is three quarters of a full
    // turn.
    return IsClockwise(from, to) ? FULL_TURN - angle : angle;
}

float AngleSigned(float2 from, float2 to) {
    const float angle = UnsignedAngle(from, to);
    // Normalising a vector without length gives not-a-number, which is caught here.
    if (std::isnan(angle)) return 0;
    return IsClockwise(from, to) ? -angle : angle;
}

float AngleFromDirection(float2 direction) {
    if (glm::length(direction) <= SHORTEST_DIRECTION) return 0;
    const float degrees = glm::degrees(std::atan2(direction.y, direction.x));
    // `atan2` gives -90 for (0, -1), which becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

float AngularDifference(float3 v1, float3 v2, float3 reference) {
    if (glm::length(v1) == 0 || glm::length(v2) == 0) return -std::numeric_limits<float>::infinity();
    const float cosine = glm::dot(glm::normalize(v1), glm::normalize(v2));
    const float angle = std::acos(std::fmax(std::fmin(cosine, 1.0f), -1.0f));
    // From +x to +y the cross product is +z: a reference of +z gives a positive quarter turn, -z a
    // negative one.
    return glm::dot(reference, glm::cross(v1, v2)) < 0 ? -angle : angle;
}

float3 QuaternionToDirectionVector(quaternion rotation, float3 forward) {
    return glm::normalize(rotation) * forward;
}

quaternion DirectionToQuaternion(float3 direction, float3 upVector) {
    return engine::LookRotation(engine::NormalizeSafe(direction), upVector);
}

float3 RotatePointByQuaternion(float3 point, quaternion rotation) {
    return rotation * point;
}

float RoundToNearestX(float number, float x) {
    // With `x` 5, both 7.5 and 12.5 give 10, under the default rounding mode.
    return std::nearbyint(number / x) * x;
}

float CalculateGradientValue(float3 position, float3 gradientDirection, float falloff) {
    const float distance = glm::dot(position, glm::normalize(gradientDirection));
    // With a falloff of 4, a distance of 1 gives 0.75. A falloff of 0 makes a hard step, since
    // these two tests return before the division.
    if (distance <= -falloff / 2) return 0;
    if (distance >= falloff / 2) return 1;
    return (distance + falloff / 2) / falloff;
}

float DistanceToPlane(float3 position, float3 direction, float3 planePoint, float3 planeNormal) {
    constexpr float NONE = std::numeric_limits<float>::quiet_NaN();
    const float approach = glm::dot(direction, planeNormal);
    if (approach == 0) return NONE;
    // The length of the normal cancels out, but that of `direction` counts: from the origin along
    // (0, 0, 2), a plane at z = 6 is 3 away.
    const float distance = glm::dot(planePoint - position, planeNormal) / approach;
    return distance < 0 ? NONE : distance;
}

std::optional<float3> LinePlaneIntersection(float3 lineOrigin, float3 lineDirection, float3 planePoint,
                                            float3 planeNormal) {
    const float distance = DistanceToPlane(lineOrigin, lineDirection, planePoint, planeNormal);
    // The direction must stay unnormalised here, because the distance is counted in its lengths.
    return std::isnan(distance) ? std::nullopt : std::optional(lineOrigin + lineDirection * distance);
}

float3 CalculateCameraPosition(float3 targetPosition, float distance, float3 eulerDegrees) {
    // With zero angles the camera stands `distance` behind the target on -z, looking towards +z.
    return targetPosition + ToQuaternion(eulerDegrees) * float3(0, 0, -distance);
}

float3 RemoveMovementAgainstNormal(float3 movement, float3 planeNormal) {
    // Needs a unit normal. Movement (3, -2, 0) on a floor with normal (0, 1, 0) becomes (3, 0, 0);
    // movement away from the plane is removed as well.
    return movement - planeNormal * glm::dot(movement, planeNormal);
}

float3 ReflectDirection(float3 direction, float3 planeNormal) {
    // Needs a unit normal too: (3, -2, 0) on that floor becomes (3, 2, 0).
    return glm::reflect(direction, planeNormal);
}

}  // namespace Tolvex::MathUtils
