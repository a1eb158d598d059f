#pragma once

#include "foundation/math/Bounds.h"
#include "foundation/math/Float4.h"

namespace Kandrel {

/// A rectangle by its lower-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static const Rect Zero;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Float2 position, Float2 size) : Rect(position.x, position.y, size.x, size.y) {}
    constexpr Rect(Float4 vector) : Rect(vector.x, vector.y, vector.z, vector.w) {}
    constexpr Rect(Bounds bounds) : Rect(bounds.Position(), bounds.Size()) {}
    constexpr operator Float4() const { return {x, y, width, height}; }
    constexpr operator Bounds() const { return Lbrt(x, y, x + width, y + height); }

    constexpr Float2 Position() const { return {x, y}; }
    constexpr Float2 Size() const { return {width, height}; }
    constexpr Float2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// The lower and left edges are inside, the upper and right ones are not.
    constexpr bool IsInside(Float2 point, float expand = 0) const {
        return x - expand <= point.x && point.x < x + width + expand && y - expand <= point.y &&
               point.y < y + height + expand;
    }
    /// How far a point lies outside, along each axis.
    Float2 Distance(Float2 point) const;
    /// A generous test: it is enough that the circle's bounding square overlaps the rectangle, which is first moved
    /// by `offset` and grown by the margins `expand`.
    bool OverlapsCircle(Float2 position, float radius, Bounds expand = {}, Float2 offset = {}) const;

    std::string ToString() const;

    friend constexpr bool operator==(Rect a, Rect b) { return a.Position() == b.Position() && a.Size() == b.Size(); }
    friend constexpr Rect operator+(Rect a, Rect b) {
        return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
    }
    friend constexpr Rect operator+(Rect a, float b) { return {a.x + b, a.y + b, a.width + b, a.height + b}; }
    friend constexpr Rect operator-(Rect a, Rect b) {
        return {a.x - b.x, a.y - b.y, a.width - b.width, a.height - b.height};
    }
    friend constexpr Rect operator-(Rect a, float b) { return {a.x - b, a.y - b, a.width - b, a.height - b}; }
    friend constexpr Rect operator*(Rect a, Rect b) {
        return {a.x * b.x, a.y * b.y, a.width * b.width, a.height * b.height};
    }
    friend constexpr Rect operator*(Rect a, float b) { return {a.x * b, a.y * b, a.width * b, a.height * b}; }
    friend constexpr Rect operator/(Rect a, Rect b) {
        return {a.x / b.x, a.y / b.y, a.width / b.width, a.height / b.height};
    }
    friend constexpr Rect operator/(Rect a, float b) { return {a.x / b, a.y / b, a.width / b, a.height / b}; }
};

inline constexpr Rect Rect::Zero{};

}  // namespace Kandrel
