/*
 * Implements the geometry of lines and of quadratic and cubic Bézier curves: points, tangents,
 * signed distances, crossings with a horizontal line, bounds and splitting. The distance of a
 * curve starts from its nearer end in `NearestPoint` and is then improved by points inside, found
 * from the roots of a polynomial for the quadratic and by iteration for the cubic. Both curves
 * hand the roots of their height to `CurveCrossings`, which makes the crossings consistent.
 * Derivatives are often kept without their constant factor, as many uses need just a direction or
 * a sign.
 */
#include "ui/fonts/msdf/EdgeSegment.h"

#include <ranges>

#include "ui/fonts/msdf/Polynomials.h"

namespace Pravix::MSDF {

namespace {

constexpr float THIRD = 1.0f / 3;
constexpr float TWO_THIRDS = 2.0f / 3;
constexpr float END_ROOT_TOLERANCE = 1e-4f;
// The number of gaps between starts. The loop includes both ends and so makes five searches, from
// 0, 0.25, 0.5, 0.75 and 1.
constexpr int CUBIC_SEARCH_STARTS = 4;
constexpr int CUBIC_SEARCH_STEPS = 4;

float Dot(Float2 a, Float2 b) {
    return Float2::Dot(a, b);
}

/// The length of `offset`, signed by its side of `direction`. Straight ahead counts as positive.
float SignedLength(Float2 direction, Float2 offset) {
    // `offset` leads from the point to the curve, opposite to the offset in
    // `LinearSegment::GetSignedDistance`, so the factors of the cross product are swapped to get
    // the same sign.
    return Float2::Cross(direction, offset) < 0 ? -offset.Magnitude() : offset.Magnitude();
}

float AbsoluteCosine(Float2 a, Float2 b) {
    // 0 for a point abreast of the end and 1 for one straight along the tangent. Of two edges
    // equally far at a shared end, the one with the smaller value orders first.
    return std::abs(Dot(a.NormalizedNonZero(), b.NormalizedNonZero()));
}

template <class Segment>
EdgeSegment::Thirds MakeThirds(const Segment& first, const Segment& second, const Segment& third) {
    return {first.Clone(), second.Clone(), third.Clone()};
}

/// The point of three successive steps of interpolation, each at its own parameter.
Float2 Blossom(const std::array<Float2, 4>& p, float u, float v, float w) {
    // Equal parameters give the point of the curve. Mixed ones give the control points of a part
    // of it, as `Split` needs them, and their order does not matter.
    const Float2 middle = p[1].Lerp(p[2], u);
    return p[0].Lerp(p[1], u).Lerp(middle, v).Lerp(middle.Lerp(p[2].Lerp(p[3], u), v), w);
}

/// The search for the point of a curve that is nearest to an origin. It starts from the nearer end.
struct NearestPoint {
    template <class Curve>
    NearestPoint(const Curve& curve, Float2 origin)
        : startDirection(curve.GetDirection(0)),
          endDirection(curve.GetDirection(1)),
          toStart(curve.p.front() - origin),
          toEnd(curve.p.back() - origin),
          distance(SignedLength(startDirection, toStart)),
          param(-Dot(toStart, startDirection) / startDirection.SqrMagnitude()) {
        // A tie leaves the start in place. The parameter is 1 when the origin is at the end and
        // grows beyond it along the tangent.
        if (toEnd.Magnitude() < std::abs(distance))
            Take(Dot(EndLead(curve, origin), endDirection) / endDirection.SqrMagnitude(), endDirection, toEnd);
    }

    /// What the end's tangent is measured against for the parameter past the end.
    Float2 EndLead(const QuadraticSegment& curve, Float2 origin) const { return origin - curve.p[1]; }
    // The same as measuring from the control point before the end, but it holds too when that
    // point lies on the end and `GetDirection` falls back to an earlier one.
    Float2 EndLead(const CubicSegment&, Float2) const { return endDirection - toEnd; }

    void Take(float t, Float2 direction, Float2 offset) {
        distance = SignedLength(direction, offset);
        param = t;
    }

    SignedDistance Result(float& resultParam) const {
        resultParam = param;
        // A nearest point inside gets 0, the smallest tie-breaker, so it orders before an end at
        // the same distance. Otherwise the parameter tells which end was nearest.
        if (param >= 0 && param <= 1) return {distance, 0};
        return {distance, param < 0.5f ? AbsoluteCosine(startDirection, toStart) : AbsoluteCosine(endDirection, toEnd)};
    }

    // Members are initialised in the order of their declaration. `distance` and `param` are
    // computed from the ones above, so they must stay below them.
    Float2 startDirection, endDirection, toStart, toEnd;
    float distance, param;
};

/// Whether a run of control points first leaves the height of its start upward.
bool LeavesUpward(auto&& points) {
    // Control points level with the start are skipped, since the first one at another height
    // decides where the curve goes. If all are level, the answer is false.
    const float start = points.front().y;
    const auto other = std::ranges::find_if(points, [&](Float2 point) { return point.y != start; });
    return other != points.end() && other->y > start;
}

/// Turns the roots of a curve's height into crossings that alternate in direction, whatever rounding did to them.
/// `xAt` and `slopeAt` give the curve's x and the sign of its y derivative at a parameter.
template <class Curve>
std::vector<Crossing> CurveCrossings(const Curve& curve, float y, Roots roots, auto xAt, auto slopeAt) {
    // The degree of the curve, which is the most often it can cross a line.
    const int room = static_cast<int>(curve.p.size()) - 1;
    const Float2 start = curve.p.front();
    const Float2 end = curve.p.back();
    // Slots as the published method keeps them: an x may be written ahead of the crossing that would take it.
    std::array<Crossing, 4> slots{};
    int total = 0;
    // A height equal to `y` counts as below the line throughout. A curve that starts below must
    // first cross upward, and one that starts above must first cross downward.
    int nextDirection = y > start.y ? 1 : -1;
    slots[0].x = start.x;
    // Being on the line counts as below, so leaving upward is a crossing at the start itself.
    // Leaving downward is none, but the next crossing must then go up.
    if (start.y == y) {
        if (LeavesUpward(curve.p)) {
            slots[total++].direction = 1;
        } else {
            nextDirection = 1;
        }
    }
    // The root of an end on the line may be rounded to either side of 1, so that end is dealt with by itself.
    // Withdrawing the last crossing there instead, as the published method does, loses two real ones when the root
    // falls past 1.
    const float lastRoot = end.y == y ? 1 - END_ROOT_TOLERANCE : 1;
    std::ranges::stable_sort(roots);
    for (const float t : roots) {
        if (total >= room) break;
        // Written as a negation so that a root that is not a number is skipped as well.
        if (!(t >= 0 && t <= lastRoot)) continue;
        slots[total].x = xAt(t);
        // A root whose slope goes against the expected direction is passed over, for instance the
        // root at 0 of a start that has already been counted. Its x stays in the slot, where the
        // last step may still use it.
        if (nextDirection * slopeAt(t) >= 0) {
            slots[total++].direction = nextDirection;
            nextDirection = -nextDirection;
        }
    }
    // The curve arrives from above if, read backward, it leaves the end upward, and that is a
    // downward crossing. An arch with the control points (0, 0), (1, 2), (2, 0) and y = 0 thus
    // crosses upward at x = 0 and downward at x = 2.
    if (end.y == y) {
        if (LeavesUpward(curve.p | std::views::reverse) && total < room) {
            slots[total].x = end.x;
            if (nextDirection < 0) {
                slots[total++].direction = -1;
                nextDirection = 1;
            }
        }
    }
    // After an end on or below the line the next crossing would go up, after one above it down. If
    // the directions counted so far disagree, the last crossing is withdrawn. If there is none,
    // one is added, at the end's x if the end is closer to the line than the start, or else at the
    // x left in the first slot.
    if (nextDirection != (y >= end.y ? 1 : -1)) {
        if (total > 0) {
            --total;
        } else {
            if (std::abs(end.y - y) < std::abs(start.y - y)) slots[total].x = end.x;
            slots[total++].direction = nextDirection;
        }
    }
    return {slots.begin(), slots.begin() + total};
}

/// The cubic curve as start + 3 t linear + 3 t² quadratic + t³ cubic.
struct CubicTerms {
    explicit CubicTerms(const std::array<Float2, 4>& p)
        : linear(p[1] - p[0]), quadratic(p[2] - p[1] - linear), cubic((p[3] - p[2]) - (p[2] - p[1]) - quadratic) {}

    // Each term is computed from the ones before it, and `ScanlineIntersections` unpacks them by
    // position, so the order of declaration matters.
    Float2 linear, quadratic, cubic;
};

}  // namespace

SignedDistance EdgeSegment::DistanceToPseudoDistance(SignedDistance distance, Float2 origin, float param) const {
    if (!(param < 0 || param > 1)) return distance;
    const float end = param < 0 ? 0 : 1;
    const Float2 direction = GetDirection(end).NormalizedNonZero();
    const Float2 offset = origin - GetPoint(end);
    // Only a point that really lies past the end is measured against the tangent. For the line
    // from (0, 0) to (1, 0) and the point (3, 1), the distance of -2.24 to the end becomes -1.
    const bool beyond = param < 0 ? Dot(offset, direction) < 0 : Dot(offset, direction) > 0;
    const float pseudo = Float2::Cross(offset, direction);
    return beyond && std::abs(pseudo) <= std::abs(distance.distance) ? SignedDistance{pseudo, 0} : distance;
}

SignedDistance LinearSegment::GetSignedDistance(Float2 origin, float& param) const {
    const Float2 offset = origin - p[0];
    const Float2 direction = p[1] - p[0];
    param = Dot(offset, direction) / direction.SqrMagnitude();
    const Float2 toEnd = (param >= 0.5f ? p[1] : p[0]) - origin;
    const float endDistance = toEnd.Magnitude();
    // The perpendicular counts if its foot lies between the ends. In the other cases the nearer
    // end, chosen by the half that `param` falls into, gives the distance.
    if (param > 0 && param < 1) {
        const float orthogonal = Dot(direction.Orthonormal(false), offset);
        if (std::abs(orthogonal) < endDistance) return {orthogonal, 0};
    }
    return {Float2::Cross(offset, direction) < 0 ? -endDistance : endDistance, AbsoluteCosine(direction, toEnd)};
}

std::vector<Crossing> LinearSegment::ScanlineIntersections(float y) const {
    // An end on the line counts as below it. An edge from height 0 to 2 crosses y = 0 but not y =
    // 2, where an edge that goes on upward is counted instead, so a shared end is not counted
    // twice. Level edges return here too, before the division by their height.
    if ((y >= p[0].y) == (y >= p[1].y)) return {};
    return {{GetPoint((y - p[0].y) / (p[1].y - p[0].y)).x, p[1].y > p[0].y ? 1 : -1}};
}

void LinearSegment::Bound(Bounds& bounds) const {
    for (const Float2 point : p) bounds.Fit(point);
}

EdgeSegment::Thirds LinearSegment::Split() const {
    const Float2 a = GetPoint(THIRD), b = GetPoint(TWO_THIRDS);
    return MakeThirds<LinearSegment>({p[0], a, color}, {a, b, color}, {b, p[1], color});
}

// A control point on an end would make the tangent vanish there. From the middle, the curve is a
// straight run at even speed.
QuadraticSegment::QuadraticSegment(Float2 p0, Float2 p1, Float2 p2, EdgeColor color)
    : EdgeSegment(color), p{p0, p1 == p0 || p1 == p2 ? (p0 + p2) * 0.5f : p1, p2} {}

Float2 QuadraticSegment::GetPoint(float t) const {
    return p[0].Lerp(p[1], t).Lerp(p[1].Lerp(p[2], t), t);
}

Float2 QuadraticSegment::GetDirection(float t) const {
    const Float2 tangent = (p[1] - p[0]).Lerp(p[2] - p[1], t);
    // The chord stands in where the tangent vanishes, so the result is zero only if both ends
    // coincide as well.
    return tangent.IsZero() ? p[2] - p[0] : tangent;
}

SignedDistance QuadraticSegment::GetSignedDistance(Float2 origin, float& param) const {
    NearestPoint nearest(*this, origin);
    const Float2 toStart = nearest.toStart;
    const Float2 linear = p[1] - p[0];
    const Float2 quadratic = p[2] - p[1] - linear;
    // The nearest point inside has an offset at right angles to the tangent. The coefficients are
    // those of the dot product of (toStart + 2 t linear + t² quadratic) and (linear + t
    // quadratic), by powers of t.
    for (const float t : SolveCubic(Dot(quadratic, quadratic), 3 * Dot(linear, quadratic),
                                    2 * Dot(linear, linear) + Dot(toStart, quadratic), Dot(toStart, linear))) {
        const Float2 offset = toStart + 2 * t * linear + t * t * quadratic;
        // At equal distance the inner point replaces the end, and so gets the better tie-breaker.
        if (t > 0 && t < 1 && offset.Magnitude() <= std::abs(nearest.distance))
            nearest.Take(t, linear + t * quadratic, offset);
    }
    return nearest.Result(param);
}

std::vector<Crossing> QuadraticSegment::ScanlineIntersections(float y) const {
    const Float2 linear = p[1] - p[0];
    const Float2 quadratic = p[2] - p[1] - linear;
    return CurveCrossings(
        *this, y, SolveQuadratic(p[2].y - 2 * p[1].y + p[0].y, 2 * linear.y, p[0].y - y),
        [&](float t) { return p[0].x + 2 * t * linear.x + t * t * quadratic.x; },
        [&](float t) { return linear.y + t * quadratic.y; });
}

void QuadraticSegment::Bound(Bounds& bounds) const {
    bounds.Fit(p[0]);
    bounds.Fit(p[2]);
    // Along an axis the curve turns where its tangent component is 0. For the heights 0, 3, 2 that
    // is at t = 3 / (3 + 1) = 0.75, with a height of 2.25, above both ends. With a bend of 0 there
    // is no turn to look for.
    const Float2 bend = -GetDirectionChange(0);
    for (const auto axis : {&Float2::x, &Float2::y}) {
        if (bend.*axis == 0) continue;
        if (const float t = (p[1] - p[0]).*axis / bend.*axis; t > 0 && t < 1) bounds.Fit(GetPoint(t));
    }
}

void QuadraticSegment::MoveEnd(Float2& end, Float2 otherEnd, Float2 to) {
    // The control point slides along the other tangent, so that both tangents keep their directions.
    const Float2 tangent = end - p[1];
    const Float2 otherTangent = otherEnd - p[1];
    const float spread = Float2::Cross(tangent, otherTangent);
    // Parallel tangents would move the control point to infinity, so it stays.
    if (spread != 0) {
        // Moving the end of (0, 0), (1, 1), (2, 0) to (3, 0) gives a factor of 1 / -2 and takes
        // the control point to (1.5, 1.5), still on the first tangent. `end` refers into `p`, so
        // its old value must be read before it is overwritten below.
        const Float2 control = p[1] + Float2::Cross(tangent, to - end) / spread * otherTangent;
        // If the new control point would lie on the far side of the end, the tangent would turn
        // round, so the old one is kept.
        if (Dot(tangent, to - control) >= 0) p[1] = control;
    }
    end = to;
}

EdgeSegment::Thirds QuadraticSegment::Split() const {
    const Float2 a = GetPoint(THIRD), b = GetPoint(TWO_THIRDS);
    // The control point of the middle third weighs the three points by 2/9, 5/9 and 2/9, written
    // here as the mean of two interpolations.
    const Float2 middle = p[0].Lerp(p[1], 5.0f / 9).Lerp(p[1].Lerp(p[2], 4.0f / 9), 0.5f);
    return MakeThirds<QuadraticSegment>({p[0], p[0].Lerp(p[1], THIRD), a, color}, {a, middle, b, color},
                                        {b, p[1].Lerp(p[2], TWO_THIRDS), p[2], color});
}

float QuadraticSegment::Length() const {
    // The speed is 2 √(|bend|² t² + 2 lead·bend t + |lead|²), integrated in the variable s = |bend| t + along.
    const Float2 lead = p[1] - p[0];
    const Float2 bend = GetDirectionChange(0);
    // Without a bend the speed is constant, and the division by `rate` below would fail.
    if (bend.IsZero()) return 2 * lead.Magnitude();
    const double rate = bend.Magnitude();
    const double along = Dot(lead, bend) / rate;
    const double across = std::abs(Float2::Cross(lead, bend)) / rate;
    const auto integral = [&](double s) {
        // With `across` at 0 the curve runs along a line, and s |s| still adds up the way back
        // after a turn. Control points at 0, 3, 2 give `rate` 4 and `along` -3, so the length is
        // (1 + 9) / 4 = 2.5: up to 2.25 and back by 0.25.
        return s * std::hypot(s, across) + (across > 0 ? across * across * std::asinh(s / across) : 0);
    };
    return static_cast<float>((integral(along + rate) - integral(along)) / rate);
}

CubicSegment QuadraticSegment::ConvertToCubic() const {
    // The same curve at the same parameters, as each inner control point lies two thirds of the
    // way from its end to the quadratic's control point.
    return {p[0], p[0].Lerp(p[1], TWO_THIRDS), p[1].Lerp(p[2], THIRD), p[2], color};
}

CubicSegment::CubicSegment(Float2 p0, Float2 p1, Float2 p2, Float2 p3, EdgeColor color)
    : EdgeSegment(color), p{p0, p1, p2, p3} {
    if ((p1 == p0 || p1 == p3) && (p2 == p0 || p2 == p3)) p = {p0, p0.Lerp(p3, THIRD), p0.Lerp(p3, TWO_THIRDS), p3};
}

Float2 CubicSegment::GetPoint(float t) const {
    return Blossom(p, t, t, t);
}

Float2 CubicSegment::GetDirection(float t) const {
    const Float2 middle = p[2] - p[1];
    // A third of the derivative. If a control point lies on its end, this is zero there, and the
    // next control point gives the direction in which the curve sets out or arrives.
    const Float2 tangent = (p[1] - p[0]).Lerp(middle, t).Lerp(middle.Lerp(p[3] - p[2], t), t);
    if (tangent.IsZero() && t == 0) return p[2] - p[0];
    if (tangent.IsZero() && t == 1) return p[3] - p[1];
    return tangent;
}

Float2 CubicSegment::GetDirectionChange(float t) const {
    // A sixth of the second derivative.
    return ((p[2] - p[1]) - (p[1] - p[0])).Lerp((p[3] - p[2]) - (p[2] - p[1]), t);
}

SignedDistance CubicSegment::GetSignedDistance(Float2 origin, float& param) const {
    NearestPoint nearest(*this, origin);
    const CubicTerms terms(p);
    const auto offsetAt = [&](float t) {
        return nearest.toStart + 3 * t * terms.linear + 3 * t * t * terms.quadratic + t * t * t * terms.cubic;
    };
    // Newton's method, from evenly spread starts.
    for (int start = 0; start <= CUBIC_SEARCH_STARTS; ++start) {
        float t = static_cast<float>(start) / CUBIC_SEARCH_STARTS;
        Float2 offset = offsetAt(t);
        for (int step = 0; step < CUBIC_SEARCH_STEPS; ++step) {
            const Float2 velocity = 3 * terms.linear + 6 * t * terms.quadratic + 3 * t * t * terms.cubic;
            const Float2 acceleration = 6 * terms.quadratic + 6 * t * terms.cubic;
            // Looks for a zero of offset · velocity, where the offset is at right angles to the
            // curve. The divisor is the derivative of that product.
            t -= Dot(offset, velocity) / (Dot(velocity, velocity) + Dot(offset, acceleration));
            // Ends the search once it leaves the curve, and also when the division gave something
            // that is not a number. The ends themselves are already covered by `NearestPoint`.
            if (!(t > 0 && t < 1)) break;
            offset = offsetAt(t);
            // The point of each step is a candidate, so a search that has not settled still yields
            // a real point of the curve.
            if (offset.Magnitude() < std::abs(nearest.distance)) nearest.Take(t, velocity, offset);
        }
    }
    return nearest.Result(param);
}

std::vector<Crossing> CubicSegment::ScanlineIntersections(float y) const {
    const auto [linear, quadratic, cubic] = CubicTerms(p);
    return CurveCrossings(
        *this, y, SolveCubic(cubic.y, 3 * quadratic.y, 3 * linear.y, p[0].y - y),
        [&](float t) { return p[0].x + 3 * t * linear.x + 3 * t * t * quadratic.x + t * t * t * cubic.x; },
        [&](float t) { return linear.y + 2 * t * quadratic.y + t * t * cubic.y; });
}

void CubicSegment::Bound(Bounds& bounds) const {
    bounds.Fit(p[0]);
    bounds.Fit(p[3]);
    const Float2 linear = p[1] - p[0];
    const Float2 quadratic = 2 * (p[2] - p[1] - linear);
    const Float2 cubic = p[3] - 3 * p[2] + 3 * p[1] - p[0];
    for (const auto axis : {&Float2::x, &Float2::y}) {
        // The roots of a third of the derivative, which are the places where the curve turns along
        // this axis.
        for (const float t : SolveQuadratic(cubic.*axis, quadratic.*axis, linear.*axis)) {
            if (t > 0 && t < 1) bounds.Fit(GetPoint(t));
        }
    }
}

void CubicSegment::MoveStartPoint(Float2 to) {
    // The neighbouring control point moves by the same amount, so the tangent at this end keeps
    // its direction and length. `std::exchange` returns the old end while storing the new one.
    p[1] += to - std::exchange(p[0], to);
}

void CubicSegment::MoveEndPoint(Float2 to) {
    p[2] += to - std::exchange(p[3], to);
}

EdgeSegment::Thirds CubicSegment::Split() const {
    constexpr float U = THIRD, V = TWO_THIRDS;
    const Float2 a = GetPoint(U), b = GetPoint(V);
    // The inner control points of a part from U to V are the blossoms (U, U, V) and (U, V, V). For
    // the outer parts, one of the parameters is 0 or 1, which leaves fewer interpolations to write
    // out.
    return MakeThirds<CubicSegment>(
        {p[0], p[0].Lerp(p[1], U), Blossom(p, U, U, 0), a, color},
        {a, Blossom(p, U, U, V), Blossom(p, V, V, U), b, color},
        {b, p[1].Lerp(p[2], V).Lerp(p[2].Lerp(p[3], V), V), p[2].Lerp(p[3], V), p[3], color});
}

void CubicSegment::Deconverge(int param, float amount) {
    const Float2 direction = GetDirection(static_cast<float>(param));
    const Float2 normal = direction.Orthonormal();
    const float bend = Dot(GetDirectionChange(static_cast<float>(param)) - direction, normal);
    // The root drops the sign of the bend, so it is put back to push toward the side to which the
    // curve turns. At an end without bend, the control point just moves along its tangent.
    const Float2 sideways = std::copysign(std::sqrt(std::abs(bend)), bend) * normal;
    if (param == 0) p[1] += amount * (direction + sideways);
    if (param == 1) p[2] -= amount * (direction - sideways);
}

}  // namespace Pravix::MSDF
