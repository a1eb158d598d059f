#pragma once

#include "engine/math/Shapes.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;

/// Flat draws, without depth, light or culling, recorded once and executed any number of times. Meshes, materials and
/// textures are read when it is executed. Recording again after `Clear` allocates nothing.
class CommandBuffer : public Object {
public:
    struct Draw {
        Ptr<Mesh> mesh;
        Ptr<Material> material;
        int subMesh = 0;
        /// Projection × view × model.
        float4x4 matrix;
        /// In pixels; nothing is drawn outside it. None: the whole target.
        std::optional<ScreenRect> viewport;
        std::string globalTextureName;
        Ptr<Texture> globalTexture;
        /// A bit for each entry of `Keywords`.
        uint32_t keywords = 0;
    };

    explicit CommandBuffer(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    /// Forgets the draws and all that was set.
    void Clear();

    /// For the whole buffer. None: the camera's image, or the screen.
    void SetRenderTarget(Ptr<RenderTexture> target) { m_target = std::move(target); }
    const Ptr<RenderTexture>& RenderTarget() const { return m_target; }

    // Each holds for the draws that follow.
    void SetProjectionMatrix(const float4x4& projection) { m_projection = projection; }
    void SetViewMatrix(const float4x4& view) { m_view = view; }
    void SetViewport(ScreenRect pixels) { m_next.viewport = pixels; }
    /// The one texture that a shader gets by name when the material has none of that name.
    void SetGlobalTexture(std::string_view name, Ptr<Texture> texture);
    /// A keyword is a macro that shaders are compiled with.
    void EnableKeyword(std::string_view keyword) { m_next.keywords |= KeywordBit(keyword); }
    void DisableKeyword(std::string_view keyword) { m_next.keywords &= ~KeywordBit(keyword); }

    void DrawMesh(Ptr<Mesh> mesh, const float4x4& model, Ptr<Material> material, int subMesh = 0);

    const std::vector<Draw>& Draws() const { return m_draws; }
    const std::vector<std::string>& Keywords() const { return m_keywords; }

private:
    uint32_t KeywordBit(std::string_view keyword);

    std::string m_name;
    Ptr<RenderTexture> m_target;
    float4x4 m_projection;
    float4x4 m_view;
    Draw m_next;
    std::vector<Draw> m_draws;
    std::vector<std::string> m_keywords;
};

}  // namespace engine
