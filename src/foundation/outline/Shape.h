#pragma once

#include "foundation/outline/Bezier.h"

namespace Kandrel {

/// A path of segments, meant to be closed.
class Contour {
public:
    struct Nearest {
        float sqrDistance;
        /// Null when no segment is at a finite distance.
        const IBezierCurve* segment;
    };

    std::span<const std::unique_ptr<IBezierCurve>> Segments() const { return m_segments; }
    int SegmentCount() const { return static_cast<int>(m_segments.size()); }

    void AddSegment(std::unique_ptr<IBezierCurve> segment) { m_segments.push_back(std::move(segment)); }
    void AddSegment(std::span<const Float2> points) { AddSegment(MakeBezier(points)); }
    void AddSegment(Float2 p0, Float2 p1) { AddSegment(std::array{p0, p1}); }
    void AddSegment(Float2 p0, Float2 p1, Float2 p2) { AddSegment(std::array{p0, p1, p2}); }
    void AddSegment(Float2 p0, Float2 p1, Float2 p2, Float2 p3) { AddSegment(std::array{p0, p1, p2, p3}); }

    /// Splits a lone segment in three. Raises `NotSupportedError` for a corner where the path turns back on itself.
    void Normalize();
    void Reverse();

    /// True when each segment starts exactly where the one before it ends.
    bool IsClosed() const;
    /// 1 for clockwise, -1 for counter-clockwise, 0 without an area.
    int GetWinding() const;
    Nearest GetSqrDistance(Float2 point) const;
    Kandrel::Bounds Bounds() const;
    /// Grows `bounds` by the mitred tips that a border gives the corners turning the way of `polarity`.
    void BoundMiters(Kandrel::Bounds& bounds, float border, float miterLimit, int polarity) const;

    /// One edge's term of twice a polygon's area.
    static float Shoelace(Float2 a, Float2 b) { return (b.x - a.x) * (a.y + b.y); }

private:
    const IBezierCurve& Before(size_t index) const { return *m_segments[(index > 0 ? index : m_segments.size()) - 1]; }

    std::vector<std::unique_ptr<IBezierCurve>> m_segments;
};

/// The contours of one figure.
class Shape {
public:
    explicit Shape(int contourCount = 1) { m_contours.reserve(std::max(contourCount, 0)); }

    std::span<const Contour> Contours() const { return m_contours; }
    int ContourCount() const { return static_cast<int>(m_contours.size()); }
    int GetSegmentCount() const;
    /// True when there are contours, and all are closed.
    bool IsValid() const;
    Kandrel::Bounds Bounds() const;

    void AddContour(Contour contour) { m_contours.push_back(std::move(contour)); }
    void Normalize();

private:
    std::vector<Contour> m_contours;
};

}  // namespace Kandrel
