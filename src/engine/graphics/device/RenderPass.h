#pragma once

#include "engine/graphics/Environment.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/device/ResourceData.h"

namespace engine {

class Material;

/// A texture with the way it is sampled.
struct BoundTexture {
    BoundTexture() = default;
    explicit BoundTexture(const Texture& texture)
        : data(texture.Data()), filter(texture.Filter()), wrap(texture.Wrap()) {}

    std::shared_ptr<const TextureData> data;
    FilterMode filter = FilterMode::BILINEAR;
    WrapMode wrap = WrapMode::CLAMP;
};

/// One draw, complete in itself: later changes to its mesh, material and textures do not reach it.
struct DrawCall {
    /// Draws nothing for a sub-mesh that does not exist.
    DrawCall(const Mesh& mesh, int subMesh, const Material& material, const float4x4& matrix);

    /// Binds a texture to the shader's sampler of that name, if it has one.
    void Bind(std::string_view name, const Texture& texture);
    bool IsOpaque() const { return shader->blend == BlendMode::OPAQUE; }

    std::shared_ptr<const MeshData> mesh;
    SubMesh range;
    bool lines = false;

    const Shader* shader;
    /// Lines of "#define" that the shader is compiled with.
    std::string defines;
    /// In the order of the shader's lists.
    std::vector<float4> values;
    std::array<BoundTexture, Shader::MAX_TEXTURES> textures;

    /// In a scene, into the world; otherwise into clip space.
    float4x4 matrix;
    std::optional<ScreenRect> viewport;

    // Only in a scene.
    std::vector<float4x4> bones;
    float distance = 0;
    bool visible = true;
    bool castsShadows = false;
    bool receivesShadows = false;
};

/// The shadow map has this many texels a side, or a multiple of it.
inline constexpr int SHADOW_GRID = 1024;

/// How a camera sees the draws of a pass.
struct SceneView {
    float4x4 view;
    float4x4 projection;
    /// The pixels of the target that it fills.
    ScreenRect rect;
    float renderScale = 1;
    std::optional<bool> antiAliasing;

    Environment environment;
    /// None: the sky.
    std::optional<float4> background;
    bool fog = true;
    bool outlines = true;
    /// The sun's view-projection, when shadows are drawn.
    std::optional<float4x4> shadowView;
};

/// Draws into one target: flat and in order, or as a lit scene.
struct RenderPass {
    /// Null: the window.
    std::shared_ptr<const TextureData> target;
    int2 size;
    std::optional<float4> clear;
    std::optional<SceneView> scene;
    std::vector<DrawCall> draws;
    /// Whether nothing of what the target held before is left.
    bool replacesContent = false;
};

}  // namespace engine
