/*
 * Collects vertices in parallel arrays that share one index, hands them to an engine mesh, and
 * numbers positions so that close ones are shared.
 */
#include "framework/levels/meshing/ChunkMesh.h"

#include "engine/graphics/Mesh.h"
#include "framework/levels/meshing/MeshUtils.h"

namespace Tolvex {

void ChunkMesh::AddVertex(float3 position, float3 normal, int material, float2 uv) {
    std::array<float4, 2> weights{};
    // Material 5 sets `weights[1][1]`; one outside 0 to 7 would write past the array.
    weights[material / 4][material % 4] = 1;
    m_vertices.push_back(position);
    m_normals.push_back(normal);
    m_colors.push_back(weights[0]);
    m_colors2.push_back(weights[1]);
    m_UVs.push_back(uv);
}

void ChunkMesh::CopyTo(engine::Mesh& mesh) const {
    mesh.SetVertices(m_vertices);
    RenderingUtils::SetTriangles(mesh, m_triangles);
    mesh.SetNormals(m_normals);
    mesh.SetUVs(m_UVs);
    mesh.SetColors(m_colors);
    mesh.SetUV1s(m_colors2);
}

std::pair<int, bool> VertexWelder::Weld(float3 position) {
    constexpr float KEYS_PER_UNIT = 10;
    // The key is cut towards zero: 1.27 gives 12. A known key keeps its old number.
    const auto [entry, isNew] = m_indices.try_emplace(position * KEYS_PER_UNIT, static_cast<int>(m_indices.size()));
    return {entry->second, isNew};
}

}  // namespace Tolvex
