#pragma once

#include "foundation/math/Float2.h"

namespace Pravix {

/// Where something crosses a segment: `t` runs along the segment from 0 to 1.
struct Intersection {
    Intersection() = default;
    Intersection(Float2 point, float t) : exists(true), point(point), t(t) {}
    Intersection(float x, float y, float t) : Intersection(Float2(x, y), t) {}

    explicit operator bool() const { return exists; }

    bool exists = false;
    Float2 point;
    float t = 0;
};

struct Line {
    /// Positive when `p` lies to the left of the direction, negative to the right.
    static float Orientation(Float2 linePoint, Float2 lineDirection, Float2 p);
    float Orientation(Float2 p) const { return Orientation(point, direction, p); }

    Float2 point;
    Float2 direction;
};

struct Ray {
    Float2 origin;
    Float2 direction;
};

struct LineSegment {
    /// Not normalised.
    Float2 Direction() const { return b - a; }
    float Length() const;
    Float2 GetPoint(float t) const { return a + (b - a) * t; }

    /// The point of the segment nearest to `p`.
    static Float2 ProjectPoint(Float2 p, Float2 start, Float2 end);
    Float2 ProjectPoint(Float2 p) const { return ProjectPoint(p, a, b); }

    /// What runs parallel to the segment, or nearly, never crosses it.
    Intersection FindIntersection(const LineSegment& other) const;
    Intersection FindIntersection(const Ray& ray) const;
    Intersection FindIntersection(const Line& line) const;
    static Intersection FindIntersection(const Ray& ray, Float2 a, Float2 b);
    static Intersection FindIntersection(const Line& line, Float2 a, Float2 b);

    Float2 a;
    Float2 b;
};

namespace MeshUtils {

/// Whether a triangle or a convex quadrilateral of either winding holds the point. Its edges count as inside.
bool PointInside(Float2 point, Float2 v1, Float2 v2, Float2 v3);
bool PointInside(Float2 point, Float2 v1, Float2 v2, Float2 v3, Float2 v4);

/// Where two lines that are not parallel cross.
Float2 Intersection(Float2 aPosition, Float2 bPosition, Float2 aDirection, Float2 bDirection);
/// Where a ray crosses the segment from `point1` to `point2`.
Pravix::Intersection Intersection(Float2 point1, Float2 point2, const Ray& ray);

}  // namespace MeshUtils

}  // namespace Pravix
