#pragma once

#include "foundation/math/Float2.h"
#include "ui/elements/graphics/VertexData.h"

namespace engine {
class Mesh;
}

namespace Pravix {

/// The one mesh of a UI root. The root writes straight into its buffers, then says what has changed.
class IMesh : public Object {
public:
    static constexpr int MAX_VERTEX_COUNT = 65535;
    static constexpr int MAX_INDEX_COUNT = 131070;
    static constexpr int MAX_SUB_MESH_COUNT = 512;

    /// Null once destroyed.
    virtual engine::Mesh* EngineObject() const = 0;

    virtual int IndexCount() const = 0;
    virtual int VertexCount() const = 0;
    /// How many vertices the device has room for now.
    virtual int VertexBufferSize() const = 0;

    // At their full capacity, and at one address until `Destroy`.
    virtual std::span<uint16_t> IndexBuffer() = 0;
    virtual std::span<Float2> VertexPositionBuffer() = 0;
    virtual std::span<VertexData> VertexDataBuffer() = 0;

    virtual void MarkDirty(bool position, bool data) = 0;
    virtual void SetVertexCount(uint16_t count) = 0;
    virtual void SetSubMesh(int subMesh, int offset, int indexCount) = 0;
    virtual void IncreaseIndexCount(int count, bool markDirty) = 0;

    /// Forgets the indices and sub-meshes; the vertices stay.
    virtual void Reset() = 0;
    /// Hands what has changed to the engine.
    virtual void Update() = 0;
    virtual void Destroy() = 0;
};

}  // namespace Pravix
