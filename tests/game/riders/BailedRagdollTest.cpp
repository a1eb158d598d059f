// A BMX rider bailed by hand, left to its ragdolls: the bike lies along the lane, where the ground is, and what the
// player sees of it stays on the sand; a bike left standing on one wheel falls and lies down.

#include "engine/scene/SceneObject.h"
#include "framework/app/App.h"
#include "framework/app/physics/NarrowphaseContacts.h"
#include "framework/app/physics/PhysicsManager.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/physics/Casts.h"
#include "game/riders/players/BmxPlayer.h"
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
        Bail{"midTrick", [](int step) { return PilotControls{.action = step % 48 < 40}; }},
        // A long hold, then a lean held into the ground: the rider lands upside down, or over the bars.
        Bail{"backFlip",
             [](int step) { return PilotControls{.action = step < 150, .tilt = step < 150 ? 0.0f : -1.0f}; }},
        Bail{"frontFlip",
             [](int step) { return PilotControls{.action = step < 150, .tilt = step < 150 ? 0.0f : 1.0f}; }}),
    [](const auto& info) { return std::string(info.param.name); });

/// A stance that a tumble can leave the bike in: turned in the lane about one hub, by degrees (nose up is positive).
struct Stance {
    const char* name;
    const char* hub;
    float degrees;
};

class BailedBikeTest : public GameplayRideTest, public testing::WithParamInterface<Stance> {};

TEST_P(BailedBikeTest, ABikeLeftStandingOnOneWheelFallsAndLiesDown) {
    // The ragdoll's wheels; and the bars' pivot at the top of the steerer, as high as it stands on both wheels.
    constexpr float RAGDOLL_WHEEL = 0.23f, STEERER = 0.72f;
    for (const engine::Entity piece : scene->AddGround({{-10, 0}, {30, 0}}))
        entities.Add<Tolvex::NarrowphaseContactsTag>(piece);
    App::PhysicsManager().EnablePhysics();
    const Ptr<BmxPlayer> rider = BmxPlayer::Create({0, 0, 0}, false);
    app.host.Frames(1);
    engine::SceneObject& rig = *rider->RigObject();
    const engine::SceneObject& rear = *rig.FindDescendant("bmx_wheel_back");
    const engine::SceneObject& front = *rig.FindDescendant("bmx_wheel_front");
    const engine::SceneObject& steerer = *rig.FindDescendant("bike_frame");
    rider->EnableRagdoll();

    // Both halves of the bike turned about the hub, still, a little way behind where the rider falls, the wheel on the
    // ground.
    const float3 hub = rig.FindDescendant(GetParam().hub)->Position();
    const quaternion turn = glm::angleAxis(glm::radians(GetParam().degrees), float3(0, 0, 1));
    const float3 placed{-3, RAGDOLL_WHEEL + 0.005f, 0};
    for (const engine::Entity body : entities.LinkedTree(rider->BmxRagdollEntity())) {
        auto* velocity = entities.TryGet<engine::PhysicsVelocity>(body);
        if (!velocity) continue;
        *velocity = {};
        auto& place = entities.Get<engine::LocalTransform>(body);
        place.position = placed + turn * (place.position - hub);
        place.rotation = turn * place.rotation;
        entities.Get<engine::LocalToWorld>(body).value = place.ToMatrix();
    }

    // Left alone, it comes to rest within a few seconds.
    int still = 0;
    std::pair<float3, float3> last{rear.Position(), front.Position()};
    for (int step = 0; step < 360 && still < 30; ++step) {
        app.host.Frames(1);
        const std::pair<float3, float3> now{rear.Position(), front.Position()};
        const bool moved = glm::distance(now.first, last.first) + glm::distance(now.second, last.second) > 1e-3f;
        still = moved ? 0 : still + 1;
        last = now;
    }
    std::cout << "[ stance ] " << GetParam().name << ": the rear hub " << rear.Position().y << " high, the front hub "
              << front.Position().y << ", the steerer " << steerer.Position().y << "\n";
    EXPECT_GE(still, 30) << "the bike was still moving";
    // On both wheels, or over on its bars, but not up on one wheel.
    EXPECT_LT(steerer.Position().y, STEERER + 0.05f) << "the bike stands on one wheel";
}

INSTANTIATE_TEST_SUITE_P(, BailedBikeTest,
                         testing::Values(Stance{"wheelie", "bmx_wheel_back", 60},
                                         Stance{"nearlyUpright", "bmx_wheel_back", 80},
                                         Stance{"upright", "bmx_wheel_back", 86},
                                         Stance{"stoppie", "bmx_wheel_front", -50},
                                         Stance{"onItsNose", "bmx_wheel_front", -86}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Scrimlands::Testing
