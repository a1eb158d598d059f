/*
 * Computes points on circles, box overlaps, curve lengths and containment tests from plain values,
 * without shared state. The float and double overloads forward to common templates, so both
 * precisions follow the same steps.
 */
#include "foundation/util/GeometryUtils.h"

#include <numbers>

#include "foundation/math/M.h"

namespace Kandrel::GeometryUtils {
namespace {

Float2 PointAt(float radius, float radians) {
    return {radius * M::Cos(radians), radius * M::Sin(radians)};
}

template <class Vector>
auto ChordSum(Vector a, Vector b, Vector c, int steps) {
    using Scalar = decltype(a.x);
    // With `steps` of zero or less the loop is skipped and the length is 0.
    Scalar t = 0, sum = 0;
    Vector previous = a;
    for (int step = 0; step < steps; ++step) {
        t += 1 / static_cast<Scalar>(steps);
        // Blending the two control legs at `t`, then blending the results, gives the point on the
        // quadratic curve.
        const Vector point = a.Lerp(b, t).Lerp(b.Lerp(c, t), t);
        sum += Vector::Distance(std::exchange(previous, point), point);
    }
    return sum;
}

template <class Vector>
bool AreCollinear(Vector p0, Vector p1, Vector p2) {
    // This is twice the signed area of the triangle, which vanishes when the points share a line.
    // Coinciding points therefore count as collinear.
    const auto area = p2.x * (p0.y - p1.y) + p0.x * (p1.y - p2.y) + p1.x * (p2.y - p0.y);
    return std::abs(area) <= std::numeric_limits<float>::denorm_min();
}

}  // namespace

Float2 PointOnArc(float radius, float degrees) {
    return PointAt(radius, static_cast<float>(degrees * std::numbers::pi / 180));
}

std::vector<Float2> PointsOnCircle(float radius, int segments) {
    if (segments < 1) throw std::out_of_range("A circle needs at least one segment.");
    const auto step = static_cast<float>(2 * std::numbers::pi / segments);
    std::vector<Float2> points(segments);
    // The first point is not repeated at the end: 4 segments give 0, 90, 180 and 270 degrees.
    for (int i = 0; i < segments; ++i) points[i] = PointAt(radius, step * static_cast<float>(i));
    return points;
}

bool Boolean(Bounds area1, Bounds area2, Bounds& result) {
    // Clamping the first box into the second collapses a missing overlap to zero extent. Spans 0
    // to 2 and 5 to 8 both clamp to 5, so boxes that merely touch fail too.
    const auto clampX = [&](float x) { return M::Clamp(x, area2.left, area2.right); };
    const auto clampY = [&](float y) { return M::Clamp(y, area2.bottom, area2.top); };
    const Bounds overlap = Lbrt(clampX(area1.left), clampY(area1.bottom), clampX(area1.right), clampY(area1.top));
    const bool hasArea = overlap.left != overlap.right && overlap.bottom != overlap.top;
    result = hasArea ? overlap : Bounds::Zero;
    return hasArea;
}

float BezierLength(Float2 a, Float2 b, Float2 c, int steps) {
    return ChordSum(a, b, c, steps);
}

double BezierLength(Double2 a, Double2 b, Double2 c, int steps) {
    return ChordSum(a, b, c, steps);
}

float BezierLengthApproximate(Float2 a, Float2 b, Float2 c) {
    // The weights add up to 1, so a straight curve with `b` between its ends gets its true length,
    // up to rounding.
    constexpr float CHORD_WEIGHT = 0.57f, POLYGON_WEIGHT = 0.43f;
    return CHORD_WEIGHT * Float2::Distance(a, c) + POLYGON_WEIGHT * (Float2::Distance(a, b) + Float2::Distance(b, c));
}

bool CollinearPoints(Float2 p0, Float2 p1, Float2 p2) {
    return AreCollinear(p0, p1, p2);
}

bool CollinearPoints(Double2 p0, Double2 p1, Double2 p2) {
    return AreCollinear(p0, p1, p2);
}

bool PointInsideSector(Float2 origin, Float2 aDirection, Float2 bDirection, Float2 point) {
    const float end = Float2::Angle360(aDirection), start = Float2::Angle360(bDirection);
    const float angle = Float2::Angle360(point - origin);
    // When the end angle is below the start, the sector crosses the x axis. From 350 to 10
    // degrees, 355 and 5 pass but 180 does not.
    return end < start ? angle >= start || angle <= end : angle >= start && angle <= end;
}

}  // namespace Kandrel::GeometryUtils
