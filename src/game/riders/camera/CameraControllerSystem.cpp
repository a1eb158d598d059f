/*
 * Places the main camera in one go, with no smoothing. SnapToTarget finds the target entity
 * through a singleton, hands its transform and the settings to SnapPose, and turns the two points
 * it returns into the camera's position and rotation. It returns early while the camera, the
 * target singleton or the target's transform is absent, so a call made too early changes no pose.
 */
#include "game/riders/camera/CameraControllerSystem.h"

#include "engine/Engine.h"
#include "engine/entities/Transforms.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "framework/app/entities/Ecs.h"

namespace Scrimlands {

std::pair<float3, float3> CameraControllerSystem::SnapPose(const CameraSettings& settings, float3 p, quaternion q) {
    const float3 r = q * settings.targetCenter;
    // The turned centre shifts x and y alone. With the target at z 4 and a minDistance of 10, the
    // camera stands at z -6.
    const float3 at{p.x + settings.offset.x + r.x, p.y + settings.offset.y + r.y, p.z - settings.minDistance};
    return {at, {at.x + settings.lookAtOffset.x, at.y + settings.lookAtOffset.y, p.z}};
}

void CameraControllerSystem::SnapToTarget() {
    if (!m_cameraTransform) {
        if (engine::Engine* engine = engine::Engine::TryCurrent()) m_cameraTransform = engine->Graphics().MainCamera();
    }
    engine::Camera* camera = m_cameraTransform.Get();
    const auto* targetData = Entities().TryGetSingleton<CameraTargetData>();
    if (!camera || !targetData) return;
    const auto* transform = Entities().TryGet<engine::LocalTransform>(targetData->target);
    if (!transform) return;
    const CameraSettings settings = Tolvex::GetSingletonData<CameraSettings>(Entities());

    const auto [position, lookAt] = SnapPose(settings, transform->position, transform->rotation);
    camera->position = position;
    m_lookAtOffset = settings.lookAtOffset;
    camera->rotation = engine::LookRotation(lookAt - position, engine::UP);
}

}  // namespace Scrimlands
