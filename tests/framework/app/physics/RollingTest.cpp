// A lane-locked body on two wheels, over terrain of separate meshes: what riding stands on.

#include <random>

#include "framework/app/physics/NarrowphaseContacts.h"
#include "framework/app/physics/PhysicsManager.h"
#include "framework/app/physics/PhysicsUtils.h"
#include "support/engine/PhysicsScene.h"

namespace Tolvex {
namespace {

using engine::Entity;
using Testing::PhysicsScene;

// The lock holds z and the turns about x and y. Travel along x, height along y and the turn about
// z, which is the pitch, stay free for the simulation.
constexpr engine::AxisSet LANE_LINEAR{false, false, true};
constexpr engine::AxisSet LANE_ANGULAR{true, true, false};

struct Vehicle {
    const char* name;
    float wheelRadius;
    float2 frontWheel;
    bool hasDeck;
    /// Whether the ground has `NarrowphaseContactsTag`.
    bool isFiltered;

    // Height of the body's origin above the ground when the wheels just touch it. A hub sits at
    // frontWheel.y from the origin and the wheel reaches wheelRadius below the hub, so the Board
    // gets 0.162 - 0.135 = 0.027 and the Bike 0.26.
    float RideHeight() const { return wheelRadius - frontWheel.y; }
};

// GoogleTest finds this by argument-dependent lookup. PrintToStringParamName builds the test names
// from it too, so each name in VEHICLES has to be unique and made of characters that are valid in
// a test name.
void PrintTo(const Vehicle& vehicle, std::ostream* stream) {
    *stream << vehicle.name;
}

// Each shape appears twice, with and without the tag on its ground, so both contact paths have to
// meet the same limits.
constexpr Vehicle VEHICLES[] = {
    {"Bike", 0.26f, {0.485f, 0}, false, true},
    {"Board", 0.162f, {0.213f, 0.135f}, true, true},
    {"BikeUnfiltered", 0.26f, {0.485f, 0}, false, false},
    {"BoardUnfiltered", 0.162f, {0.213f, 0.135f}, true, false},
};

struct Ride : PhysicsScene {
    // The vehicle and the rays cast in NoWheelSinksIntoRoughGround share this group, so a ray that
    // starts inside a wheel can pass the vehicle's own colliders and report the ground.
    static constexpr int OWN_GROUP = -1;

    // The profile lists x and y of the ground from left to right; an empty one builds no ground
    // and leaves it to the test. The start is a point on the ground, not the body's origin:
    // RideHeight() is added below, so a start on the surface begins with the wheels touching.
    Ride(const Vehicle& vehicle, const std::vector<float2>& profile, float3 start, float speed) {
        physics->EnablePhysics();
        for (const Entity ground : profile.empty() ? std::vector<Entity>() : AddGround(profile)) {
            if (vehicle.isFiltered) entities.Add<NarrowphaseContactsTag>(ground);
        }
        std::vector<engine::CompoundCollider::Part> parts;
        // Mirrors the front wheel along x only, so the Bike's hubs are at x = 0.485 and -0.485 and
        // both keep the same height.
        for (const float side : {1.0f, -1.0f}) {
            parts.push_back(
                {Sphere(vehicle.wheelRadius, WHEEL), {.position = {vehicle.frontWheel * float2(side, 1), 0}}});
            if (!vehicle.hasDeck) continue;
            // Each half of the deck runs from the middle to 0.37 on its side. Its underside is at
            // 0.11 - 0.06 = 0.05, which leaves 0.077 to flat ground when the wheels touch at
            // -0.027.
            const engine::CapsuleGeometry deck{{0, 0.11f, 0}, {0.37f * side, 0.11f, 0}, 0.06f};
            parts.push_back({std::make_shared<engine::CapsuleCollider>(deck, engine::CollisionFilter(), WHEEL)});
        }
        collider = std::make_shared<engine::CompoundCollider>(parts);
        collider->SetFilter({.groupIndex = OWN_GROUP});
        PhysicsUtils::AddBody(entities, body, collider, start + engine::UP * vehicle.RideHeight());
        PhysicsUtils::MakeBodyDynamic(entities, body,
                                      {.mass = 80, .linearVelocity = {speed, 0, 0}, .massOffset = {0, 0.5f, 0}});
        lane = PhysicsUtils::LockZ(entities, body, LANE_LINEAR, LANE_ANGULAR);
        // Puts the lane at the start's own z, so a ride that begins at 0.3 is held there and not
        // pulled to another lane.
        PhysicsUtils::SetLockOffsetZ(entities, lane, start.z, {}, LANE_LINEAR, LANE_ANGULAR);
    }

    float3 Position() { return TransformOf(body).position; }
    float3 Velocity() { return VelocityOf(body).linear; }
    // Angle of the body's right axis in the xy plane, positive when the front points uphill on a
    // ride towards +x.
    float PitchDegrees() { return glm::degrees(std::atan2(TransformOf(body).Right().y, TransformOf(body).Right().x)); }

    // Counts distinct wheels, not events: one wheel on a seam may touch two meshes, and the set
    // keeps it once. Side a of an event is taken to be the vehicle, and deck capsules are left out
    // by their type, so a vehicle lying on its deck counts zero.
    size_t WheelsDown() {
        std::set<const engine::Collider*> wheels;
        for (const engine::CollisionEvent& event : Physics().CollisionEvents()) {
            const engine::Collider* leaf = collider->FindLeaf(event.a.key)->collider;
            if (leaf->Type() == engine::ColliderType::SPHERE) wheels.insert(leaf);
        }
        return wheels.size();
    }

    // Steps until the body passes x and checks each step on the way. A vehicle that gets stuck
    // fails the speed check, which also ends the loop. A fatal assertion returns from this helper
    // only; the calling test goes on.
    void ExpectSmoothRollTo(float x, float speed) {
        while (Position().x < x) {
            Step();
            ASSERT_EQ(WheelsDown(), 2u) << "at " << Position().x;
            ASSERT_LT(std::abs(Velocity().y), 0.05f) << "at " << Position().x;
            ASSERT_NEAR(Velocity().x, speed, 0.01) << "at " << Position().x;
        }
    }

    Ptr<PhysicsManager> physics = New<PhysicsManager>(world);
    Entity body = entities.Create();
    Entity lane;
    engine::ColliderPtr collider;
};

/// Flat, then a curve of radius 6 up to 30 degrees, then straight on.
std::vector<float2> Ramp() {
    std::vector<float2> profile{{-5, 0}};
    for (int degrees = 0; degrees <= 30; degrees += 5) {
        const float angle = glm::radians(float(degrees));
        // Points on a circle around (5, 6): 0 degrees gives (5, 0), where the flat part ends, and
        // 30 degrees gives about (8, 0.8).
        profile.emplace_back(5 + 6 * std::sin(angle), 6 - 6 * std::cos(angle));
    }
    // The direction (√3, 1) rises at 30 degrees, so the straight continues the curve's last
    // tangent for 20 units.
    profile.push_back(profile.back() + float2(std::sqrt(3.0f), 1) * 10.0f);
    return profile;
}

using RollingTest = testing::TestWithParam<Vehicle>;
INSTANTIATE_TEST_SUITE_P(, RollingTest, testing::ValuesIn(VEHICLES), testing::PrintToStringParamName());

TEST_P(RollingTest, BothWheelsStayDownOverAHundredUnitsOfSeams) {
    for (const float z : {0.0f, 0.02f, 0.3f}) {
        Ride ride(GetParam(), {{195, 3.3f}, {310, 3.3f}}, {200, 3.3f, z}, 12);
        ride.ExpectSmoothRollTo(300, 12);
        EXPECT_NEAR(ride.Position().z, z, 1e-4);
    }
}

TEST_P(RollingTest, SlowMotionIsAsSmooth) {
    Ride ride(GetParam(), {{-5, 0}, {10, 0}}, {-1, 0, 0}, 7);
    ride.SetTimestep(1.0f / 1200);
    ride.ExpectSmoothRollTo(1, 7);
}

TEST_P(RollingTest, GroundThatLeansAcrossTheLaneIsAsSmooth) {
    Ride ride(GetParam(), {{-5, 0}, {40, 0}}, {0, 0.1f, 0}, 12);
    // A collider without a velocity picks out the ground and skips the vehicle, which was made
    // dynamic.
    ride.entities.Query<engine::PhysicsCollider>().Without<engine::PhysicsVelocity>().ForEach(
        [](Entity, engine::LocalTransform& ground) {
            ground.rotation = engine::EulerDegrees({25, 0, 0});
        });
    // On ground leaning by 25 degrees a wheel's hub rests at radius / cos 25°, about 0.287 for the
    // Bike instead of 0.26. The start 0.1 higher leaves room for that, and these steps let the
    // body land before the strict checks begin.
    ride.Step(20);
    ride.ExpectSmoothRollTo(35, 12);
    EXPECT_NEAR(ride.Position().z, 0, 1e-4);
}

TEST_P(RollingTest, NoWheelSinksIntoRoughGround) {
    std::mt19937 random(7);
    // Picks one of 1000 even steps; low can come up, high cannot.
    const auto between = [&](float low, float high) { return low + (high - low) * float(random() % 1000) / 1000; };
    for (int run = 0; run < 20; ++run) {
        std::vector<float2> profile{{-25, 0}, {2, 0}};
        while (profile.back().x < 50)
            profile.push_back(profile.back() + float2(between(0.4f, 2), between(-0.5f, 0.5f)));
        Ride ride(GetParam(), profile, {0, between(0, 8), between(-1, 1)}, between(6, 12));
        for (int step = 0; step < 180; ++step) {
            ride.Step();
            for (const float side : {1.0f, -1.0f}) {
                const float3 hub =
                    ride.TransformOf(ride.body).TransformPoint({GetParam().frontWheel * float2(side, 1), 0});
                // A hub below the surface would have no ground under it, so a ray straight down
                // that hits nothing reveals a wheel that went through.
                ASSERT_TRUE(ride.Physics().CastRay(hub, hub - engine::UP * 50.0f, {.groupIndex = Ride::OWN_GROUP}))
                    << "run " << run << " at " << hub.x;
            }
        }
    }
}

TEST_P(RollingTest, RailsOfBoxesEndToEndAreOneRail) {
    Ride ride(GetParam(), {}, {}, 12);
    // The centres are 3 apart, the length of a box, so the rail runs from -1.5 to 34.5 with its
    // top at 0. The isFiltered flag changes nothing here, as only profile ground gets the tag.
    for (int i = 0; i < 12; ++i) ride.AddStatic(Ride::Box({3, 0.1f, 0.1f}), {float(i * 3), -0.05f, 0});
    ride.ExpectSmoothRollTo(30, 12);
}

TEST_P(RollingTest, ItFollowsARampAndKeepsItsEnergy) {
    Ride ride(GetParam(), Ramp(), {}, 12);
    int stepsOnOneWheel = 0;
    for (int i = 0; i < 70; ++i) {
        ride.Step();
        ASSERT_GT(ride.WheelsDown(), 0u) << "at " << ride.Position().x;
        stepsOnOneWheel += ride.WheelsDown() == 1;
    }
    EXPECT_LE(stepsOnOneWheel, 3);
    EXPECT_NEAR(ride.PitchDegrees(), 30, 0.2);
    EXPECT_NEAR(ride.Velocity().y / ride.Velocity().x, std::tan(glm::radians(30.0f)), 0.01);
    // Turns the height gained back into speed by v² + 2gh. At a height of 2 and a speed of 10.24
    // this gives sqrt(104.8 + 39.2) = 12, so the two limits allow a small loss on the curve and
    // hardly any gain.
    const float speedAtTheFoot = std::sqrt(glm::dot(ride.Velocity(), ride.Velocity()) + 2 * 9.81f * ride.Position().y);
    EXPECT_GT(speedAtTheFoot, 11);
    EXPECT_LT(speedAtTheFoot, 12.1);
}

TEST_P(RollingTest, DroppedFromThirtyUnitsItLandsOnTopAndRollsOn) {
    for (const float x : {0.0f, 0.13f, 0.31f, 0.44f}) {
        // The offset shifts both the landing spot and the moment of impact within a step. The fall
        // takes about 2.5 seconds and covers about 30 units at speed 12, which is why the ground
        // reaches to 45.
        Ride ride(GetParam(), {{-5, 0}, {45, 0}}, {x, 30 + x, 0}, 12);
        float lowest = 30;
        for (int i = 0; i < 160; ++i) {
            ride.Step();
            lowest = std::min(lowest, ride.Position().y);
        }
        // The lowest point has to match the ride height from both sides: lower would mean sinking
        // in at impact, higher that it never came down.
        EXPECT_NEAR(lowest, GetParam().RideHeight(), 0.005);
        ride.ExpectSmoothRollTo(40, 12);
    }
}

TEST_P(RollingTest, ItLeavesAnEdgeWithoutAKickAndIsStoppedByAWall) {
    // A ledge at height 1 drops straight to 0 at x = 3, and a wall rises at x = 14.
    Ride ride(GetParam(), {{-5, 1}, {3, 1}, {3, 0}, {14, 0}, {14, 6}}, {0, 1, 0}, 12);
    for (int i = 0; i < 120; ++i) {
        ride.Step();
        if (i < 30) {
            ASSERT_LT(ride.Velocity().y, 0.01f) << "at " << ride.Position().x;
        }
        ASSERT_LT(ride.Position().x, 14);
        ASSERT_GT(ride.Position().y, -0.01f);
    }
}

TEST_P(RollingTest, TwoRunsFromOneStartAreTheSame) {
    Ride first(GetParam(), Ramp(), {0, 1, 0.1f}, 12);
    Ride second(GetParam(), Ramp(), {0, 1, 0.1f}, 12);
    first.Step(200);
    second.Step(200);
    // Compares two separate worlds exactly, without tolerance, after a landing, the curve and the
    // climb.
    EXPECT_EQ(first.TransformOf(first.body), second.TransformOf(second.body));
}

TEST_P(RollingTest, MovingTheLaneLockCarriesAndTurnsTheBody) {
    Ride ride(GetParam(), {{-5, 0}, {20, 0}}, {}, 6);
    for (int i = 1; i <= 30; ++i) {
        PhysicsUtils::SetLockOffsetZ(ride.entities, ride.lane, -2 * float(i) / 30,
                                     engine::EulerDegrees({0, float(i) / 2, 0}), LANE_LINEAR, LANE_ANGULAR);
        ride.Step();
    }
    EXPECT_NEAR(ride.Position().z, -2, 1e-3);
    // A lock turned by +15 degrees shows up as a body yaw of -15, which reads as 345.
    EXPECT_NEAR(engine::ToEulerDegrees(ride.TransformOf(ride.body).rotation).y, 345, 0.1);
    ride.ExpectSmoothRollTo(8, 6);
}

}  // namespace
}  // namespace Tolvex
