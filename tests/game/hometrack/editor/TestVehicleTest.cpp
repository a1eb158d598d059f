#include <gtest/gtest.h>

#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/levels/model/LevelPackage.h"
#include "game/hometrack/editor/TestVehicle.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/level/Level.h"
#include "support/engine/PhysicsScene.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

TEST(TestVehicleInput, SpeedAndSteeringEaseTowardsTheInput) {
    PlayerSteering steering{45, 0, 0.9f, 10, 0, 0.9f, 0};
    SteerTowards(steering, 1, 0);
    EXPECT_FLOAT_EQ(steering.DesiredSpeed, 9);
    EXPECT_EQ(steering.DriveEngaged, 1);
    SteerTowards(steering, 1, 0);
    EXPECT_FLOAT_EQ(steering.DesiredSpeed, 9.9f);
    SteerTowards(steering, 0, -1);
    EXPECT_EQ(steering.DriveEngaged, 0);
    EXPECT_FLOAT_EQ(steering.DesiredSteeringAngle, -40.5f);
}

class TestVehicleRide : public testing::Test {
protected:
    TestVehicleRide() {
        AddTestVehicleSystems(scene.world);
        frame = AssembleTestPlayer(scene.entities);
        scene.entities.Add<TestVehicleComponent>(frame);
        for (const engine::Entity e : scene.entities.Query<Wheel>().Entities()) wheels.push_back(e);
    }

    float3 WheelAt(size_t i) { return scene.entities.Get<engine::LocalTransform>(wheels[i]).position; }

    Testing::PhysicsScene scene;
    engine::Entity frame;
    std::vector<engine::Entity> wheels;
};

TEST_F(TestVehicleRide, WithoutGroundTheWheelsHangAtTheirRestPoints) {
    scene.Step(2);
    ASSERT_EQ(wheels.size(), 2u);
    for (size_t i = 0; i < wheels.size(); ++i) {
        const float3 frameAt = scene.TransformOf(frame).position;
        EXPECT_NEAR(WheelAt(i).y, frameAt.y - 1, 0.05f) << "one suspension length below the mount";
    }
}

TEST_F(TestVehicleRide, TheSuspensionHoldsTheBikeUpAndTheThrottleDrivesIt) {
    scene.AddStatic(Testing::PhysicsScene::Box({40, 1, 40}), {0, -2, 0});  // top at -1.5
    SetSingletonData(scene.entities, PlayerInput{.throttle = 1});
    scene.Step(120);
    const PlayerSteering& steering = scene.entities.Get<PlayerSteering>(frame);
    EXPECT_NEAR(steering.DesiredSpeed, 5, 0.01f);
    EXPECT_EQ(steering.DriveEngaged, 1);
    EXPECT_GT(scene.TransformOf(frame).position.y, -1.5f) << "not fallen onto the ground";
    for (size_t i = 0; i < wheels.size(); ++i) {
        EXPECT_GT(WheelAt(i).y, -1.5f);
        EXPECT_LT(WheelAt(i).y, scene.TransformOf(frame).position.y);
    }
}

TEST_F(TestVehicleRide, AWheelWithoutAVehicleEndsTheUpdate) {
    scene.entities.Get<Wheel>(wheels[0]).Vehicle = engine::Entity();
    const float3 before = WheelAt(1);
    scene.Step(3);
    EXPECT_EQ(WheelAt(1), before) << "nothing recorded in that update is kept";
}

TEST(TestPlayerFeature, AssemblesTheBikeInTheLevelsWorld) {
    Testing::TestApp app;
    auto level = New<Level>();
    level->Initialize(New<LevelPackage>("rig"), false);
    TestPlayer player(*level);
    engine::EntityCommandBuffer unused;
    player.Assemble(unused);
    engine::EntityManager& entities = Ecs::Entities();
    ASSERT_TRUE(entities.Exists(player.Frame()));
    EXPECT_EQ(entities.Get<VehicleConfiguration>(player.Frame()).suspensionStrength, 500);
    EXPECT_EQ(entities.Get<PlayerSteering>(player.Frame()).TopSpeed, 5);
    int steering = 0, driving = 0;
    for (const engine::Entity e : entities.Query<Wheel>().Entities()) {
        const Wheel& wheel = entities.Get<Wheel>(e);
        EXPECT_EQ(wheel.Vehicle, player.Frame());
        steering += wheel.UsedForSteering;
        driving += wheel.UsedForDriving;
    }
    EXPECT_EQ(steering, 1);
    EXPECT_EQ(driving, 1);
    level->Destroy();
}

}  // namespace
}  // namespace Scrimlands
