/*
 * Finds the distance, the direction and the nearest point between two convex shapes. `Separate`
 * first lets `BetweenCores` compare the bare cores, choosing a method by the kind of each, and
 * then takes the radii into account. The helpers therefore work on points, segments and triangles
 * without thickness, and their results follow one convention: the normal runs from B to A and the
 * point lies on B.
 */
#include "engine/physics/geometry/Separation.h"

#include "engine/physics/geometry/GeneralSeparation.h"

// Spheres and capsules against one another and against triangles are solved in closed form: they are what rolls, and
// a wheel shows the least error in a normal as a bump.

namespace engine {

namespace {

/// Cores nearer than this have no direction between them.
constexpr float TOUCHING = 1e-5f;

struct Segment {
    float3 from;
    float3 to;
};

struct PointPair {
    float3 onA;
    float3 onB;

    float DistanceSquared() const { return glm::dot(onA - onB, onA - onB); }
    void KeepNearer(const PointPair& other) {
        if (other.DistanceSquared() < DistanceSquared()) *this = other;
    }
};

// A sphere has one corner, which is both front and back, so it becomes a segment of zero length.
Segment CoreOf(const ConvexShape& round) {
    return {round.Corners().front(), round.Corners().back()};
}

float3 NearestOn(const Segment& segment, float3 point) {
    const float3 along = segment.to - segment.from;
    const float lengthSquared = glm::dot(along, along);
    // A sphere's core ends here; dividing by its zero length would give no number.
    if (lengthSquared == 0) return segment.from;
    return segment.from + along * std::clamp(glm::dot(point - segment.from, along) / lengthSquared, 0.0f, 1.0f);
}

// Finds the point of A's line nearest to B's line, clamps it to A, projects it onto B and projects
// that back onto A. The second projection is needed because clamping on B can move the best point
// on A.
PointPair Nearest(const Segment& a, const Segment& b) {
    const float3 alongA = a.to - a.from;
    const float3 alongB = b.to - b.from;
    const float3 across = glm::cross(alongA, alongB);
    const float skew = glm::dot(across, across);
    // Parallel segments and single points have no skew and start from `a.from`. With A from x = 0
    // to 4 and B beside it from x = 6 to 3, the start at 0 projects to 3 on B, and that to 3 on A.
    const float t = skew > 0 ? glm::dot(glm::cross(b.from - a.from, alongB), across) / skew : 0;
    const float3 onB = NearestOn(b, a.from + alongA * std::clamp(t, 0.0f, 1.0f));
    return {NearestOn(a, onB), onB};
}

// The normal must be the one that `TriangleNormal` gives for the same corner order, or the signs
// turn round. A point right on an edge counts as over.
bool IsOverTriangle(float3 point, std::span<const float3> triangle, float3 normal) {
    for (size_t i = 0; i < 3; ++i) {
        const float3 edge = triangle[(i + 1) % 3] - triangle[i];
        if (glm::dot(glm::cross(edge, point - triangle[i]), normal) < 0) return false;
    }
    return true;
}

Separation BetweenRound(const ConvexShape& a, const ConvexShape& b) {
    const Segment coreA = CoreOf(a);
    const Segment coreB = CoreOf(b);
    const PointPair nearest = Nearest(coreA, coreB);
    const float distance = std::sqrt(nearest.DistanceSquared());
    // Cores that cross are pushed apart at right angles to both. Parallel ones and points have a
    // cross product of zero and fall back to up.
    const float3 normal = distance > TOUCHING
                              ? (nearest.onA - nearest.onB) / distance
                              : NormalizeSafe(glm::cross(coreA.to - coreA.from, coreB.to - coreB.from), UP);
    return {distance, normal, nearest.onB};
}

Separation RoundToTriangle(const ConvexShape& round, std::span<const float3> triangle) {
    const Segment core = CoreOf(round);
    const float3 front = TriangleNormal(triangle[0], triangle[1], triangle[2]);
    const float fromHeight = glm::dot(core.from - triangle[0], front);
    const float toHeight = glm::dot(core.to - triangle[0], front);
    const float3 outward = fromHeight + toHeight < 0 ? -front : front;

    // The ends lie on opposite sides. With heights 3 and -1 the crossing is at 3 / 4 of the core,
    // and the depth is 1: the shorter end is the one to bring back, so `outward` points to the
    // side of the longer.
    if (fromHeight * toHeight < 0) {
        const float3 crossing = glm::mix(core.from, core.to, fromHeight / (fromHeight - toHeight));
        const float depth = std::min(std::abs(fromHeight), std::abs(toHeight));
        if (IsOverTriangle(crossing, triangle, front)) return {-depth, outward, crossing};
    }

    PointPair nearest = Nearest(core, {triangle[0], triangle[1]});
    nearest.KeepNearer(Nearest(core, {triangle[1], triangle[2]}));
    nearest.KeepNearer(Nearest(core, {triangle[2], triangle[0]}));
    const float distance = std::sqrt(nearest.DistanceSquared());
    Separation best{distance, distance > TOUCHING ? (nearest.onA - nearest.onB) / distance : outward, nearest.onB};

    for (const auto& [end, height] : {std::pair(core.from, fromHeight), std::pair(core.to, toHeight)}) {
        // The edges alone miss a core that hovers over the inside of the triangle. On a tie the
        // face wins over an edge, so the normal is the face's own.
        if (std::abs(height) <= best.distance && IsOverTriangle(end, triangle, front)) {
            best = {std::abs(height), height < 0 ? -front : front, end - front * height};
        }
    }
    return best;
}

// Swaps the roles of A and B. The point has to move to the other core: for a sphere 2 above a
// triangle, the foot on the triangle plus the normal times 2 is the sphere's centre.
Separation Reversed(const Separation& separation) {
    return {separation.distance, -separation.normal, separation.point + separation.normal * separation.distance};
}

Separation BetweenCores(const ConvexShape& a, const ConvexShape& b) {
    if (a.IsRound() && b.IsRound()) return BetweenRound(a, b);
    if (a.IsRound() && b.IsTriangle()) return RoundToTriangle(a, b.Corners());
    if (a.IsTriangle() && b.IsRound()) return Reversed(RoundToTriangle(b, a.Corners()));
    return SeparateAnyCores(a, b);
}

}  // namespace

Separation Separate(const ConvexShape& a, const ConvexShape& b) {
    const Separation cores = BetweenCores(a, b);
    // The normal points from B to A, so B's surface lies its radius further along it. Cores 2
    // apart with radii 1 and 0.5 leave a gap of 0.5.
    return {cores.distance - a.Radius() - b.Radius(), cores.normal, cores.point + cores.normal * b.Radius()};
}

}  // namespace engine
