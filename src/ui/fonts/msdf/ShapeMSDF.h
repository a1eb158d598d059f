#pragma once

#include "ui/fonts/msdf/Scanline.h"

namespace Pravix::MSDF {

/// A segment held as a value: a copy has a segment of its own. The colour that fields follow is the segment's.
class Edge {
public:
    explicit Edge(std::unique_ptr<EdgeSegment> curve) : m_curve(std::move(curve)) {}
    template <std::derived_from<EdgeSegment> Segment>
    Edge(const Segment& curve) : m_curve(curve.Clone()) {}
    Edge(const Edge& other) : Edge(*other) {}
    Edge(Edge&&) = default;
    Edge& operator=(Edge other) {
        m_curve.swap(other.m_curve);
        return *this;
    }

    EdgeSegment& operator*() { return *m_curve; }
    const EdgeSegment& operator*() const { return *m_curve; }
    EdgeSegment* operator->() { return m_curve.get(); }
    const EdgeSegment* operator->() const { return m_curve.get(); }

    std::vector<Edge> Split() const;
    /// Bends a curve very slightly at its start (0) or end (1), which makes it cubic. A line stays as it is.
    void Diverge(int param);

private:
    std::unique_ptr<EdgeSegment> m_curve;
};

/// A loop of edges, each of which starts where the previous one ends.
class ContourMSDF {
public:
    void AddEdge(Edge edge) { m_segments.push_back(std::move(edge)); }
    void AddEdge(Float2 p0, Float2 p1) { AddEdge(LinearSegment(p0, p1)); }
    void AddEdge(Float2 p0, Float2 p1, Float2 p2) { AddEdge(QuadraticSegment(p0, p1, p2)); }
    void AddEdge(Float2 p0, Float2 p1, Float2 p2, Float2 p3) { AddEdge(CubicSegment(p0, p1, p2, p3)); }

    std::vector<Edge>& Segments() { return m_segments; }
    const std::vector<Edge>& Segments() const { return m_segments; }
    int SegmentCount() const { return static_cast<int>(m_segments.size()); }
    /// An edge by an index that wraps around, from -`SegmentCount` on.
    const Edge& Around(int index) const { return m_segments[(index + SegmentCount()) % SegmentCount()]; }

    /// Exactly, and never when it is empty.
    bool IsClosed() const;
    /// 1 clockwise, -1 counter-clockwise, 0 without an area.
    int Winding() const;
    void Bound(Bounds& bounds) const;
    /// Grows `bounds` to hold the mitred corners of a border. The sign of `polarity` picks the side; 0 takes both.
    void BoundMiters(Bounds& bounds, float border, float miterLimit, int polarity) const;

    /// Splits a lone edge in three, and parts edges that meet head-on.
    void Normalize();
    void Reverse();

private:
    std::vector<Edge> m_segments;
};

/// Closed contours: clockwise around what is inside, counter-clockwise around holes.
class ShapeMSDF {
public:
    void AddContour(ContourMSDF contour) { m_contours.push_back(std::move(contour)); }
    std::span<ContourMSDF> Contours() { return m_contours; }
    std::span<const ContourMSDF> Contours() const { return m_contours; }
    int ContourCount() const { return static_cast<int>(m_contours.size()); }
    int GetEdgeCount() const;

    /// It has contours, and all are closed.
    bool IsValid() const;
    void Bound(Bounds& bounds) const;
    void BoundMiters(Bounds& bounds, float border, float miterLimit, int polarity) const;
    /// `Bounds::Min` without edges.
    Bounds GetBounds(float border = 0, float miterLimit = 0, int polarity = 0) const;
    MSDF::Scanline Scanline(float y) const;

    void Normalize();
    /// Reverses the contours whose direction disagrees with how deeply they are nested.
    void OrientContours();

private:
    void VoteOnOrientations(float y, std::span<int> votes) const;

    std::vector<ContourMSDF> m_contours;
};

}  // namespace Pravix::MSDF
