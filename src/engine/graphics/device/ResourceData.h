#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"

namespace engine {

// What textures and meshes are to the renderer. A recorded pass shares these, and their owners copy them before a
// change, so that a pass which runs late still draws what was asked for.

struct TextureData {
    TextureDescription description;
    /// Empty for a render target.
    Bytes pixels;
    bool isRenderTarget = false;
    /// For a render target: its texture is gone, so only recorded passes can still read it.
    bool abandoned = false;
    uint32_t version = 0;
};

struct MeshData {
    static constexpr int STREAM_COUNT = static_cast<int>(VertexInput::BONE_WEIGHTS) + 1;

    int vertexCount = 0;
    std::vector<VertexAttribute> layout;
    std::array<std::vector<std::byte>, STREAM_COUNT> streams;
    std::vector<int> indices;
    std::vector<SubMesh> subMeshes;
    uint32_t version = 0;

    bool Has(VertexInput input) const { return std::ranges::count(layout, input, &VertexAttribute::input) > 0; }
    int Stride(int stream) const;

    /// Why it cannot be drawn; empty when it can.
    std::string_view Fault() const;
};

int SizeInBytes(const VertexAttribute& attribute);

}  // namespace engine
