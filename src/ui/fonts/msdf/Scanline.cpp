#include "ui/fonts/msdf/Scanline.h"

namespace Pravix::MSDF {

Scanline::Scanline(std::vector<Crossing> crossings) {
    std::ranges::sort(crossings, {}, &Crossing::x);
    int winding = 0;
    for (const Crossing& crossing : crossings) m_intersections.push_back({crossing.x, winding += crossing.direction});
}

bool Scanline::InterpretFillRule(int winding, FillRule fillRule) {
    switch (fillRule) {
        case FillRule::FILL_NONZERO: return winding != 0;
        case FillRule::FILL_ODD: return winding % 2 != 0;
        case FillRule::FILL_POSITIVE: return winding > 0;
        case FillRule::FILL_NEGATIVE: return winding < 0;
    }
    return false;
}

float Scanline::Overlap(const Scanline& a, const Scanline& b, float xFrom, float xTo, FillRule fillRule) {
    const auto nextChange = [&](const Scanline& line, float x) {
        const size_t next = line.CountIntersections(x);
        return next < line.m_intersections.size() ? std::min(line.m_intersections[next].x, xTo) : xTo;
    };
    float total = 0;
    for (float x = xFrom; x < xTo;) {
        const float next = std::min(nextChange(a, x), nextChange(b, x));
        if (a.Filled(x, fillRule) == b.Filled(x, fillRule)) total += next - x;
        x = next;
    }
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
