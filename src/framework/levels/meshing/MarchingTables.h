#pragma once

/// The corners and edges of a cell, and what each of the 256 ways to fill its corners makes of them.
namespace Tolvex::MarchingTables {

/// The corners as marching cubes numbers them: the lower four, then the upper four.
inline constexpr std::array<int3, 8> CUBE_CORNERS{
    {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}}};

/// The corners as dual contouring numbers them: the near four, then the far four.
inline constexpr std::array<int3, 8> EDGE_OFFSETS{
    {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}};

/// The corners of each edge, the one with the lower coordinate first.
inline constexpr std::array<int2, 12> EDGE_CONNECTIONS{
    {{0, 1}, {1, 2}, {3, 2}, {0, 3}, {4, 5}, {5, 6}, {7, 6}, {4, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

/// Around the near face, around the far face, and from near to far.
inline constexpr std::array<float3, 12> EDGE_DIRECTIONS{{{1, 0, 0},
                                                         {0, 1, 0},
                                                         {-1, 0, 0},
                                                         {0, -1, 0},
                                                         {1, 0, 0},
                                                         {0, 1, 0},
                                                         {-1, 0, 0},
                                                         {0, -1, 0},
                                                         {0, 0, 1},
                                                         {0, 0, 1},
                                                         {0, 0, 1},
                                                         {0, 0, 1}}};

/// The order in which the corners of a dual-contouring triangle are written.
inline constexpr std::array<int, 3> WINDING_ORDER{2, 1, 0};

/// For each mask of solid corners, the mask of the edges that the surface crosses.
inline constexpr std::array<int, 256> EDGE_TABLE = [] {
    std::array<int, 256> table{};
    for (int corners = 0; corners < 256; ++corners) {
        for (int edge = 0; edge < 12; ++edge) {
            const int2 ends = EDGE_CONNECTIONS[edge];
            table[corners] |= ((corners >> ends.x ^ corners >> ends.y) & 1) << edge;
        }
    }
    return table;
}();

/// The triangles of marching cubes for a mask of solid `CUBE_CORNERS`: up to five triples of edges.
std::span<const int> Triangulation(int cornerMask);

}  // namespace Tolvex::MarchingTables
