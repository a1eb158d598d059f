/*
 * Gives spheres, capsules, triangles and hulls one form: a core of points or a borrowed hull, with
 * a radius around it. `Support` and `FacetToward` describe the core alone, and `Bounds` adds the
 * radius. The facet that `FacetToward` returns can be cut down to the outline of another with
 * `Facet::ClipTo`. Hulls stay in their own space, so directions are turned into it and results are
 * placed back in the world.
 */
#include "engine/physics/geometry/ConvexShape.h"

#include "engine/physics/geometry/BoundsTree.h"
#include "engine/physics/geometry/ConvexHull.h"

namespace engine {

namespace {

// Needs at least one point. The first of several equally far wins.
float3 Farthest(std::span<const float3> points, float3 direction) {
    return *std::ranges::max_element(points, {}, [&](float3 point) { return glm::dot(point, direction); });
}

/// What lies on the side of a plane that `inward` points to.
Facet Clipped(const Facet& facet, float3 onPlane, float3 inward) {
    Facet kept{.normal = facet.normal};
    for (size_t i = 0; i < facet.count; ++i) {
        const float3 from = facet.corners[i];
        const float3 to = facet.corners[(i + 1) % facet.count];
        const float fromDepth = glm::dot(from - onPlane, inward);
        const float toDepth = glm::dot(to - onPlane, inward);
        if (fromDepth >= 0) kept.Add(from);
        // A segment is walked there and back, so its one crossing would otherwise be added twice.
        const bool isWayBack = facet.count == 2 && i == 1;
        // Depths of 3 and -1 put the cut at 3 / 4 of the way. A corner right on the plane is kept
        // above and makes no cut, so it isn't doubled.
        if (fromDepth * toDepth < 0 && !isWayBack) kept.Add(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

// Cuts along planes that stand upright on the polygon's edges, so this facet is trimmed sideways
// and keeps its depth. The polygon's middle tells which side to keep, so either winding works, but
// the polygon must have an area.
void Facet::ClipTo(const Facet& polygon) {
    float3 middle;
    for (const float3& corner : polygon.Corners()) middle += corner / float(polygon.count);
    for (size_t i = 0; i < polygon.count && count > 0; ++i) {
        const float3 from = polygon.corners[i];
        const float3 across = glm::cross(polygon.normal, polygon.corners[(i + 1) % polygon.count] - from);
        *this = Clipped(*this, from, glm::dot(across, middle - from) < 0 ? -across : across);
    }
}

ConvexShape ConvexShape::Sphere(float3 center, float radius) {
    ConvexShape shape = Capsule(center, center, radius);
    // The second corner stays stored but is no longer counted.
    shape.m_cornerCount = 1;
    return shape;
}

ConvexShape ConvexShape::Capsule(float3 vertex0, float3 vertex1, float radius) {
    ConvexShape shape;
    shape.m_corners = {vertex0, vertex1};
    shape.m_cornerCount = 2;
    shape.m_radius = radius;
    return shape;
}

ConvexShape ConvexShape::Triangle(float3 a, float3 b, float3 c) {
    ConvexShape shape;
    shape.m_corners = {a, b, c};
    shape.m_cornerCount = 3;
    return shape;
}

ConvexShape ConvexShape::Hull(const ConvexHull& hull, const Placement& placement) {
    ConvexShape shape;
    // Only the address is kept, so the hull must outlive this shape and every copy of it.
    shape.m_hull = &hull;
    shape.m_placement = placement;
    shape.m_radius = hull.skin * placement.scale;
    return shape;
}

// Leaves out the radius, which the caller has to allow for. The direction needn't have unit
// length, as it only ranks the points.
float3 ConvexShape::Support(float3 direction) const {
    if (!m_hull) return Farthest(Corners(), direction);
    return m_placement.ToWorld(Farthest(m_hull->vertices, glm::conjugate(m_placement.rotation) * direction));
}

Facet ConvexShape::FacetToward(float3 direction) const {
    Facet facet;
    if (m_hull) {
        const float3 local = glm::conjugate(m_placement.rotation) * direction;
        const ConvexHull::Face& face = *std::ranges::max_element(
            m_hull->faces, {}, [&](const ConvexHull::Face& each) { return glm::dot(each.normal, local); });
        facet.normal = m_placement.rotation * face.normal;
        // A face of very many corners is thinned out evenly, which leaves room for those that clipping adds.
        const size_t stride = 1 + face.corners.size() / (Facet::CAPACITY / 2);
        // With the stride above, a face never fills more than half the capacity.
        for (size_t i = 0; i < face.corners.size(); i += stride) facet.Add(m_placement.ToWorld(face.corners[i]));
        return facet;
    }
    for (const float3& corner : Corners()) facet.Add(corner);
    if (IsTriangle()) {
        const float3 front = TriangleNormal(m_corners[0], m_corners[1], m_corners[2]);
        // A triangle can be met from both sides, so the normal is turned to the side asked about.
        facet.normal = glm::dot(front, direction) < 0 ? -front : front;
    }
    return facet;
}

Aabb ConvexShape::Bounds() const {
    Aabb core;
    for (const float3& corner : Corners()) core.Include(corner);
    if (m_hull) {
        for (const float3& vertex : m_hull->vertices) core.Include(m_placement.ToWorld(vertex));
    }
    return Expanded(core, m_radius);
}

ConvexShape ConvexShape::Moved(float3 offset) const {
    ConvexShape moved = *this;
    // Corners and placement are both shifted, so it doesn't matter which of them the shape uses;
    // the shared hull is left alone.
    for (float3& corner : moved.m_corners) corner += offset;
    moved.m_placement.position += offset;
    return moved;
}

}  // namespace engine
