/*
 * Builds a clustered octree once and turns it into triangles and outlines for a given threshold.
 * Around each smallest edge that the surface crosses, it climbs from the leaf vertices to their
 * coarsest permitted ancestors and joins those. The vertex buffer holds every level, so a new
 * threshold replaces just the indices and the wireframe.
 */
#include "framework/levels/octree/MDC3D.h"

#include "engine/log/Log.h"
#include "framework/levels/octree/EdgeWalk.h"

namespace Tolvex::Contouring {

void MDC3D::Contour(const Sampler& sampler, float threshold) {
    if (!m_tree) {
        m_tree = std::make_unique<OctreeNode>();
        m_tree->ConstructBase(sampler, Sampler::RESOLUTION);
        m_tree->ClusterCellBase(0);
        // Numbering comes after the clustering, which makes the coarser vertices, and before
        // `CalculateIndexes`, which hands out these numbers.
        m_tree->GenerateVertexBuffer(m_vertices);
    }
    CalculateIndexes(threshold);
}

void MDC3D::CalculateIndexes(float threshold) {
    if (!m_tree) return;
    Triangulation made;

    using Walk = EdgeWalk<OctreeNode>;
    int faceCount = 0;
    Walk(Walk::Purpose::TRIANGLES, [&](const Walk::Cells& cells, int direction) {
        std::array<int, 4> vertices;
        for (int i = 0; i < 4; ++i) {
            const int edge = CubeTables::Transformed().processEdgeMask[direction][i];
            vertices[i] = CoarsestIndex(cells[i]->VertexOn(edge), threshold);
        }
        if (const Joined joined = EmitQuad(cells, direction, vertices, made.indices); joined.triangles > 0) {
            // The span points into `made.indices`, so `AddOutline` may add to the wireframe lists
            // but not to that one.
            AddOutline(made, std::span(made.indices).last(3 * joined.triangles), joined.flip);
            ++faceCount;
        }
    }).ProcessCell(*m_tree);
    engine::LogInfo(fmt::format("{}, {}", made.indices.size(), faceCount));

    // Set before the early return, so that the counts drop to zero with an empty result, and
    // before the move, which takes the list away.
    m_vertexCount = m_indexCount = static_cast<int>(made.indices.size());
    if (made.indices.empty()) return;
    m_indices = std::move(made.indices);
    m_wireframe = std::move(made.wireframe);
    m_wireframeIndices = std::move(made.wireframeIndices);
}

int MDC3D::CoarsestIndex(const Vertex* vertex, float threshold) const {
    if (!vertex) return -1;
    int index = vertex->index;
    // The climb goes on past an ancestor that fails. With errors of 0.3 and then 0.1 above the
    // leaf, a threshold of 0.2 skips the first and takes the second.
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

void MDC3D::AddOutline(Triangulation& made, std::span<const int> triangles, bool flip) {
    // A quad (a, b, d), (a, d, c) or, turned, (a, d, b), (a, c, d) is traced a-b-d-c, without its diagonal.
    struct Outline {
        std::vector<size_t> corners;
        std::vector<int> segments;
    };
    static const Outline TRIANGLE{{0, 1, 2}, {0, 1, 1, 2, 2, 0}};
    static const Outline QUAD{{0, 1, 2, 5}, {0, 1, 1, 2, 2, 3, 3, 0}};
    static const Outline TURNED_QUAD{{0, 1, 2, 4}, {0, 2, 2, 1, 1, 3, 3, 0}};
    const Outline& outline = triangles.size() == 3 ? TRIANGLE : flip ? TURNED_QUAD : QUAD;

    const float4 color = NormalColor(GetNormalQ(triangles));
    // Taken before the corners are added: with 4 vertices present, the segment 0, 1 of the next
    // outline becomes 4, 5.
    const int first = static_cast<int>(made.wireframe.size());
    for (const size_t corner : outline.corners)
        made.wireframe.push_back({m_vertices[triangles[corner]].position, color});
    for (const int segment : outline.segments) made.wireframeIndices.push_back(first + segment);
}

}  // namespace Tolvex::Contouring
