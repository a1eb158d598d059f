/*
 * Holds glyph shapes as closed loops of line and curve edges, and prepares them for a distance
 * field. A shape passes most requests to its contours, which pass them on to their edges. Joints
 * are read cyclically, so the first edge follows the last. Orientation is settled across contours
 * instead: horizontal lines collect votes for each contour, and those with a negative total are
 * reversed once voting is over.
 */
#include "ui/fonts/msdf/ShapeMSDF.h"

namespace Pravix::MSDF {

namespace {

constexpr float CORNER_DOT_EPSILON = 1e-6f;
constexpr float DIVERGENCE_FACTOR = 1e-6f;
/// A fraction that is unlikely to hit a corner.
constexpr float GOLDEN_RATIO = 0.618034f;

// Twice the signed area between the edge and the x axis. Around (0,0), (0,1), (1,1), (1,0) the sum
// is 2, so clockwise with y upward is positive.
float Shoelace(Float2 a, Float2 b) {
    return (b.x - a.x) * (a.y + b.y);
}

/// A height at which a horizontal line passes through the contour.
float CrossingHeight(const ContourMSDF& contour) {
    const float start = contour.Segments().front()->GetPoint(0).y;
    // Edge ends are tried before inner points, which are needed when all ends share one height.
    // From a start at 0 and a point at 10 the result is 6.18, a height the loop must pass.
    for (const float t : {1.0f, GOLDEN_RATIO}) {
        for (const Edge& edge : contour.Segments()) {
            if (const float other = edge->GetPoint(t).y; other != start) return start + (other - start) * GOLDEN_RATIO;
        }
    }
    return start;
}

}  // namespace

std::vector<Edge> Edge::Split() const {
    std::vector<Edge> edges;
    for (auto& third : m_curve->Split()) edges.emplace_back(std::move(third));
    return edges;
}

void Edge::Diverge(int param) {
    // A quadratic has to be replaced first, so that the second cast finds the new cubic. A line
    // fails both casts.
    if (const auto* curve = dynamic_cast<QuadraticSegment*>(m_curve.get())) m_curve = curve->ConvertToCubic().Clone();
    if (auto* curve = dynamic_cast<CubicSegment*>(m_curve.get())) curve->Deconverge(param, DIVERGENCE_FACTOR);
}

bool ContourMSDF::IsClosed() const {
    // `GetPoint(1)` can be off by a rounding error, but the start of the reversed edge is exact.
    for (int i = 0; i < SegmentCount(); ++i) {
        // This is a copy, so reversing it leaves the contour alone. At i = 0 it is the last edge.
        Edge previous = Around(i - 1);
        previous->Reverse();
        if (previous->GetPoint(0) != m_segments[i]->GetPoint(0)) return false;
    }
    return !m_segments.empty();
}

int ContourMSDF::Winding() const {
    // Fewer than three edges need points along them to span an area.
    const int samples = std::max(4 - SegmentCount(), 1);
    // One edge gives 3 points and two edges give 4. An empty contour gives none, so the sum stays
    // 0.
    std::vector<Float2> polygon;
    for (const Edge& edge : m_segments) {
        for (int i = 0; i < samples; ++i) polygon.push_back(edge->GetPoint(static_cast<float>(i) / samples));
    }
    // Samples along fewer than three edges are summed from the first pair, edge starts from the closing one.
    const size_t first = samples > 1 ? 1 : 0;
    float area = 0;
    for (size_t i = first; i < polygon.size() + first; ++i)
        area += Shoelace(polygon[(i + polygon.size() - 1) % polygon.size()], polygon[i % polygon.size()]);
    return (area > 0) - (area < 0);
}

void ContourMSDF::Bound(Bounds& bounds) const {
    for (const Edge& edge : m_segments) edge->Bound(bounds);
}

void ContourMSDF::BoundMiters(Bounds& bounds, float border, float miterLimit, int polarity) const {
    for (int i = 0; i < SegmentCount(); ++i) {
        const Float2 incoming = Around(i - 1)->GetDirection(1).Normalized();
        const Float2 outgoing = m_segments[i]->GetDirection(0).Normalized();
        if (polarity * Float2::Cross(incoming, -outgoing) < 0) continue;
        // The squared cosine of half the turn. A right angle has a dot product of 0, so q is 0.5
        // and the mitre reaches 1.414 borders out. Where the path doubles back, q is 0 and the
        // limit replaces an infinite length.
        const float q = 0.5f * (1 + Float2::Dot(incoming, outgoing));
        const float length = q > 0 ? std::min(1 / std::sqrt(q), miterLimit) : miterLimit;
        bounds.Fit(m_segments[i]->GetPoint(0) + border * length * (incoming - outgoing).Normalized());
    }
}

void ContourMSDF::Normalize() {
    if (SegmentCount() == 1) {
        m_segments = m_segments.front().Split();
        return;
    }
    for (int i = 0; i < SegmentCount(); ++i) {
        Edge& previous = i == 0 ? m_segments.back() : m_segments[i - 1];
        const Float2 incoming = previous->GetDirection(1).NormalizedNonZero();
        // A dot product near -1 means that the path turns straight back on itself. The end of one
        // edge and the start of the next are then bent so that they no longer share a tangent.
        if (Float2::Dot(incoming, m_segments[i]->GetDirection(0).NormalizedNonZero()) < CORNER_DOT_EPSILON - 1) {
            previous.Diverge(1);
            m_segments[i].Diverge(0);
        }
    }
}

void ContourMSDF::Reverse() {
    std::ranges::reverse(m_segments);
    for (Edge& edge : m_segments) edge->Reverse();
}

int ShapeMSDF::GetEdgeCount() const {
    int count = 0;
    for (const ContourMSDF& contour : m_contours) count += contour.SegmentCount();
    return count;
}

bool ShapeMSDF::IsValid() const {
    return !m_contours.empty() && std::ranges::all_of(m_contours, &ContourMSDF::IsClosed);
}

void ShapeMSDF::Bound(Bounds& bounds) const {
    for (const ContourMSDF& contour : m_contours) contour.Bound(bounds);
}

void ShapeMSDF::BoundMiters(Bounds& bounds, float border, float miterLimit, int polarity) const {
    for (const ContourMSDF& contour : m_contours) contour.BoundMiters(bounds, border, miterLimit, polarity);
}

Bounds ShapeMSDF::GetBounds(float border, float miterLimit, int polarity) const {
    Bounds bounds = Bounds::Min;
    Bound(bounds);
    if (border > 0) {
        // The mitre points already include the border, so expanding after they are added would
        // count it twice.
        bounds.Expand(border);
        if (miterLimit > 0) BoundMiters(bounds, border, miterLimit, polarity);
    }
    return bounds;
}

Scanline ShapeMSDF::Scanline(float y) const {
    std::vector<Crossing> crossings;
    for (const ContourMSDF& contour : m_contours) {
        for (const Edge& edge : contour.Segments())
            std::ranges::copy(edge->ScanlineIntersections(y), std::back_inserter(crossings));
    }
    return MSDF::Scanline(std::move(crossings));
}

void ShapeMSDF::Normalize() {
    for (ContourMSDF& contour : m_contours) contour.Normalize();
}

void ShapeMSDF::OrientContours() {
    std::vector<int> votes(m_contours.size());
    for (int i = 0; i < ContourCount(); ++i) {
        // One line votes for every contour it crosses without a tie, so many contours already have
        // a result when their turn comes. CrossingHeight needs at least one edge.
        if (votes[i] == 0 && m_contours[i].SegmentCount() > 0) VoteOnOrientations(CrossingHeight(m_contours[i]), votes);
    }
    for (int i = 0; i < ContourCount(); ++i) {
        if (votes[i] < 0) m_contours[i].Reverse();
    }
}

/// From the left, crossings should lead upward into the shape and downward out of it, by turns.
void ShapeMSDF::VoteOnOrientations(float y, std::span<int> votes) const {
    struct Intersection : Crossing {
        int contourIndex;
    };
    std::vector<Intersection> line;
    for (int i = 0; i < ContourCount(); ++i) {
        for (const Edge& edge : m_contours[i].Segments()) {
            for (const Crossing& crossing : edge->ScanlineIntersections(y)) line.push_back({crossing, i});
        }
    }
    std::ranges::sort(line, {}, &Crossing::x);
    for (size_t k = 0; k < line.size(); ++k) {
        // Crossings at the same x have no certain order, so they cast no vote but still count in
        // k.
        const bool tied = (k > 0 && line[k - 1].x == line[k].x) || (k + 1 < line.size() && line[k + 1].x == line[k].x);
        // Take an outer loop crossed at x = 0 and 3 around a hole crossed at 1 and 2, both
        // clockwise. The outer loop gets 1 at k = 0 and 1 at k = 3. The hole gets -1 at k = 1 and
        // at k = 2, so its total of -2 has it reversed.
        if (!tied) votes[line[k].contourIndex] += k % 2 == 0 ? line[k].direction : -line[k].direction;
    }
}

}  // namespace Pravix::MSDF
