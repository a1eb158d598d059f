#pragma once

#include "framework/levels/octree/OctreeCell.h"

namespace Tolvex::Contouring {

/// One connected piece of surface within a cell. Its parent is the piece that it is part of in the next larger cell.
struct Vertex {
    /// Whether it can stand for its descendants without changing the surface's topology.
    bool IsManifold() const { return euler == 1 && faceProp2; }
    std::string ToString() const { return fmt::format("Surface = {}, parent = {}", surfaceIndex, parent != nullptr); }

    Vertex* parent = nullptr;
    /// Its place in the vertex list.
    int index = -1;
    QEFSolver qef;
    float3 position;
    float3 normal;
    float error = 0;
    /// Its error is within the bound that it was clustered with.
    bool collapsible = true;
    /// The Euler characteristic of the piece.
    int euler = 0;
    /// How often the piece crosses each edge of its cell.
    std::array<int, 12> eis{};
    /// It crosses the edges of each face twice or not at all.
    bool faceProp2 = false;
    /// The place of its cell in that cell's parent.
    int inCell = 0;
    /// A label that is only used while its cell's parent is being clustered.
    int surfaceIndex = -1;
};

/// What a cell of the manifold octree is, from the time it is built. Nothing makes a cell `Collapsed`.
enum class NodeType { None, Internal, Leaf, Collapsed };

/// A cell of the manifold octree, which is never pruned: it is the tree of vertices that is simplified.
struct OctreeNode : OctreeCell<OctreeNode> {
    bool IsInternal() const { return size > 1; }
    /// Its outline stops at the cells that have vertices: once clustered, at the root's children.
    bool GridGoesBelow() const { return IsInternal() && vertices.empty(); }
    bool ConstructLeaf(const CellSamples& samples);
    /// Numbers the cell as it is built, when its size already tells what it is.
    void TakeNumber(int& counter) {
        index = counter++;
        type = IsInternal() ? NodeType::Internal : NodeType::Leaf;
    }
    std::string ToString() const { return fmt::format("Index = {}, size = {}", index, size); }

    /// Makes this the root of a tree over the cube of `size` at the origin, numbering its cells from 1 on.
    void ConstructBase(const Sampler& sampler, int size);

    /// Clusters the subtrees of a root, which itself gets no vertices.
    void ClusterCellBase(float error);
    /// From the bottom up, gives each cell a vertex for each connected piece of its children's surface.
    void ClusterCell(float error);

    /// The vertex of a unit cell whose piece crosses an edge; null when none does.
    Vertex* VertexOn(int edge) const;

    /// Appends the unlabelled vertices of the unit cells under `node` to `dest`, giving each the next `label`.
    static void GatherVertices(OctreeNode* node, std::vector<Vertex*>& dest, int& label);

    /// Appends the vertices of every level, children first.
    void GenerateVertexBuffer(std::vector<VertexPositionColorNormalNormal>& buffer);

    std::vector<std::unique_ptr<Vertex>> vertices;
    NodeType type = NodeType::None;
    /// The number it took while the tree was built.
    int index = 0;
};

}  // namespace Tolvex::Contouring
