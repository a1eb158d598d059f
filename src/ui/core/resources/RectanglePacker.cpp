/*
 * Packs rectangles by cutting them out of a list of free areas, sorted by longer side and then by
 * shorter. Place picks the first area that fits and uses its corner, and Take replaces that area
 * with up to two smaller ones. Areas are never merged and room is never given back.
 */
#include "ui/core/resources/RectanglePacker.h"

namespace Pravix {

namespace {

using EmptyArea = RectanglePacker::EmptyArea;

/// A square area counts as vertical.
EmptyArea AreaAt(int x, int y, int width, int height) {
    return {x, y, std::max(width, height), std::min(width, height), width <= height};
}

bool IsSmaller(const EmptyArea& a, const EmptyArea& b) {
    return std::pair(a.longer, a.shorter) < std::pair(b.longer, b.shorter);
}

}  // namespace

RectanglePacker::RectanglePacker(int size, int uselessWidth)
    : m_uselessWidth(uselessWidth), m_areas{AreaAt(0, 0, size, size)} {}

std::optional<RectanglePacker::Placement> RectanglePacker::Place(Int2 size, bool allowRotation) {
    const int shortSide = std::min(size.x, size.y);
    const int longSide = std::max(size.x, size.y);
    const bool tall = size.x < size.y;

    for (size_t i = 0; i < m_areas.size(); ++i) {
        const EmptyArea area = m_areas[i];

        // The long side across the area uses up less of its length, so that is tried first.
        const bool rotatedAcross = area.vertical == tall && size.x != size.y;
        if (area.shorter >= longSide && (allowRotation || !rotatedAcross)) {
            Take(i, longSide, shortSide);
            return Placement{{area.x, area.y}, rotatedAcross};
        }
        // A square never gets placed by this second attempt: if it fits the shorter side, the
        // first attempt has taken it.
        const bool rotatedAlong = area.vertical != tall;
        if (area.longer >= longSide && area.shorter >= shortSide && (allowRotation || !rotatedAlong)) {
            Take(i, shortSide, longSide);
            return Placement{{area.x, area.y}, rotatedAlong};
        }
    }
    return std::nullopt;
}

// Placing 50 by 30 in a vertical area of 100 by 200 at the origin means 50 across and 30 along.
// That leaves a rest of 100 by 170 at (0, 30) and a strip of 50 by 30 at (50, 0).
void RectanglePacker::Take(size_t areaIndex, int across, int along) {
    // This must be a copy, because the erase below removes the element.
    const EmptyArea area = m_areas[areaIndex];
    m_areas.erase(m_areas.begin() + static_cast<ptrdiff_t>(areaIndex));

    const EmptyArea rest = area.vertical ? AreaAt(area.x, area.y + along, area.shorter, area.longer - along)
                                         : AreaAt(area.x + along, area.y, area.longer - along, area.shorter);
    if (rest.shorter > m_uselessWidth) m_areas.insert(std::ranges::upper_bound(m_areas, rest, IsSmaller), rest);

    const int spare = area.shorter - across;
    if (spare <= m_uselessWidth) return;
    const EmptyArea strip =
        area.vertical ? AreaAt(area.x + across, area.y, spare, along) : AreaAt(area.x, area.y + across, along, spare);
    // Among areas with equal sides the strip goes first, whereas the rest above goes last, and
    // Place tries them in that order.
    m_areas.insert(std::ranges::lower_bound(m_areas, strip, IsSmaller), strip);
}

}  // namespace Pravix
