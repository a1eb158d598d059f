/*
 * Colours the edges of a shape contour by contour. The corners of a contour are found first, and
 * their number picks the method: white throughout for none, three stretches for one, and a change
 * of colour at each corner for more. The seed is passed on by reference and used up along the way,
 * so the colours of a contour depend on those handled before it.
 */
#include "ui/fonts/msdf/EdgeColoring.h"

namespace Pravix::MSDF::EdgeColoring {

namespace {

constexpr int EDGE_LENGTH_PRECISION = 4;

/// The edges that start at a corner.
std::vector<int> FindCorners(const ContourMSDF& contour, float crossThreshold) {
    // The indices come out in ascending order, which `ColorBetweenCorners` relies on. For i = 0
    // the previous edge is the last one of the contour.
    std::vector<int> corners;
    for (int i = 0; i < contour.SegmentCount(); ++i) {
        if (IsCorner(contour.Around(i - 1)->GetDirection(1).NormalizedNonZero(),
                     contour.Around(i)->GetDirection(0).NormalizedNonZero(), crossThreshold)) {
            corners.push_back(i);
        }
    }
    return corners;
}

/// Which of three stretches, the outer ones equally long, an edge falls into.
int StretchOf(int index, int count) {
    // Adding 3 keeps the value positive, so that the cast rounds down rather than toward zero.
    // `count` must be at least 2. Four edges give 0, 1, 1, 2 and five give 0, 0, 1, 2, 2.
    constexpr double SPREAD = 2.875;
    return static_cast<int>(3 + SPREAD * index / (count - 1) - SPREAD / 2 + 0.5) - 2;
}

/// The two sides of the only corner need different colours, with white between them at the far end.
void ColorTeardrop(ContourMSDF& contour, int corner, uint64_t& seed) {
    // The first stretch gets a colour of two channels, the last one a different such colour
    // derived from it, and the middle stays white.
    std::array colors{WHITE, WHITE, WHITE};
    SwitchColor(colors[0], seed);
    SwitchColor(colors[2] = colors[0], seed);

    const int count = contour.SegmentCount();
    if (count >= 3) {
        for (int i = 0; i < count; ++i) contour.Segments()[(corner + i) % count]->color = colors[StretchOf(i, count)];
        return;
    }
    // Three stretches need at least three edges. One edge gives three parts with the colours 0, 1,
    // 2, and two edges give six with 0, 0, 1, 1, 2, 2. The new list starts at the corner, and
    // replaces the old one after the loop because `Around` still reads that.
    std::vector<Edge> parts;
    for (int i = 0; i < count; ++i) {
        for (Edge& part : contour.Around(corner + i).Split()) {
            part->color = colors[parts.size() / count];
            parts.push_back(std::move(part));
        }
    }
    contour.Segments() = std::move(parts);
}

void ColorBetweenCorners(ContourMSDF& contour, std::span<const int> corners, uint64_t& seed) {
    EdgeColor color = WHITE;
    SwitchColor(color, seed);
    const EdgeColor initial = color;
    size_t nextCorner = 1;
    for (int i = 0; i < contour.SegmentCount(); ++i) {
        const int index = (corners.front() + i) % contour.SegmentCount();
        // The last stretch runs up to the first corner again, so its colour must also differ from
        // the initial one. With corners at 0, 3 and 5 of 7 edges, edges 5 and 6 avoid the colour
        // of edges 0 to 2 as well as that of 3 and 4.
        if (nextCorner < corners.size() && corners[nextCorner] == index)
            SwitchColor(color, seed, ++nextCorner == corners.size() ? initial : BLACK);
        contour.Segments()[index]->color = color;
    }
}

}  // namespace

void EdgeColoringSimple(ShapeMSDF& shape, float angleThreshold, uint64_t seed) {
    // The sine is the same for an angle and its supplement, so a threshold of 3 radians gives
    // 0.141 and makes a corner of any turn beyond about 8 degrees.
    const auto crossThreshold = static_cast<float>(std::sin(double{angleThreshold}));
    for (ContourMSDF& contour : shape.Contours()) {
        const std::vector<int> corners = FindCorners(contour, crossThreshold);
        if (corners.empty()) {
            for (Edge& edge : contour.Segments()) edge->color = WHITE;
        } else if (corners.size() == 1) {
            ColorTeardrop(contour, corners.front(), seed);
        } else {
            ColorBetweenCorners(contour, corners, seed);
        }
    }
}

bool IsCorner(Float2 aDir, Float2 bDir, float crossThreshold) {
    // The cross product shrinks again for turns beyond a right angle, so those are caught by the
    // sign of the dot product.
    return Float2::Dot(aDir, bDir) <= 0 || std::abs(Float2::Cross(aDir, bDir)) > crossThreshold;
}

void SwitchColor(EdgeColor& color, uint64_t& seed, EdgeColor banned) {
    constexpr std::array START_COLORS{CYAN, MAGENTA, YELLOW};
    // Two different colours of two channels share exactly one, and the complement of that channel
    // is the third colour. CYAN (6) and MAGENTA (5) share BLUE (4), which gives 4 ^ 7 = 3, YELLOW.
    // No seed is used here.
    if (const int shared = color & banned; shared == RED || shared == GREEN || shared == BLUE) {
        color = static_cast<EdgeColor>(shared ^ WHITE);
    } else if (color == BLACK || color == WHITE) {
        color = START_COLORS[seed % START_COLORS.size()];
        seed /= START_COLORS.size();
    } else {
        // Rotates the three bits by one or two places, as the lowest bit of the seed says. CYAN
        // (6) becomes 12, whose overflow 12 >> 3 = 1 is put back in, which leaves 5, MAGENTA. Two
        // places give 3, YELLOW.
        const int shifted = color << (1 + (seed & 1));
        color = static_cast<EdgeColor>((shifted | shifted >> COLOR_CHANNELS) & WHITE);
        seed >>= 1;
    }
}

float EstimateEdgeLength(const EdgeSegment& segment) {
    // The sum of the chords between evenly spaced parameters, which is exact for a line and falls
    // short of a curve, apart from rounding.
    constexpr float STEP = 1.0f / EDGE_LENGTH_PRECISION;
    float length = 0;
    for (int i = 0; i < EDGE_LENGTH_PRECISION; ++i)
        length += Float2::Distance(segment.GetPoint(i * STEP), segment.GetPoint((i + 1) * STEP));
    return length;
}

}  // namespace Pravix::MSDF::EdgeColoring
