#include "framework/levels/octree/MDC3D.h"

#include "engine/log/Log.h"
#include "framework/levels/octree/EdgeWalk.h"

namespace Tolvex::Contouring {

void MDC3D::Contour(const Sampler& sampler, float threshold) {
    if (!m_tree) {
        m_tree = std::make_unique<OctreeNode>();
        m_tree->ConstructNodes(sampler);
        m_tree->ClusterCellBase(0);
        m_tree->GenerateVertexBuffer(m_vertices);
    }
    CalculateIndexes(threshold);
}

void MDC3D::CalculateIndexes(float threshold) {
    if (!m_tree) return;
    m_indices.clear();
    m_wireframe.clear();
    m_wireframeIndices.clear();

    using Walk = EdgeWalk<OctreeNode>;
    int faceCount = 0;
    Walk(Walk::Purpose::TRIANGLES, [&](const Walk::Cells& cells, int direction) {
        std::array<int, 4> vertices;
        for (int i = 0; i < 4; ++i) {
            const int edge = CubeTables::Transformed().processEdgeMask[direction][i];
            vertices[i] = CoarsestIndex(cells[i]->VertexOn(edge), threshold);
        }
        if (const int triangles = EmitQuad(cells, direction, vertices, m_indices)) {
            AddOutline(std::span(m_indices).last(3 * triangles));
            ++faceCount;
        }
    }).ProcessCell(*m_tree);
    engine::LogInfo(fmt::format("{}, {}", m_indices.size(), faceCount));
}

int MDC3D::CoarsestIndex(const Vertex* vertex, float threshold) const {
    if (!vertex) return -1;
    int index = vertex->index;
    for (const Vertex* above = vertex->parent; above; above = above->parent) {
        if (above->error <= threshold && (!m_enforceManifold || above->IsManifold())) index = above->index;
    }
    return index;
}

float3 MDC3D::GetNormalQ(std::span<const int> triangles) const {
    float3 sum;
    for (size_t first = 0; first < triangles.size(); first += 3) {
        const auto corner = [&](size_t i) { return m_vertices[triangles[first + i]].position; };
        const float3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        if (!std::isnan(normal.x)) sum += normal;
    }
    return Normalized(sum / static_cast<float>(triangles.size() / 3));
}

void MDC3D::AddOutline(std::span<const int> triangles) {
    // The two triangles of a quad share their first vertex and one other; the fourth goes between those two.
    std::vector<int> ring(triangles.begin(), triangles.begin() + 3);
    if (triangles.size() == 6) {
        const bool flipped = triangles[1] == triangles[5] && triangles[2] != triangles[4];
        ring.insert(flipped ? ring.begin() + 1 : ring.end(), triangles[flipped ? 4 : 5]);
    }

    const float4 color = NormalColor(GetNormalQ(triangles));
    const int first = static_cast<int>(m_wireframe.size());
    const int count = static_cast<int>(ring.size());
    for (int i = 0; i < count; ++i) {
        m_wireframe.push_back({m_vertices[ring[i]].position, color});
        m_wireframeIndices.insert(m_wireframeIndices.end(), {first + i, first + (i + 1) % count});
    }
}

}  // namespace Tolvex::Contouring
