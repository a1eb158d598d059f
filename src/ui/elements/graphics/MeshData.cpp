/*
 * Turns what one graphics draws into 16-bit indices of the root's shared mesh. Quads already know
 * their place there, so `QuadMeshData` just passes their indices on. A `DynamicMesh` counts its
 * vertices from 0, writes them straight into the root's buffers through blocks that `MeshVertices`
 * reserves, and translates its indices when they are pushed. An index buffer offset of -1 marks
 * indices that have to be written again.
 */
#include "ui/elements/graphics/MeshData.h"

#include "ui/core/engine/IMesh.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {

void MeshData::Reset() {
    m_isVisible = true;
    m_lastUpdate = 0;
    ForceUpdate();
}

void MeshData::SetVisible(bool visible) {
    if (std::exchange(m_isVisible, visible) != visible) ForceUpdate();
}

void QuadMeshData::SetQuads(std::span<const Quad> quads) {
    m_quads = quads;
    SetVisible(!quads.empty());
    // Needed beside `SetVisible`, which does nothing when the visibility stays the same although
    // the quads differ.
    ForceUpdate();
}

int QuadMeshData::IndexCount() const {
    int count = 0;
    for (const Quad& quad : m_quads) count += quad.isVisible ? Quad::INDEX_COUNT : 0;
    return count;
}

int QuadMeshData::PushIndices(uint16_t* indexBuffer) {
    int count = 0;
    for (const Quad& quad : m_quads) {
        if (!quad.isVisible) continue;
        // Indices are packed: with the middle one of three quads hidden, the others go to 0 and 6,
        // and the count is 12.
        quad.PushIndices(indexBuffer + count);
        count += Quad::INDEX_COUNT;
    }
    return count;
}

MeshVertices::MeshVertices(UIRoot& root) : m_root(&root) {}

int MeshVertices::MaxVertexCount() const {
    return UIRoot::BLOCK_SIZE * static_cast<int>(m_blockOffsets.size());
}

bool MeshVertices::Expand(int requiredSize) {
    if (MaxVertexCount() >= requiredSize) return true;
    // The + 1 rounds up, and leaves a spare block when exactly whole blocks are missing.
    return AddBlocks((requiredSize - MaxVertexCount()) / UIRoot::BLOCK_SIZE + 1);
}

bool MeshVertices::AddBlocks(int count) {
    for (int added = 0; added < count; ++added) {
        const std::optional<uint16_t> block = m_root ? m_root->ReserveBlock() : std::nullopt;
        if (!block) return false;
        m_blockOffsets.push_back(static_cast<uint16_t>(*block * UIRoot::BLOCK_SIZE));
    }
    return true;
}

uint16_t MeshVertices::GetIndex(int vertex) const {
    // Blocks need not be neighbours: vertex `BLOCK_SIZE + 3` gets the second block's offset plus
    // 3.
    return static_cast<uint16_t>(m_blockOffsets.at(vertex / UIRoot::BLOCK_SIZE) + vertex % UIRoot::BLOCK_SIZE);
}

void MeshVertices::Release() {
    if (m_root) {
        for (const uint16_t offset : m_blockOffsets) m_root->ReleaseBlock(offset / UIRoot::BLOCK_SIZE);
    }
    m_blockOffsets.clear();
}

void MeshVertices::Destroy() {
    Release();
    m_root.Reset();
}

DynamicMesh::DynamicMesh(UIRect& rect) : m_rect(rect) {
    Reset();
}

void DynamicMesh::Reset() {
    MeshData::Reset();
    m_matrix = m_rect.MatrixLayoutToMesh();
    m_indices.clear();
    m_vertexCount = 0;
    // On the same root the blocks are kept and filled anew. Otherwise they go back to the old root
    // first, since the assignment below would just forget them.
    if (m_vertices.Root() == m_rect.Root()) return;
    m_vertices.Destroy();
    if (m_rect.Root()) m_vertices = MeshVertices(*m_rect.Root());
}

void DynamicMesh::Release() {
    m_vertices.Release();
    m_indices.clear();
    m_vertexCount = 0;
}

void DynamicMesh::AddVertex(Float2 position, const VertexData& data) {
    // Without room the vertex is dropped and the count stays, which is how `AddTriangle` knows
    // that an index has no vertex.
    if (!m_vertices.Expand(m_vertexCount + 1)) return;
    IMesh& mesh = m_vertices.Root()->Mesh();
    const int offset = GetBufferOffset(m_vertexCount++);
    mesh.VertexPositionBuffer()[offset] = position;
    // The whole record, distance-field values too: a released block keeps those of a glyph that was drawn there.
    mesh.VertexDataBuffer()[offset] = data;
}

void DynamicMesh::AddTriangle(int index0, int index1, int index2) {
    if (std::max({index0, index1, index2}) >= m_vertexCount) return;
    for (const int index : {index0, index1, index2}) m_indices.push_back(static_cast<uint16_t>(index));
}

void DynamicMesh::AddQuad(const Quad& quad) {
    const int first = m_vertexCount;
    for (int corner = 0; corner < Quad::VERTEX_COUNT; ++corner)
        AddVertex(quad.VertexPosition(corner), quad.Data(corner));
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

Float2 DynamicMesh::GetVertexPosition(int index) const {
    // Blocks can hold more slots than vertices were added, so the count is the limit.
    if (index < 0 || index >= m_vertexCount) {
        throw std::out_of_range(fmt::format("Vertex {} of a mesh of {}", index, m_vertexCount));
    }
    return m_vertices.Root()->Mesh().VertexPositionBuffer()[GetBufferOffset(index)];
}

int DynamicMesh::PushIndices(uint16_t* indexBuffer) {
    for (const uint16_t index : m_indices) *indexBuffer++ = m_vertices.GetIndex(index);
    return IndexCount();
}

}  // namespace Pravix
