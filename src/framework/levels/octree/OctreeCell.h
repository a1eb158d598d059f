#pragma once

#include "framework/levels/octree/ContourVertices.h"
#include "framework/levels/octree/CubeTables.h"
#include "framework/levels/octree/QEFSolver.h"
#include "framework/levels/octree/Sampler.h"

namespace Tolvex::Contouring {

/// The field at the corners of one unit cell.
class CellSamples {
public:
    CellSamples(const Sampler& sampler, float3 position);

    int Corners() const { return m_corners; }
    bool HasSurface() const { return m_corners != 0 && m_corners != 0xff; }

    /// Adds the plane of the surface where it crosses an edge, and answers its normal.
    float3 AddCrossing(int edge, QEFSolver& qef) const;

private:
    const Sampler& m_sampler;
    float3 m_position;
    std::array<float, 8> m_values;
    int m_corners = 0;
};

/// What the cells of both octrees have in common. `Node` adds `IsInternal`, `ConstructLeaf` and `TakeNumber`.
template <class Node>
struct OctreeCell {
    /// Builds the subtree down to the unit cells that the surface crosses. False when it crosses none. A leaf takes
    /// the next number of `counter`, and a divided cell one before each of its children, keeping the last.
    bool ConstructNodes(const Sampler& sampler, int& counter) {
        Node& self = static_cast<Node&>(*this);
        self.TakeNumber(counter);
        if (size == 1) return self.ConstructLeaf(CellSamples(sampler, position));
        bool crossed = false;
        for (int k = 0; k < 8; ++k) {
            if (k > 0) self.TakeNumber(counter);
            auto child = std::make_unique<Node>();
            child->size = size / 2;
            child->position = position + CubeTables::Transformed().cornerDeltas[k] * static_cast<float>(child->size);
            child->childIndex = k;
            if (!child->ConstructNodes(sampler, counter)) continue;
            children[k] = std::move(child);
            crossed = true;
        }
        return crossed;
    }

    /// The corner mask that its undivided children give it. Where one is missing, the centre decides.
    int CornersFromChildren() const {
        int known = 0;
        int inside = 0;
        bool centerInside = true;
        for (int k = 0; k < 8; ++k) {
            if (!children[k] || children[k]->IsInternal()) continue;
            known |= 1 << k;
            inside |= children[k]->corners & 1 << k;
            centerInside = CubeTables::IsInside(children[k]->corners, 7 - k);
        }
        return inside | (centerInside ? ~known & 0xff : 0);
    }

    /// The smallest corner.
    float3 position;
    int size = Sampler::RESOLUTION;
    /// Its place in its parent.
    int childIndex = 0;
    int corners = 0;
    /// Null where there is no surface.
    std::array<std::unique_ptr<Node>, 8> children;
};

/// The outline of the cells of a tree, down through those whose `GridGoesBelow`: two blue vertices for each edge.
template <class Node>
void ConstructTreeGrid(const Node& node, std::vector<VertexPositionColor>& lines) {
    const CubeTables& cube = CubeTables::Transformed();
    for (const CubeTables::Pair& edge : cube.edgePairs) {
        for (const int end : {edge.a, edge.b}) {
            lines.push_back({node.position + cube.cornerDeltas[end] * static_cast<float>(node.size), {0, 0, 1, 1}});
        }
    }
    if (!node.GridGoesBelow()) return;
    for (const auto& child : node.children) {
        if (child) ConstructTreeGrid(*child, lines);
    }
}

}  // namespace Tolvex::Contouring
