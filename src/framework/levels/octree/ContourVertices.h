#pragma once

/// Turns a density field into triangles by dual contouring on an octree. See docs/contouring.md.
namespace Tolvex::Contouring {

/// The unit vector along `v`; zero when that is too short to have a direction.
template <class Vector>
Vector Normalized(Vector v) {
    constexpr float MIN_LENGTH = 1e-5f;
    const float length = glm::length(v);
    return length > MIN_LENGTH ? v / length : Vector(0);
}

/// The colour by which a normal is shown.
inline float4 NormalColor(float3 normal) {
    return {Normalized(normal * 0.5f + 0.5f), 1};
}

struct VertexPositionColor {
    float3 position;
    float4 color;
};

struct VertexPositionColorNormal : VertexPositionColor {
    VertexPositionColorNormal(float3 position, float4 color, float3 normal)
        : VertexPositionColor{position, color}, normal(Normalized(normal)) {}

    float3 normal;
};

struct VertexPositionColorNormalNormal : VertexPositionColorNormal {
    VertexPositionColorNormalNormal(float3 position, float4 color, float3 normal, float3 normal2)
        : VertexPositionColorNormal(position, color, normal), normal2(Normalized(normal2)) {}

    float3 normal2;
};

}  // namespace Tolvex::Contouring
