#pragma once

#include "foundation/math/Int2.h"

namespace Pravix {

/// Hands out room on a square page: the smallest free area that takes a rectangle, upright or turned.
class RectanglePacker {
public:
    struct EmptyArea {
        int x;
        int y;
        int longer;
        int shorter;
        bool vertical;  ///< The long side runs along y.

        int Width() const { return vertical ? shorter : longer; }
        int Height() const { return vertical ? longer : shorter; }
    };

    struct Placement {
        Int2 corner;
        bool rotated;
    };

    /// Strips no wider than `uselessWidth` are given up.
    RectanglePacker(int size, int uselessWidth);

    /// None when there is no room.
    std::optional<Placement> Place(Int2 size, bool allowRotation);

    /// Smallest first.
    std::span<const EmptyArea> EmptyAreas() const { return m_areas; }

private:
    void Take(size_t areaIndex, int across, int along);

    int m_uselessWidth;
    std::vector<EmptyArea> m_areas;
};

}  // namespace Pravix
