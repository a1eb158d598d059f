#pragma once

#include "foundation/math/Float2.h"

namespace Kandrel {

struct Double2;

/// Four edges: a box, or the margins around one. Write four values through `Lrtb` or `Lbrt`, which say their order.
struct Bounds {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static const Bounds Zero, One, UV01;
    /// The whole plane.
    static const Bounds Max;
    /// An empty box, which `Fit` grows from its first point.
    static const Bounds Min;

    constexpr Bounds() = default;
    constexpr explicit Bounds(float all) : Bounds(all, all) {}
    constexpr Bounds(float horizontal, float vertical) : Bounds(horizontal, horizontal, vertical, vertical) {}
    /// Not the order of the fields.
    constexpr Bounds(float left, float right, float top, float bottom)
        : left(left), bottom(bottom), right(right), top(top) {}

    /// Reads "left,bottom,right,top". After a failure `result` holds what could be read.
    static bool TryParse(std::string_view text, Bounds& result);
    /// The box that two points span, grown on every side.
    static Bounds GetBounds(Float2 a, Float2 b, float extend = 0);
    /// Whether a point lies in `GetBounds(a, b, range)`, all edges included.
    static bool IsInside(Float2 point, Float2 a, Float2 b, float range);

    constexpr float Width() const { return right - left; }
    constexpr float Height() const { return top - bottom; }
    constexpr Float2 Position() const { return {left, bottom}; }
    constexpr Float2 Size() const { return {Width(), Height()}; }
    constexpr Float2 Center() const { return {left + Width() * 0.5f, bottom + Height() * 0.5f}; }
    constexpr bool IsZero() const { return *this == Bounds(); }
    /// Clockwise from the lower left; the index wraps around.
    Float2 Corner(int index) const;
    /// The lower and left edges are inside, the upper and right ones are not.
    constexpr bool IsInside(Float2 point) const {
        return left <= point.x && point.x < right && bottom <= point.y && point.y < top;
    }

    constexpr void Set(float newLeft, float newRight, float newTop, float newBottom) {
        *this = {newLeft, newRight, newTop, newBottom};
    }
    void SetZero() { *this = Zero; }
    void SetOne() { *this = One; }
    void SetUV01() { *this = UV01; }
    constexpr void FlipHorizontal() { Set(right, left, top, bottom); }
    constexpr void FlipVertical() { Set(left, right, bottom, top); }
    /// Grows to include a point.
    void Fit(Float2 point);
    void Fit(const Double2& point);
    constexpr void Expand(float by) { Set(left - by, right + by, top + by, bottom - by); }
    constexpr void Multiply(float factor) { *this = *this * factor; }
    constexpr void Multiply(Float2 factors) { *this = *this * factors; }
    constexpr void Multiply(Bounds factors) { *this = *this * factors; }
    void Multiply(const Double2& factors);

    /// `t` is clamped to 0..1.
    static constexpr Bounds Lerp(Bounds a, Bounds b, float t) { return t <= 0 ? a : t >= 1 ? b : a + (b - a) * t; }
    constexpr Bounds Lerp(Bounds to, float t) const { return Lerp(*this, to, t); }

    /// X, Y, Z and W are left, bottom, right and top.
    static constexpr VectorComponentMask Components() { return VectorComponentMask::XYZW; }
    std::optional<float> Get(VectorComponent component) const;
    [[nodiscard]] Bounds Modify(VectorComponent component, float value) const;

    int32_t GetHashCode() const { return TruncateToInt(left + right + top + bottom); }
    std::string ToString() const;

    friend constexpr bool operator==(Bounds a, Bounds b) {
        return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
    }
    friend constexpr Bounds operator+(Bounds a, Bounds b) {
        return {a.left + b.left, a.right + b.right, a.top + b.top, a.bottom + b.bottom};
    }
    friend constexpr Bounds operator+(Bounds a, float b) { return {a.left + b, a.right + b, a.top + b, a.bottom + b}; }
    friend constexpr Bounds operator-(Bounds a, Bounds b) {
        return {a.left - b.left, a.right - b.right, a.top - b.top, a.bottom - b.bottom};
    }
    friend constexpr Bounds operator-(Bounds a, float b) { return {a.left - b, a.right - b, a.top - b, a.bottom - b}; }
    friend constexpr Bounds operator*(Bounds a, Bounds b) {
        return {a.left * b.left, a.right * b.right, a.top * b.top, a.bottom * b.bottom};
    }
    friend constexpr Bounds operator*(Bounds a, float b) { return {a.left * b, a.right * b, a.top * b, a.bottom * b}; }
    friend constexpr Bounds operator/(Bounds a, Bounds b) {
        return {a.left / b.left, a.right / b.right, a.top / b.top, a.bottom / b.bottom};
    }
    friend constexpr Bounds operator/(Bounds a, float b) { return {a.left / b, a.right / b, a.top / b, a.bottom / b}; }
    friend constexpr Bounds operator*(Bounds a, Float2 b) { return a * Bounds(b.x, b.y); }
};

constexpr Bounds Lrtb(float left, float right, float top, float bottom) {
    return {left, right, top, bottom};
}
constexpr Bounds Lbrt(float left, float bottom, float right, float top) {
    return {left, right, top, bottom};
}

inline constexpr Bounds Bounds::Zero{0}, Bounds::One{1}, Bounds::UV01 = Lbrt(0, 0, 1, 1);
inline constexpr Bounds Bounds::Max = Lbrt(-1, -1, 1, 1) * std::numeric_limits<float>::max();
inline constexpr Bounds Bounds::Min = Bounds::Max * -1.0f;

}  // namespace Kandrel
