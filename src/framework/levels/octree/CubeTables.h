#pragma once

namespace Tolvex::Contouring {

/// How the corners, edges and children of a cube meet. A direction is an axis: 0 for x, 1 for y and 2 for z. In a
/// corner mask, bit k is set when corner k is inside.
struct CubeTables {
    /// Two corners on an edge, or two children on a face.
    struct Pair {
        int a;
        int b;
        int direction;
    };

    /// Four children around an edge.
    struct Quadruple {
        std::array<int, 4> children;
        int direction;
    };

    /// An edge within a face, whose cells alternate between the two sides or come two of each.
    struct FaceEdge {
        int Side(int cell) const { return alternating ? cell % 2 : cell / 2; }

        bool alternating;
        Quadruple edge;
    };

    /// The edges that one piece of surface crosses within a cell.
    using EdgeGroup = std::vector<int>;

    /// Corner k lies at (k >> 2, k >> 1 & 1, k & 1). Both octrees use these.
    static const CubeTables& Transformed();
    /// The same cube, numbered as is usual for marching cubes.
    static const CubeTables& MarchingCubes();

    static bool IsInside(int mask, int corner) { return mask >> corner & 1; }
    bool Crosses(int mask, int edge) const {
        return IsInside(mask, edgePairs[edge].a) != IsInside(mask, edgePairs[edge].b);
    }
    /// The index of an edge's group; none for an edge that the surface does not cross.
    std::optional<size_t> GroupOf(int mask, int edge) const;
    /// How many vertices a cell of this corner mask has: one for each group.
    int VerticesNumber(int mask) const { return static_cast<int>(edgesTable[mask].size()); }

    std::array<float3, 8> cornerDeltas;
    /// The edges, and so also the children that share a face within a cell.
    std::array<Pair, 12> edgePairs;
    /// The edges within a cell.
    std::array<Quadruple, 6> cellProcEdgeMask;
    /// By direction: the quarters of a face, the edges within it, and the halves of an edge.
    Pair faceProcFaceMask[3][4];
    FaceEdge faceProcEdgeMask[3][4];
    Quadruple edgeProcEdgeMask[3][2];
    /// By direction, the number that an edge has in each of the cells around it.
    int processEdgeMask[3][4];
    /// The edges that bound each face.
    int faces[6][4];
    /// By child, the three edges that lie on edges of its parent, and the other nine, in ascending order.
    std::array<std::vector<int>, 8> externalEdges;
    std::array<std::vector<int>, 8> internalEdges;
    /// By corner mask, a group for each connected set of inside corners.
    std::array<std::vector<EdgeGroup>, 256> edgesTable;
};

}  // namespace Tolvex::Contouring
