/*
 * Flattens outlines into straight segments and merges contours that overlap. Segments are added in
 * order, and Validate then checks that they form a loop. Merging first cuts both contours where
 * they meet, so that each piece can be judged by its midpoint, then switches off the pieces inside
 * the other contour by setting their squared length to 0. Cutting appends pieces at the end of the
 * buffer, so Validate has to run before it.
 */
#include "ui/fonts/scanline/SDFContour.h"

#include <ranges>

#include "foundation/util/GeometryUtils.h"
#include "ui/core/diagnostics/D.h"

namespace Pravix {

namespace {

constexpr int LENGTH_CHORDS = 8;
constexpr double MIN_CURVE_SEGMENTS = 2;
constexpr double MAX_CURVE_SEGMENTS = 8;
constexpr double TINY = std::numeric_limits<double>::denorm_min();

}  // namespace

SDFSegment::SDFSegment(Double2 from, Double2 to, double range)
    : p0(from),
      p1(to),
      direction(to - from),
      sqrLength(direction.SqrMagnitude()),
      xMin(std::min(from.x, to.x) - range),
      xMax(std::max(from.x, to.x) + range) {}

std::optional<Double2> SDFSegment::Intersection(const SDFSegment& a, const SDFSegment& b) {
    const double determinant = Double2::Cross(a.direction, b.direction);
    if (determinant == 0) return std::nullopt;
    // Solves a.p0 + t * a.direction = b.p0 + u * b.direction. For (0,0)-(2,0) and (1,-1)-(1,1) the
    // determinant is 4 and t and u are both 0.5, which gives (1,0).
    const double t = Double2::Cross(b.direction, a.p0 - b.p0) / determinant;
    const double u = Double2::Cross(a.direction, a.p0 - b.p0) / determinant;
    if (!(t >= 0 && t <= 1 && u >= 0 && u <= 1)) return std::nullopt;
    return a.p0 + a.direction * t;
}

std::string SDFSegment::ToString() const {
    return fmt::format("p0: {}, {}  p1: {}, {}", p0.x, p0.y, p1.x, p1.y);
}

namespace {

std::out_of_range ContourFull() {
    return std::out_of_range(
        fmt::format("Contour has exceeded max segment count: {}", SDFContour::SEGMENT_BUFFER_SIZE));
}

}  // namespace

void SDFContour::Append(Double2 from, Double2 to) {
    // A piece that adds several segments, or a split, must not outgrow the buffer either.
    if (m_count == SEGMENT_BUFFER_SIZE) throw ContourFull();
    m_segments[m_count++] = SDFSegment(from, to, m_sdfRange);
}

void SDFContour::AddSegment(std::span<const Double2> points, double targetSegmentLength) {
    if (m_count == SEGMENT_BUFFER_SIZE) throw ContourFull();
    if (points.size() == 2) {
        // A segment without length would look switched off, because its squared length is 0.
        if (points[0] != points[1]) Append(points[0], points[1]);
    } else if (points.size() == 3) {
        AddQuadratic(points[0], points[1], points[2], targetSegmentLength);
    } else {
        D::E(points.size() == 4 ? "Cubic bezier" : fmt::format("ADDING MULTIPLE SEGMENTS: {}", points.size()));
        for (size_t i = 1; i < points.size(); ++i) Append(points[i - 1], points[i]);
    }
}

void SDFContour::AddQuadratic(Double2 start, Double2 control, Double2 end, double targetSegmentLength) {
    if (control == start || control == end) {
        if (start != end) Append(start, end);
        return;
    }
    const double wanted = GeometryUtils::BezierLength(start, control, end, LENGTH_CHORDS) / targetSegmentLength;
    // A curve 5.2 target lengths long becomes 5 pieces. The count stays a double so that i / count
    // below is not an integer division.
    const double count = std::clamp(std::round(wanted), MIN_CURVE_SEGMENTS, MAX_CURVE_SEGMENTS);
    Double2 previous = start;
    for (int i = 1; i < count; ++i) {
        const double t = i / count;
        const Double2 point = Double2::Lerp(start.Lerp(control, t), control.Lerp(end, t), t);
        Append(std::exchange(previous, point), point);
    }
    // The last piece ends on the given point itself, not a computed one, because Validate compares
    // joints exactly.
    Append(previous, end);
}

bool SDFContour::Validate() {
    m_isValid = false;
    if (m_count < 3) return false;
    Bounds extent;  // which always includes the origin
    // Starting from the end of the last segment makes the first comparison test the closing joint.
    Double2 previousEnd = Segments().back().p1;
    for (const SDFSegment& segment : Segments()) {
        if (segment.p0 != std::exchange(previousEnd, segment.p1)) return false;
        extent.Fit(segment.p0.ToFloat2());
    }
    return m_isValid = extent.Width() != 0 && extent.Height() != 0;
}

bool SDFContour::IsInside(const SDFSegment& segment, bool onBoundary) const {
    Double2 middle = segment.MidPoint();
    bool inside = false;
    for (const SDFSegment& edge : Segments() | std::views::reverse) {
        // Matching segments are settled before the horizontal test below, which would otherwise
        // skip flat ones. Switched-off segments still take part here, since only their squared
        // length has changed.
        if (edge.p0 == segment.p0 && edge.p1 == segment.p1) return onBoundary;
        if (edge.p0 == segment.p1 && edge.p1 == segment.p0) return true;
        if (edge.direction.y == 0 || middle.x > std::max(edge.p0.x, edge.p1.x)) continue;

        const Double2 low = edge.direction.y > 0 ? edge.p0 : edge.p1;
        const Double2 high = edge.direction.y > 0 ? edge.p1 : edge.p0;
        // The lower end counts and the upper does not, so a ray through a vertex where the path
        // keeps rising or falling crosses once, not twice.
        if (middle.y < low.y || middle.y >= high.y) continue;
        if (middle.y == low.y) middle.y += TINY;

        const double side = Double2::Cross(high - low, middle - low);
        if (onBoundary && std::abs(side) <= TINY) return true;
        if (side > 0) inside = !inside;
    }
    return inside;
}

void SDFContour::SplitAt(SDFSegment& segment, Double2 point) {
    if (point == segment.p0 || point == segment.p1) return;
    // Cutting (0,0)-(4,0) at (1,0) keeps (0,0)-(1,0) in place and appends (1,0)-(4,0). The append
    // comes first because it still needs the old end point.
    Append(point, segment.p1);
    segment = SDFSegment(segment.p0, point, m_sdfRange);
}

int SDFContour::SplitIntersections(SDFContour& a, SDFContour& b) {
    int crossings = 0;
    // The count is read again on each pass, so pieces appended to `a` get their turn. Pieces
    // appended to `b` are first seen on the next pass, as the inner span is fixed when its loop
    // starts.
    for (size_t i = 0; i < a.m_count; ++i) {
        for (SDFSegment& other : b.Segments() | std::views::reverse) {
            const std::optional<Double2> point = SDFSegment::Intersection(a.m_segments[i], other);
            if (!point) continue;
            ++crossings;
            a.SplitAt(a.m_segments[i], *point);
            b.SplitAt(other, *point);
        }
    }
    return crossings;
}

void SDFContour::CombineContours(SDFContour& a, SDFContour& b) {
    for (SDFSegment& segment : a.Segments()) {
        if (b.IsInside(segment, false)) segment.sqrLength = 0;
    }
    // For a segment that both contours share in the same direction, the answers false above and
    // true here keep the copy in `a` and drop the one in `b`.
    for (SDFSegment& segment : b.Segments()) {
        if (a.IsInside(segment, true)) segment.sqrLength = 0;
    }
}

bool SDFContour::CombineIfIntersecting(SDFContour& a, SDFContour& b) {
    if (SplitIntersections(a, b) == 0) return false;
    CombineContours(a, b);
    return true;
}

}  // namespace Pravix
