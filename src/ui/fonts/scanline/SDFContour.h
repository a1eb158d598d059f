#pragma once

#include "foundation/math/Double2.h"

namespace Pravix {

/// A straight piece of a contour, with what the search for distances needs worked out.
struct SDFSegment {
    SDFSegment() = default;
    SDFSegment(Double2 from, Double2 to, double range);

    /// Where two segments cross or touch. Parallel ones never do.
    static std::optional<Double2> Intersection(const SDFSegment& a, const SDFSegment& b);

    Double2 MidPoint() const { return p0 + direction * 0.5; }

    /// The largest float for a point before the start, which is left to the previous segment.
    double GetSqrDistance(Double2 point) const {
        const double along = Double2::Dot(point - p0, direction);
        if (along < 0) return std::numeric_limits<float>::max();
        const double t = along / sqrLength;
        return Double2::SqrDistance(t >= 1 ? p1 : p0 + direction * t, point);
    }

    std::string ToString() const;

    Double2 p0, p1, direction;
    double sqrLength = 0;  ///< 0 once the segment is switched off.
    double xMin = 0;       ///< Like `xMax`, widened by the field's range.
    double xMax = 0;
};

/// A closed polyline in a buffer that it does not own. To outgrow the buffer throws `std::out_of_range`.
class SDFContour {
public:
    static constexpr int SEGMENT_BUFFER_SIZE = 512;

    SDFContour(std::span<SDFSegment, SEGMENT_BUFFER_SIZE> buffer, double sdfRange)
        : m_segments(buffer.data()), m_sdfRange(sdfRange) {}

    std::span<SDFSegment> Segments() const { return {m_segments, m_count}; }
    bool IsValid() const { return m_isValid; }

    /// Appends a line or a quadratic curve, flattened. More points are joined by lines, with an error.
    void AddSegment(std::span<const Double2> points, double targetSegmentLength);
    /// A valid contour is closed, has no gaps and is not flat.
    bool Validate();
    /// Whether a segment's middle lies inside. `onBoundary` is the answer for a segment that runs along the contour;
    /// one that is a segment of the contour reversed is always inside.
    bool IsInside(const SDFSegment& segment, bool onBoundary) const;

    /// Leaves only the boundary of the union of two contours switched on. False, with no change, unless they meet.
    static bool CombineIfIntersecting(SDFContour& a, SDFContour& b);
    /// Cuts both contours where they cross, and counts the pairs of segments that cross or touch.
    static int SplitIntersections(SDFContour& a, SDFContour& b);
    /// Switches off the segments of each that lie inside the other.
    static void CombineContours(SDFContour& a, SDFContour& b);

private:
    void Append(Double2 from, Double2 to);
    void AddQuadratic(Double2 start, Double2 control, Double2 end, double targetSegmentLength);
    void SplitAt(SDFSegment& segment, Double2 point);

    SDFSegment* m_segments;
    size_t m_count = 0;
    double m_sdfRange;
    bool m_isValid = true;
};

}  // namespace Pravix
