/*
 * Rides the BMX rider over whole stretches of track and checks speed, contacts, state and the
 * reports made to the run. Most tests lay ground, create the rider, steer it through the input and
 * let many steps pass, so that physics and the riding system work together. The bail tests first
 * let it settle and then turn it over by hand, because the cause of a bail depends on the pose in
 * which the bike comes down. Time is counted in steps, sixty to the second, so the ground has to
 * be long enough for the steps a test takes.
 */
#include "engine/entities/Component.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/bmx/BmxPlayerSystem.h"
#include "game/riders/support/RiderTest.h"
#include "game/runs/ghosts/GhostData.h"

namespace Scrimlands::Testing {
namespace {

using engine::Entity;

// The ninety steps of `Settle` are a second and a half. They only make sense once ground has been
// laid and the rider created, so each test calls it after both.
struct BmxRideTest : RiderTest {
    /// Rides until the rider is up to speed on flat ground.
    void Settle(int steps = 90) { Step(steps); }
};

TEST_F(BmxRideTest, RollsOverSeparateMeshesWithBothWheelsDown) {
    AddGround({{-5, 0}, {150, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Step();
    // An assertion rather than an expectation, since reading the front of an empty list below
    // would be undefined.
    ASSERT_FALSE(run->events.empty());
    EXPECT_EQ(run->events.front().key, GhostKeys::START_ANIMATION);
    EXPECT_EQ(run->events.front().text, "main.bmx_rig_ride_pedal");
    Settle();
    for (int step = 0; step < 240; ++step) {
        Step();
        // These two stop the test at the first bad step, so that one lost contact is not reported
        // up to 240 times.
        ASSERT_EQ(WheelsDown(*player), 2) << "step " << step << " at " << Position(*player).x;
        ASSERT_LT(std::abs(Velocity(*player).linear.y), 0.05f) << "step " << step;
    }
    EXPECT_GT(Velocity(*player).linear.x, 5.5f);
    EXPECT_LE(Velocity(*player).linear.x, BmxPlayerSystem::MAX_SPEED);
    EXPECT_EQ(run->Calls("StartManual"), 0);
    EXPECT_LE(run->Calls("InAir"), 1) << "only the first step, before any contact";
    EXPECT_FALSE(State(*player).failed);
    EXPECT_EQ(State(*player).m_bmxState, BmxState::GROUND_PEDAL);
}

TEST_F(BmxRideTest, HoldingTheButtonZoomsFasterThanPedalling) {
    AddGround({{-5, 0}, {300, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Input().jump = true;
    Step(400);
    EXPECT_GT(Velocity(*player).linear.x, BmxPlayerSystem::MAX_SPEED);
    // Holding the button raises the top speed by at most half; the check above makes sure that it
    // is raised at all.
    EXPECT_LE(Velocity(*player).linear.x, 1.5f * BmxPlayerSystem::MAX_SPEED);
    EXPECT_EQ(State(*player).m_bmxState, BmxState::GROUND_ZOOM);
}

TEST_F(BmxRideTest, ClimbsARamp) {
    std::vector<float2> profile{{-5, 0}, {10, 0}};
    // The foot of the ramp is an arc of radius 6 around (10, 6), which leaves the flat ground
    // without a kink. At 25 degrees it has reached about x = 12.54 and y = 0.56.
    for (int degrees = 5; degrees <= 25; degrees += 5) {
        const float angle = glm::radians(float(degrees));
        profile.emplace_back(10 + 6 * std::sin(angle), 6 - 6 * std::cos(angle));
    }
    // A straight slope of 30 units carries on at the arc's last angle and ends at a height of
    // about 13.2, so a rider that climbs to 4 is still far from its upper end.
    profile.push_back(profile.back() + float2(std::cos(glm::radians(25.0f)), std::sin(glm::radians(25.0f))) * 30.0f);
    AddGround(profile);
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Input().jump = true;
    for (int step = 0; step < 400 && Position(*player).y < 4; ++step) Step();
    EXPECT_GE(Position(*player).y, 4.0f);
    EXPECT_GT(Velocity(*player).linear.x, 1.0f);
    // Still rising when it gets there: a rider that had just reached the height and was rolling
    // back would pass the height check but not this one.
    EXPECT_GT(Velocity(*player).linear.y, 1.0f);
    EXPECT_FALSE(State(*player).failed);
    EXPECT_EQ(WheelsDown(*player), 2);
}

TEST_F(BmxRideTest, AReleaseJumpsAndTheLandingIsReported) {
    AddGround({{-5, 0}, {150, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Settle();
    const float groundY = Position(*player).y;
    // Taken before the jump, since settling on the ground may already have completed combos; the
    // landing has to add exactly one.
    const int combos = run->Calls("CompleteCombo");
    Input().jump = true;
    Step(5);
    // Letting go is what jumps. Holding the button for the five steps before only prepares it, and
    // the next step sees the release.
    Input().jump = false;
    Step();
    EXPECT_EQ(State(*player).lastJumpTime, 1);
    EXPECT_EQ(run->Calls("StartAirTrick"), 1);

    float highest = groundY;
    // The first five steps run whatever the wheels do, because they may still touch the ground
    // just after take-off and would end the loop at once. After that the loop ends at the
    // touchdown.
    for (int step = 0; step < 5 || (step < 120 && WheelsDown(*player) == 0); ++step) {
        Step();
        highest = std::max(highest, Position(*player).y);
    }
    EXPECT_NEAR(highest - groundY, 0.5f, 0.1f);
    Step(30);
    // The longest reported flight is the jump: 38 steps are about 0.63 s, with three steps to
    // spare either way. Shorter flights, such as the one before the first contact, may be in the
    // list too.
    EXPECT_NEAR(*std::ranges::max_element(run->airTimes), 38.0f / 60, 3.0f / 60);
    EXPECT_FALSE(State(*player).failed);
    EXPECT_EQ(run->Calls("CompleteCombo"), combos + 1);
    EXPECT_EQ(WheelsDown(*player), 2);
}

TEST_F(BmxRideTest, GrindsARailAndLeavesIt) {
    AddGround({{-5, 0}, {60, 0}});
    const Entity rail = AddRail(-2, 6, 0.6f);
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0.6f, 0});
    Velocity(*player).linear.x = 6;
    // Twenty steps at 6 units a second cover about two units, so the rider is still on the rail,
    // which ends at 6.
    Step(20);
    EXPECT_TRUE(State(*player).grind);
    EXPECT_EQ(run->Calls("StartGrind"), 1);
    EXPECT_GT(run->Calls("InitGrind"), 0);
    EXPECT_FALSE(State(*player).grindAnimation) << "a rail without a grind trick shows no grind";
    bool railed = false;
    for (const auto& contact : entities.Buffer<Tolvex::CollisionData>(player->PlayerEntity())) {
        railed |= contact.entity == rail;
    }
    EXPECT_TRUE(railed);

    // Two more seconds take the rider past the end of the rail. The grind has to end there by
    // itself, once, without a bail.
    Step(120);
    EXPECT_GT(Position(*player).x, 7);
    EXPECT_FALSE(State(*player).grind);
    EXPECT_EQ(run->Calls("EndGrind"), 1);
    EXPECT_FALSE(State(*player).failed);
}

TEST_F(BmxRideTest, LandingUpsideDownBailsIntoTheRagdoll) {
    AddGround({{-5, 0}, {60, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Settle(30);
    CrashUpsideDown(*player);

    EXPECT_TRUE(State(*player).failed);
    EXPECT_EQ(run->Calls("Fail"), 1);
    EXPECT_EQ(run->failCause, BailCause::UPSIDE_DOWN);
    EXPECT_TRUE(surroundings->musicMuffled);
    EXPECT_FALSE(IsDriven());
    // The entity is checked for being disabled one step after the bail, not in the step that
    // reported it.
    Step();
    EXPECT_TRUE(entities.Has<engine::Disabled>(player->PlayerEntity()));
    int bodies = 0;
    for (const Entity body : entities.LinkedTree(player->CharacterRagdollEntity())) {
        if (const auto* mass = entities.TryGet<engine::PhysicsMass>(body)) {
            // An inverse mass of zero would mean a body that no force can move, and the ragdoll
            // would hang where the rider bailed.
            EXPECT_GT(mass->inverseMass, 0);
            ++bodies;
        }
    }
    EXPECT_GT(bodies, 1) << "the ragdoll has bodies to fall";
    // Compared exactly and not within a tolerance: with the rider disabled, nothing may write its
    // velocity.
    const float velocityBefore = Velocity(*player).linear.x;
    Step(10);
    EXPECT_EQ(Velocity(*player).linear.x, velocityBefore) << "nobody drives a rider that has bailed";
}

// Each parameter is an angle in degrees about z and the cause expected for it. Positive angles tip
// the bike back, negative ones forward.
class BmxBailCauseTest : public BmxRideTest, public testing::WithParamInterface<std::pair<float, BailCause>> {};

TEST_P(BmxBailCauseTest, ABailIsPutDownToTheWayTheBikeCameDown) {
    const auto [degrees, cause] = GetParam();
    AddGround({{-5, 0}, {60, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Settle(30);
    auto& transform = entities.Get<engine::LocalTransform>(player->PlayerEntity());
    // Lifted so that the turned bike has room above the ground, and freed of its spin below so
    // that it comes down at about the angle it was given.
    transform.position.y = 1.5f;
    transform.rotation = engine::EulerDegrees({0, 0, degrees});
    Velocity(*player).angular = {};
    for (int step = 0; step < 120 && !State(*player).failed; ++step) Step();
    EXPECT_TRUE(State(*player).failed);
    EXPECT_EQ(run->failCause, cause);
}

// At 110 degrees either way the bike is blamed for going too far back or forward; at 150 it is
// near enough to 180 to count as upside down.
INSTANTIATE_TEST_SUITE_P(, BmxBailCauseTest,
                         testing::Values(std::pair{110.0f, BailCause::TOO_FAR_BACK},
                                         std::pair{-110.0f, BailCause::TOO_FAR_FORWARD},
                                         std::pair{150.0f, BailCause::UPSIDE_DOWN}));

// A bail some steps after a touchdown is put down to the turn that the flight came down with; a hop taken straight
// after that touchdown is a flight of its own, and a bail on it is put down to the way it came down.
TEST_F(BmxRideTest, ABailOnAHopStraightAfterAFlipsTouchdownIsTheHopsOwn) {
    AddGround({{-5, 0}, {60, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Settle(30);
    // A back flip came down half round a step ago.
    State(*player).landingTurn = 3.0f;
    // The turn of 3 radians is about 172 degrees, nearer to the 150 that counts as upside down
    // than to the 110 of this hop, so the reported cause shows which of the two was used.
    State(*player).lastLandingTime = 1;
    Input().jump = true;
    Step();
    Input().jump = false;
    Step();
    ASSERT_EQ(State(*player).lastJumpTime, 1) << "the hop took off";
    // The hop tips back and comes down on its rear end a few steps later.
    auto& transform = entities.Get<engine::LocalTransform>(player->PlayerEntity());
    transform.position.y += 0.3f;
    transform.rotation = engine::EulerDegrees({0, 0, 110});
    // Has to follow the rotation set by hand. With the old vector, the next step would take the
    // sudden 110 degrees for a turn made in flight.
    State(*player).lastUpVector = float2(transform.rotation * float3(0, 1, 0));
    Velocity(*player).angular = {};
    for (int step = 0; step < 10 && !State(*player).failed; ++step) Step();
    ASSERT_TRUE(State(*player).failed);
    EXPECT_EQ(run->failCause, BailCause::TOO_FAR_BACK);
}

TEST_F(BmxRideTest, NobodyIsDrivenWhileAnotherSportIsActive) {
    AddGround({{-5, 0}, {60, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    // With no sport there is no active entity either; with skating, the active entity is this very
    // rider, so the sport alone has to keep the BMX system from driving it.
    for (const Sport sport : {Sport::NONE, Sport::SKATE}) {
        Tolvex::SetSingletonData(entities, ActivePlayer());
        Tolvex::GetSingletonData<ActivePlayer>(entities).playerType = sport;
        Tolvex::GetSingletonData<ActivePlayer>(entities).playerEntity =
            sport == Sport::NONE ? Entity() : player->PlayerEntity();
        Step(30);
        EXPECT_LT(std::abs(Velocity(*player).linear.x), 0.01f) << engine::EnumName(sport);
        EXPECT_EQ(State(*player).m_bmxState, BmxState::NOT_SET);
    }
}

TEST_F(BmxRideTest, PastTheFinishLineTheRiderBrakesToAStop) {
    AddGround({{-5, 0}, {80, 0}});
    run->finishX = 6;
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    // The button stays held to the end, so the stop also shows that the finish overrides the
    // rider's input.
    Input().jump = true;
    Step(150);
    EXPECT_TRUE(State(*player).finished);
    EXPECT_GT(run->Calls("Finish"), 0);
    Step(400);
    EXPECT_EQ(State(*player).m_bmxState, BmxState::FINISH_IDLE);
    EXPECT_LT(std::abs(Velocity(*player).linear.x), 0.01f);
    EXPECT_FALSE(State(*player).failed);
}

}  // namespace
}  // namespace Scrimlands::Testing
