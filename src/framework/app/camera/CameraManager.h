#pragma once

#include "engine/math/Shapes.h"
#include "framework/app/Manager.h"
#include "framework/app/camera/CameraControls.h"

namespace engine {
class RenderTexture;
}

namespace Pravix {
class Animation;
}

namespace Tolvex {

/// The main camera. It also owns the `CameraTarget` singleton.
class CameraManager : public Manager, public CameraControls {
public:
    CameraManager();

    /// Leaves only black behind the UI.
    void DisableRenderingWorld();
    /// Draws the world again, against a colour or the sky.
    void EnableRenderingWorld(Color background);
    void EnableRenderingWorld();
    /// Renders the camera's view into a texture, now.
    void TakeScreenshot(engine::RenderTexture& texture);

    // Each ends the running tween where it is. Without a duration, the camera travels 80 units a second.
    Ptr<Animation> TweenTo(float3 position, quaternion rotation, std::optional<float> duration = {});
    Ptr<Animation> TweenTo(float3 position, float3 lookAt, std::optional<float> duration = {});
    Ptr<Animation> TweenTo(float3 position, float duration) { return TweenTo(position, Rotation(), duration); }
    void StopAnimation();

    /// Where the view through a pixel meets a plane in front of the camera.
    std::optional<float3> CastScreenPosition(float2 screenPosition, const engine::Plane& plane) const;

    static void SetGamePlayCameraActive(bool active);
    static void SetGamePlayCameraPosition(float3 targetPosition, float3 cameraPosition);

protected:
    void OnDispose() override;

private:
    Ptr<Animation> m_cameraAnimation;
};

}  // namespace Tolvex
