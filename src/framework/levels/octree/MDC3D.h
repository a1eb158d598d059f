#pragma once

#include "framework/levels/octree/OctreeNode.h"

namespace Tolvex::Contouring {

/// Manifold dual contouring: a vertex for each piece of surface in a cell, at every level of the octree. A threshold
/// only chooses among those vertices, so changing it is cheap.
class MDC3D {
public:
    /// Whether a merged vertex is refused when it would change the topology.
    bool EnforceManifold() const { return m_enforceManifold; }
    void SetEnforceManifold(bool enforce) { m_enforceManifold = enforce; }

    /// Only the first call reads the field.
    void Contour(const Sampler& sampler, float threshold);

    /// Triangulates with the coarsest vertices whose error is within the threshold.
    void CalculateIndexes(float threshold);

    /// Null before the first `Contour`.
    const OctreeNode* Tree() const { return m_tree.get(); }
    /// The vertices of all levels, of which the triangles use some.
    const std::vector<VertexPositionColorNormalNormal>& VertexBuffer() const { return m_vertices; }
    const std::vector<int>& IndexBuffer() const { return m_indices; }
    /// Of the last triangulation: three for each triangle, in both. A triangulation without triangles leaves the
    /// buffers as they were, and only these say that it has none.
    int VertexCount() const { return m_vertexCount; }
    int IndexCount() const { return m_indexCount; }

    /// The outlines of the quads and lone triangles, coloured by their normals, with two indices to a line.
    const std::vector<VertexPositionColor>& WireframeBuffer() const { return m_wireframe; }
    const std::vector<int>& WireframeIndexBuffer() const { return m_wireframeIndices; }

private:
    /// The lists that a triangulation makes before they are published.
    struct Triangulation {
        std::vector<int> indices;
        std::vector<VertexPositionColor> wireframe;
        std::vector<int> wireframeIndices;
    };

    int CoarsestIndex(const Vertex* vertex, float threshold) const;
    /// Of one or two triangles.
    float3 GetNormalQ(std::span<const int> triangles) const;
    void AddOutline(Triangulation& made, std::span<const int> triangles, bool flip);

    bool m_enforceManifold = true;
    std::unique_ptr<OctreeNode> m_tree;
    std::vector<VertexPositionColorNormalNormal> m_vertices;
    std::vector<int> m_indices;
    std::vector<VertexPositionColor> m_wireframe;
    std::vector<int> m_wireframeIndices;
    int m_vertexCount = 0;
    int m_indexCount = 0;
};

}  // namespace Tolvex::Contouring
