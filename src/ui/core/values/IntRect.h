/*
 * Integer value types for layout: four edge amounts, and a rectangle stored as its lower left
 * corner and its size. The right and top edges are computed from these on demand, so moving a
 * rectangle means changing only `x` and `y`. Arithmetic on both types works field by field, and
 * both hit tests treat the rectangle as half-open.
 */
#pragma once

#include "foundation/math/Bounds.h"
#include "foundation/math/Int2.h"

namespace Pravix {

/// Whole numbers for the four edges of something.
struct Int4 {
    constexpr Int4(int all = 0) : Int4(all, all) {}
    // `Int4(3, 5)` gives 3 to left and right, and 5 to top and bottom.
    constexpr Int4(int horizontal, int vertical) : Int4(horizontal, horizontal, vertical, vertical) {}
    constexpr Int4(int left, int right, int top, int bottom) : left(left), right(right), top(top), bottom(bottom) {}

    constexpr Int4 operator+(Int4 b) const { return {left + b.left, right + b.right, top + b.top, bottom + b.bottom}; }
    constexpr Int4 operator-(Int4 b) const { return {left - b.left, right - b.right, top - b.top, bottom - b.bottom}; }
    constexpr bool operator==(const Int4&) const = default;
    std::string ToString() const { return fmt::format("Int4({} | {} | {} | {})", left, right, top, bottom); }

    // Only declared here, since a constant of the type itself needs the complete type; the
    // definitions follow the struct.
    static const Int4 Zero, One;

    int left, right, top, bottom;
};

inline constexpr Int4 Int4::Zero{0};
inline constexpr Int4 Int4::One{1};

/// A rectangle of whole pixels; y grows upward.
struct IntRect {
    constexpr IntRect() = default;
    constexpr IntRect(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {}
    /// Truncates toward zero.
    template <std::floating_point T>
    constexpr IntRect(T x, T y, T width, T height) : IntRect(int(x), int(y), int(width), int(height)) {}
    constexpr IntRect(Int2 position, Int2 size) : IntRect(position.x, position.y, size.x, size.y) {}

    constexpr int Left() const { return x; }
    // One past the last column: `x` 10 and `width` 20 give 30, and the last pixel inside is 29. A
    // width of 0 or less therefore holds no point.
    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y; }
    constexpr int Top() const { return y + height; }
    constexpr void Set(int newX, int newY, int newWidth, int newHeight) { *this = {newX, newY, newWidth, newHeight}; }

    /// The right and top edges are outside.
    constexpr bool IsInside(Int2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Top(); }

    /// The same for the rectangle moved by `offset` and grown by `expand`.
    constexpr bool IsInside(Int2 point, Bounds expand, Int2 offset) const {
        // Taking the offset from the point has the same effect as moving the rectangle. With `x`
        // 10, `width` 20, an offset of 5, and 2 and 3 as left and right expansion, a point at 13
        // gives -2 and is just inside, while one at 38 gives 23 and is just outside.
        const auto px = static_cast<float>(point.x - offset.x - x);
        const auto py = static_cast<float>(point.y - offset.y - y);
        return px >= -expand.left && px < static_cast<float>(width) + expand.right && py >= -expand.bottom &&
               py < static_cast<float>(height) + expand.top;
    }

    constexpr IntRect operator+(IntRect b) const { return {x + b.x, y + b.y, width + b.width, height + b.height}; }
    constexpr IntRect operator-(IntRect b) const { return {x - b.x, y - b.y, width - b.width, height - b.height}; }
    // Adds to the position as well as to the size, so it doesn't grow the rectangle around its
    // centre: (1, 2, 3, 4) + 1 is (2, 3, 4, 5).
    constexpr IntRect operator+(int all) const { return *this + IntRect(all, all, all, all); }
    constexpr IntRect operator-(int all) const { return *this + -all; }
    constexpr bool operator==(const IntRect&) const = default;
    std::string ToString() const { return fmt::format("IntRect({} | {} | {} | {})", x, y, width, height); }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace Pravix
