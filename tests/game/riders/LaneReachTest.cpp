// A rider of each sport flipped and bailed on its whole lane, seen from where the run's camera starts:
// nothing of the rider or its gear reaches toward the camera further than the drawn ground stands before the lane.
// With SCRIMLANDS_PICTURES naming a folder, the frames are saved there to be looked at.

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/support/GameplayRide.h"

namespace Scrimlands::Testing {
namespace {

/// How far toward the camera the blocks' ground reaches before the lane at the least (their test measures it), less
/// the thickness of a hand or a tyre around the points measured here.
constexpr float GROUND_BEFORE_LANE = 1, THICKNESS = 0.15f;
constexpr float WHEEL = 0.26f;

/// The nearest to the camera (the least z) of the rig's joints and of its wheels' rims.
float NearestPoint(const engine::SceneObject& object) {
    const float4x4& world = object.LocalToWorldMatrix();
    float nearest = world[3].z;
    if (object.Name().find("wheel") != std::string::npos) {
        // A rim turns about the wheel's axle, its x axis.
        const float3 axle = glm::normalize(float3(world[0]));
        nearest -= WHEEL * std::sqrt(std::max(0.0f, 1 - axle.z * axle.z));
    }
    for (const auto& child : object.Children()) nearest = std::min(nearest, NearestPoint(*child));
    return nearest;
}

class LaneReachTest : public GameplayRideTest, public testing::WithParamInterface<std::string> {};

TEST_P(LaneReachTest, ARideLandedBadlyAndItsBailStayWithinTheDrawnGround) {
    const std::string& sport = GetParam();
    drawTerrain = true;
    float nearest = 0;
    const auto look = [&](const std::string& name, int step) {
        const engine::SceneObject* rig = Rider().RigObject();
        if (!rig) return;
        nearest = std::min(nearest, NearestPoint(*rig));
        // Where the run's camera stands as a run starts: 5 before the rider and 1.65 above, looking a little ahead.
        engine::Camera& camera = *app.host.Graphics().MainCamera();
        const float3 rider = PlayerExtensions::GetPosition(Rider());
        camera.position = rider + float3(0, 1.65f, -5);
        camera.rotation = engine::LookRotation(rider + float3(0.5f, 1.15f, 0) - camera.position);
        if (step % 5 == 0) app.host.Snapshot(fmt::format("reach-{}-{}-{:04}", sport, name, step));
    };
    // Told to land badly, the pilot leans back in its first flight until the rider is upside down, and lands so.
    const RideOutcome outcome = Ride(sport, BlocksOf(sport).WholeLane(), true, [&](int step) { look("flip", step); });
    ASSERT_TRUE(outcome.failed) << outcome.Describe();
    for (int step = 0; step < 120; ++step) {
        app.host.Frames(1);
        look("bail", step);
    }
    std::cout << "[ reach ] " << sport << ": " << outcome.Describe() << "; the nearest point " << nearest << "\n";
    EXPECT_GT(nearest, -(GROUND_BEFORE_LANE - THICKNESS));
}

INSTANTIATE_TEST_SUITE_P(, LaneReachTest, testing::Values("bmx", "skate", "freerun"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Scrimlands::Testing
