#pragma once

#include "engine/math/Shapes.h"
#include "engine/physics/geometry/RigidTransform.h"

namespace engine {

struct ConvexHull;

/// A point, a segment or a flat convex polygon: the side that a shape shows in some direction.
struct Facet {
    static constexpr size_t CAPACITY = 24;

    std::array<float3, CAPACITY> corners;
    size_t count = 0;
    /// Of a polygon only.
    float3 normal;

    bool IsPolygon() const { return count >= 3; }
    std::span<const float3> Corners() const { return {corners.data(), count}; }
    void Add(float3 corner) {
        if (count < CAPACITY) corners[count++] = corner;
    }

    /// Cuts away what does not lie straight above or below a polygon.
    void ClipTo(const Facet& polygon);
};

/// All that is within a radius of a core, in world space. Every collider comes down to such shapes.
class ConvexShape {
public:
    static ConvexShape Sphere(float3 center, float radius);
    static ConvexShape Capsule(float3 vertex0, float3 vertex1, float radius);
    static ConvexShape Triangle(float3 a, float3 b, float3 c);
    /// The hull must outlive the shape.
    static ConvexShape Hull(const ConvexHull& hull, const Placement& placement);

    float Radius() const { return m_radius; }
    /// The one, two or three corners of the core; none for a hull.
    std::span<const float3> Corners() const { return {m_corners.data(), m_cornerCount}; }
    /// A sphere or a capsule.
    bool IsRound() const { return m_cornerCount == 1 || m_cornerCount == 2; }
    bool IsTriangle() const { return m_cornerCount == 3; }

    /// The core's farthest point in a direction.
    float3 Support(float3 direction) const;
    /// The core's face that looks most nearly in a direction; for a round shape, the whole core.
    Facet FacetToward(float3 direction) const;
    Aabb Bounds() const;
    ConvexShape Moved(float3 offset) const;

    /// Null unless the core is a hull.
    const ConvexHull* CoreHull() const { return m_hull; }
    const Placement& HullPlacement() const { return m_placement; }

private:
    std::array<float3, 3> m_corners;
    size_t m_cornerCount = 0;
    const ConvexHull* m_hull = nullptr;
    Placement m_placement;
    float m_radius = 0;
};

/// The unit normal of the side from which a triangle's corners run clockwise.
inline float3 TriangleNormal(float3 a, float3 b, float3 c) {
    return NormalizeSafe(glm::cross(b - a, c - a), UP);
}

}  // namespace engine
