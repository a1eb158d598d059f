/*
 * Collects a root's geometry in fixed arrays and hands the changed parts to the engine's mesh in
 * `Update`. Setters only raise flags, which stay up until an `Update` that has vertices to send.
 */
#include "ui/core/engine/EngineMesh.h"

#include "ui/core/diagnostics/D.h"

namespace Pravix {

void EngineMesh::MarkDirty(bool position, bool data) {
    m_dirty.vertexPosition |= position;
    m_dirty.vertexData |= data;
}

// The size grows in whole steps and never shrinks: from 0, a count of 9000 gives 16384.
void EngineMesh::SetVertexCount(uint16_t count) {
    m_vertexCount = count;
    if (m_vertexCount <= m_vertexBufferSize) return;

    while (m_vertexBufferSize < m_vertexCount) m_vertexBufferSize += VERTEX_BUFFER_INCREMENT;
    m_dirty.vertexBufferSize = true;
    // A new layout replaces both streams, so both must be sent again.
    MarkDirty(true, true);
    if (m_vertexBufferSize >= MAX_VERTEX_COUNT) {
        D::E("### VERTEX BUFFER REACHED MAXIMUM SIZE ###");
        m_vertexBufferSize = MAX_VERTEX_COUNT;
    }
}

void EngineMesh::SetSubMesh(int subMesh, int offset, int indexCount) {
    m_subMeshBuffer[subMesh] = {offset, indexCount};
    m_subMeshCount = std::max(m_subMeshCount, subMesh + 1);
}

void EngineMesh::IncreaseIndexCount(int count, bool markDirty) {
    // Subtracting from the maximum avoids an overflow that adding `count` could cause.
    if (count < 0 || count > MAX_INDEX_COUNT - m_indexCount) {
        throw std::out_of_range(fmt::format("No room for {} indices after {}", count, m_indexCount));
    }
    m_indexCount += count;
    m_dirty.indexBuffer |= markDirty;
}

// The last index count is kept, so rebuilding with equally many indices sends them only if marked
// dirty.
void EngineMesh::Reset() {
    m_indexCount = 0;
    m_subMeshCount = 0;
}

void EngineMesh::Update() {
    if (!m_mesh || m_vertexCount == 0) return;

    // The layout comes first because the streams are written into it.
    if (m_dirty.vertexBufferSize) m_mesh->SetVertexLayout(VERTEX_DATA_LAYOUT, m_vertexBufferSize);
    if (m_dirty.vertexPosition)
        m_mesh->SetVertexStream(0, std::as_bytes(VertexPositionBuffer().first(m_vertexBufferSize)));
    if (m_dirty.vertexData) m_mesh->SetVertexStream(1, std::as_bytes(VertexDataBuffer().first(m_vertexBufferSize)));
    if (m_dirty.indexBuffer || m_indexCount != m_lastIndexCount) m_mesh->SetIndices(IndexBuffer().first(m_indexCount));
    m_mesh->SetSubMeshes(m_subMeshBuffer.EngineObject().first(m_subMeshCount));

    m_lastIndexCount = m_indexCount;
    m_dirty = {};
}

void EngineMesh::Destroy() {
    m_indexBuffer.Dispose();
    m_vertexPositionBuffer.Dispose();
    m_vertexDataBuffer.Dispose();
    m_subMeshBuffer.Dispose();
    m_mesh.Reset();
}

}  // namespace Pravix
