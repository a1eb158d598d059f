/*
 * Treats a contour as a ring of segments: corners, closedness and mitres are found by comparing
 * each segment with the one before it, and the first with the last. Winding comes from the signed
 * area of a polygon sampled along the ring. A shape combines the answers of its contours. Bounds
 * are built from control points, so they may be larger than the curve itself.
 */
#include "foundation/outline/Shape.h"

#include "foundation/math/M.h"

namespace Kandrel {
namespace {

/// The cosine below which a corner counts as turning straight back.
constexpr float TURNS_BACK = -0.99999f;

void Include(Bounds& bounds, Bounds other) {
    bounds.Fit(other.Corner(0));
    bounds.Fit(other.Corner(2));
}

}  // namespace

void Contour::Normalize() {
    // A lone segment would be its own neighbour, so it becomes three, and the corner check is left
    // out.
    if (m_segments.size() == 1) {
        IBezierCurve::Thirds thirds = m_segments.front()->Split();
        m_segments.assign(std::move_iterator(thirds.begin()), std::move_iterator(thirds.end()));
        return;
    }
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const Float2 arriving = Before(i).GetDirection(1).NormalizedNonZero();
        const Float2 leaving = m_segments[i]->GetDirection(0).NormalizedNonZero();
        // The limit is met when the path turns by more than about 179.7 degrees.
        if (Float2::Dot(arriving, leaving) < TURNS_BACK) throw NotSupportedError("TODO: Diverge contour corner.");
    }
}

void Contour::Reverse() {
    // Both steps are needed: the order of the segments and the direction of each must flip
    // together, or their ends would no longer meet.
    std::ranges::reverse(m_segments);
    for (const auto& segment : m_segments) segment->Reverse();
}

bool Contour::IsClosed() const {
    for (size_t i = 0; i < m_segments.size(); ++i) {
        // The comparison is exact, with no tolerance. A lone segment is compared with its own end.
        if (m_segments[i]->StartPoint() != Before(i).EndPoint()) return false;
    }
    return !m_segments.empty();
}

int Contour::GetWinding() const {
    // Fewer than three start points enclose nothing, so points along the segments join them.
    const int samples = std::max(4 - SegmentCount(), 1);
    std::vector<Float2> polygon;
    for (const auto& segment : m_segments) {
        // One segment gives three points, two give two each, and from three segments on each gives
        // one. The end is left out because the next segment starts there.
        for (int i = 0; i < samples; ++i) polygon.push_back(segment->GetPoint(M::Ratio(i, samples)));
    }
    float sum = 0;
    // The first point pairs with the last to close the polygon. The square (0,0), (0,1), (1,1),
    // (1,0) sums to 2, twice its area, and is clockwise with y pointing up.
    for (size_t i = 0; i < polygon.size(); ++i) sum += Shoelace(i > 0 ? polygon[i - 1] : polygon.back(), polygon[i]);
    return static_cast<int>(M::Sign(sum));
}

Contour::Nearest Contour::GetSqrDistance(Float2 point) const {
    Nearest nearest{std::numeric_limits<float>::max(), nullptr};
    for (const auto& segment : m_segments) {
        const float sqrDistance = segment->GetContourSqrDistance(point);
        // On a tie the earlier segment stays.
        if (sqrDistance < nearest.sqrDistance) nearest = {sqrDistance, segment.get()};
    }
    return nearest;
}

Bounds Contour::Bounds() const {
    Kandrel::Bounds bounds = Kandrel::Bounds::Min;
    for (const auto& segment : m_segments) Include(bounds, segment->Bounds());
    return bounds;
}

void Contour::BoundMiters(Kandrel::Bounds& bounds, float border, float miterLimit, int polarity) const {
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const Float2 arriving = Before(i).GetDirection(1).Normalized();
        const Float2 leaving = m_segments[i]->GetDirection(0).Normalized();
        if (Float2::Cross(leaving, arriving) * static_cast<float>(polarity) < 0) continue;

        // The half-angle formula: cos²(a/2) = (1 + cos a) / 2. A right-angled corner gives 0.5 and
        // a tip 1.41 borders away, unless `miterLimit` is smaller. A path that turns straight back
        // gives 0, where the limit replaces the division.
        const float sqrCosHalfTurn = (Float2::Dot(leaving, arriving) + 1) * 0.5f;
        const float length = sqrCosHalfTurn > 0 ? std::min(1 / std::sqrt(sqrCosHalfTurn), miterLimit) : miterLimit;
        bounds.Fit(m_segments[i]->StartPoint() + border * length * (arriving - leaving).Normalized());
    }
}

int Shape::GetSegmentCount() const {
    int count = 0;
    for (const Contour& contour : m_contours) count += contour.SegmentCount();
    return count;
}

bool Shape::IsValid() const {
    // `all_of` is true for an empty list, hence the first test.
    return !m_contours.empty() && std::ranges::all_of(m_contours, &Contour::IsClosed);
}

Bounds Shape::Bounds() const {
    Kandrel::Bounds bounds = Kandrel::Bounds::Min;
    for (const Contour& contour : m_contours) {
        // An empty contour has only the starting value for bounds, which must not be fitted as if
        // it were part of the figure.
        if (contour.SegmentCount() > 0) Include(bounds, contour.Bounds());
    }
    return bounds;
}

void Shape::Normalize() {
    for (Contour& contour : m_contours) contour.Normalize();
}

}  // namespace Kandrel
