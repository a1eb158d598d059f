#pragma once

namespace engine {

/// A box along the axes. It starts empty.
struct Aabb {
    float3 min{std::numeric_limits<float>::infinity()};
    float3 max{-std::numeric_limits<float>::infinity()};

    static Aabb FromCenter(float3 center, float3 extents) { return {center - extents, center + extents}; }

    bool IsEmpty() const { return min.x > max.x; }
    float3 Center() const { return (min + max) * 0.5f; }
    float3 Size() const { return max - min; }
    /// Half the size.
    float3 Extents() const { return Size() * 0.5f; }

    void Include(float3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Aabb& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The smallest such box around this one once it has been transformed.
    Aabb Transformed(const float4x4& matrix) const;
};

struct Ray {
    float3 origin;
    float3 direction = FORWARD;

    float3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points p for which dot(normal, p) + distance is zero.
struct Plane {
    float3 normal = UP;
    float distance = 0;

    static Plane Through(float3 point, float3 normal) { return {normal, -glm::dot(normal, point)}; }
};

/// What a view-projection matrix can see.
class Frustum {
public:
    explicit Frustum(const float4x4& viewProjection);

    /// False only when the box is wholly outside.
    bool Touches(const Aabb& box) const;

private:
    std::array<float4, 6> m_planes;
};

/// A rectangle from its lower left corner: in pixels, or in fractions of a screen or texture.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    ScreenRect Scaled(float2 by) const { return {x * by.x, y * by.y, width * by.x, height * by.y}; }
    bool operator==(const ScreenRect&) const = default;
};

}  // namespace engine
