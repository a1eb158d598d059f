#include "engine/physics/geometry/Sweep.h"

#include "engine/physics/geometry/ConvexHull.h"

namespace engine {

namespace {

/// Shapes this near have met.
constexpr float MET = 0.0002f;
/// Shapes that overlap by less than this are resting on each other, not inside.
constexpr float RESTING_DEPTH = 0.005f;
/// A move at less than this sine to a surface runs along it.
constexpr float GRAZING = 0.001f;
constexpr int MAX_ADVANCES = 32;
/// Triangles are this share larger to a ray, so that none slips between two of them.
constexpr float EDGE_OVERLAP = 1e-4f;

std::optional<Impact> RayToTriangle(float3 start, float3 motion, std::span<const float3> triangle) {
    const float3 side1 = triangle[1] - triangle[0];
    const float3 side2 = triangle[2] - triangle[0];
    const float3 area = glm::cross(side1, side2);
    const float approach = -glm::dot(motion, area);
    if (approach == 0) return std::nullopt;

    const float3 offset = start - triangle[0];
    const float3 moment = glm::cross(offset, motion);
    const float fraction = glm::dot(offset, area) / approach;
    const float u = glm::dot(side2, moment) / approach;
    const float v = -glm::dot(side1, moment) / approach;
    const bool isWithin = u >= -EDGE_OVERLAP && v >= -EDGE_OVERLAP && u + v <= 1 + EDGE_OVERLAP;
    if (!(isWithin && fraction >= 0 && fraction <= 1)) return std::nullopt;
    return Impact{fraction, {0, glm::normalize(approach > 0 ? area : -area), start + motion * fraction}};
}

std::optional<Impact> RayToHull(float3 start, float3 motion, const ConvexHull& hull, const Placement& placement) {
    const float3 from = placement.ToLocal(start);
    const float3 along = glm::conjugate(placement.rotation) * motion / placement.scale;
    float enter = 0;
    float leave = 1;
    float3 normal = NormalizeSafe(-motion, UP);
    for (const ConvexHull::Face& face : hull.faces) {
        const float height = glm::dot(from - face.corners.front(), face.normal) - hull.skin;
        const float approach = -glm::dot(along, face.normal);
        if (approach < 0) {
            leave = std::min(leave, height / approach);
        } else if (height > approach) {
            return std::nullopt;
        } else if (height > enter * approach) {
            enter = height / approach;
            normal = placement.rotation * face.normal;
        }
    }
    if (enter > leave) return std::nullopt;
    return Impact{enter, {0, normal, start + motion * enter}};
}

}  // namespace

// Each advance goes up to the plane that separates the shapes, so it can never go too far.
std::optional<Impact> Sweep(const ConvexShape& moving, float3 motion, const ConvexShape& target) {
    Impact impact{0, Separate(moving, target)};
    if (impact.separation.distance < -RESTING_DEPTH) return impact;

    const float leastApproach = GRAZING * glm::length(motion);
    for (int advance = 0; advance < MAX_ADVANCES; ++advance) {
        const float approach = -glm::dot(motion, impact.separation.normal);
        if (!(approach > leastApproach)) return std::nullopt;
        if (impact.separation.distance <= MET) break;
        impact.fraction += impact.separation.distance / approach;
        if (impact.fraction > 1) return std::nullopt;
        impact.separation = Separate(moving.Moved(motion * impact.fraction), target);
    }
    return impact;
}

std::optional<Impact> SweepRay(float3 start, float3 motion, const ConvexShape& target) {
    if (target.IsTriangle()) return RayToTriangle(start, motion, target.Corners());
    if (target.CoreHull()) return RayToHull(start, motion, *target.CoreHull(), target.HullPlacement());
    return Sweep(ConvexShape::Sphere(start, 0), motion, target);
}

}  // namespace engine
