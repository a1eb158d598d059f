/*
 * Records a root's batches into a command buffer and runs it against the screen, a camera or a
 * render texture. `BuildDrawCalls` records the buffer anew, and `Draw` replays it as often as it
 * is called, except for a camera, which has the buffer attached from the start. At most one of the
 * camera and the render texture is set, and that choice decides the surface's size, the pixel
 * scale and whether gamma correction follows the device. Once `Destroy` has dropped the buffer,
 * building and drawing do nothing.
 */
#include "ui/core/engine/EngineRenderer.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/host/Screen.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/engine/EngineExtensions.h"
#include "ui/core/engine/IMaterial.h"
#include "ui/core/engine/IMesh.h"
#include "ui/core/engine/ITexture.h"
#include "ui/core/engine/PravixRendererFeature.h"
#include "ui/core/engine/UIShaders.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UIRoot.h"

namespace Pravix {
namespace {

int g_rendererCount = 0;

}  // namespace

EngineRenderer::EngineRenderer(PravixCore& core) : EngineRenderer(core, nullptr, nullptr) {}

EngineRenderer::EngineRenderer(PravixCore& core, Ptr<ICamera> camera)
    : EngineRenderer(core, std::move(camera), nullptr) {}

EngineRenderer::EngineRenderer(PravixCore& core, Ptr<IRenderTexture> renderTexture)
    : EngineRenderer(core, nullptr, std::move(renderTexture)) {}

// The public constructors all end here. The buffer's name uses `m_id` and so relies on that member
// being declared first.
EngineRenderer::EngineRenderer(PravixCore& core, Ptr<ICamera> camera, Ptr<IRenderTexture> renderTexture)
    : m_id(++g_rendererCount),
      m_core(&core),
      m_camera(std::move(camera)),
      m_renderTexture(std::move(renderTexture)),
      m_commandBuffer(New<engine::CommandBuffer>(fmt::format("{} - UIRenderer - {}", core.Name(), m_id))) {
    FollowColorSpace();
    core.OnColorSpaceChanged.Add(this, &EngineRenderer::FollowColorSpace);
    if (Camera()) Camera()->AddCommandBuffer(m_commandBuffer);
    PravixRendererFeature::Install(engine::Engine::Current().Graphics().Pipeline());
}

engine::Camera* EngineRenderer::Camera() const {
    return m_camera ? m_camera->EngineObject() : nullptr;
}

// Asking for the engine's object recovers a lost texture, so this call may create one.
engine::RenderTexture* EngineRenderer::RenderTexture() const {
    return m_renderTexture ? dynamic_cast<engine::RenderTexture*>(m_renderTexture->EngineObject()) : nullptr;
}

// A camera is measured against the whole screen. Without any target the size is that of the
// device's window, or zero once the core is gone.
Float2 EngineRenderer::SurfaceSize() const {
    if (m_camera) return ToUI(engine::float2(engine::Engine::Current().Screen().Size()));
    if (m_renderTexture) return Int2(m_renderTexture->Width(), m_renderTexture->Height()).ToFloat2();
    return m_core ? Float2(m_core->Device().WindowWidth(), m_core->Device().WindowHeight()) : Float2();
}

Float2 EngineRenderer::Size() const {
    // The camera's rectangle is a fraction of the screen: 0.5 by 1 on 1920x1080 gives 960x1080.
    return m_camera ? m_camera->Rect().Size() * SurfaceSize() : SurfaceSize();
}

Viewport& EngineRenderer::Viewport() {
    const Float2 surface = SurfaceSize();
    // Maps pixels to the range -1..1: on a surface 800 wide the scale is 0.0025, so x = 400 lands
    // on 400 * 0.0025 - 1 = 0. The next call overwrites the returned object.
    m_viewport = Pravix::Viewport(Rect(Float2(), Size()), {-1, -1, 0}, {}, {2 / surface.x, 2 / surface.y, 1});
    return m_viewport;
}

void EngineRenderer::FollowColorSpace() {
    // Cameras and render textures keep their keywords whatever the device's colour space is.
    if (!DrawsOnScreen()) return;
    if (m_core->Device().ColorSpace() == ColorSpace::LINEAR) {
        EnableShaderFeature(KEYWORD_GAMMA_CORRECTION);
    } else {
        DisableShaderFeature(KEYWORD_GAMMA_CORRECTION);
    }
}

void EngineRenderer::EnableShaderFeature(std::string_view keyword) {
    // A keyword is held once at most, however often it is enabled. Changes reach the command
    // buffer at the next `BuildDrawCalls`.
    if (std::ranges::count(m_shaderKeywords, keyword) == 0) m_shaderKeywords.emplace_back(keyword);
}

void EngineRenderer::DisableShaderFeature(std::string_view keyword) {
    std::erase(m_shaderKeywords, keyword);
}

void EngineRenderer::BuildDrawCalls(const UIRoot& root) {
    if (IsDestroyed()) return;
    // Without this, the draws of the previous build would be run again.
    m_commandBuffer->Clear();
    m_commandBuffer->SetRenderTarget(RenderTexture());
    for (const std::string& keyword : m_shaderKeywords) m_commandBuffer->EnableKeyword(keyword);

    // Only the window has a content scale. With a content scale of 2 and a render scale of 0.5,
    // viewports keep their size, since the product is 1.
    const float contentScale = DrawsOnScreen() ? m_core->Device().WindowContentScale() : 1;
    for (const RenderBatch& batch : root.Batches()) Record(batch, contentScale * m_renderScale);
}

void EngineRenderer::Record(const RenderBatch& batch, float pixelScale) {
    if (batch.indexCount == 0) return D::W("!!! Vertex Count is 0 !!!");

    const Pravix::Viewport& viewport = *batch.viewport;
    const engine::quaternion rotation = engine::EulerDegrees(ToEngine(viewport.Rotation()));
    m_commandBuffer->SetViewMatrix(engine::TRS(ToEngine(viewport.Position()), rotation, ToEngine(viewport.Scale())));
    m_commandBuffer->SetViewport(ToEngine(viewport.Rect()).Scaled(engine::float2(pixelScale)));
    // Set even when null, so that a batch without a texture does not inherit the one before it.
    m_commandBuffer->SetGlobalTexture(SHADER_PROPERTY_ATLAS_TEXTURE,
                                      batch.texture ? batch.texture->EngineObject() : nullptr);
    m_commandBuffer->DrawMesh(batch.mesh->EngineObject(), ToEngine(viewport.MatrixMeshToView()),
                              batch.material->EngineObject(), batch.subMeshIndex);
}

void EngineRenderer::Draw() {
    if (!IsDestroyed() && !m_camera) engine::Engine::Current().Graphics().Execute(*m_commandBuffer);
}

void EngineRenderer::Destroy() {
    // The texture is released while the renderer still holds it, and the core is unsubscribed from
    // before its pointer is cleared. A second call finds only null pointers and changes nothing.
    if (m_renderTexture) m_renderTexture->Release();
    if (m_core) m_core->OnColorSpaceChanged.Remove(this);
    m_camera.Reset();
    m_renderTexture.Reset();
    m_commandBuffer.Reset();
    m_core.Reset();
}

}  // namespace Pravix
