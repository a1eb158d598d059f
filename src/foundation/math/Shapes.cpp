/*
 * Answers geometric questions about flat shapes, such as distance, overlap, containment and a
 * point's weights in a triangle, and turns shapes into text. `Bounds` keeps four edges while
 * `Rect` keeps a corner and a size, so `Rect::OverlapsCircle` converts to `Bounds` before it
 * compares. `GetBounds` sorts two corners, and the static `IsInside` builds on it.
 */
#include "foundation/math/BarycentricCoordinates.h"
#include "foundation/math/Double2.h"
#include "foundation/math/M.h"
#include "foundation/math/Plane.h"
#include "foundation/math/Rect.h"
#include "foundation/text/Strings.h"
#include "foundation/util/ParseUtils.h"

namespace Kandrel {

// An axis on which the point is within gives 0. For a rectangle at (0, 0) sized 10 by 5, the point
// (13, -2) gives (3, 2).
Float2 Rect::Distance(Float2 point) const {
    const auto outside = [](float value, float min, float max) {
        return value < min ? min - value : value > max ? value - max : 0;
    };
    return {outside(point.x, x, x + width), outside(point.y, y, y + height)};
}

bool Rect::OverlapsCircle(Float2 position, float radius, Bounds expand, Float2 offset) const {
    const Bounds moved = Rect(Position() + offset, Size());
    // The left and bottom margins are negated, so that positive margins push all four edges
    // outward.
    const Bounds box = moved + expand * Lbrt(-1, -1, 1, 1);
    // A corner inside the circle lies inside its bounding square too, so the corners need no test of their own.
    return box.left <= position.x + radius && position.x - radius < box.right && box.bottom <= position.y + radius &&
           position.y - radius < box.top;
}

std::string Rect::ToString() const {
    return Format("Rect({0} | {1} | {2} | {3})", x, y, width, height);
}

bool Bounds::TryParse(std::string_view text, Bounds& result) {
    result = Zero;
    // The fields are filled in the order left, bottom, right, top, which is not the order that
    // `ToString` prints.
    return ParseUtils::List(text, 4, 4, {&result.left, &result.bottom, &result.right, &result.top});
}

Bounds Bounds::GetBounds(Float2 a, Float2 b, float extend) {
    const Float2 min = M::Min(a, b) - extend, max = M::Max(a, b) + extend;
    return Lbrt(min.x, min.y, max.x, max.y);
}

// Takes in all four edges, unlike `Rect::IsInside`; `a` and `b` may be any two opposite corners.
bool Bounds::IsInside(Float2 point, Float2 a, Float2 b, float range) {
    const Bounds box = GetBounds(a, b, range);
    return box.left <= point.x && point.x <= box.right && box.bottom <= point.y && point.y <= box.top;
}

Float2 Bounds::Corner(int index) const {
    // The remainder of a negative index could be negative and miss the array. From 4 on the index
    // wraps, so 5 is the upper left corner again.
    if (index < 0) throw std::out_of_range("Index cannot be negative value.");
    const Float2 corners[] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    return corners[index % 4];
}

void Bounds::Fit(Float2 point) {
    *this = Lbrt(M::Min(point.x, left), M::Min(point.y, bottom), M::Max(point.x, right), M::Max(point.y, top));
}

void Bounds::Fit(const Double2& point) {
    Fit(point.ToFloat2());
}

void Bounds::Multiply(const Double2& factors) {
    const Float2 min = (Double2(left, bottom) * factors).ToFloat2(), max = (Double2(right, top) * factors).ToFloat2();
    *this = Lbrt(min.x, min.y, max.x, max.y);
}

std::optional<float> Bounds::Get(VectorComponent component) const {
    return detail::GetComponent(component, left, bottom, right, top);
}

Bounds Bounds::Modify(VectorComponent component, float value) const {
    Bounds copy = *this;
    // The order must match `Get`: X, Y, Z and W stand for left, bottom, right and top.
    detail::SetComponent(component, value, copy.left, copy.bottom, copy.right, copy.top);
    return copy;
}

std::string Bounds::ToString() const {
    return Format("Left: {0:0.##} Right: {1:0.##} Top: {2:0.##} Bottom: {3:0.##}", left, right, top, bottom);
}

// Writes the point as vertex1 + v2 * b + v3 * c and solves for both weights by dot products.
BarycentricCoordinates::BarycentricCoordinates(Float2 point, Float2 vertex1, Float2 vertex2, Float2 vertex3) {
    const Float2 b = vertex2 - vertex1, c = vertex3 - vertex1, p = point - vertex1;
    const float bb = Float2::Dot(b, b), bc = Float2::Dot(b, c), cc = Float2::Dot(c, c);
    const float pb = Float2::Dot(p, b), pc = Float2::Dot(p, c);
    // Zero when the vertices lie on one line, so they must span a real triangle. For (0, 0), (4,
    // 0), (0, 4) and the point (1, 1) it is 16 * 16 - 0 = 256, so v2 and v3 are 16 * 4 / 256 =
    // 0.25 and v1 is 0.5.
    const float denominator = bb * cc - bc * bc;
    v2 = (cc * pb - bc * pc) / denominator;
    v3 = (bb * pc - bc * pb) / denominator;
    v1 = 1 - v2 - v3;
}

std::string Plane::ToString() const {
    return Format("Plane({0}, {1}, {2}, {3})", a, b, c, d);
}

}  // namespace Kandrel
