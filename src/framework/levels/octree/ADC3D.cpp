/*
 * Turns sampled values into a triangle mesh by adaptive dual contouring. Build makes an octree
 * whose leaves hold one vertex each, and Simplify merges children from the bottom up where the
 * error allows. GenerateVertexBuffer then numbers the vertices that remain, and CalculateIndexes
 * joins them by those numbers, so the steps must run in this order.
 */
#include "framework/levels/octree/ADC3D.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "framework/levels/octree/EdgeWalk.h"

namespace Tolvex::Contouring {

namespace {

/// The children that share a face within a cell, in the order in which the faces are joined: that of the edges,
/// with the second and third face across y exchanged.
// clang-format off
constexpr std::array<CubeTables::Pair, 12> CELL_PROC_FACE_MASK = {{
    {0, 4, 0}, {1, 5, 0}, {2, 6, 0}, {3, 7, 0},
    {0, 2, 1}, {4, 6, 1}, {1, 3, 1}, {5, 7, 1},
    {0, 1, 2}, {2, 3, 2}, {4, 5, 2}, {6, 7, 2},
}};
// clang-format on

float RandomThreshold() {
    constexpr float LARGEST = 20;
    auto& random = engine::Engine::Current().Random();
    // Two draws of 0.5 give 0.5 * 0.5 * 20 = 5, half of what a single draw would give.
    return random.Value() * random.Value() * LARGEST;
}

}  // namespace

bool ADCOctreeNode::ConstructLeaf(const CellSamples& samples) {
    if (!samples.HasSurface()) return false;
    type = OctreeNodeType::Leaf;
    corners = samples.Corners();

    OctreeDrawInfo& vertex = drawInfo.emplace();
    float3 normals;
    for (int edge = 0; edge < 12; ++edge) {
        // The same crossings feed the error function and the sum of normals, so the vertex and its
        // normal describe the same piece of surface.
        if (CubeTables::Transformed().Crosses(corners, edge)) normals += samples.AddCrossing(edge, vertex.qef);
    }
    vertex.position = vertex.qef.Solve();
    vertex.averageNormal = Normalized(normals / static_cast<float>(vertex.qef.Data().numPoints));
    return true;
}

void ADCOctreeNode::Build(const Sampler& sampler, float3 min, int size, float threshold) {
    *this = ADCOctreeNode();
    this->size = size;
    position = min;
    // The count is dropped: vertices get their final numbers in GenerateVertexBuffer, after
    // Simplify has removed some.
    int unnumbered = 0;
    ConstructNodes(sampler, unnumbered);
    Simplify(threshold);
}

void ADCOctreeNode::Simplify(float threshold, bool randomize) {
    if (!IsInternal()) return;

    OctreeDrawInfo merged;
    bool collapsible = true;
    for (const auto& child : children) {
        if (!child) continue;
        child->Simplify(randomize ? RandomThreshold() : threshold);
        if (child->IsInternal()) {
            // The loop goes on, so that the other children are still simplified although this node
            // can no longer be merged.
            collapsible = false;
        } else {
            merged.qef.Add(child->drawInfo->qef.Data());
            merged.averageNormal += child->drawInfo->averageNormal;
        }
    }
    if (!collapsible || merged.qef.Data().numPoints == 0) return;

    merged.position = merged.qef.Solve();
    // The merged vertex is still a local, so returning here leaves the node and its children as
    // they were. An error equal to the threshold still merges.
    if (merged.qef.GetError() > threshold) return;

    merged.averageNormal = Normalized(merged.averageNormal);
    drawInfo = merged;
    // Must come before the children are cleared, since the corners are taken from them.
    corners = CornersFromChildren();
    children = {};
    // The node no longer counts as internal, so its parent can merge it in turn.
    type = OctreeNodeType::Pseudo;
}

void ADCOctreeNode::GenerateVertexBuffer(std::vector<VertexPositionColorNormal>& vertices) {
    for (const auto& child : children) {
        if (child) child->GenerateVertexBuffer(vertices);
    }
    // An internal node that was not merged has no vertex of its own.
    if (!drawInfo) return;
    // The size before the append is the new vertex's position in the buffer, starting at 0 because
    // Contour clears it.
    drawInfo->index = static_cast<int>(vertices.size());
    vertices.emplace_back(drawInfo->position, NormalColor(drawInfo->averageNormal), drawInfo->averageNormal);
}

void ADC3D::Contour(const Sampler& sampler, float threshold) {
    m_tree.Build(sampler, float3(0), Sampler::RESOLUTION, threshold);
    m_vertices.clear();
    m_tree.GenerateVertexBuffer(m_vertices);
    CalculateIndexes();
}

void ADC3D::CalculateIndexes() {
    using Walk = EdgeWalk<ADCOctreeNode>;
    m_indices.clear();
    const auto join = [&](const Walk::Cells& cells, int direction) {
        std::array<int, 4> vertices;
        // Reads the numbers that GenerateVertexBuffer has set; the cells that the walk hands over
        // must therefore have a vertex.
        for (int i = 0; i < 4; ++i) vertices[i] = cells[i]->drawInfo->index;
        EmitQuad(cells, direction, vertices, m_indices);
    };
    Walk(Walk::Purpose::TRIANGLES, join, &CELL_PROC_FACE_MASK).ProcessCell(m_tree);
}

}  // namespace Tolvex::Contouring
