/*
 * Writes lens, background and pose straight through to one engine camera. Only the field of view
 * is also kept here, as the angle and axis last given, because the camera receives just the
 * vertical angle. The pose is read back from the camera.
 */
#include "framework/app/camera/CameraControls.h"

#include "engine/graphics/Camera.h"
#include "ui/core/engine/EngineExtensions.h"

namespace Tolvex {

// The angle is read through m_camera, which is initialised first; the parameter has been moved
// from by then.
CameraControls::CameraControls(Ptr<engine::Camera> camera)
    : m_camera(std::move(camera)), m_fov(m_camera->fieldOfView) {}

float CameraControls::HorizontalToVerticalFOV(float horizontalFOV, float aspectRatio) {
    // The aspect divides the tangent of the half angle, not the angle: 90 degrees at aspect 2
    // gives about 53.1, not 45.
    return glm::degrees(2 * std::atan(std::tan(glm::radians(horizontalFOV) / 2) / aspectRatio));
}

float CameraControls::VerticalFov() const {
    return m_isVerticalFov ? m_fov : HorizontalToVerticalFOV(m_fov, m_camera->Aspect());
}

void CameraControls::SetFov(float degrees, bool vertical) {
    m_fov = degrees;
    m_isVerticalFov = vertical;
    m_camera->fieldOfView = VerticalFov();
}

void CameraControls::SetPerspective() {
    m_camera->orthographic = false;
}

void CameraControls::SetOrthographic(std::optional<float> size) {
    m_camera->orthographic = true;
    // Without a size, the one already on the camera stays, such as that from
    // CalculateOrthographicSize.
    if (size) m_camera->orthographicSize = *size;
}

void CameraControls::CalculateOrthographicSize(float distance) {
    // Half the visible height: 90 degrees at distance 10 or -10 gives 10.
    m_camera->orthographicSize = std::abs(distance) * std::tan(glm::radians(VerticalFov()) / 2);
}

void CameraControls::EnableSkybox() {
    m_camera->clear = engine::CameraClear::SKYBOX;
}

void CameraControls::SetBackgroundColor(Color color) {
    m_camera->clear = engine::CameraClear::SOLID_COLOR;
    m_camera->backgroundColor = ToEngine(color);
}

float3 CameraControls::Position() const {
    return m_camera->position;
}

quaternion CameraControls::Rotation() const {
    return m_camera->rotation;
}

void CameraControls::SetPosition(float3 position) {
    m_camera->position = position;
}

void CameraControls::SetTransform(float3 position, quaternion rotation) {
    m_camera->position = position;
    m_camera->rotation = rotation;
}

void CameraControls::SetTransform(float3 position, float3 lookAtPosition) {
    m_camera->position = position;
    m_camera->LookAt(lookAtPosition);
}

float2 CameraControls::WorldToScreenPoint(float3 worldPosition) const {
    return m_camera->WorldToScreenPoint(worldPosition);
}

}  // namespace Tolvex
