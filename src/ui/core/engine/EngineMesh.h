#pragma once

#include "engine/graphics/Mesh.h"
#include "ui/core/engine/IMesh.h"
#include "ui/core/runtime/EngineNativeArray.h"

namespace Pravix {

/// A root's mesh in the engine: positions in one stream, `VertexData` in a second, and a sub-mesh for each batch.
class EngineMesh : public IMesh {
public:
    /// The engine's vertex buffers grow by this many at a time, so that they are seldom resized.
    static constexpr int VERTEX_BUFFER_INCREMENT = 8192;

    static constexpr engine::VertexAttribute VERTEX_DATA_LAYOUT[] = {
        {engine::VertexInput::POSITION, engine::VertexFormat::FLOAT32, 2, 0},
        {engine::VertexInput::COLOR, engine::VertexFormat::UNORM8, 4, 1},
        {engine::VertexInput::UV0, engine::VertexFormat::FLOAT32, 2, 1},
        {engine::VertexInput::UV1, engine::VertexFormat::FLOAT32, 4, 1},
        {engine::VertexInput::UV3, engine::VertexFormat::UNORM8, 4, 1}};

    engine::Mesh* EngineObject() const override { return m_mesh.Get(); }

    int IndexCount() const override { return m_indexCount; }
    int VertexCount() const override { return m_vertexCount; }
    int VertexBufferSize() const override { return m_vertexBufferSize; }
    int SubMeshCount() const { return m_subMeshCount; }

    std::span<uint16_t> IndexBuffer() override { return m_indexBuffer.EngineObject(); }
    std::span<Float2> VertexPositionBuffer() override { return m_vertexPositionBuffer.EngineObject(); }
    std::span<VertexData> VertexDataBuffer() override { return m_vertexDataBuffer.EngineObject(); }

    void MarkDirty(bool position, bool data) override;
    void SetVertexCount(uint16_t count) override;
    /// Both throw `std::out_of_range` beyond the mesh's capacity.
    void SetSubMesh(int subMesh, int offset, int indexCount) override;
    void IncreaseIndexCount(int count, bool markDirty) override;

    void Reset() override;
    void Update() override;
    void Destroy() override;

private:
    /// What the next `Update` hands to the engine.
    struct DirtyFlags {
        bool vertexBufferSize = false;
        bool vertexPosition = false;
        bool vertexData = false;
        bool indexBuffer = false;
    };

    Ptr<engine::Mesh> m_mesh = New<engine::Mesh>();
    EngineNativeArray<uint16_t> m_indexBuffer{MAX_INDEX_COUNT};
    EngineNativeArray<Float2> m_vertexPositionBuffer{MAX_VERTEX_COUNT};
    EngineNativeArray<VertexData> m_vertexDataBuffer{MAX_VERTEX_COUNT};
    EngineNativeArray<engine::SubMesh> m_subMeshBuffer{MAX_SUB_MESH_COUNT};

    int m_vertexCount = 0;
    int m_vertexBufferSize = 0;
    int m_indexCount = 0;
    int m_lastIndexCount = 0;
    int m_subMeshCount = 0;
    DirtyFlags m_dirty{true, true, true, true};
};

}  // namespace Pravix
