#pragma once

#include "foundation/math/Color.h"

namespace engine {
class Camera;
}

namespace Tolvex {

/// The lens, background and pose of one camera. Fields of view are in degrees.
class CameraControls {
public:
    static float HorizontalToVerticalFOV(float horizontalFOV, float aspectRatio);

    engine::Camera& Camera() const { return *m_camera; }

    /// As it was last given, along either axis.
    float Fov() const { return m_fov; }
    bool IsVerticalFov() const { return m_isVerticalFov; }
    float VerticalFov() const;
    void SetVerticalFov(float degrees) { SetFov(degrees, true); }
    void SetHorizontalFov(float degrees) { SetFov(degrees, false); }

    void SetPerspective();
    /// The size is half the height that is seen.
    void SetOrthographic(std::optional<float> size = {});
    /// Sets the orthographic size to what the perspective view shows at a distance.
    void CalculateOrthographicSize(float distance);

    void EnableSkybox();
    void SetBackgroundColor(Color color);

    float3 Position() const;
    quaternion Rotation() const;
    void Move(float3 delta) { SetPosition(Position() + delta); }
    void SetPosition(float3 position);
    void SetTransform(float3 position, quaternion rotation);
    void SetTransform(float3 position, float3 lookAtPosition);

    /// In pixels from the lower left corner.
    float2 WorldToScreenPoint(float3 worldPosition) const;

protected:
    explicit CameraControls(Ptr<engine::Camera> camera);
    ~CameraControls() = default;

private:
    void SetFov(float degrees, bool vertical);

    Ptr<engine::Camera> m_camera;
    float m_fov;
    bool m_isVerticalFov = true;
};

}  // namespace Tolvex
