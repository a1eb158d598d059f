#pragma once

#include "framework/levels/octree/OctreeCell.h"

namespace Tolvex::Contouring {

/// `Pseudo` is a cell whose children were merged into one vertex.
enum class OctreeNodeType { None, Internal, Pseudo, Leaf };

/// The vertex of an undivided cell.
struct OctreeDrawInfo {
    /// Its place in the vertex list.
    int index = -1;
    float3 position;
    float3 averageNormal;
    QEFSolver qef;
};

struct ADCOctreeNode : OctreeCell<ADCOctreeNode> {
    bool IsInternal() const { return type == OctreeNodeType::Internal; }
    /// Its outline shows every cell of the tree.
    bool GridGoesBelow() const { return true; }
    bool ConstructLeaf(const CellSamples& samples);
    /// Adaptive cells are not numbered.
    void TakeNumber(int& /*counter*/) {}

    /// Makes this the root of a tree over the cube of `size` at `min`, and simplifies it.
    void Build(const Sampler& sampler, float3 min, int size, float threshold);

    /// From the bottom up, merges the children of each cell whose error stays within the threshold. With `randomize`,
    /// each of this cell's own children draws a threshold for its subtree.
    void Simplify(float threshold, bool randomize = false);

    void GenerateVertexBuffer(std::vector<VertexPositionColorNormal>& vertices);

    OctreeNodeType type = OctreeNodeType::Internal;
    std::optional<OctreeDrawInfo> drawInfo;
};

/// Adaptive dual contouring: one vertex for each cell, in cells that are as large as the error allows.
class ADC3D {
public:
    /// Builds the mesh anew. A field without a surface gives an empty one.
    void Contour(const Sampler& sampler, float threshold);

    /// Triangulates the present tree again.
    void CalculateIndexes();

    const ADCOctreeNode& Tree() const { return m_tree; }
    const std::vector<VertexPositionColorNormal>& VertexBuffer() const { return m_vertices; }
    const std::vector<int>& IndexBuffer() const { return m_indices; }
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }
    int IndexCount() const { return static_cast<int>(m_indices.size()); }

private:
    ADCOctreeNode m_tree;
    std::vector<VertexPositionColorNormal> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace Tolvex::Contouring
