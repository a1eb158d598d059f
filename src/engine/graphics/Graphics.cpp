#include "engine/graphics/Graphics.h"

#include <numeric>

#include "engine/graphics/BuiltInShaders.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandBuffer.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/device/GlDevice.h"
#include "engine/graphics/device/PassQueue.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"

namespace engine {
namespace {

constexpr ScreenRect WHOLE_TARGET{0, 0, 1, 1};

/// From (0, 0)..`size` to clip space.
float4x4 FlatProjection(float2 size) {
    // For a size of 200 by 100, the point (50, 50) lands at (-0.5, 0).
    return TRS({-1, -1, 0}, {}, float3(2.0f / size, 1));
}

RenderPass PassInto(RenderTexture& target) {
    // The texture must exist before its data is put into the pass.
    target.Create();
    return {.target = target.Data(), .size = target.Size()};
}

DrawCall QuadCall(const Material& material, const std::array<QuadCorner, 4>& corners) {
    // The layout has to match `QuadCorner`: two pairs of floats, one after the other.
    constexpr VertexAttribute LAYOUT[] = {{VertexInput::POSITION, VertexFormat::FLOAT32, 2, 0},
                                          {VertexInput::UV0, VertexFormat::FLOAT32, 2, 0}};
    const auto quad = New<Mesh>();
    quad->SetVertexLayout(LAYOUT, 4);
    quad->SetVertexStream(0, std::as_bytes(std::span(corners)));
    // Both triangles share the diagonal from corner 0 to corner 2, so the corners must be given in
    // order around the quad.
    quad->SetTriangles(std::array{0, 1, 2, 2, 3, 0});
    return {*quad, 0, material, FlatProjection({1, 1})};
}

std::string Defines(const std::vector<std::string>& keywords, uint32_t enabled) {
    std::string defines;
    for (size_t i = 0; i < keywords.size(); ++i) {
        // Bit i stands for keyword i: with three keywords, a value of 5 defines the first and the
        // third.
        if (enabled & (1u << i)) defines += fmt::format("#define {}\n", keywords[i]);
    }
    return defines;
}

/// The sun's view of the space just in front of a camera. It moves by whole texels, so that shadows do not shimmer.
float4x4 ShadowView(const Camera& camera, const Environment& environment) {
    constexpr float RADIUS_PER_DISTANCE = 0.6f;
    constexpr float DEPTH_PER_RADIUS = 4;
    // A shadow distance of 28 gives a radius of 16.8: the view reaches 16.8 to each side of its
    // centre and 67.2 along the light. The distance must be above 0, since the radius is divided
    // by below.
    const float radius = environment.shadowDistance * RADIUS_PER_DISTANCE;
    const float3 sun = NormalizeSafe(environment.sunDirection, -UP);
    // A nearly vertical sun is almost parallel to `UP`, which would leave the rotation about it
    // undefined, so `FORWARD` takes over.
    const quaternion toSunSpace = glm::conjugate(LookRotation(sun, std::abs(sun.y) > 0.99f ? FORWARD : UP));

    const float texel = 2 * radius / SHADOW_GRID;
    const float3 focus = toSunSpace * (camera.position + camera.Forward() * (radius / 2));
    // Rounding is done in the sun's space, where the axes run along the rows of texels.
    const float3 center = glm::round(focus / texel) * texel;
    return glm::scale(float4x4(), 1.0f / (radius * float3(1, 1, DEPTH_PER_RADIUS))) * TRS(-center, toSunSpace);
}

}  // namespace

// What render features draw through. It remembers the buffers they executed, so that `RunFeatures`
// does not draw a buffer again that is also attached to the camera. Buffers are told apart by
// address, and the context lives only as long as that one call.
class Graphics::CameraContext final : public RenderContext {
public:
    CameraContext(Graphics& graphics, const engine::Camera& camera) : m_graphics(graphics), m_camera(camera) {}

    const engine::Camera& Camera() const override { return m_camera; }

    void Execute(const CommandBuffer& buffer) override {
        m_executed.push_back(&buffer);
        // Viewports are divided by the render scale: at a scale of 0.5, one 100 pixels wide
        // becomes 200.
        m_graphics.Execute(buffer, m_camera.targetTexture.Get(), 1 / m_graphics.m_pipeline.RenderScale());
    }

    bool HasExecuted(const CommandBuffer& buffer) const { return std::ranges::count(m_executed, &buffer) > 0; }

private:
    Graphics& m_graphics;
    const engine::Camera& m_camera;
    std::vector<const CommandBuffer*> m_executed;
};

Graphics::Graphics(const Screen& screen, Window* window)
    : m_screen(screen), m_window(window), m_passes(std::make_unique<PassQueue>(window != nullptr)) {
    m_mainCamera = New<Camera>(*this);
    m_mainCamera->position = {0, 1, -10};
}

// Defined here because the header only declares `PassQueue`, and deleting it needs the full type.
Graphics::~Graphics() = default;

bool Graphics::HasDevice() const {
    return m_passes->HasDevice();
}

size_t Graphics::PendingPassCount() const {
    return m_passes->PendingCount();
}

uint64_t Graphics::SubmittedDraws() const {
    return m_passes->SubmittedDraws();
}

uint64_t Graphics::SubmittedTriangles() const {
    return m_passes->SubmittedTriangles();
}

void Graphics::StartDevice() {
    m_passes->RequireDevice();
}

void Graphics::Clear(RenderTexture& target, float4 color) {
    RenderPass pass = PassInto(target);
    pass.clear = color;
    pass.replacesContent = true;
    m_passes->Submit(std::move(pass));
}

void Graphics::Blit(Texture& source, RenderTexture& target, const Material* material) {
    if (&source == &target) throw std::invalid_argument("A texture cannot be blitted into itself");
    // A source without data has nothing to sample, so the target is cleared to zero instead.
    if (!source.Data()) return Clear(target, {});

    constexpr std::array<QuadCorner, 4> WHOLE{{{{0, 0}, {0, 0}}, {{0, 1}, {0, 1}}, {{1, 1}, {1, 1}}, {{1, 0}, {1, 0}}}};
    RenderPass pass = PassInto(target);
    DrawCall& call = pass.draws.emplace_back(QuadCall(material ? *material : *New<Material>(shaders::COPY), WHOLE));
    call.Bind(MAIN_TEXTURE, source);
    // A blended material mixes with what the target already holds, so the old content may be
    // dropped only for an opaque one.
    pass.replacesContent = call.IsOpaque();
    m_passes->Submit(std::move(pass));
}

void Graphics::DrawQuad(RenderTexture& target, const Material& material, const std::array<QuadCorner, 4>& corners) {
    RenderPass pass = PassInto(target);
    // The quad may cover just a part of the target, so the pass does not claim to replace its
    // content.
    pass.draws.push_back(QuadCall(material, corners));
    m_passes->Submit(std::move(pass));
}

void Graphics::Execute(const CommandBuffer& buffer) {
    Execute(buffer, nullptr, 1);
}

void Graphics::Execute(const CommandBuffer& buffer, RenderTexture* target, float viewportScale) {
    // The buffer's own target wins over the one handed in, which is the camera's texture or null.
    if (buffer.RenderTarget()) target = buffer.RenderTarget().Get();
    if (buffer.Draws().empty() || (!target && !m_drawingScreen)) return;

    RenderPass pass = target ? PassInto(*target) : ScreenPass();
    pass.draws.reserve(buffer.Draws().size());
    for (const CommandBuffer::Draw& draw : buffer.Draws()) {
        DrawCall& call = pass.draws.emplace_back(*draw.mesh, draw.subMesh, *draw.material, draw.matrix);
        // The material's own texture goes first; the global one fills in only where the material
        // has none.
        if (draw.globalTexture && !draw.material->GetTexture(draw.globalTextureName)) {
            call.Bind(draw.globalTextureName, *draw.globalTexture);
        }
        if (draw.viewport) call.viewport = draw.viewport->Scaled(float2(viewportScale));
        call.defines = Defines(buffer.Keywords(), draw.keywords);
    }
    m_passes->Submit(std::move(pass));
}

Picture Graphics::ReadPixels(Texture& texture) {
    if (texture.Data() && texture.Data()->isRenderTarget) return m_passes->RequireDevice().ReadPixels(texture.Data());
    // Other textures are first drawn into a render texture of the same size, which the second call
    // then reads.
    const auto copy = New<RenderTexture>(texture.Size());
    Blit(texture, *copy);
    return ReadPixels(*copy);
}

void Graphics::Register(Camera& camera) {
    // Cameras are held weakly, so entries of destroyed ones are swept out here. Each call adds an
    // entry: a camera registered twice would be drawn twice.
    std::erase(m_cameras, nullptr);
    m_cameras.emplace_back(&camera);
}

void Graphics::BeginFrame() {
    m_debug.Clear();
    m_passes->CollectGarbage();
}

void Graphics::Present() {
    // Needs a window, which is used right after without a check.
    RenderScreen(nullptr);
    m_window->Swap(m_pipeline.VSync());
}

Picture Graphics::TakePicture() {
    // Comes first, so that a missing device throws before anything is drawn.
    m_passes->RequireDevice();
    const auto standIn = New<RenderTexture>(m_screen.Size());
    RenderScreen(standIn);
    Picture picture = ReadPixels(*standIn);
    standIn->Release();
    m_passes->CollectGarbage();

    // Blending can leave any alpha in the target, while a picture of the screen is opaque. Alpha
    // is the fourth byte of each pixel: 3, 7, 11 and so on.
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

RenderPass Graphics::ScreenPass() const {
    return m_screenStandIn ? PassInto(*m_screenStandIn) : RenderPass{.size = m_screen.Size()};
}

void Graphics::RenderScreen(Ptr<RenderTexture> standIn) {
    m_screenStandIn = std::move(standIn);
    m_drawingScreen = true;
    RunGuarded("drawing the screen", [this] {
        // Cameras may leave parts of the screen uncovered, or there may be none, so it starts out
        // as opaque black.
        RenderPass blank = ScreenPass();
        blank.clear = float4(0, 0, 0, 1);
        m_passes->Submit(std::move(blank));
        RenderCameras();
        if (m_debug.IsShown()) DrawDebug(m_debug.ScreenLines(), true, FlatProjection(m_screen.Size()));
    });
    // From here on, work without a target is skipped again by `Execute` and `Render`.
    m_drawingScreen = false;
    m_screenStandIn.Reset();
}

/// Those that draw into textures come first, since the screen may show their work.
void Graphics::RenderCameras() {
    // A copy, since listeners and features run during the loop and may register cameras, which
    // could move the list. The weak entries are tested at their turn, in case a camera has gone by
    // then.
    const std::vector<Weak<Camera>> cameras = m_cameras;
    for (const bool intoTexture : {true, false}) {
        for (const Weak<Camera>& camera : cameras) {
            if (camera && camera->enabled && static_cast<bool>(camera->targetTexture) == intoTexture) Render(*camera);
        }
    }
}

void Graphics::Render(Camera& camera) {
    if (!camera.targetTexture && !m_drawingScreen) return;
    RenderScene(camera);
    // Debug shapes go between the scene and the features, so what command buffers draw lies over
    // them. Lines follow triangles to stay visible on top.
    if (m_mainCamera == &camera && !camera.targetTexture && m_debug.IsShown()) {
        const float4x4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
        DrawDebug(m_debug.WorldTriangles(), false, viewProjection);
        DrawDebug(m_debug.WorldLines(), true, viewProjection);
    }
    RunFeatures(camera);
}

void Graphics::RenderScene(const Camera& camera) {
    SceneView view{.view = camera.ViewMatrix(),
                   .projection = camera.ProjectionMatrix(),
                   .rect = camera.PixelRect(),
                   .renderScale = camera.targetTexture ? 1 : m_pipeline.RenderScale(),
                   .antiAliasing = m_pipeline.AntiAliasing(),
                   .environment = m_environment,
                   .fog = camera.renderer != CameraRenderer::OFF_SCREEN,
                   .outlines = m_pipeline.IsFeatureActive(RenderPipeline::OUTLINE)};
    if (camera.clear == CameraClear::SOLID_COLOR) view.background = camera.backgroundColor;
    if (m_pipeline.IsFeatureActive(RenderPipeline::SHADOWS) && m_environment.shadowDistance > 0) {
        view.shadowView = ShadowView(camera, m_environment);
    }

    DrawList list(camera, view.shadowView);
    // A camera that sees no layer skips the collecting, but its pass is still submitted.
    if (camera.VisibleLayers() != 0) OnCollect.Raise(list);

    RenderPass pass = camera.targetTexture ? PassInto(*camera.targetTexture) : ScreenPass();
    pass.scene = std::move(view);
    pass.draws = list.TakeSorted();
    // A camera that covers only a part of the target must leave the rest as it was.
    pass.replacesContent = camera.rect == WHOLE_TARGET;
    m_passes->Submit(std::move(pass));
}

void Graphics::RunFeatures(const Camera& camera) {
    CameraContext context(*this, camera);
    if (camera.renderer == CameraRenderer::MAIN) {
        // The list is copied, so a feature may change the pipeline's list while it renders, and
        // the copied pointers keep each feature alive until the loop ends.
        for (const Ptr<RendererFeature>& feature : std::vector(m_pipeline.Features())) {
            if (m_pipeline.IsFeatureActive(feature->Name())) feature->Render(context);
        }
    }
    for (const Weak<CommandBuffer>& buffer : camera.CommandBuffers()) {
        if (buffer && !context.HasExecuted(*buffer)) context.Execute(*buffer);
    }
}

void Graphics::DrawDebug(const std::vector<DebugDraw::Vertex>& vertices, bool lines, const float4x4& matrix) {
    if (vertices.empty()) return;
    constexpr VertexAttribute LAYOUT[] = {{VertexInput::POSITION, VertexFormat::FLOAT32, 3, 0},
                                          {VertexInput::COLOR, VertexFormat::FLOAT32, 4, 0}};
    // Vertices are not shared between shapes, so the indices simply count up: each two make a
    // line, or each three a triangle.
    std::vector<int> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    const auto mesh = New<Mesh>();
    mesh->SetVertexLayout(LAYOUT, static_cast<int>(vertices.size()));
    mesh->SetVertexStream(0, std::as_bytes(std::span(vertices)));
    mesh->SetTriangles(indices);

    RenderPass pass = ScreenPass();
    pass.draws.emplace_back(*mesh, 0, *New<Material>(DebugShader()), matrix).lines = lines;
    m_passes->Submit(std::move(pass));
}

}  // namespace engine
