#pragma once

#include "engine/graphics/device/GlObjects.h"
#include "engine/graphics/device/RenderPass.h"

namespace engine {

class GlDevice;

/// Draws a camera's scene: the shadow map, opaque surfaces, sky, outlines and see-through surfaces, in buffers of its
/// own at the render scale, which are then stretched over the target.
class GlSceneRenderer {
public:
    explicit GlSceneRenderer(GlDevice& device);

    /// `draws` are in the order of drawing.
    void Render(const SceneView& view, std::span<const DrawCall> draws, unsigned targetFramebuffer);

private:
    struct Buffers {
        Buffers(int2 size, bool multisampled);

        int2 size;
        bool multisampled;
        GlObject color;
        GlObject depthTexture;
        GlObject multisampledColor;
        GlObject multisampledDepth;
        /// One sample a pixel, with the depth that outlines read.
        GlObject resolved;
        /// Where surfaces are drawn, and the same without its depth, where outlines are.
        GlObject surfaces;
        GlObject overlay;
    };

    Buffers& BuffersFor(int2 size, bool multisampled);
    void UploadScene(const SceneView& view, const float4x4& viewProjection);
    void DrawShadowMap(const SceneView& view, std::span<const DrawCall> draws);
    void DrawSurface(const DrawCall& call, bool depthOnly, bool shadowed);
    void DrawSky(const SceneView& view);
    void DrawOutlines(const SceneView& view, const Buffers& buffers);
    void DrawSeeThrough(std::span<const DrawCall> draws, bool shadowed);

    GlDevice& m_device;
    /// The most recently used last.
    std::vector<Buffers> m_buffers;
    GlObject m_sceneBlock{GlKind::BUFFER};
    GlObject m_bonesBlock{GlKind::BUFFER};
    int m_shadowMapSize;
    GlObject m_shadowMap;
    GlObject m_shadowFramebuffer;
    std::string m_defines;
};

}  // namespace engine
