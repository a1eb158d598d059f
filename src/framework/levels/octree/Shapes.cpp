/*
 * Computes the fields of simple solids, outlines and noise, each from the position alone and
 * without shared state. Most boxes take the largest overhang past a face, the rings share one
 * helper, and the noisy shapes draw on `SimplexNoise`. Some results are true distances and others
 * are not, so rely on the sign before the size.
 */
#include "framework/levels/octree/Shapes.h"

#include "framework/levels/octree/SimplexNoise.h"

namespace Tolvex::Contouring::Shapes {

namespace {

constexpr float MIDDLE = 16;
constexpr float SPHERE_CENTER = 15;

float Largest(float3 v) {
    return std::max({v.x, v.y, v.z});
}

// First measures how far the point is from the ring within its plane, then joins that with the
// height. For radii (5, 1), a point 8 out and 4 up gives √(3² + 4²) - 1 = 4.
float Torus(float2 inPlane, float alongAxis, float2 radii) {
    return glm::length(float2(glm::length(inPlane) - radii.x, alongAxis)) - radii.y;
}

}  // namespace

float Circle(float2 pos) {
    return glm::length(pos - MIDDLE) - 8;
}

float Circle(float2 pos, float radius) {
    return glm::length(pos - 8.f) - radius;
}

float Square(float2 pos, float radius) {
    const float2 d = glm::abs(pos - MIDDLE) - radius;
    // The length is never below the larger component, so that component is the result: (3, 4)
    // gives 4, and (-1, -2) gives -1.
    return std::min(std::max(d.x, d.y), glm::length(glm::max(d, 0.f)));
}

float Cuboid(float2 pos) {
    return Square(pos, 4);
}

float sdTorus88(float2 pos) {
    return glm::length(pos - float2(24, MIDDLE)) - 8;
}

float Noise(float2 pos) {
    const double x = pos.x;
    return static_cast<float>(pos.y + 16 * std::sin(-0.01 * (0.23111 * x + 0.34172 * x + x * pos.y)) - 32);
}

float Sphere(float3 pos, float radius) {
    return glm::dot(pos - SPHERE_CENTER, pos - SPHERE_CENTER) - radius * radius;
}

float Sphere(float x, float y, float z) {
    return x * x + y * y + z * z - 14 * 14;
}

float SphereR(float3 pos) {
    // Noise from -1 to 1 gives radii from about 1.7 to 15.7.
    return Sphere(pos, 7 * Noise(pos) + 8.666667f);
}

float Noise(float3 pos) {
    pos *= 0.05f;
    return SimplexNoise::Noise(pos.x, pos.y, pos.z);
}

float Noise(float3 pos, int octaves) {
    pos *= 0.01f;
    return SimplexNoise::Noise(pos.x, pos.y, pos.z, octaves, 0.5f);
}

float Cuboid(float3 pos) {
    const float3 d = glm::abs(pos - MIDDLE) - 4.f;
    // z enters only through the length, which is never the smaller term, so the bar has no end
    // along z.
    return std::min(std::max(d.x, d.y), glm::length(d));
}

float Cuboid2(float3 pos) {
    return Cuboid(float3(pos.z, pos.y, pos.x));
}

float Cuboid(float3 pos, float radius) {
    return Cuboid(pos, float3(radius));
}

float Cuboid(float3 pos, float3 radius) {
    const float3 d = glm::abs(pos - MIDDLE) - radius;
    return std::min(Largest(d), glm::length(d));
}

float Cube(float3 pos) {
    return Cube(float3(MIDDLE), float3(16), pos);
}

float Cube(float3 center, float3 size, float3 pos) {
    // `size` holds whole edges, hence the half. For an edge of 4, a point 3 from the centre along
    // that axis is 1 outside.
    return Largest(glm::abs(center - pos) - size / 2.f);
}

float RotatedCube(float3 center, float3 size, float3 pos, quaternion rotation) {
    // Turning the point backwards about the centre equals turning the box forwards, and lets the
    // upright box be reused.
    return Cube({}, size, glm::inverse(rotation) * (pos - center));
}

float sdTorusX(float3 p, float2 t) {
    return Torus({p.y, p.z}, p.x, t);
}

float sdTorusY(float3 p, float2 t) {
    return Torus({p.x, p.z}, p.y, t);
}

float sdTorusZ(float3 p, float2 t) {
    return Torus({p.x, p.y}, p.z, t);
}

float CappedCylinder(float3 p, float2 h) {
    return glm::length(glm::max(float2(glm::length(float2(p.x, p.z)), std::abs(p.y)) - h, 0.f));
}

float sdHexPrism(float3 p, float2 h) {
    constexpr float COS_30 = 0.866025f;
    const float3 q = glm::abs(p);
    // Taking absolute values folds the prism into one octant, where two faces are left to test
    // besides the end. `h.x` reaches from the axis to a flat side, and `h.y` is half the length
    // along z.
    return std::max(q.z - h.y, std::max(COS_30 * q.x + 0.5f * q.y, q.y) - h.x);
}

float Cylinder(float3 p, float3 h) {
    return glm::length(float2(p.x - h.x, p.z - h.y)) - h.z;
}

// For a = 3, b = 4 and k = 2, it is √(9 * 16 / 25) = 2.4, a little below the smaller value. Two
// zeros would divide 0 by 0.
float Blend(float a, float b, float k) {
    const double first = std::pow(double{a}, k);
    const double second = std::pow(double{b}, k);
    return static_cast<float>(std::pow(first * second / (first + second), 1.0 / k));
}

}  // namespace Tolvex::Contouring::Shapes
