#pragma once

#include "engine/entities/System.h"

namespace engine {
class Camera;
}

namespace Scrimlands {

/// The singleton that names the entity at which the camera snaps.
struct CameraTargetData {
    CameraTargetData() = default;
    explicit CameraTargetData(engine::Entity target) : target(target) {}

    engine::Entity target;
};

/// The singleton that frames the snap.
struct CameraSettings {
    /// How far from the target the camera stands, toward negative z.
    float minDistance = 0;
    float maxDistance = 0;
    /// In the target's space.
    float3 targetCenter;
    float2 offset;
    /// Where the camera looks, from its own x and y.
    float2 lookAtOffset;
};

/// Puts the main camera on its target at once, when a run starts. `CameraSystem` follows from there.
class CameraControllerSystem : public engine::System {
public:
    /// Does nothing without a target, or without a main camera.
    void SnapToTarget();

    /// Where the camera stands and looks after a snap, for a target at `p` turned by `q`.
    static std::pair<float3, float3> SnapPose(const CameraSettings& settings, float3 p, quaternion q);

protected:
    void OnUpdate() override {}

private:
    Weak<engine::Camera> m_cameraTransform;
    /// Of the last snap.
    float2 m_lookAtOffset;
};

}  // namespace Scrimlands
