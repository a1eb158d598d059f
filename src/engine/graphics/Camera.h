#pragma once

#include "engine/graphics/Layers.h"
#include "engine/math/Shapes.h"

namespace engine {

class CommandBuffer;
class Graphics;
class RenderTexture;

enum class CameraClear { SKYBOX, SOLID_COLOR };

/// How the pipeline treats a camera.
enum class CameraRenderer {
    /// Every layer but the rewarding one, and then the renderer features, which draw the UI.
    MAIN,
    /// The rewarding layer alone, without fog.
    OFF_SCREEN,
    /// As `MAIN`, without the renderer features.
    SCREENSHOT,
};

/// A view of the scene, along its `FORWARD`. While it is alive and enabled, it is rendered in each drawn frame.
class Camera : public Object {
public:
    /// Belongs to the current engine, or to the given graphics.
    Camera();
    explicit Camera(Graphics& graphics);

    float3 position;
    quaternion rotation;

    bool enabled = true;
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.2f;
    float farClip = 600;

    CameraClear clear = CameraClear::SKYBOX;
    float4 backgroundColor{0, 0, 0, 1};
    uint32_t cullingMask = ALL_LAYERS;
    CameraRenderer renderer = CameraRenderer::MAIN;

    /// None: the screen.
    Ptr<RenderTexture> targetTexture;
    /// The part of the target that it fills, in fractions.
    ScreenRect rect{0, 0, 1, 1};

    void LookAt(float3 point, float3 up = UP) { rotation = LookRotation(point - position, up); }
    float3 Forward() const { return rotation * FORWARD; }

    int2 TargetSize() const;
    ScreenRect PixelRect() const { return rect.Scaled(TargetSize()); }
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }
    float Aspect() const;

    float4x4 ViewMatrix() const;
    float4x4 ProjectionMatrix() const;
    /// The layers that both its mask and its renderer let through.
    uint32_t VisibleLayers() const;

    /// Pixels from the lower left corner, and in z the distance in front of the camera.
    float3 WorldToScreenPoint(float3 point) const;
    float3 ScreenToWorldPoint(float3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(float2 pixel) const;

    /// Renders it once into its target texture, now, even when it is disabled.
    void Render();

    /// A buffer that runs after all else that the camera renders, unless a renderer feature has run it. Held weakly.
    void AddCommandBuffer(Weak<CommandBuffer> buffer);
    const std::vector<Weak<CommandBuffer>>& CommandBuffers() const { return m_commandBuffers; }

private:
    std::vector<Weak<CommandBuffer>> m_commandBuffers;
};

}  // namespace engine
