#pragma once

#include "engine/graphics/DebugDraw.h"
#include "engine/graphics/Environment.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/RenderPipeline.h"

namespace engine {

class DrawList;
class Material;
class PassQueue;
class RenderTexture;
class Screen;
class Texture;
class Window;
struct RenderPass;

/// A corner of a quad drawn into a texture: its place in fractions of the target, and its texture coordinate.
struct QuadCorner {
    float2 position;
    float2 uv;
};

/// Draws. Without a window, work on render textures is only recorded, until pixels are first read back.
class Graphics {
public:
    Graphics(const Screen& screen, Window* window);
    ~Graphics();

    /// Raised for each camera that renders: whoever has something to draw adds it to the list.
    Event<DrawList&> OnCollect;

    const Ptr<Camera>& MainCamera() const { return m_mainCamera; }
    engine::Environment& Environment() { return m_environment; }
    RenderPipeline& Pipeline() { return m_pipeline; }
    DebugDraw& Debug() { return m_debug; }

    void Clear(RenderTexture& target, float4 color);
    /// Covers the target with the source, copied or drawn as the main texture of a material. The two must differ.
    void Blit(Texture& source, RenderTexture& target, const Material* material = nullptr);
    void DrawQuad(RenderTexture& target, const Material& material, const std::array<QuadCorner, 4>& corners);
    /// Draws into the buffer's render target; with none, onto the screen if that is being drawn.
    void Execute(const CommandBuffer& buffer);

    /// Throws `IOError` when there is no OpenGL ES 3.
    Picture ReadPixels(Texture& texture);

    /// Whether OpenGL has been started. Without a window, that waits for the first read-back.
    bool HasDevice() const;
    /// How many recorded passes wait for it.
    size_t PendingPassCount() const;
    /// The draws and their triangles sent so far, whether a device ran them or not: a frame's are the difference.
    uint64_t SubmittedDraws() const;
    uint64_t SubmittedTriangles() const;
    /// Starts OpenGL now, as the first read-back would. Throws `IOError` when there is no OpenGL ES 3.
    void StartDevice();

    // Called by the engine and by cameras.
    void Register(Camera& camera);
    void Render(Camera& camera);
    void BeginFrame();
    void Present();
    Picture TakePicture();

private:
    class CameraContext;

    RenderPass ScreenPass() const;
    void RenderScreen(Ptr<RenderTexture> standIn);
    void RenderCameras();
    void RenderScene(const Camera& camera);
    void RunFeatures(const Camera& camera);
    void Execute(const CommandBuffer& buffer, RenderTexture* target, float viewportScale);
    void DrawDebug(const std::vector<DebugDraw::Vertex>& vertices, bool lines, const float4x4& matrix);

    const Screen& m_screen;
    Window* m_window;
    std::unique_ptr<PassQueue> m_passes;
    engine::Environment m_environment;
    RenderPipeline m_pipeline;
    DebugDraw m_debug;
    std::vector<Weak<Camera>> m_cameras;
    Ptr<Camera> m_mainCamera;

    bool m_drawingScreen = false;
    /// What takes the screen's place while a picture is taken.
    Ptr<RenderTexture> m_screenStandIn;
};

}  // namespace engine
