/*
 * Evaluates and splits Bézier curves of any degree through one routine, `Blossom`, which
 * interpolates between neighbouring control points until one is left. Tangents come from the same
 * routine, run over the differences of the control points. The base class caches the chord length,
 * which `SetPoint` clears. The derived classes step in where control points coincide or a straight
 * line allows an exact answer, and `MakeBezier` chooses among them by point count.
 */
#include "foundation/outline/Bezier.h"

namespace Kandrel {
namespace {

using Points = std::vector<Float2>;

constexpr float FAR_AWAY = std::numeric_limits<float>::max();
constexpr float THIRD = 1.0f / 3;
constexpr float TWO_THIRDS = 2.0f / 3;
constexpr int CHORDS_PER_CURVE = 32;

/// De Casteljau's construction, with `t` for the first `levelsAtT` levels and `u` for the others. With only one
/// parameter it is a point of the curve; with two, a control point of the piece between them.
Float2 Blossom(Points points, float t, float u, size_t levelsAtT) {
    for (size_t level = 0; points.size() > 1; ++level) {
        for (size_t i = 0; i + 1 < points.size(); ++i)
            points[i] = points[i].Lerp(points[i + 1], level < levelsAtT ? t : u);
        points.pop_back();
    }
    // The second differences of a straight line leave no points at all, which makes its change of
    // direction zero.
    return points.empty() ? Float2::Zero : points.front();
}

Float2 Evaluate(Points points, float t) {
    return Blossom(std::move(points), t, t, 0);
}

/// The control points of the derivative, but for a constant factor.
Points Differences(const Points& points) {
    Points differences;
    for (size_t i = 1; i < points.size(); ++i) differences.push_back(points[i] - points[i - 1]);
    return differences;
}

}  // namespace

void IBezierCurve::SetPoint(int index, Float2 point) {
    m_points[Resolve(index)] = point;
    MarkDirty();
}

// The cached length stays, since the same curve run backwards is as long.
void IBezierCurve::Reverse() {
    std::ranges::reverse(m_points);
}

float IBezierCurve::Length() const {
    // Exact for two points: the chord and the control polygon are the same line, and half their
    // sum is its length.
    if (m_points.size() == 2) return LengthApproximation();
    if (!m_length) {
        const auto pointAt = [this](int chord) { return GetPoint(static_cast<float>(chord) / CHORDS_PER_CURVE); };
        m_length = 0;
        for (int chord = 0; chord < CHORDS_PER_CURVE; ++chord)
            *m_length += Float2::Distance(pointAt(chord), pointAt(chord + 1));
    }
    return *m_length;
}

float IBezierCurve::LengthApproximation() const {
    // For (0,0), (3,4), (6,0) the chord is 6 and the sides are 5 + 5, so the result is 16 / 2 = 8.
    float sum = Float2::Distance(StartPoint(), EndPoint());
    for (const Float2 side : Differences(m_points)) sum += side.Magnitude();
    return sum / 2;
}

Bounds IBezierCurve::Bounds() const {
    Kandrel::Bounds bounds = Kandrel::Bounds::Min;
    for (const Float2 point : m_points) bounds.Fit(point);
    return bounds;
}

Float2 IBezierCurve::GetPoint(float t) const {
    return Evaluate(m_points, t);
}

Float2 IBezierCurve::GetDirection(float t) const {
    // The true derivative is this times the degree, three for a cubic, so use it for its direction
    // and not as a speed.
    const Float2 tangent = Evaluate(Differences(m_points), t);
    if (!tangent.IsZero() || m_points.size() < 3) return tangent;
    // The tangent is zero here when the second control point lies on the start. The third one then
    // gives the direction in which the curve leaves.
    if (t == 0) return m_points[2] - StartPoint();
    return t == 1 ? EndPoint() - m_points[m_points.size() - 3] : tangent;
}

Float2 IBezierCurve::GetDirectionChange(float t) const {
    return Evaluate(Differences(Differences(m_points)), t);
}

float IBezierCurve::GetContourSqrDistance(Float2 point) const {
    float nearest = FAR_AWAY;
    for (const Float2 control : m_points) nearest = std::min(nearest, Float2::SqrDistance(control, point));
    return nearest;
}

IBezierCurve::Thirds IBezierCurve::Split() const {
    constexpr float CUTS[] = {0, THIRD, TWO_THIRDS, 1};
    Thirds thirds;
    for (size_t third = 0; third < thirds.size(); ++third) {
        Points points(m_points.size());
        // Control point `i` of a piece takes `i` levels at the piece's end and the others at its
        // start. The middle point of a quadratic's first third is thus `p0` moved a third of the
        // way to `p1`. Neighbouring pieces compute their common point from the same cut, so they
        // meet without a gap.
        for (size_t i = 0; i < points.size(); ++i) points[i] = Blossom(m_points, CUTS[third + 1], CUTS[third], i);
        if (third == 2) points.back() = EndPoint();  // exactly, so that a closed contour stays closed
        thirds[third] = MakeBezier(points);
    }
    return thirds;
}

int IBezierCurve::Resolve(int index) const {
    return std::clamp(index, 0, PointCount() - 1);
}

float LinearBezier::GetContourSqrDistance(Float2 point) const {
    // Only the start is cut off. On a segment from (0,0) to (2,0), the point (-1,0) is far away,
    // but (3,0) is measured to the end and gives 1.
    if (Float2::Dot(point - StartPoint(), EndPoint() - StartPoint()) < 0) return FAR_AWAY;
    return Float2::SqrDistance(point, NearestTo(point));
}

float LinearBezier::GetSignedContourSqrDistance(Float2 point) const {
    const bool isOnTheRight = Float2::Cross(EndPoint() - StartPoint(), point - StartPoint()) < 0;
    // A point before the start can come out as minus `FAR_AWAY`, so compare magnitudes when
    // looking for the nearest segment.
    return isOnTheRight ? -GetContourSqrDistance(point) : GetContourSqrDistance(point);
}

float LinearBezier::GetDistance(Float2 point) const {
    return Float2::Distance(point, NearestTo(point));
}

Float2 LinearBezier::NearestTo(Float2 point) const {
    const Float2 direction = EndPoint() - StartPoint();
    const float along = Float2::Dot(point - StartPoint(), direction);
    // Also catches a segment of no length, where `along` is 0, before the division below. From
    // (0,0) to (4,0), the point (1,3) has `along` 4 out of 16, which leads to (1,0).
    if (along <= 0) return StartPoint();
    return along >= direction.SqrMagnitude() ? EndPoint()
                                             : StartPoint() + direction * (along / direction.SqrMagnitude());
}

// A control point on an end would make the tangent vanish there. The middle keeps the same
// straight path and runs along it at an even speed. `SetPoint` does not repeat this adjustment.
QuadraticBezier::QuadraticBezier(Float2 p0, Float2 p1, Float2 p2)
    : IBezierCurve({p0, p1 == p0 || p1 == p2 ? (p0 + p2) * 0.5f : p1, p2}) {}

Float2 QuadraticBezier::GetPoint(float t) const {
    // Returns the stored ends themselves, free of rounding from the interpolation.
    return t <= 0 ? StartPoint() : t >= 1 ? EndPoint() : IBezierCurve::GetPoint(t);
}

Float2 QuadraticBezier::GetDirection(float t) const {
    const Float2 tangent = IBezierCurve::GetDirection(t);
    return tangent.IsZero() ? EndPoint() - StartPoint() : tangent;
}

CubicBezier::CubicBezier(Float2 p0, Float2 p1, Float2 p2, Float2 p3) : IBezierCurve({p0, p1, p2, p3}) {
    // With both control points on ends the curve is just its chord, and the thirds run along it
    // evenly. If only one lies on an end the curve may still bend, so the points stay as given.
    if ((p1 == p0 || p1 == p3) && (p2 == p0 || p2 == p3)) {
        SetPoint(1, p0.Lerp(p3, THIRD));
        SetPoint(2, p0.Lerp(p3, TWO_THIRDS));
    }
}

Bezier::Bezier(std::span<const Float2> points) : IBezierCurve(Points(points.begin(), points.end())) {
    if (points.size() < 2) {
        throw std::invalid_argument(fmt::format("Bezier curve need at least 2 points. Point count: {}", points.size()));
    }
}

float Bezier::GetContourSqrDistance(Float2) const {
    // A search that starts from this same value and asks for a smaller one, as
    // `Contour::GetSqrDistance` does, passes over the curve.
    return FAR_AWAY;
}

int Bezier::Resolve(int index) const {
    if (index < 0 || index >= PointCount())
        throw std::out_of_range(fmt::format("Index: {}  Count: {}", index, PointCount()));
    return index;
}

std::unique_ptr<IBezierCurve> MakeBezier(std::span<const Float2> points) {
    switch (points.size()) {
        case 2: return std::make_unique<LinearBezier>(points[0], points[1]);
        case 3: return std::make_unique<QuadraticBezier>(points[0], points[1], points[2]);
        case 4: return std::make_unique<CubicBezier>(points[0], points[1], points[2], points[3]);
        // Takes five points or more, and also none or one, for which the constructor throws.
        default: return std::make_unique<Bezier>(points);
    }
}

}  // namespace Kandrel
