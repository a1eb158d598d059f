#pragma once

#include "ui/fonts/msdf/EdgeSegment.h"

namespace Pravix::MSDF {

enum class FillRule { FILL_NONZERO, FILL_ODD, FILL_POSITIVE, FILL_NEGATIVE };

/// Which stretches of one horizontal line lie inside a shape. Lookups near the previous one are the fastest.
class Scanline {
public:
    Scanline() = default;
    explicit Scanline(std::vector<Crossing> crossings);

    static bool InterpretFillRule(int winding, FillRule fillRule);
    /// The length between `xFrom` and `xTo` on which two lines are both inside or both outside.
    static float Overlap(const Scanline& a, const Scanline& b, float xFrom, float xTo, FillRule fillRule);

    /// The crossings at or left of `x`.
    int CountIntersections(float x) const { return MoveTo(x) + 1; }
    /// The winding number at `x`.
    int SumIntersections(float x) const;
    bool Filled(float x, FillRule fillRule) const { return InterpretFillRule(SumIntersections(x), fillRule); }

private:
    struct Intersection {
        float x;
        int winding;  ///< Just right of `x`.
    };

    int MoveTo(float x) const;

    std::vector<Intersection> m_intersections;
    mutable int m_lastIndex = -1;
};

}  // namespace Pravix::MSDF
