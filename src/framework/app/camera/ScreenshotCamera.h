#pragma once

#include "framework/app/camera/CameraControls.h"

namespace engine {
class Texture2D;
}

namespace Tolvex {

/// A second camera that renders only when asked, against a transparent background and without the UI.
class ScreenshotCamera : public CameraControls {
public:
    ScreenshotCamera(float3 position, float3 target);

    /// Rendered at twice the size and scaled down, which smooths the edges.
    Ptr<engine::Texture2D> TakeScreenshot(int width, int height);
};

}  // namespace Tolvex
