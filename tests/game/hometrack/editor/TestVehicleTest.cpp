/*
 * Tests the editor's test vehicle at three levels: the steering and suspension formulas alone, the
 * wheel systems in a bare physics scene, and the two assembled bikes in an app with a level. In
 * the ride tests input goes in as a PlayerInput singleton, each step eases PlayerSteering towards
 * it, and the wheels then carry, steer and drive the frame. The systems have to be in the world
 * before it is stepped, and input is set before the steps that should feel it.
 */
#include <gtest/gtest.h>

#include "engine/entities/MeshRendering.h"
#include "engine/physics/PhysicsComponents.h"
#include "framework/app/App.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/physics/PhysicsManager.h"
#include "framework/levels/model/LevelPackage.h"
#include "game/hometrack/editor/TestVehicle.h"
#include "game/riders/IPlayer.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/level/Level.h"
#include "support/engine/PhysicsScene.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

TEST(TestVehicleInput, SpeedAndSteeringEaseTowardsTheInput) {
    // The first three values belong to the steering angle, with a limit of 45 and an easing of
    // 0.9, and the next three to the speed, with a top of 10 and the same easing.
    PlayerSteering steering{45, 0, 0.9f, 10, 0, 0.9f, 0};
    SteerTowards(steering, 1, 0);
    // Each call covers 0.9 of the remaining way: 0 + 0.9 * 10 = 9, then 9 + 0.9 * (10 - 9) = 9.9.
    EXPECT_FLOAT_EQ(steering.DesiredSpeed, 9);
    EXPECT_EQ(steering.DriveEngaged, 1);
    SteerTowards(steering, 1, 0);
    EXPECT_FLOAT_EQ(steering.DesiredSpeed, 9.9f);
    SteerTowards(steering, 0, -1);
    // The drive is engaged only while there is throttle, even though the speed is still easing
    // down.
    EXPECT_EQ(steering.DriveEngaged, 0);
    // Full input to the left aims at -45, and 0.9 of the way there is -40.5.
    EXPECT_FLOAT_EQ(steering.DesiredSteeringAngle, -40.5f);
}

TEST(TestVehicleSuspension, OnlyAPullOfLessThanAQuarterIsApplied) {
    // Damping 1 and one wheel: the lift is the relative velocity along up.
    const VehicleConfiguration config{.suspensionStrength = 100, .suspensionDamping = 1, .invWheelCount = 1};
    const float3 up{0, 1, 0};
    const struct {
        float compression, velocity;
        // Compression counts times the strength of 100: 0.01 * 100 = 1.
        std::optional<float> lift;
    } rows[] = {{0.01f, 0, 1.0f},
                {0, -0.2f, -0.2f},
                {0, -0.25f, std::nullopt},
                {0, -0.3f, std::nullopt},
                {0.002f, -0.4f, -0.2f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.velocity);
        const std::optional<float> lift = SuspensionLift(config, up * row.compression, up * row.velocity, up);
        // Whether there is a lift is checked first, since no lift is a different result from a
        // lift of zero.
        ASSERT_EQ(lift.has_value(), row.lift.has_value());
        if (lift) {
            EXPECT_NEAR(*lift, *row.lift, 1e-5f);
        }
    }
}

// A test bike in a physics scene of its own, without an app or a level.
class TestVehicleRide : public testing::Test {
protected:
    TestVehicleRide() {
        // The systems are added before the bike is assembled and before the first step.
        AddTestVehicleSystems(scene.world);
        frame = AssembleTestPlayer(scene.entities, nullptr);
        scene.entities.Add<TestVehicleComponent>(frame);
        // The wheels come in the order of the query, so a test that needs the steered or the
        // driven one has to look at its flags.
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
        // The wheels have no parent, so their local position is a world position and can be
        // compared with the frame's.
        const float3 frameAt = scene.TransformOf(frame).position;
        EXPECT_NEAR(WheelAt(i).y, frameAt.y - 1, 0.05f) << "one suspension length below the mount";
    }
}

TEST_F(TestVehicleRide, TheSuspensionHoldsTheBikeUpAndTheThrottleDrivesIt) {
    scene.AddStatic(Testing::PhysicsScene::Box({40, 1, 40}), {0, -2, 0});  // top at -1.5
    SetSingletonData(scene.entities, PlayerInput{.throttle = 1});
    scene.Step(120);
    const PlayerSteering& steering = scene.entities.Get<PlayerSteering>(frame);
    // By now the eased speed has come within 0.01 of this bike's top speed of 5.
    EXPECT_NEAR(steering.DesiredSpeed, 5, 0.01f);
    EXPECT_EQ(steering.DriveEngaged, 1);
    EXPECT_GT(scene.TransformOf(frame).position.y, -1.5f) << "not fallen onto the ground";
    for (size_t i = 0; i < wheels.size(); ++i) {
        EXPECT_GT(WheelAt(i).y, -1.5f);
        // The wheels stay between the ground and the frame, so the bike stands on them and does
        // not lie on its body.
        EXPECT_LT(WheelAt(i).y, scene.TransformOf(frame).position.y);
    }
}

TEST_F(TestVehicleRide, HeldKeysDriveItForwardAlongTheTrack) {
    // The slab reaches 40 units each way along x. At a top speed of 5 two seconds cover at most
    // about 10, so the bike cannot run off the end.
    scene.AddStatic(Testing::PhysicsScene::Box({80, 1, 40}), {0, -2, 0});
    const float3 start = scene.TransformOf(frame).position;
    scene.Step(30);  // settle on the suspension
    EXPECT_NEAR(scene.TransformOf(frame).position.x, start.x, 0.05f) << "it stands still without throttle";

    SetSingletonData(scene.entities, PlayerInput{.throttle = 1});
    scene.Step(120);
    const float3 driven = scene.TransformOf(frame).position;
    EXPECT_GT(driven.x - start.x, 3) << "two seconds of full throttle";
    EXPECT_NEAR(scene.VelocityOf(frame).linear.x, 5, 1) << "near its top speed";
    EXPECT_NEAR(driven.z, start.z, 1e-3f) << "it keeps to its lane";
    EXPECT_GT(driven.y, -1.5f);

    // The frame stands turned by 90 degrees about y from the start. Taking that heading off leaves
    // only how far it has tipped since.
    const quaternion pitch =
        glm::inverse(glm::angleAxis(glm::radians(90.0f), float3(0, 1, 0))) * scene.TransformOf(frame).rotation;
    EXPECT_LT(glm::degrees(glm::angle(pitch)), 15) << "upright on its wheels";
}

TEST_F(TestVehicleRide, TheDrivenWheelSpinsOnWhileTheSteeredOneIsTurnedAfreshEachStep) {
    scene.AddStatic(Testing::PhysicsScene::Box({40, 1, 40}), {0, -2, 0});
    SetSingletonData(scene.entities, PlayerInput{.steering = {0.5f, 0}, .throttle = 1});
    // Finds the wheel by whether it steers; both wheels exist here, so the empty rotation at the
    // end is not reached.
    const auto rotationOf = [&](bool steers) {
        for (const engine::Entity e : wheels) {
            if (bool(scene.entities.Get<Wheel>(e).UsedForSteering) == steers)
                return scene.entities.Get<engine::LocalTransform>(e).rotation;
        }
        return quaternion();
    };
    float spun = 0;
    for (int step = 0; step < 4; ++step) {
        scene.Step();
        const PlayerSteering& steering = scene.entities.Get<PlayerSteering>(frame);
        // Uses the speed of the step just run, as the wheel does. At the top speed of 5 a step
        // adds 5 / 0.5 * 0.01745 = 0.1745, so four steps stay below 0.7 and the angle read at the
        // end cannot wrap round.
        spun += steering.DesiredSpeed / 0.5f * 0.017453292f;
        // What is left once this step's steering is taken off is one spin about the axle, not the steps before.
        const quaternion spin =
            glm::inverse(glm::angleAxis(steering.DesiredSteeringAngle, float3(0, 1, 0))) * rotationOf(true);
        EXPECT_NEAR(spin.y, 0, 1e-4f);
        EXPECT_NEAR(spin.z, 0, 1e-4f);
    }
    EXPECT_NEAR(glm::angle(rotationOf(false)), spun, 1e-3f) << "the driven wheel's spin adds up";
}

TEST_F(TestVehicleRide, WithoutSteeringNoWheelTurns) {
    scene.AddStatic(Testing::PhysicsScene::Box({40, 1, 40}), {0, -2, 0});
    // Input is still given below, but with no PlayerSteering on the frame there is nothing to
    // carry it to the wheels.
    scene.entities.Remove<PlayerSteering>(frame);
    SetSingletonData(scene.entities, PlayerInput{.steering = {1, 0}, .throttle = 1});
    scene.Step(10);
    // They only roll about their axles.
    for (const engine::Entity e : wheels) {
        const quaternion rotation = scene.entities.Get<engine::LocalTransform>(e).rotation;
        // A turn about x alone leaves the y and z parts of the quaternion at zero; any steering
        // would show in y.
        EXPECT_NEAR(rotation.y, 0, 1e-5f);
        EXPECT_NEAR(rotation.z, 0, 1e-5f);
    }
}

TEST_F(TestVehicleRide, AWheelWithoutAVehicleEndsTheUpdate) {
    // Only the first wheel loses its vehicle, yet the second, which still has one, must stay
    // exactly where it was.
    scene.entities.Get<Wheel>(wheels[0]).Vehicle = engine::Entity();
    const float3 before = WheelAt(1);
    scene.Step(3);
    EXPECT_EQ(WheelAt(1), before) << "nothing recorded in that update is kept";
}

TEST(TestPlayerFeature, AssemblesTheBikeWithItsOutlinesInTheLevelsWorld) {
    Testing::TestApp app;
    auto level = New<Level>();
    level->Initialize(New<LevelPackage>("rig"), false);
    TestPlayer player(*level);
    engine::EntityCommandBuffer unused;
    // The entities are looked at right after this call and the buffer is not played back, so
    // assembling has to create them directly.
    player.Assemble(unused);
    engine::EntityManager& entities = Ecs::Entities();
    ASSERT_TRUE(entities.Exists(player.Frame()));
    EXPECT_EQ(entities.Get<VehicleConfiguration>(player.Frame()).suspensionStrength, 500);
    EXPECT_EQ(entities.Get<PlayerSteering>(player.Frame()).TopSpeed, 5);
    // The flags are added up as numbers, which shows that exactly one wheel steers and exactly one
    // drives.
    int steering = 0, driving = 0;
    for (const engine::Entity e : entities.Query<Wheel>().Entities()) {
        const Wheel& wheel = entities.Get<Wheel>(e);
        EXPECT_EQ(wheel.Vehicle, player.Frame());
        steering += wheel.UsedForSteering;
        driving += wheel.UsedForDriving;
    }
    EXPECT_EQ(steering, 1);
    EXPECT_EQ(driving, 1);

    // The frame and its turned copy draw the rectangle's band; each tyre draws a circle's, on its own.
    const auto& frameRendering = entities.Get<engine::MeshRendering>(player.Frame());
    ASSERT_EQ(frameRendering.materials.size(), 1u);
    ASSERT_TRUE(frameRendering.materials[0]) << "the debug material is in the resources";
    // All of them face the side, as the frame's outline does once the frame's heading is added to it.
    const quaternion heading = entities.Get<engine::LocalTransform>(player.Frame()).rotation;
    int outlines = 0, tyres = 0;
    for (const engine::Entity e : entities.Query<engine::MeshRendering>().Entities()) {
        if (e == player.Frame()) continue;
        const auto& transform = entities.Get<engine::LocalTransform>(e);
        const engine::Parent* parent = entities.TryGet<engine::Parent>(e);
        // The turned copy shares the frame's mesh, and that is how it is told apart from the
        // tyres.
        if (entities.Get<engine::MeshRendering>(e).mesh == frameRendering.mesh) {
            ++outlines;
            EXPECT_TRUE(parent && parent->value == player.Frame());
            // The copy is turned by 90 degrees relative to the frame, against the frame's own
            // heading, so the two cancel out to no turn in the world.
            EXPECT_NEAR(glm::angle(transform.rotation), glm::radians(90.0f), 1e-4f);
            EXPECT_NEAR(glm::angle(heading * transform.rotation), 0, 1e-3f);
        } else {
            ++tyres;
            // With no parent the tyre's transform is already in world space: one suspension length
            // down and 1.5 to either side, so the axles are 3 apart.
            EXPECT_FALSE(parent);
            EXPECT_NEAR(glm::angle(transform.rotation), 0, 1e-3f);
            EXPECT_NEAR(transform.position.y, -1, 1e-6f);
            EXPECT_NEAR(std::abs(transform.position.x), 1.5f, 1e-5f) << "a tyre before and one behind, along x";
        }
    }
    EXPECT_EQ(outlines, 1);
    EXPECT_EQ(tyres, 2);
    level->Destroy();
}

// An app with an initialized level for the bike to be assembled in. The level is destroyed in the
// destructor's body, while the app it depends on is still there.
class TestVehicleFeature : public testing::Test {
protected:
    TestVehicleFeature() { level->Initialize(New<LevelPackage>("rig"), false); }
    ~TestVehicleFeature() override { level->Destroy(); }

    /// The member of the live vehicle's group of this name.
    engine::Entity Member(engine::Entity vehicle, std::string_view name) {
        // Searches the linked group and not the parents, because bodies and tyres have no parent
        // but still belong to the vehicle.
        for (const engine::Entity e : entities.LinkedTree(vehicle)) {
            if (entities.Name(e) == name) return e;
        }
        ADD_FAILURE() << "no " << name;
        // The test goes on after the recorded failure, with an entity that refers to nothing.
        return {};
    }

    Testing::TestApp app;
    Ptr<Level> level = New<Level>();
    engine::EntityManager& entities = Ecs::Entities();
};

TEST_F(TestVehicleFeature, BuildsTheBikeFromItsTreeWithCollidersOnTheBodyAndTyres) {
    // Placed away from the origin, so that a part left at its template's position would be
    // noticed.
    TestVehicle rig(*level, {std::string(TestVehicle::DEBUG_BIKE), {4, 2, 1}});
    engine::EntityCommandBuffer unused;
    rig.Assemble(unused);
    const engine::Entity vehicle = rig.Vehicle();
    ASSERT_TRUE(entities.Exists(vehicle));
    // Copying must drop the template mark from the live vehicle.
    EXPECT_FALSE(entities.Has<engine::Template>(vehicle));
    EXPECT_EQ(entities.Name(vehicle), "root_frame");
    EXPECT_EQ(entities.Get<PlayerSteering>(vehicle).TopSpeed, 10);
    EXPECT_TRUE(entities.Has<ActivePlayer>(vehicle));

    // The component names the live copies, not the template's entities.
    const auto& parts = entities.Get<TestVehicleComponent>(vehicle);
    const engine::Entity body = Member(vehicle, "collider_mesh_body");
    // References to other members have to be redirected to the copies when the tree is
    // instantiated.
    EXPECT_EQ(parts.m_bodyCollider, body);
    EXPECT_EQ(parts.m_steering, Member(vehicle, "steering_front"));
    EXPECT_EQ(parts.m_wheelColliderFront, Member(vehicle, "art_tire_front"));
    EXPECT_EQ(parts.m_wheelColliderBack, Member(vehicle, "art_tire_back"));
    EXPECT_EQ(parts.m_suspensionFrontStrength, 1000);
    EXPECT_FLOAT_EQ(parts.m_suspensionBackDamping, 0.1f);

    // Bodies stay in the world, placed where the turned tree put them; the rest hang from their parents.
    EXPECT_FALSE(entities.Has<engine::Parent>(body));
    const engine::LocalTransform& placed = entities.Get<engine::LocalTransform>(body);
    // The body sits 0.75 above the rig's own position: 2 + 0.75 = 2.75.
    EXPECT_NEAR(glm::distance(placed.position, float3(4, 2.75f, 1)), 0, 1e-4f);
    EXPECT_NEAR(glm::degrees(glm::angle(placed.rotation)), 116.6f, 0.1f);
    // A mass of 100, stored as its inverse.
    EXPECT_EQ(entities.Get<engine::PhysicsMass>(body).inverseMass, 1.0f / 100);
    EXPECT_EQ(entities.Get<engine::PhysicsCollider>(body).value->Filter().groupIndex, 0);
    for (const char* tyre : {"art_tire_front", "art_tire_back"}) {
        const engine::Entity e = Member(vehicle, tyre);
        EXPECT_FALSE(entities.Has<engine::Parent>(e));
        const auto& collider = entities.Get<engine::PhysicsCollider>(e);
        // The tyres' colliders are in another filter group than the body's, and unlike the body
        // they have no mass.
        EXPECT_EQ(collider.value->Filter().groupIndex, 1);
        EXPECT_FALSE(entities.Has<engine::PhysicsMass>(e));
    }
    const engine::Entity frame = Member(vehicle, "art_body");
    // The body is cut loose from its parent, but what hangs from the body stays attached and moves
    // with it.
    EXPECT_EQ(entities.Get<engine::Parent>(frame).value, body);
    EXPECT_TRUE(entities.Has<engine::MeshRendering>(frame));
    EXPECT_EQ(entities.Get<engine::MeshRendering>(frame).layer, engine::LAYER_WORLD);
    EXPECT_EQ(entities.Get<engine::Parent>(Member(vehicle, "suspension_front_end")).value,
              Member(vehicle, "suspension_front"));
    // Parts without a parent are still counted here, so all eleven can be found through the
    // vehicle.
    EXPECT_EQ(entities.LinkedTree(vehicle).size(), 11u);
    // The parent notes used while building must be gone from the templates as well, which a plain
    // query would leave out.
    EXPECT_TRUE(entities.Query<ParentInfoData>().IncludeTemplates().Entities().empty());
}

TEST_F(TestVehicleFeature, ARigThatIsNotThereBuildsNothing) {
    TestVehicle rig(*level, {"rigs/no_such_vehicle", {}});
    // Counted after the rig object is made, so a difference could only come from assembling.
    const size_t before = entities.Count();
    engine::EntityCommandBuffer unused;
    rig.Assemble(unused);
    EXPECT_FALSE(rig.Vehicle());
    EXPECT_EQ(entities.Count(), before);
}

TEST_F(TestVehicleFeature, ItsTargetsFollowThePlayersInput) {
    AddTestVehicleSystems(App::World());
    // Physics has to be switched on and the vehicle's systems added before the world is stepped by
    // hand below.
    App::PhysicsManager().EnablePhysics();
    TestVehicle rig(*level, {std::string(TestVehicle::DEBUG_BIKE), {}});
    engine::EntityCommandBuffer unused;
    rig.Assemble(unused);
    SetSingletonData(entities, PlayerInput{.steering = {-1, 0}, .throttle = 1});
    for (int step = 0; step < 30; ++step) App::World().Update(Testing::PhysicsScene::STEP);
    const PlayerSteering& steering = entities.Get<PlayerSteering>(rig.Vehicle());
    // This bike's own limits apply, a speed of 10 and an angle of 45, and the targets have settled
    // on them within thirty steps.
    EXPECT_NEAR(steering.DesiredSpeed, 10, 0.01f);
    EXPECT_NEAR(steering.DesiredSteeringAngle, -45, 0.01f);
    EXPECT_EQ(steering.DriveEngaged, 1);
    const float3 body = entities.Get<engine::LocalTransform>(Member(rig.Vehicle(), "collider_mesh_body")).position;
    // One check covers all three coordinates, since a sum with an infinite or undefined part is
    // not finite.
    EXPECT_TRUE(std::isfinite(body.x + body.y + body.z));
    // The rig stands at the origin, so the body starts at 0.75 and has to have dropped by more
    // than 0.25.
    EXPECT_LT(body.y, 0.5f) << "its body falls with nothing under it";
}

}  // namespace
}  // namespace Scrimlands
