/*
 * Copies a generator's vertices and indices into slots of a root's shared mesh. Each push reserves
 * slots for the current vertex count first, and writes nothing if that fails. Positions and vertex
 * data can be pushed apart, so a change of one need not rewrite the other.
 */
#include "ui/elements/skeletal/SpineMeshData.h"

#include "ui/core/engine/IMesh.h"
#include "ui/elements/graphics/UIRoot.h"

namespace Pravix {

void SpineMeshData::SetRoot(UIRoot* root) {
    if (m_meshVertices.Root() == root) return;
    // The slots belong to the old root's mesh, so they are given up before others are taken.
    m_meshVertices.Destroy();
    if (root) m_meshVertices = MeshVertices(*root);
}

void SpineMeshData::SetScaleAndOffset(float scale, Float2 offset) {
    m_scale = scale;
    m_offset = offset;
}

void SpineMeshData::SetUVParameters(Float2 scale, Float2 offset, bool rotated) {
    m_uvScale = scale;
    m_uvOffset = offset;
    m_uvRotated = rotated;
}

int SpineMeshData::PushIndices(uint16_t* indexBuffer) {
    if (!Reserve()) return 0;
    // The generator counts vertices from its own start, so each index is translated to its slot in
    // the mesh.
    for (const int vertex : m_source.Indices()) *indexBuffer++ = m_meshVertices.GetIndex(vertex);
    return IndexCount();
}

void SpineMeshData::PushVertices(bool position, bool data) {
    if (position) return PushVertices(Matrix2x3::Identity, data);
    if (data && Reserve()) PushData();
}

void SpineMeshData::PushVertices(const Matrix2x3& matrix, bool data) {
    if (!Reserve()) return;
    IMesh& mesh = m_meshVertices.Root()->Mesh();
    for (int vertex = 0; vertex < VertexCount(); ++vertex) {
        mesh.VertexPositionBuffer()[m_meshVertices.GetIndex(vertex)] = LayoutPosition(vertex) * matrix;
    }
    if (data) PushData();
}

Float2 SpineMeshData::LayoutPosition(int vertex) const {
    const engine::float2 position = m_source.Positions()[vertex];
    return m_offset + Float2(position.x, position.y) * m_scale;
}

void SpineMeshData::PushData() {
    IMesh& mesh = m_meshVertices.Root()->Mesh();
    for (int vertex = 0; vertex < VertexCount(); ++vertex) {
        const engine::float2 source = m_source.UVs()[vertex];
        // On a turned frame the axes change places and y runs backwards: with a scale of (0.2,
        // 0.1), the source corner (0, 0) lands at (0.1, 0) and (1, 1) at (0, 0.2), before the
        // offset.
        const Float2 uv = m_uvRotated ? Float2((1 - source.y) * m_uvScale.y, source.x * m_uvScale.x)
                                      : Float2(source.x * m_uvScale.x, source.y * m_uvScale.y);
        const auto [r, g, b, a] = m_source.Colors()[vertex];
        // Written whole: the slot may last have held a glyph, whose distance-field values must not stay.
        const Color256 color(r, g, b, a);
        mesh.VertexDataBuffer()[m_meshVertices.GetIndex(vertex)] = {color, color, uv + m_uvOffset};
    }
}

}  // namespace Pravix
