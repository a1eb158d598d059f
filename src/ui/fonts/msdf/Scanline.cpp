/*
 * Turns the crossings of a line into running winding numbers, from which a fill rule tells inside
 * from outside. Single lookups go through MoveTo, which remembers its last position even though it
 * is const, so threads must not share a Scanline unguarded. Overlap keeps positions of its own.
 */
#include "ui/fonts/msdf/Scanline.h"

namespace Pravix::MSDF {

Scanline::Scanline(std::vector<Crossing> crossings) {
    // The running sum needs them from left to right: directions +1, +1, -1, -1 give windings 1, 2,
    // 1, 0.
    std::ranges::sort(crossings, {}, &Crossing::x);
    int winding = 0;
    for (const Crossing& crossing : crossings) m_intersections.push_back({crossing.x, winding += crossing.direction});
}

bool Scanline::InterpretFillRule(int winding, FillRule fillRule) {
    switch (fillRule) {
        case FillRule::FILL_NONZERO: return winding != 0;
        // The remainder of a negative odd number is -1, so comparing with 1 would miss it.
        case FillRule::FILL_ODD: return winding % 2 != 0;
        case FillRule::FILL_POSITIVE: return winding > 0;
        case FillRule::FILL_NEGATIVE: return winding < 0;
    }
    return false;
}

float Scanline::Overlap(const Scanline& a, const Scanline& b, float xFrom, float xTo, FillRule fillRule) {
    // Walks both lines from their first crossings, so that those before `xFrom` only set where each starts.
    struct Walk {
        const std::vector<Intersection>& crossings;
        size_t next = 0;
        bool inside = false;

        /// Past the last crossing there is none to reach.
        float X() const { return next < crossings.size() ? crossings[next].x : std::numeric_limits<float>::infinity(); }
        void PassAt(float x, FillRule fillRule) {
            // Passes one crossing at a time; a second at the same x follows in the next step, over
            // a stretch of length 0.
            if (X() == x) inside = InterpretFillRule(crossings[next++].winding, fillRule);
        }
    };
    Walk walkA{a.m_intersections}, walkB{b.m_intersections};
    const auto advance = [&] {
        const float next = std::min(walkA.X(), walkB.X());
        walkA.PassAt(next, fillRule);
        walkB.PassAt(next, fillRule);
        return next;
    };
    while (walkA.X() < xFrom || walkB.X() < xFrom) advance();

    float total = 0;
    float x = xFrom;
    while (walkA.X() < xTo || walkB.X() < xTo) {
        // Must be read before advancing, which changes both flags. Lines inside on 2 to 6 and 4 to
        // 8 agree on 6 of the 10 units from 0 to 10.
        const bool agreed = walkA.inside == walkB.inside;
        const float next = advance();
        if (agreed) total += next - x;
        x = next;
    }
    if (walkA.inside == walkB.inside) total += xTo - x;
    return total;
}

int Scanline::SumIntersections(float x) const {
    const int index = MoveTo(x);
    return index < 0 ? 0 : m_intersections[index].winding;
}

int Scanline::MoveTo(float x) const {
    while (m_lastIndex >= 0 && x < m_intersections[m_lastIndex].x) --m_lastIndex;
    while (m_lastIndex + 1 < std::ssize(m_intersections) && x >= m_intersections[m_lastIndex + 1].x) ++m_lastIndex;
    return m_lastIndex;
}

}  // namespace Pravix::MSDF
