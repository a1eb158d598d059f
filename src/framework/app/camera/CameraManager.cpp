/*
 * Drives the main camera: hiding and showing the world, screenshots, tweens and picking points on
 * a plane. One animation at most is held, and a new tween stops the old one before it reads the
 * pose to start from. The gameplay setters don't move the camera themselves; they write to the
 * CameraTarget singleton, which exists from the constructor until OnDispose.
 */
#include "framework/app/camera/CameraManager.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "framework/app/camera/CameraTarget.h"
#include "framework/app/entities/Ecs.h"
#include "ui/core/animation/Animation.h"

namespace Tolvex {

namespace {

/// Units a second, for a tween without a duration.
constexpr float TWEEN_SPEED = 80;
// So tiny that, in practice, only a ray with no approach to the plane at all counts as parallel.
constexpr float PARALLEL_TOLERANCE = 8 * std::numeric_limits<float>::denorm_min();

/// The normalised linear blend, the short way round.
quaternion Blend(quaternion from, quaternion to, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the long way round.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

CameraManager::CameraManager() : CameraControls(engine::Engine::Current().Graphics().MainCamera()) {
    Ecs::SetSingletonData(CameraTarget());
}

void CameraManager::OnDispose() {
    // The tween's callback moves the camera through this manager, so it has to end first.
    StopAnimation();
    // The camera outlives a restart, which may come while a popup has the world switched off.
    if (Camera().cullingMask == 0) EnableRenderingWorld();
    DestroySingletonData<CameraTarget>(Ecs::Entities());
}

void CameraManager::DisableRenderingWorld() {
    Camera().cullingMask = 0;
    SetBackgroundColor(Color::Black);
}

void CameraManager::EnableRenderingWorld(Color background) {
    Camera().cullingMask = engine::ALL_LAYERS;
    SetBackgroundColor(background);
}

void CameraManager::EnableRenderingWorld() {
    Camera().cullingMask = engine::ALL_LAYERS;
    EnableSkybox();
}

void CameraManager::TakeScreenshot(engine::RenderTexture& texture) {
    // The previous target is put back after the render, so the camera goes on drawing where it did
    // before.
    const auto previousTarget = std::exchange(Camera().targetTexture, &texture);
    Camera().Render();
    Camera().targetTexture = previousTarget;
}

Ptr<Animation> CameraManager::TweenTo(float3 position, quaternion rotation, std::optional<float> duration) {
    StopAnimation();
    // The starting pose is captured by value now; read at each step, it would already have moved.
    const auto pose = [=, this, startPosition = Position(), startRotation = Rotation()](float t) {
        SetTransform(glm::mix(startPosition, position, t), Blend(startRotation, rotation, t));
    };
    m_cameraAnimation = New<Animation>();
    // 160 units take 2 seconds. A turn on the spot covers no distance, so its duration is 0 unless
    // one is given.
    m_cameraAnimation->AddTween01(0, duration.value_or(glm::distance(Position(), position) / TWEEN_SPEED),
                                  Bind(this, pose), Ease::OUT_SINE);
    m_cameraAnimation->Play(true);
    return m_cameraAnimation;
}

Ptr<Animation> CameraManager::TweenTo(float3 position, float3 lookAt, std::optional<float> duration) {
    // The view direction is taken from the destination, not from where the camera is now.
    return TweenTo(position, engine::LookRotation(lookAt - position), duration);
}

void CameraManager::StopAnimation() {
    TryToDestroy(std::exchange(m_cameraAnimation, nullptr));
}

std::optional<float3> CameraManager::CastScreenPosition(float2 screenPosition, const engine::Plane& plane) const {
    const engine::Ray ray = Camera().ScreenPointToRay(screenPosition);
    const float approach = glm::dot(ray.direction, plane.normal);
    if (std::abs(approach) < PARALLEL_TOLERANCE) return std::nullopt;
    // Points on the plane satisfy dot(point, normal) + distance = 0. From height 10 above a ground
    // plane at 0, a ray falling 0.5 per unit meets it at -10 / -0.5 = 20. A negative result lies
    // behind the ray's origin.
    const float distance = (-glm::dot(ray.origin, plane.normal) - plane.distance) / approach;
    return distance > 0 ? std::optional(ray.GetPoint(distance)) : std::nullopt;
}

void CameraManager::SetGamePlayCameraActive(bool active) {
    Ecs::GetSingletonData<CameraTarget>().m_active = active;
}

void CameraManager::SetGamePlayCameraPosition(float3 targetPosition, float3 cameraPosition) {
    CameraTarget& target = Ecs::GetSingletonData<CameraTarget>();
    target.m_currentTargetPosition = targetPosition;
    // Its default is 3 up, which is cleared along with setting the positions.
    target.m_velocityPositionOffset = {};
    target.m_dronePosition = cameraPosition;
    target.m_droneLookAtPosition = targetPosition;
}

}  // namespace Tolvex
