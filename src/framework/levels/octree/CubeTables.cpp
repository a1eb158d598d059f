/*
 * Holds the lookup tables for a cube's corners, edges and children, in two numberings of the same
 * cube. The first is written out as literals, and the second is made from it by renumbering
 * corners and edges. Both then pass through `Completed`, which derives the edge lists of each
 * child and the surface pieces of each corner mask from `edgePairs`. Each set is built at the
 * first call of its accessor and shared from then on.
 */
#include "framework/levels/octree/CubeTables.h"

namespace Tolvex::Contouring {

namespace {

/// The inside corners that can be reached from one of them along edges, as a mask.
int ConnectedCorners(const CubeTables& cube, int mask, int corner) {
    int reached = 1 << corner;
    // One pass can miss corners, so passes repeat until one adds nothing. With mask 11 and corner
    // 0, edge 8 adds corner 1 only after edge 5, which leads on from 1 to 3, has been passed over.
    for (int before = 0; before != reached;) {
        before = reached;
        for (const CubeTables::Pair& edge : cube.edgePairs) {
            const int ends = 1 << edge.a | 1 << edge.b;
            if (ends & reached) reached |= ends & mask;
        }
    }
    return reached;
}

/// Fills the tables that follow from the edges.
CubeTables Completed(CubeTables cube) {
    // The lists are emptied first, since the cube may bring those of another numbering, to which
    // `push_back` would add.
    cube.externalEdges = {};
    for (int edge = 0; edge < 12; ++edge) {
        // Child k sits at corner k, so its edge lies on the parent's edge of the same number just
        // when that edge ends at k. For child 0 these are edges 0, 4 and 8.
        for (const int end : {cube.edgePairs[edge].a, cube.edgePairs[edge].b}) cube.externalEdges[end].push_back(edge);
    }
    cube.internalEdges = {};
    for (int child = 0; child < 8; ++child) {
        for (int edge = 0; edge < 12; ++edge) {
            if (std::ranges::count(cube.externalEdges[child], edge) == 0) cube.internalEdges[child].push_back(edge);
        }
    }

    cube.edgesTable = {};
    for (int mask = 1; mask < 255; ++mask) {
        for (int corner = 0, left = mask; corner < 8; ++corner) {
            if (!CubeTables::IsInside(left, corner)) continue;
            const int piece = ConnectedCorners(cube, mask, corner);
            // Striking out a finished piece puts the groups in the order of their lowest corners.
            // Mask 9 gives {0, 4, 8} for corner 0 and then {3, 5, 9} for corner 3.
            left &= ~piece;
            CubeTables::EdgeGroup& group = cube.edgesTable[mask].emplace_back();
            for (int edge = 0; edge < 12; ++edge) {
                // Testing against the piece and not the whole mask keeps the edges of other pieces
                // out.
                if (cube.Crosses(piece, edge)) group.push_back(edge);
            }
        }
    }
    return cube;
}

// The rows agree by position: cell i of a `Quadruple` has the shared edge under the number
// `processEdgeMask[direction][i]`. In direction 1, children 0, 4, 1 and 5 have it as 7, 5, 6 and
// 4.
CubeTables MakeTransformed() {
    // clang-format off
    return Completed({
        .cornerDeltas = {{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}}},
        .edgePairs = {{{0, 4, 0}, {1, 5, 0}, {2, 6, 0}, {3, 7, 0},
                       {0, 2, 1}, {1, 3, 1}, {4, 6, 1}, {5, 7, 1},
                       {0, 1, 2}, {2, 3, 2}, {4, 5, 2}, {6, 7, 2}}},
        .cellProcEdgeMask = {{{{0, 1, 2, 3}, 0}, {{4, 5, 6, 7}, 0},
                              {{0, 4, 1, 5}, 1}, {{2, 6, 3, 7}, 1},
                              {{0, 2, 4, 6}, 2}, {{1, 3, 5, 7}, 2}}},
        .faceProcFaceMask = {{{4, 0, 0}, {5, 1, 0}, {6, 2, 0}, {7, 3, 0}},
                             {{2, 0, 1}, {6, 4, 1}, {3, 1, 1}, {7, 5, 1}},
                             {{1, 0, 2}, {3, 2, 2}, {5, 4, 2}, {7, 6, 2}}},
        .faceProcEdgeMask = {
            {{1, {{4, 0, 5, 1}, 1}}, {1, {{6, 2, 7, 3}, 1}}, {0, {{4, 6, 0, 2}, 2}}, {0, {{5, 7, 1, 3}, 2}}},
            {{0, {{2, 3, 0, 1}, 0}}, {0, {{6, 7, 4, 5}, 0}}, {1, {{2, 0, 6, 4}, 2}}, {1, {{3, 1, 7, 5}, 2}}},
            {{1, {{1, 0, 3, 2}, 0}}, {1, {{5, 4, 7, 6}, 0}}, {0, {{1, 5, 0, 4}, 1}}, {0, {{3, 7, 2, 6}, 1}}}},
        .edgeProcEdgeMask = {{{{3, 2, 1, 0}, 0}, {{7, 6, 5, 4}, 0}},
                             {{{5, 1, 4, 0}, 1}, {{7, 3, 6, 2}, 1}},
                             {{{6, 4, 2, 0}, 2}, {{7, 5, 3, 1}, 2}}},
        .processEdgeMask = {{3, 2, 1, 0}, {7, 5, 6, 4}, {11, 10, 9, 8}},
        .faces = {{0, 6, 2, 4}, {1, 7, 3, 5}, {0, 10, 1, 8}, {2, 11, 3, 9}, {4, 8, 5, 9}, {6, 10, 7, 11}},
        .externalEdges = {},
        .internalEdges = {},
        .edgesTable = {},
    });
    // clang-format on
}

CubeTables MakeMarchingCubes() {
    // The new number of each corner and of each edge.
    constexpr int CORNERS[] = {0, 3, 4, 7, 1, 2, 5, 6};
    constexpr int EDGES[] = {0, 2, 4, 6, 8, 11, 9, 10, 3, 7, 1, 5};
    const auto renumber = [](auto& numbers, std::span<const int> newNumbers) {
        for (int& number : numbers) number = newNumbers[number];
    };
    const auto renumbered = [&](CubeTables::Pair pair) {
        return CubeTables::Pair{CORNERS[pair.a], CORNERS[pair.b], pair.direction};
    };

    const CubeTables& source = CubeTables::Transformed();
    CubeTables cube = source;
    for (int corner = 0; corner < 8; ++corner) cube.cornerDeltas[CORNERS[corner]] = source.cornerDeltas[corner];
    for (int edge = 0; edge < 12; ++edge) cube.edgePairs[EDGES[edge]] = renumbered(source.edgePairs[edge]);
    // The upright edges of that order run downward.
    for (int edge = 8; edge < 12; ++edge) std::swap(cube.edgePairs[edge].a, cube.edgePairs[edge].b);
    // From here on only the numbers change and not their places, so cell i still matches entry i
    // of `processEdgeMask`.
    for (auto& edge : cube.cellProcEdgeMask) renumber(edge.children, CORNERS);
    for (auto& face : cube.faces) renumber(face, EDGES);
    for (int direction = 0; direction < 3; ++direction) {
        for (auto& quarter : cube.faceProcFaceMask[direction]) quarter = renumbered(quarter);
        for (auto& within : cube.faceProcEdgeMask[direction]) renumber(within.edge.children, CORNERS);
        for (auto& half : cube.edgeProcEdgeMask[direction]) renumber(half.children, CORNERS);
        renumber(cube.processEdgeMask[direction], EDGES);
    }
    return Completed(std::move(cube));
}

}  // namespace

const CubeTables& CubeTables::Transformed() {
    static const CubeTables tables = MakeTransformed();
    return tables;
}

const CubeTables& CubeTables::MarchingCubes() {
    static const CubeTables tables = MakeMarchingCubes();
    return tables;
}

std::optional<size_t> CubeTables::GroupOf(int mask, int edge) const {
    for (size_t group = 0; group < edgesTable[mask].size(); ++group) {
        // No edge is in two groups, so the first match is the only one.
        if (std::ranges::count(edgesTable[mask][group], edge) > 0) return group;
    }
    return {};
}

}  // namespace Tolvex::Contouring
