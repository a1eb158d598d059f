#pragma once

#include "framework/levels/octree/CubeTables.h"

namespace Tolvex::Contouring {

/// Finds the smallest edges of an octree, each with the four undivided cells around it.
template <class Node>
class EdgeWalk {
public:
    using Cells = std::array<const Node*, 4>;
    using Visit = std::function<void(const Cells&, int direction)>;

    /// A walk for triangles needs all four cells. One for clustering also takes edges with cells missing, and those
    /// of a face between two undivided cells.
    enum class Purpose { TRIANGLES, CLUSTERING };

    /// The faces within a cell are taken in the order of `facePairs`; by default, that of the edges.
    EdgeWalk(Purpose purpose, Visit visit, const std::array<CubeTables::Pair, 12>* facePairs = nullptr)
        : m_facePairs(facePairs ? *facePairs : m_cube.edgePairs),
          m_complete(purpose == Purpose::TRIANGLES),
          m_visit(std::move(visit)) {}

    /// Every edge within a cell.
    void ProcessCell(const Node& cell) const {
        for (const auto& child : cell.children) {
            if (child) ProcessCell(*child);
        }
        ProcessSeams(cell);
    }

    /// Only those that lie between its children.
    void ProcessSeams(const Node& cell) const {
        if (!cell.IsInternal()) return;
        for (const auto& [a, b, direction] : m_facePairs) ProcessFace({Part(&cell, a), Part(&cell, b)}, direction);
        for (const auto& edge : m_cube.cellProcEdgeMask)
            ProcessEdge(Parts({&cell, &cell, &cell, &cell}, edge), edge.direction);
    }

private:
    static bool IsDivided(const Node* cell) { return cell && cell->IsInternal(); }
    static const Node* Part(const Node* cell, int child) {
        return IsDivided(cell) ? cell->children[child].get() : cell;
    }

    static Cells Parts(Cells cells, const CubeTables::Quadruple& edge) {
        for (int i = 0; i < 4; ++i) cells[i] = Part(cells[i], edge.children[i]);
        return cells;
    }

    void ProcessFace(std::array<const Node*, 2> sides, int direction) const {
        if (!sides[0] || !sides[1]) return;
        if (std::ranges::any_of(sides, IsDivided)) {
            for (const auto& quarter : m_cube.faceProcFaceMask[direction]) {
                ProcessFace({Part(sides[0], quarter.a), Part(sides[1], quarter.b)}, quarter.direction);
            }
        } else if (m_complete) {
            return;
        }
        for (const auto& within : m_cube.faceProcEdgeMask[direction]) {
            Cells cells;
            for (int i = 0; i < 4; ++i) cells[i] = sides[within.Side(i)];
            ProcessEdge(Parts(cells, within.edge), within.edge.direction);
        }
    }

    void ProcessEdge(const Cells& cells, int direction) const {
        if (m_complete && std::ranges::count(cells, nullptr) > 0) return;
        if (std::ranges::none_of(cells, IsDivided)) return m_visit(cells, direction);
        for (const auto& half : m_cube.edgeProcEdgeMask[direction]) ProcessEdge(Parts(cells, half), half.direction);
    }

    const CubeTables& m_cube = CubeTables::Transformed();
    const std::array<CubeTables::Pair, 12>& m_facePairs;
    bool m_complete;
    Visit m_visit;
};

/// The triangles that the cells around one edge gave, and whether they turn the other way (the first corner of the
/// smallest cell's edge is inside).
struct Joined {
    int triangles = 0;
    bool flip = false;
};

/// Joins the vertices of the cells around an edge, if the surface crosses it. A triangle with a repeated vertex, or
/// with the vertex -1, is left out.
template <class Node>
Joined EmitQuad(const std::array<const Node*, 4>& cells, int direction, std::array<int, 4> vertex,
                std::vector<int>& indices) {
    const CubeTables& cube = CubeTables::Transformed();
    const auto smallest = std::ranges::min_element(cells, {}, &Node::size);
    const int edge = cube.processEdgeMask[direction][smallest - cells.begin()];
    if (!cube.Crosses((*smallest)->corners, edge)) return {};

    Joined joined{.flip = CubeTables::IsInside((*smallest)->corners, cube.edgePairs[edge].a)};
    for (const int side : {1, 2}) {
        std::array triangle{vertex[0], vertex[side], vertex[3]};
        if (triangle[0] == triangle[1] || triangle[1] == triangle[2] || triangle[0] == triangle[2]) continue;
        if (std::ranges::min(triangle) < 0) continue;
        if (joined.flip == (side == 1)) std::swap(triangle[1], triangle[2]);
        indices.insert(indices.end(), triangle.begin(), triangle.end());
        ++joined.triangles;
    }
    return joined;
}

}  // namespace Tolvex::Contouring
