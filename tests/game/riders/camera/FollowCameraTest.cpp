/*
 * Checks the follow camera, mostly by calling the static filming functions of `CameraSystem` with
 * a target built in the test and the host's main camera. A call reads the tracked position,
 * velocity and offsets from the target, moves the smoothed drone position and look-at point that
 * are stored there too, and poses the camera from them. Since the smoothing lives in the target,
 * repeated calls with the same one continue a movement, while a fresh one starts over. Two tests
 * go through the world instead and use the singletons, to cover pausing and the snap to a target.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "game/riders/camera/CameraControllerSystem.h"
#include "game/riders/camera/CameraSystem.h"
#include "game/riders/support/RiderTest.h"
#include "support/engine/VectorMatchers.h"

namespace Scrimlands::Testing {
namespace {

using Tolvex::CameraTarget;
using Tolvex::CameraType;

// `Main` is the host's one camera and keeps its pose between calls within a test. `Target` is the
// singleton that the running systems work on, apart from the local targets that most tests build.
struct FollowCameraTest : RiderTest {
    engine::Camera& Main() { return *host.Graphics().MainCamera(); }
    CameraTarget& Target() { return Tolvex::GetSingletonData<CameraTarget>(entities); }
};

TEST_F(FollowCameraTest, TheFieldOfViewNarrowsWithForwardSpeedOnly) {
    // From 65 degrees at rest the view loses two degrees for every three units of speed: 15 gives
    // 55 and 30 gives 45. There it stops, so 60 gives 45 as well, and rolling backwards counts as
    // standing still.
    const std::pair<float, float> table[] = {{0, 65}, {15, 55}, {30, 45}, {60, 45}, {-8, 65}};
    for (const auto& [speed, degrees] : table) EXPECT_FLOAT_EQ(CameraSystem::FieldOfView(speed), degrees) << speed;
}

TEST_F(FollowCameraTest, AScreenNarrowerThanSixteenByNineSeesAsFarToTheSidesAsOne) {
    // Half the width seen at a distance of one, from a vertical angle and an aspect. Keeping this
    // equal is what widens the angle: 65 degrees on 16:9 give about 1.13, and 4:3 needs about 80.7
    // degrees to see as much.
    const auto halfWidth = [](float degrees, float aspect) { return std::tan(glm::radians(degrees) / 2) * aspect; };
    for (const float degrees : {65.0f, 45.0f}) {
        EXPECT_FLOAT_EQ(CameraSystem::FieldOfViewForScreen(degrees, 16.0f / 9), degrees);
        EXPECT_FLOAT_EQ(CameraSystem::FieldOfViewForScreen(degrees, 21.0f / 9), degrees) << "a wider one keeps it";
        for (const float aspect : {4.0f / 3, 1.0f}) {
            const float widened = CameraSystem::FieldOfViewForScreen(degrees, aspect);
            EXPECT_GT(widened, degrees);
            EXPECT_NEAR(halfWidth(widened, aspect), halfWidth(degrees, 16.0f / 9), 1e-4f) << degrees << " " << aspect;
        }
    }
}

TEST_F(FollowCameraTest, AFarGoalIsReachedAtOnceAndAReachedOneStays) {
    CameraTarget target;
    // A hundred units from where a new target's camera stands, which is far enough to be jumped to
    // instead of approached.
    target.m_currentTargetPosition = {100, 2, 0};
    CameraSystem::FilmGamePlay2(target, Main());
    const float3 lookAt = target.m_currentTargetPosition + target.m_targetOffset;
    const float3 from = target.m_currentTargetPosition + target.m_dronePositionOffset;
    EXPECT_THAT(target.m_droneLookAtPosition, ::Testing::IsCloseTo(lookAt));
    EXPECT_THAT(target.m_dronePosition, ::Testing::IsCloseTo(from));
    EXPECT_THAT(Main().position, ::Testing::IsCloseTo(from));
    EXPECT_THAT(Main().Forward(), ::Testing::IsCloseTo(glm::normalize(lookAt - from)));
    EXPECT_FLOAT_EQ(Main().fieldOfView, 65);

    // A second call with nothing changed must not move anything: the camera is already at its
    // goal, and the smoothing may not overshoot or drift.
    CameraSystem::FilmGamePlay2(target, Main());
    EXPECT_THAT(target.m_dronePosition, ::Testing::IsCloseTo(from));
    EXPECT_THAT(target.m_droneLookAtPosition, ::Testing::IsCloseTo(lookAt));
}

TEST_F(FollowCameraTest, ARidersChangeOfSpeedCountsOnceAndTheCameraSettlesOverARiderThatNoLongerMoves) {
    // A rider that bails at speed stops dead and is no longer driven: its last change of velocity stays in the target.
    CameraTarget target;
    target.m_currentTargetPosition = {100, 2, 0};
    target.m_physicsVelocityChange = {-1.2f, 0, 0};
    CameraSystem::FilmGamePlay2(target, Main());
    // The change is added to the sum and 2 % of the sum is lost in the same call, which leaves
    // 1.176 of the 1.2.
    EXPECT_THAT(target.m_physicsVelocityCumulative, ::Testing::IsCloseTo(float3(-1.2f * 0.98f, 0, 0)));
    // Taking the change out of the target is what makes it count once. If it stayed, each call
    // would add it again, and the sum would grow towards 1.2 * 0.98 / 0.02 = 58.8 instead of
    // fading.
    EXPECT_THAT(target.m_physicsVelocityChange, ::Testing::IsCloseTo(float3(0)));
    // After 600 calls less than a hundred-thousandth of the sum is left, so the camera is back
    // over the rider.
    for (int step = 0; step < 600; ++step) CameraSystem::FilmGamePlay2(target, Main());
    const float3 from = target.m_currentTargetPosition + target.m_dronePositionOffset;
    EXPECT_NEAR(Main().position.x, from.x, 0.05f) << "the camera hangs over the rider as it did before the bail";
}

TEST_F(FollowCameraTest, AtRestTheWholeRiderStandsClearOfTheScreensEdgesOnANarrowScreen) {
    // A rider on the ground at the start of a run, filmed once the camera has settled, on a 4:3 screen: both wheels
    // and the head stay inside the inner three quarters of the picture, away from the buttons in its corners.
    CameraTarget target;
    target.m_currentTargetPosition = {100, 0, 0};
    CameraSystem::FilmGamePlay2(target, Main());
    const float tanHalfHeight = std::tan(glm::radians(Main().fieldOfView / 2));
    // The width follows from the vertical angle and the 4:3 shape.
    const float tanHalfWidth = tanHalfHeight * 4 / 3;
    const float3 rider = target.m_currentTargetPosition;
    for (const float3& part :
         {rider + float3(-0.7f, 0.3f, 0), rider + float3(0.7f, 0.3f, 0), rider + float3(0, 1.8f, 0)}) {
        // Turns the part into the camera's own space, where z is the distance ahead. Divided by z,
        // x and y can be compared with the tangents of the half angles.
        const float3 seen = glm::inverse(Main().rotation) * (part - Main().position);
        // A part behind the camera could pass the divided checks below, so being in front is
        // asserted first.
        ASSERT_GT(seen.z, 0);
        EXPECT_LT(std::abs(seen.x / seen.z), 0.75f * tanHalfWidth) << part.x - rider.x << " " << part.y;
        EXPECT_LT(std::abs(seen.y / seen.z), 0.75f * tanHalfHeight) << part.x - rider.x << " " << part.y;
    }
}

TEST_F(FollowCameraTest, AFinishedRiderStandsBelowTheResultInTheMiddleOfTheScreen) {
    // The result's score stands across the middle of a wide screen, down to an eighth of its height below the centre:
    // once the run is over, the rider's head (0.9 above the tracked centre of mass) is filmed below that, and the
    // wheels (0.8 below it) stay in the picture.
    const auto seen = [this](float3 part) {
        const float3 view = glm::inverse(Main().rotation) * (part - Main().position);
        return view.y / view.z / std::tan(glm::radians(Main().fieldOfView / 2));
    };
    for (const bool finished : {false, true}) {
        // A new target in each case, far away again, so that a single call reaches the goal and no
        // smoothing from the other case is left.
        CameraTarget target;
        target.m_currentTargetPosition = {100, 0, 0};
        target.m_runFinished = finished;
        CameraSystem::FilmGamePlay2(target, Main());
        const float3 rider = target.m_currentTargetPosition;
        const float head = seen(rider + float3(0, 0.9f, 0));
        if (finished) {
            EXPECT_LT(head, -0.15f);
        } else {
            EXPECT_GT(head, 0) << "riding, the rider keeps the middle of the picture";
        }
        // The wheels may come down to nine tenths of the way to the lower edge, also when the
        // finished rider is filmed lower.
        for (const float x : {-0.7f, 0.7f}) EXPECT_GT(seen(rider + float3(x, -0.8f, 0)), -0.9f) << finished;
    }
}

TEST_F(FollowCameraTest, ANearGoalIsApproachedByAtLeastAShareOfTheGap) {
    CameraTarget target;
    target.m_currentTargetPosition = {1, 0, 0};
    // Camera and look-at point start where they would rest for a rider at the origin, so the gap
    // is exactly the one unit the rider has moved. A single call closes 5 % of it.
    target.m_dronePosition = target.m_dronePositionOffset;
    target.m_droneLookAtPosition = target.m_targetOffset;
    CameraSystem::FilmGamePlay2(target, Main());
    EXPECT_THAT(target.m_dronePosition, ::Testing::IsCloseTo(target.m_dronePositionOffset + float3(0.05f, 0, 0)));
}

// The tutorial slows the game to a twentieth, in steps a twentieth as long. A rider riding on through them keeps the
// place ahead of the camera that he had at full speed, and one far away is still reached at once.
TEST_F(FollowCameraTest, ARiderSlowedDownKeepsHisPlaceBeforeTheCamera) {
    // Moves the rider first and films it afterwards, as in a game step, and returns how far the
    // rider is ahead of the drone along the track.
    const auto ride = [this](CameraTarget& target, float stepSeconds, int steps) {
        for (int step = 0; step < steps; ++step) {
            target.m_currentTargetPosition += target.m_physicsVelocity * stepSeconds;
            CameraSystem::FilmGamePlay2(target, Main(), stepSeconds);
        }
        return target.m_currentTargetPosition.x - target.m_dronePosition.x;
    };
    // One target goes through all the rides below, so each starts from the lag that the ride
    // before left behind.
    CameraTarget target;
    target.m_physicsVelocity = {9, 0, 0};
    // Ten seconds at full speed, long enough for the lag to settle into the value that the slowed
    // rides are held to.
    const float riding = ride(target, 1.0f / 60, 600);
    EXPECT_GT(riding, 1) << "at full speed the camera trails a unit behind the rider";
    // Within the rider's way over a full step: the camera trails by that much more in the middle of one.
    for (const int steps : {20, 120, 1200}) EXPECT_NEAR(ride(target, 0.05f / 60, steps), riding, 0.15f) << steps;
    EXPECT_NEAR(ride(target, 1.0f / 60, 60), riding, 0.01f) << "and back at full speed, as before";

    // A leap of 40 units has to be caught up in one call even when that call stands for a
    // twentieth of a step. The camera ends 0.45 short of its full offset, which is 0.05 of the
    // speed of 9.
    target.m_currentTargetPosition.x += 40;
    ride(target, 0.05f / 60, 1);
    EXPECT_THAT(target.m_dronePosition,
                ::Testing::IsCloseTo(target.m_currentTargetPosition + target.m_dronePositionOffset -
                                     0.05f * target.m_physicsVelocity));
}

TEST_F(FollowCameraTest, AFinishedRunLosesTheForwardOffset) {
    CameraTarget target;
    target.m_type = CameraType::GamePlay;
    target.m_currentTargetPosition = {10, 1, 0};
    target.m_targetOffset = {1.75f, 0.6f, 0.2f};
    target.m_runFinished = true;
    CameraSystem::FilmGamePlay(target, Main());
    // The forward 1.75 is dropped and x stays at the rider's 10, while the height of 0.6 and the
    // 0.2 across are still added.
    EXPECT_THAT(target.m_prevTargetPosition, ::Testing::IsCloseTo({10, 1.6f, 0.2f}));
    target.m_runFinished = false;
    // The same target with the flag taken back gets its forward offset again at once, so finishing
    // does not alter the stored offset.
    CameraSystem::FilmGamePlay(target, Main());
    EXPECT_THAT(target.m_prevTargetPosition, ::Testing::IsCloseTo({11.75f, 1.6f, 0.2f}));
}

TEST_F(FollowCameraTest, ASlowDroneLooksAlongTheTrack) {
    CameraTarget target;
    target.m_currentTargetPosition = {5, 0, 0};
    target.m_physicsVelocity = {0.01f, 0, 0};
    // Both offsets are cleared so that the goal consists of the rider's place and the drone's own
    // terms: 5 + 0.5 + 3 = 8.5 along the track.
    target.m_targetOffset = {};
    target.m_velocityPositionOffset = {};
    CameraSystem::FilmFollowDrone(target, Main());
    // The goal is 0.5 along (1, 0, 0) plus 3 ahead and 4 across, approached by 7.5 %.
    EXPECT_THAT(target.m_droneLookAtPosition, ::Testing::IsCloseTo(float3(8.5f, 0, 4) * 0.075f));
}

TEST_F(FollowCameraTest, AFixedSpotIsTheNearestWaypointButTheLast) {
    CameraTarget target;
    target.m_currentTargetPosition = {13, 0, 0};
    const std::vector<float3> waypoints{{8, 0, 0}, {12, 0, 0}, {10, 0, 0}};
    CameraSystem::FilmFixedSpot(target, Main(), waypoints, CameraSystem::FIXED_SPOT_CAMERA_HEIGHT);
    EXPECT_THAT(Main().position, ::Testing::IsCloseTo({0.5f * (13 + 8) + 5, 5, -3}));

    // A lone waypoint is used although it is also the last. The camera stands 5 beyond the
    // midpoint between rider and waypoint, at 21.5 + 5 = 26.5, and its height of 6 is the
    // waypoint's 1 plus the 5 passed in.
    CameraSystem::FilmFixedSpot(target, Main(), std::vector<float3>{{30, 1, 0}}, 5);
    EXPECT_THAT(Main().position, ::Testing::IsCloseTo({0.5f * (13 + 30) + 5, 6, -3}));
}

TEST_F(FollowCameraTest, APausedRunFreezesTheCameraAndItsSmoothing) {
    CameraTarget& target = Target();
    target.m_active = true;
    target.m_currentTargetPosition = {3, 0, 0};
    Step();
    // A copy, not a reference, because the singleton itself is changed below and has to be
    // compared with its earlier values.
    const CameraTarget before = Target();
    const float3 position = Main().position;
    run->paused = true;
    // The rider is moved far away during the pause, so a camera that was still filming would jump
    // and fail the checks.
    Target().m_currentTargetPosition = {50, 0, 0};
    Step(5);
    EXPECT_THAT(Main().position, ::Testing::IsCloseTo(position));
    EXPECT_THAT(Target().m_dronePosition, ::Testing::IsCloseTo(before.m_dronePosition));
    run->paused = false;
    Step();
    // The target still stands at 50 when the run goes on, so one step is enough to carry the
    // camera a long way.
    EXPECT_GT(Main().position.x, position.x + 10);
}

TEST_F(FollowCameraTest, TheSnapStandsBackFromTheTarget) {
    const CameraSettings settings{
        .minDistance = 5, .maxDistance = 9, .offset = {0, 1.65f}, .lookAtOffset = {0.5f, -0.5f}};
    // The camera takes the offset from the target and stands back by the smallest distance: 2 +
    // 1.65 = 3.65 up and 1 - 5 = -4 across. The look-at offset comes on top of the first one, so
    // the point looked at is 3.65 - 0.5 = 3.15 high.
    const auto [position, lookAt] = CameraControllerSystem::SnapPose(settings, {10, 2, 1}, {});
    EXPECT_THAT(position, ::Testing::IsCloseTo({10, 3.65f, -4}));
    EXPECT_THAT(lookAt, ::Testing::IsCloseTo({10.5f, 3.15f, 1}));

    Tolvex::SetSingletonData(entities, settings);
    auto& snap = host.World().GetSystem<CameraControllerSystem>();
    const float3 unmoved = Main().position;
    // The settings are there but no target has been set yet, and the snap has to leave the camera
    // where it is.
    snap.SnapToTarget();
    EXPECT_THAT(Main().position, ::Testing::IsCloseTo(unmoved));
    const engine::Entity target = entities.CreateWith(engine::LocalTransform{.position = {10, 2, 1}});
    Tolvex::SetSingletonData(entities, CameraTargetData(target));
    snap.SnapToTarget();
    EXPECT_THAT(Main().position, ::Testing::IsCloseTo({10, 3.65f, -4}));
}

}  // namespace
}  // namespace Scrimlands::Testing
