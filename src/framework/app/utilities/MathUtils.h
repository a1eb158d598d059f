#pragma once

/// Angles are in radians unless a name says degrees; counter-clockwise is from +x towards +y.
namespace Tolvex::MathUtils {

/// Turns about z, then x, then y.
quaternion ToQuaternion(float3 eulerDegrees);
quaternion ToQuaternion(float xDegrees, float yDegrees, float zDegrees);

/// The point at the key `x` on the line through two points whose w components are their keys.
float3 Interpolate(float4 a, float4 b, float x);

/// The counter-clockwise angle from (0, 1), or from another vector, in [0, 2π).
float Angle360(float2 vector);
float Angle360(float2 from, float2 to);
/// Negative for a clockwise turn; 0 when a vector has no length.
float AngleSigned(float2 from, float2 to);
/// In degrees from +x, in [0, 360).
float AngleFromDirection(float2 direction);
/// Negative when the turn runs against `reference`; negative infinity when a vector has no length.
float AngularDifference(float3 v1, float3 v2, float3 reference);

float3 QuaternionToDirectionVector(quaternion rotation, float3 forward);
quaternion DirectionToQuaternion(float3 direction, float3 upVector);
/// Takes the rotation as it is, without normalising it.
float3 RotatePointByQuaternion(float3 point, quaternion rotation);

/// The nearest multiple of `x`; a half goes to the even one.
float RoundToNearestX(float number, float x);
/// Rises from 0 to 1 along the direction, over a band of width `falloff` around the origin.
float CalculateGradientValue(float3 position, float3 gradientDirection, float falloff);

/// In lengths of `direction`. Not a number when the plane is parallel to it, or behind.
float DistanceToPlane(float3 position, float3 direction, float3 planePoint, float3 planeNormal);
std::optional<float3> LinePlaneIntersection(float3 lineOrigin, float3 lineDirection, float3 planePoint,
                                            float3 planeNormal);

/// Where a camera with these angles in degrees stands to see the target from a distance.
float3 CalculateCameraPosition(float3 targetPosition, float distance, float3 eulerDegrees);
float3 RemoveMovementAgainstNormal(float3 movement, float3 planeNormal);
float3 ReflectDirection(float3 direction, float3 planeNormal);

}  // namespace Tolvex::MathUtils
