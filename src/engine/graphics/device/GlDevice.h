#pragma once

#include "engine/graphics/Picture.h"
#include "engine/graphics/device/GlProgram.h"
#include "engine/graphics/device/RenderPass.h"

namespace engine {

class GlSceneRenderer;

/// Runs passes on the OpenGL ES 3 context that is current. Between passes, depth testing, culling and scissoring are
/// off.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();

    void Run(const RenderPass& pass);
    Picture ReadPixels(const std::shared_ptr<const TextureData>& target);
    void CollectGarbage();

    /// Whether the processor does the drawing, so that every pixel counts.
    bool IsSoftware() const { return m_isSoftware; }

    /// Draws into what is bound, with the shader's blending and further macros.
    void Draw(const DrawCall& call, const float4x4& matrix, const std::string& defines);
    /// Covers the viewport by a shader that makes its three vertices up.
    void DrawFullScreen(const Shader& shader, const float4x4& matrix, std::span<const float4> values);

private:
    void DrawFlat(const DrawCall& call, int2 targetSize);
    bool UseShader(const Shader& shader, const std::string& defines, const float4x4& matrix,
                   std::span<const float4> values);

    bool m_isSoftware;
    GlCache<TextureData, GlTexture> m_textures;
    GlCache<MeshData, GlMesh> m_meshes;
    std::map<const Shader*, std::map<std::string, GlProgram>> m_programs;
    std::shared_ptr<const TextureData> m_white;
    GlObject m_noVertices{GlKind::VERTEX_ARRAY};
    std::unique_ptr<GlSceneRenderer> m_sceneRenderer;
};

}  // namespace engine
