#include "game/riders/camera/CameraSystem.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "framework/app/entities/Ecs.h"
#include "game/riders/RiderRun.h"
#include "game/riders/RiderSurroundings.h"

namespace Scrimlands {

namespace {

using Tolvex::CameraTarget;
using Tolvex::CameraType;

constexpr float SMALLEST_NORMAL = 1.17549435e-38f;
constexpr float REST_FIELD_OF_VIEW = 65;
constexpr float FIELD_OF_VIEW_RANGE = 20;
constexpr float FULL_ZOOM_SPEED = 30;
/// The screen shape that the run's framing is made for.
constexpr float FRAMED_ASPECT = 16.0f / 9.0f;
/// A goal this far away is reached at once.
constexpr float JUMP_DISTANCE = 20;
constexpr float MIN_SMOOTHING = 0.05f;
/// How far the camera rises once the run is over, so that the rider stands below the result in the screen's middle.
constexpr float FINISHED_RUN_LIFT = 1.05f;

float3 Lerp(float3 from, float3 to, float t) {
    return from + (to - from) * t;
}

/// The share of a gap closed over `steps` full steps, `share` being that of one; a gap closed at once stays so.
float ShareOver(float share, float steps) {
    return share >= 1 ? 1 : 1 - std::pow(1 - share, steps);
}

engine::Camera* MainCamera() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine ? engine->Graphics().MainCamera().Get() : nullptr;
}

}  // namespace

float3 CameraSystem::CalculateCameraPosition(float3 targetPos, float distance, float3 eulerAngle) {
    return targetPos + engine::EulerDegrees(eulerAngle) * float3(0, 0, -distance);
}

float CameraSystem::FieldOfView(float speedX) {
    const float s = std::min(speedX / FULL_ZOOM_SPEED, 1.0f);
    return s < 0 ? REST_FIELD_OF_VIEW : REST_FIELD_OF_VIEW - FIELD_OF_VIEW_RANGE * s;
}

float CameraSystem::FieldOfViewForScreen(float verticalDegrees, float aspect) {
    if (!(aspect > 0) || aspect >= FRAMED_ASPECT) return verticalDegrees;
    const float halfHeight = std::tan(glm::radians(verticalDegrees) / 2) * FRAMED_ASPECT / aspect;
    return glm::degrees(2 * std::atan(halfHeight));
}

void CameraSystem::LookFrom(engine::Camera& camera, float3 from, float3 at) {
    camera.position = from;
    camera.rotation = engine::LookRotation(engine::NormalizeSafe(at - from), engine::UP);
}

void CameraSystem::FilmGamePlay2(CameraTarget& target, engine::Camera& camera, float stepSeconds) {
    const float3 c = target.m_currentTargetPosition, v = target.m_physicsVelocity, o = target.m_targetOffset;
    const float3 d = target.m_dronePositionOffset;
    // The follow's rates are per full step. Applied whole to each of the tutorial's slowed steps, in which the rider
    // goes a twentieth as far, they let the camera catch up the lag that it keeps behind a riding rider, and the rider
    // slid a sixth of the screen back under the hint at the action button while the coach spoke.
    const float steps = std::max(stepSeconds, 0.0f) / FULL_STEP_SECONDS;
    // Kept as a vertical angle on a 4:3 screen, the view would lose a quarter of its width and leave the rider under
    // the jump button in the corner, so a screen narrower than 16:9 sees as far to the sides as a 16:9 one.
    camera.fieldOfView = FieldOfViewForScreen(FieldOfView(v.x), camera.Aspect());

    const float3 k = (target.m_physicsVelocityCumulative + target.m_physicsVelocityChange) * std::pow(0.98f, steps);
    target.m_physicsVelocityCumulative = k;
    // The rider's change of velocity since its last step counts once. A rider that is no longer driven (it has bailed,
    // or is not yet handed over at a run's start) writes none, and its last one, added again every step, built up to
    // fifty times itself and slid the camera metres away from the fallen rider.
    target.m_physicsVelocityChange = float3(0);

    const float g = target.m_onAir && v.y < 0 ? 0.075f : 0.025f;
    // Framed as while riding, the finished rider's head sits behind the result's score in the middle of the screen.
    const float lift = target.m_runFinished ? FINISHED_RUN_LIFT : 0;
    const float3 lookAt{c.x + o.x + 0.075f * v.x - (k.x > 0 ? 0.125f * k.x : 0), c.y + o.y + g * v.y + lift, c.z + o.z};
    const float3 goal{c.x + d.x - 0.05f * v.x - 0.125f * k.x, c.y + d.y - 0.05f * v.y + lift, c.z + d.z - 0.05f * v.z};

    float3& A = target.m_droneLookAtPosition;
    float3& P = target.m_dronePosition;
    const float tA = ShareOver(std::clamp(glm::distance(lookAt, A) / JUMP_DISTANCE, MIN_SMOOTHING, 1.0f), steps);
    const float tP = ShareOver(std::clamp(glm::distance(goal, P) / JUMP_DISTANCE, MIN_SMOOTHING, 1.0f), steps);
    A = Lerp(A, lookAt, tA);
    P = Lerp(P, goal, tP);
    LookFrom(camera, P, A);
}

void CameraSystem::FilmGamePlay(CameraTarget& target, engine::Camera& camera) {
    const float3 c = target.m_currentTargetPosition, v = target.m_physicsVelocity, o = target.m_targetOffset;
    const float speed = glm::length(v);
    const float f = std::min(speed, target.m_maxVelocity) / target.m_maxVelocity;
    const float3 n = glm::dot(v, v) > SMALLEST_NORMAL ? v / speed : float3(0);

    const auto approach = [](float old, float goal) { return (old + (goal - old) * 0.1f) * 0.97f; };
    target.m_velocityMul = approach(target.m_velocityMul, f);
    for (int i = 0; i < 3; ++i) target.m_velocity[i] = approach(target.m_velocity[i], f * n[i]);
    const float3 w = target.m_velocity;
    const float m = target.m_velocityMul;

    float3& angle = target.m_currentAngle;
    angle.x = approach(angle.x, 8 - 40 * w.y);
    angle.y = approach(angle.y, 24 + 40 * w.x);
    angle.z = (angle.z - 0.1f * angle.z) * 0.97f;

    const float ox = target.m_runFinished ? 0 : o.x;
    const float3 point{c.x + 2 * ox + 2 * w.x, c.y + 2 * o.y - 4 * w.y, c.z + 2 * o.z};
    const float3 from = CalculateCameraPosition(point, target.m_cameraDistance, angle);
    camera.position = from;
    camera.rotation = engine::LookRotation(
        engine::NormalizeSafe(float3(point.x - from.x, point.y - from.y + w.y, point.z - from.z - m)), engine::UP);
    target.m_prevTargetPosition = {c.x + ox, c.y + o.y, c.z + o.z};
}

void CameraSystem::FilmFollowDrone(CameraTarget& target, engine::Camera& camera) {
    const float3 c = target.m_currentTargetPosition, v = target.m_physicsVelocity, o = target.m_targetOffset;
    float3& u = target.m_velocityPositionOffset;
    u = u + (v - u) * 0.01f;
    const float3 n = glm::length(v) >= 0.05f ? glm::normalize(v) : float3(1, 0, 0);

    const float3 goal{std::min(c.x + o.x + 1, c.x - 0.5f), c.y + o.y + 1, c.z + o.z - 0.2f * std::abs(u.y) - 3};
    const float3 lookAt{v.x < 0 ? c.x + o.x + 0.5f * (n.x - 5) + 3 : c.x + o.x + 0.5f * n.x + 3,
                        c.y + o.y + 0.5f * n.y * (n.y < 0 ? 3.25f : 2.5f), c.z + o.z + 0.5f * n.z + 4};
    float3& P = target.m_dronePosition;
    float3& A = target.m_droneLookAtPosition;
    P = Lerp(P, goal, 0.055f);
    A = Lerp(A, lookAt, 0.075f);
    camera.position = P + 0.2f * u;
    camera.rotation = engine::LookRotation(engine::NormalizeSafe(A - P), engine::UP);
}

void CameraSystem::FilmFixedSpot(const CameraTarget& target, engine::Camera& camera, std::span<const float3> waypoints,
                                 float height) {
    if (waypoints.empty()) return;
    const float3 c = target.m_currentTargetPosition;
    const float3 behind{c.x - 3, c.y, c.z};
    // The lane's last waypoint is its end, which is never filmed from.
    const size_t candidates = std::max<size_t>(waypoints.size() - 1, 1);
    float3 chosen = waypoints[0];
    for (size_t i = 1; i < candidates; ++i) {
        if (glm::distance(waypoints[i], behind) < glm::distance(chosen, behind)) chosen = waypoints[i];
    }
    LookFrom(camera, {0.5f * (c.x + chosen.x) + 5, chosen.y + height, chosen.z - 3}, {c.x + 1, c.y, c.z + 5});
}

void CameraSystem::OnCreate() {
    m_fixedSpotCameraHeight = FIXED_SPOT_CAMERA_HEIGHT;
}

void CameraSystem::OnUpdate() {
    engine::Camera* camera = MainCamera();
    if (!camera) return;
    const Ptr<RiderRun> run = RiderRun::Current();
    Entities().Query<CameraTarget>().ForEach([&](engine::Entity entity) {
        CameraTarget copy = Entities().Get<CameraTarget>(entity);
        if (!copy.m_active || (run && run->IsPaused())) return;
        switch (copy.m_type) {
            case CameraType::GamePlay: FilmGamePlay(copy, *camera); break;
            case CameraType::GamePlay2: FilmGamePlay2(copy, *camera, DeltaTime()); break;
            case CameraType::FollowDrone: FilmFollowDrone(copy, *camera); break;
            case CameraType::FixedSpot:
                FilmFixedSpot(copy, *camera, RiderSurroundings::Current().Waypoints(), m_fixedSpotCameraHeight);
                break;
        }
        Entities().Get<CameraTarget>(entity) = copy;
    });
}

}  // namespace Scrimlands
