// A BMX rider bailed by hand, left to its ragdolls: the bike lies along the lane, where the ground is, and what the
// player sees of it stays on the sand.

#include "engine/scene/SceneObject.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/physics/Casts.h"
#include "game/riders/support/GameplayRide.h"

namespace Scrimlands::Testing {
namespace {

struct Bail {
    const char* name;
    std::function<PilotControls(int)> hands;
};

class BailedRagdollTest : public GameplayRideTest, public testing::WithParamInterface<Bail> {};

TEST_P(BailedRagdollTest, TheBikeStaysInTheLaneWithItsDrawnRearWheelOnTheSand) {
    // The drawn wheels' radius; the ragdoll's wheels are 0.03 smaller, so that a wheel touching down mid-trick counts
    // only once it is on the ground.
    constexpr float WHEEL = 0.26f, RAGDOLL_WHEEL = 0.23f;
    hands = GetParam().hands;
    const RideOutcome outcome = Ride("bmx", BlocksOf("bmx").WholeLane());
    ASSERT_TRUE(outcome.failed) << outcome.Describe();
    engine::SceneObject* rig = Rider().RigObject();
    ASSERT_NE(rig, nullptr);
    const engine::SceneObject& frame = *rig->FindDescendant("bike_frame");
    const engine::SceneObject& rear = *rig->FindDescendant("bmx_wheel_back");
    const engine::SceneObject& hips = *rig->FindDescendant("hips");
    float farthest = 0, deepest = 0, hipsAcross = 1;
    bool grounded = true;
    for (int step = 0; step < 150; ++step) {
        app.host.Frames(1);
        farthest = std::max({farthest, std::abs(frame.Position().z), std::abs(rear.Position().z)});
        // The rider's right, across the lane toward the camera while the body turns in the lane.
        hipsAcross = std::min(hipsAcross, std::abs(glm::normalize(float3(hips.LocalToWorldMatrix()[0])).z));
        // The lowest point of the rear wheel's rim, which turns about the wheel's x axis, and the ground under it.
        const float4x4& wheel = rear.LocalToWorldMatrix();
        const float3 axle = glm::normalize(float3(wheel[0]));
        const float3 down = float3(0, -1, 0) + axle * axle.y;
        const float3 rim = float3(wheel[3]) + (glm::length(down) > 1e-3f ? glm::normalize(down) : float3(0)) * WHEEL;
        const Raycast ground = Raycast::Cast(rim + float3(0, 3, 0), rim - float3(0, 3, 0),
                                             PlayerUtils::RAGDOLL_KINEMATIC_COLLISION_FILTER);
        grounded = grounded && ground;
        if (ground) deepest = std::max(deepest, ground.hit.position.y - rim.y);
    }
    std::cout << "[ bail ] " << GetParam().name << ": " << outcome.Describe() << "; the frame " << farthest
              << " off the lane, the rear rim " << deepest << " deep, the hips " << hipsAcross << " across\n";
    EXPECT_LT(farthest, 0.05f) << "the bike turned across the lane";
    EXPECT_GT(hipsAcross, 0.9f) << "the rider turned across the lane";
    EXPECT_TRUE(grounded) << "the rear wheel hung off the ground";
    EXPECT_LT(deepest, WHEEL - RAGDOLL_WHEEL + 0.01f) << "the rear wheel sank into the sand";
}

INSTANTIATE_TEST_SUITE_P(
    , BailedRagdollTest,
    testing::Values(
        // Every let-go starts a quick trick, one of which is still showing when the wheels touch down.
        Bail{"midTrick", [](int step) { return PilotControls{.action = step % 50 < 40}; }},
        // A long hold, then a lean held into the ground: the rider lands upside down, or over the bars.
        Bail{"backFlip",
             [](int step) { return PilotControls{.action = step < 150, .tilt = step < 150 ? 0.0f : -1.0f}; }},
        Bail{"frontFlip",
             [](int step) { return PilotControls{.action = step < 150, .tilt = step < 150 ? 0.0f : 1.0f}; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Scrimlands::Testing
