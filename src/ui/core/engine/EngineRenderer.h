#pragma once

#include "ui/core/engine/IRenderer.h"
#include "ui/elements/graphics/Viewport.h"

namespace engine {
class CommandBuffer;
class RenderTexture;
}  // namespace engine

namespace Pravix {

class IRenderTexture;
struct RenderBatch;

/// Turns a root's batches into a command buffer of the engine, with one draw for each.
class EngineRenderer : public IRenderer {
public:
    /// Draws straight onto the screen.
    explicit EngineRenderer(PravixCore& core);
    EngineRenderer(PravixCore& core, Ptr<ICamera> camera);
    /// The renderer releases the texture when it is destroyed.
    EngineRenderer(PravixCore& core, Ptr<IRenderTexture> renderTexture);

    /// Counts from 1 and is never reused.
    int Id() const { return m_id; }
    /// Null once destroyed.
    engine::CommandBuffer* CommandBuffer() const { return m_commandBuffer.Get(); }
    /// Each is null unless it is the target.
    engine::Camera* Camera() const;
    engine::RenderTexture* RenderTexture() const;
    const std::vector<std::string>& ShaderKeywords() const { return m_shaderKeywords; }

    Pravix::Viewport& Viewport() override;
    float Width() const override { return Size().x; }
    float Height() const override { return Size().y; }
    PravixCore* Core() const override { return m_core.Get(); }

    void EnableShaderFeature(std::string_view keyword) override;
    void DisableShaderFeature(std::string_view keyword) override;
    float GetRenderScale() const override { return m_renderScale; }
    void SetRenderScale(float scale) override { m_renderScale = std::max(0.0f, scale); }

    void BuildDrawCalls(const UIRoot& root) override;
    /// Does nothing for a camera, whose own rendering runs the buffer.
    void Draw() override;
    void Destroy() override;
    bool IsDestroyed() const override { return !m_commandBuffer; }

private:
    EngineRenderer(PravixCore& core, Ptr<ICamera> camera, Ptr<IRenderTexture> renderTexture);

    bool DrawsOnScreen() const { return !m_camera && !m_renderTexture; }
    /// The size of all that the target is a part of.
    Float2 SurfaceSize() const;
    Float2 Size() const;
    void FollowColorSpace();
    void Record(const RenderBatch& batch, float pixelScale);

    int m_id;
    Weak<PravixCore> m_core;
    Ptr<ICamera> m_camera;
    Ptr<IRenderTexture> m_renderTexture;
    Ptr<engine::CommandBuffer> m_commandBuffer;
    Pravix::Viewport m_viewport;
    std::vector<std::string> m_shaderKeywords;
    float m_renderScale = 1;
};

}  // namespace Pravix
