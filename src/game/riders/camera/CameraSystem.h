#pragma once

#include "engine/entities/System.h"
#include "framework/app/camera/CameraTarget.h"

namespace engine {
class Camera;
}

namespace Scrimlands {

/// Films the active rider with the main camera, once per fixed step after physics, in the mode of `CameraTarget`. Its
/// smoothing lives in the `CameraTarget`, which a paused run leaves as it is.
class CameraSystem : public engine::System {
public:
    /// Above the chosen waypoint, in the fixed-spot mode.
    static constexpr float FIXED_SPOT_CAMERA_HEIGHT = 5;
    /// The step that the follow's rates are given for.
    static constexpr float FULL_STEP_SECONDS = 1.0f / 60;

    /// The point `distance` behind `targetPos`, turned by Euler degrees: z first, then x, then y.
    static float3 CalculateCameraPosition(float3 targetPos, float distance, float3 eulerAngle);

    // The modes, each advancing the target's smoothing and placing the camera.
    static void FilmGamePlay(Tolvex::CameraTarget& target, engine::Camera& camera);
    /// `stepSeconds` is the game time that the step covers: a full step is a sixtieth of a second, and one of the
    /// tutorial's slowed steps a fraction of that, over which the camera closes a like fraction of a full step's way.
    static void FilmGamePlay2(Tolvex::CameraTarget& target, engine::Camera& camera,
                              float stepSeconds = FULL_STEP_SECONDS);
    static void FilmFollowDrone(Tolvex::CameraTarget& target, engine::Camera& camera);
    static void FilmFixedSpot(const Tolvex::CameraTarget& target, engine::Camera& camera,
                              std::span<const float3> waypoints, float height);

    /// The field of view at a speed along the track, in degrees.
    static float FieldOfView(float speedX);
    /// The vertical field of view that shows, on a screen of `aspect` (width over height), as much to the sides as
    /// `verticalDegrees` shows on a 16:9 screen; a screen as wide or wider keeps `verticalDegrees`.
    static float FieldOfViewForScreen(float verticalDegrees, float aspect);
    /// Places the camera at `from`, looking at `at`, with the world's up.
    static void LookFrom(engine::Camera& camera, float3 from, float3 at);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float m_fixedSpotCameraHeight = FIXED_SPOT_CAMERA_HEIGHT;
};

}  // namespace Scrimlands
