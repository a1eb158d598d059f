#pragma once

#include "ui/elements/graphics/Quad.h"

namespace Pravix {

class UIRect;
class UIRoot;

/// The triangles of one graphics, and where the batcher last wrote their indices.
class MeshData {
public:
    virtual ~MeshData() = default;

    virtual int VertexCount() const = 0;
    virtual int IndexCount() const = 0;

    /// Gives its vertices back for good.
    virtual void Destroy() = 0;

    /// Gives its vertices back; it reserves others, of whichever root it is in then, when it is next filled.
    virtual void Release() = 0;

    /// Writes at most `IndexCount()` indices, and answers how many.
    virtual int PushIndices(uint16_t* indexBuffer) = 0;

    /// Copy the vertices into the root's mesh. Mesh data that writes in place has nothing to do.
    virtual void PushVertices(bool /*position*/, bool /*data*/) {}
    virtual void PushVertices(const Matrix2x3& /*matrix*/, bool /*data*/) {}

    virtual void Reset();

    bool IsVisible() const { return m_isVisible; }
    void SetVisible(bool visible);
    int IndexBufferOffset() const { return m_indexBufferOffset; }
    void SetIndexBufferOffset(int offset) { m_indexBufferOffset = offset; }

    /// The number of the last batch build that drew it.
    int64_t LastUpdate() const { return m_lastUpdate; }
    void SetLastUpdate(int64_t build) { m_lastUpdate = build; }

    /// Has its indices written again by the next build.
    void ForceUpdate() { m_indexBufferOffset = -1; }

private:
    bool m_isVisible = true;
    int m_indexBufferOffset = -1;
    int64_t m_lastUpdate = 0;
};

/// A view of the quads that a graphics owns.
class QuadMeshData final : public MeshData {
public:
    QuadMeshData() { SetVisible(false); }

    int QuadCount() const { return static_cast<int>(m_quads.size()); }
    void SetQuads(std::span<const Quad> quads);

    int VertexCount() const override { return Quad::VERTEX_COUNT * QuadCount(); }
    int IndexCount() const override;
    void Destroy() override { SetQuads({}); }
    void Release() override { SetQuads({}); }
    int PushIndices(uint16_t* indexBuffer) override;

private:
    std::span<const Quad> m_quads;
};

/// A private set of vertices, numbered from 0, that lies in blocks of a root's mesh.
class MeshVertices {
public:
    MeshVertices() = default;
    explicit MeshVertices(UIRoot& root);
    MeshVertices(MeshVertices&&) = default;
    MeshVertices& operator=(MeshVertices&&) = default;

    /// Null once destroyed.
    UIRoot* Root() const { return m_root.Get(); }
    std::span<const uint16_t> BlockOffsets() const { return m_blockOffsets; }
    int MaxVertexCount() const;

    /// Makes room for so many vertices, a block more than they need. False when the root's mesh is full.
    bool Expand(int requiredSize);
    /// False when the root's mesh is full before so many blocks are added.
    bool AddBlocks(int count);

    /// The mesh index of a vertex of the set.
    uint16_t GetIndex(int vertex) const;

    /// Gives the blocks back. The set can grow again.
    void Release();
    void Destroy();

private:
    Weak<UIRoot> m_root;
    std::vector<uint16_t> m_blockOffsets;
};

/// Free triangles, added in mesh space.
class DynamicMesh final : public MeshData {
public:
    explicit DynamicMesh(UIRect& rect);

    /// The element's layout-to-mesh matrix at the last `Reset`.
    const Matrix2x3& Matrix() const { return m_matrix; }

    void AddVertex(Float2 position, const VertexData& data);
    void AddVertex(Float2 position, Float2 uv, Color256 color) { AddVertex(position, {color, color, uv}); }

    /// Leaves out a triangle with a vertex for which the mesh had no room.
    void AddTriangle(int index0, int index1, int index2);
    void AddQuad(const Quad& quad);

    int GetBufferOffset(int index) const { return m_vertices.GetIndex(index); }
    Float2 GetVertexPosition(int index) const;

    int VertexCount() const override { return m_vertexCount; }
    int IndexCount() const override { return static_cast<int>(m_indices.size()); }
    void Destroy() override { Release(); }
    void Release() override;
    int PushIndices(uint16_t* indexBuffer) override;
    void Reset() override;

private:
    UIRect& m_rect;
    MeshVertices m_vertices;
    std::vector<uint16_t> m_indices;
    Matrix2x3 m_matrix;
    int m_vertexCount = 0;
};

}  // namespace Pravix
