/*
 * Plane geometry built on signed cross products. The segment intersections go through `Cross`,
 * which solves for the position along the segment and along the other line at once. Each caller
 * then limits the second position to suit a segment, a ray or an endless line. The
 * point-in-polygon tests share `PolygonHolds`, which compares the sides of the edges on which the
 * point lies.
 */
#include "ui/core/values/Lines.h"

namespace Pravix {

namespace {

constexpr float PARALLEL_LIMIT = 0.0001f;

/// Where a segment and a line meet, as a multiple of the direction of each.
struct Crossing {
    Intersection onSegment;
    // Stays 0 when nothing is met, which passes the callers' range checks; the result is still a
    // miss because `onSegment` is then empty.
    float alongLine = 0;
};

// Solves a + segment * t = linePoint + lineDirection * u by crossing both sides with one
// direction, which cancels the other unknown. For a segment from (0, 0) to (4, 0) and a line from
// (1, -1) along (0, 2), `cross` is 8, t is 2 / 8 = 0.25 and u is 4 / 8 = 0.5, so they meet at (1,
// 0).
Crossing Cross(Float2 a, Float2 b, Float2 linePoint, Float2 lineDirection) {
    const Float2 segment = b - a;
    const float cross = Float2::Cross(segment, lineDirection);
    // Also keeps a zero out of the two divisions below.
    if (std::abs(cross) < PARALLEL_LIMIT) return {};
    const Float2 offset = a - linePoint;
    const float t = Float2::Cross(lineDirection, offset) / cross;
    // Written as a negation so that a NaN is rejected as well.
    if (!(t >= 0 && t <= 1)) return {};
    return {{a + segment * t, t}, Float2::Cross(segment, offset) / cross};
}

// A point inside a convex polygon is on the same side of every edge, whichever way the corners
// wind. For (0, 0), (4, 0), (0, 4), the point (1, 1) gives 4, 4 and 8 and is inside; (5, 1) gives
// 20, 4 and -8 and is outside.
bool PolygonHolds(Float2 point, std::initializer_list<Float2> corners) {
    bool left = false;
    bool right = false;
    // Starting from the last corner includes the edge that closes the polygon.
    Float2 previous = *std::rbegin(corners);
    for (const Float2 corner : corners) {
        // Exactly 0 on the line of an edge, which sets neither flag, so that edge cannot rule the
        // point out.
        const float side = Float2::Cross(point - corner, previous - corner);
        left |= side > 0;
        right |= side < 0;
        previous = corner;
    }
    return !(left && right);
}

}  // namespace

float Line::Orientation(Float2 linePoint, Float2 lineDirection, Float2 p) {
    return Float2::Cross(lineDirection, p - linePoint);
}

float LineSegment::Length() const {
    return Direction().Magnitude();
}

Float2 LineSegment::ProjectPoint(Float2 p, Float2 start, Float2 end) {
    const Float2 direction = end - start;
    // A segment without length would divide by zero below.
    if (direction.SqrMagnitude() == 0) return start;
    const float t = Float2::Dot(direction, p - start) / direction.SqrMagnitude();
    // Beyond either end the end itself is returned, free of rounding. From (0, 0) to (4, 0), the
    // point (1, 3) has t = 4 / 16 and lands on (1, 0).
    return t <= 0 ? start : t >= 1 ? end : start + direction * t;
}

Intersection LineSegment::FindIntersection(const LineSegment& other) const {
    const Crossing crossing = Cross(a, b, other.a, other.Direction());
    return crossing.alongLine >= 0 && crossing.alongLine <= 1 ? crossing.onSegment : Intersection();
}

Intersection LineSegment::FindIntersection(const Ray& ray) const {
    return FindIntersection(ray, a, b);
}

Intersection LineSegment::FindIntersection(const Line& line) const {
    return FindIntersection(line, a, b);
}

Intersection LineSegment::FindIntersection(const Ray& ray, Float2 a, Float2 b) {
    const Crossing crossing = Cross(a, b, ray.origin, ray.direction);
    return crossing.alongLine >= 0 ? crossing.onSegment : Intersection();
}

Intersection LineSegment::FindIntersection(const Line& line, Float2 a, Float2 b) {
    return Cross(a, b, line.point, line.direction).onSegment;
}

bool MeshUtils::PointInside(Float2 point, Float2 v1, Float2 v2, Float2 v3) {
    return PolygonHolds(point, {v1, v2, v3});
}

bool MeshUtils::PointInside(Float2 point, Float2 v1, Float2 v2, Float2 v3, Float2 v4) {
    return PolygonHolds(point, {v1, v2, v3, v4});
}

Float2 MeshUtils::Intersection(Float2 aPosition, Float2 bPosition, Float2 aDirection, Float2 bDirection) {
    // `t` counts in multiples of `bDirection`. The divisor is 0 for parallel directions, so
    // callers must exclude them.
    const float t = Float2::Cross(aDirection, bPosition - aPosition) / Float2::Cross(bDirection, aDirection);
    return bPosition + bDirection * t;
}

Intersection MeshUtils::Intersection(Float2 point1, Float2 point2, const Ray& ray) {
    return LineSegment::FindIntersection(ray, point1, point2);
}

}  // namespace Pravix
