/*
 * Puts the BMX rider into single situations (flips, manuals, tricks, spots, boost, sound, braking,
 * rails, camera, jumps) and checks how the riding systems react. A test creates a live rider,
 * overwrites its velocity, pose, state or input, and then either steps the whole world or runs the
 * BMX system once through `UpdateOnce`. What happened is read back from the rider's
 * `PlayerSystemState`, from the test run, which counts calls by name, and from singletons such as
 * `BoostData` and `CameraTarget`. Written values are starting points that the next step changes
 * again, so a test that needs a fixed speed or air time writes it anew before each update.
 */
#include "engine/entities/Component.h"
#include "framework/app/camera/CameraTarget.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/WheeledTutorial.h"
#include "game/riders/bmx/BmxPlayerSystem.h"
#include "game/riders/support/RiderTest.h"
#include "game/runs/level/SpotComponents.h"

namespace Scrimlands::Testing {
namespace {

using engine::Entity;

struct BmxMovesTest : RiderTest {
    /// A trigger volume whose parent carries what it stands for.
    template <class Marker>
    Entity AddVolume(float3 center, float3 size, PhysicsLayers layer, Marker marker) {
        // The marker goes on the owner, while the collider volume carries just the link to it. The
        // owner is what comes back, because that is the entity a run reports as its active spot;
        // comparing with the volume would fail.
        const Entity owner = entities.CreateWith(engine::LocalTransform(), engine::LocalToWorld(), marker);
        const auto box = ::Testing::PhysicsScene::Box(size, ::Testing::PhysicsScene::TRIGGER);
        box->SetFilter(LayerFilter(layer, PhysicsLayers::PLAYER));
        const Entity volume = scene->AddStatic(box, center);
        entities.Add(volume, engine::Parent{owner});
        return owner;
    }

    /// Throws the rider up from `height`, and keeps it leaning.
    void Launch(const IPlayer& player, float height, float lean) {
        // The height and the velocity are replaced, the place along the track and the rotation
        // stay. The lean remains in the input over later steps until a test sets it back.
        auto& transform = entities.Get<engine::LocalTransform>(player.PlayerEntity());
        transform.position.y = height;
        Velocity(player).linear = {4, 6, 0};
        Input().steering.x = lean;
    }

    // Reads the filter from the collider at the moment of the call, so calls before and after a
    // trick phase show whether the body's collisions were switched.
    engine::CollisionFilter BodyFilter(const IPlayer& player) {
        return entities.Get<engine::PhysicsCollider>(player.PlayerEntity()).value->Filter();
    }
};

TEST_F(BmxMovesTest, LeaningThroughALongAirTimeFlipsEachWay) {
    // A lean of -1 tips the rider back and 1 tips it forward; each case also checks that the
    // opposite flip was not counted.
    const std::pair<float, const char*> cases[] = {{-1, "BackFlipDone"}, {1, "FrontFlipDone"}};
    for (const auto& [lean, flip] : cases) {
        // Each lean gets a run of its own, so that flips of the first case are not counted in the
        // second. The singleton has to be replaced along with the member, or the systems would go
        // on reporting to the old run while the test reads the new one.
        run = New<TestRun>();
        Tolvex::SetSingleton<RiderRun>(entities, run);
        const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
        Step();
        // This test has no ground, so no landing can cut the flight short during the hundred
        // steps.
        Launch(*player, 12, lean);
        Step(100);
        EXPECT_GE(run->Calls(flip), 1) << flip;
        EXPECT_EQ(run->Calls(lean < 0 ? "FrontFlipDone" : "BackFlipDone"), 0) << flip;
        player->Destroy();
    }
}

TEST_F(BmxMovesTest, BelowThePitchingSpeedALeanOnTheGroundDoesNotTurnTheBike) {
    // The lean on the ground turns the bike from 0.7 of the jump's speed on (2.24), reckoned at the speed with which
    // the step begins: pedalling in the same step does not carry a rider at 2.2 over it.
    AddGround({{-5, 0}, {60, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    // Forty steps let both wheels find the ground. The speed is written back before each of them,
    // since pedalling would otherwise carry the rider over the threshold.
    for (int step = 0; step < 40; ++step) {
        Velocity(*player).linear.x = 2.2f;
        Step();
    }
    ASSERT_EQ(WheelsDown(*player), 2);
    Velocity(*player).linear.x = 2.2f;
    Input().steering.x = 1;
    Step();
    // A forward turn is negative about z. The bound leaves room for the small rocking of a rolling
    // bike but not for a turn driven by the lean.
    EXPECT_GT(Velocity(*player).angular.z, -0.5f);
}

TEST_F(BmxMovesTest, LiftingTheFrontWheelIsAManual) {
    AddGround({{-5, 0}, {200, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Step(90);
    Input().steering.x = -1;
    // Stops at the first report, so the checks below see the state at the start of the manual; the
    // limit of sixty steps keeps a manual that never starts from hanging the test.
    for (int step = 0; step < 60 && run->Calls("StartManual") == 0; ++step) Step();
    EXPECT_EQ(run->Calls("StartManual"), 1);
    EXPECT_EQ(run->noseManuals, std::vector<bool>{false}) << "on the back wheel";
    EXPECT_TRUE(State(*player).manual);
    // The manual is not reported as soon as the front wheel lifts: by then the wheel has been off
    // the ground for at least nine steps.
    EXPECT_GE(State(*player).frontAirTime, 9);
    Input().steering.x = 0;
    for (int step = 0; step < 120 && State(*player).manual; ++step) Step();
    EXPECT_EQ(run->Calls("EndManual"), 1);
}

TEST_F(BmxMovesTest, ATrickTurnsTheCollidersOffAndOnAndIsCompleted) {
    AddGround({{-5, 0}, {200, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Step();
    // The throw has to outlast the 38 steps of the trick, because touching the ground while it is
    // still running is a bail, as the next test shows.
    Launch(*player, 3, 0);
    PlayerSystemState& state = State(*player);
    state.trickPhase = TrickPhase::STARTED;
    state.trickTime = 0;
    // At 60 steps a second, 0.2 s is 12 steps and 0.6 s is 36. The checks after 10, 16 and 38
    // steps therefore fall before the first mark, between the two, and just after the second.
    state.trickDuration = TrickDuration(0.6f, 0.2f);
    Step(10);
    EXPECT_EQ(state.trickPhase, TrickPhase::STARTED);
    Step(6);
    EXPECT_EQ(state.trickPhase, TrickPhase::EXECUTING);
    // While the trick is executing the body has some filter other than the enabled one; completing
    // the trick has to bring the enabled one back, or the rider would land with the wrong
    // collisions.
    EXPECT_NE(BodyFilter(*player), PlayerUtils::PLAYER_ENABLED_COLLISION_FILTER);
    Step(22);
    EXPECT_EQ(state.trickPhase, TrickPhase::COMPLETED);
    EXPECT_EQ(BodyFilter(*player), PlayerUtils::PLAYER_ENABLED_COLLISION_FILTER);
    EXPECT_EQ(run->Calls("CompleteTrick"), 1);
    EXPECT_FALSE(state.failed);
}

TEST_F(BmxMovesTest, MeetingTheGroundInTheMiddleOfATrickBails) {
    AddGround({{-5, 0}, {200, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Step();
    // A short drop with the bike upright, so neither its angle nor a turn can be the cause of the
    // bail.
    entities.Get<engine::LocalTransform>(player->PlayerEntity()).position.y = 0.6f;
    PlayerSystemState& state = State(*player);
    state.trickPhase = TrickPhase::EXECUTING;
    // Five seconds are far longer than the sixty steps of the loop, so the trick cannot complete
    // before the wheels meet the ground.
    state.trickDuration = TrickDuration(5, 0);
    for (int step = 0; step < 60 && !state.failed; ++step) Step();
    EXPECT_TRUE(state.failed);
    EXPECT_EQ(run->Calls("Fail"), 1);
    EXPECT_EQ(run->failCause, BailCause::MID_TRICK) << "upright, but the trick was not done";
}

TEST_F(BmxMovesTest, SpotsAreEnteredAndLeftAndAFailVolumeBails) {
    AddGround({{-5, 0}, {200, 0}});
    // Two units wide around 8, the spot reaches from 7 to 9 along the track; the fail volume
    // reaches from 23 to 25, so the rider has left the first well before it meets the second.
    const Entity spot = AddVolume({8, 0.5f, 0}, {2, 2, 2}, PhysicsLayers::SPOT_TRIGGER, AirSpotData{.airTime = 1});
    AddVolume({24, 0.5f, 0}, {2, 2, 2}, PhysicsLayers::FAIL_TRIGGER, FailTriggerTag{});
    Step();
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Input().jump = true;
    for (int step = 0; step < 200 && run->activeSpot != spot; ++step) Step();
    EXPECT_EQ(run->activeSpot, spot);
    EXPECT_EQ(State(*player).activeSpot, spot);
    for (int step = 0; step < 200 && run->activeSpot == spot; ++step) Step();
    EXPECT_EQ(run->activeSpot, Entity());
    // One call on entering, with the spot, and one on leaving, with the empty entity. A call for
    // each step inside the volume would make the count larger.
    EXPECT_EQ(run->Calls("SetActiveSpot"), 2);
    EXPECT_FALSE(State(*player).failed);

    for (int step = 0; step < 200 && !State(*player).failed; ++step) Step();
    EXPECT_TRUE(State(*player).failed);
    EXPECT_EQ(run->Calls("Fail"), 1);
    EXPECT_EQ(run->failCause, BailCause::OBSTACLE);
    // In the volume, which begins at 23.
    EXPECT_NEAR(Position(*player).x, 23, 1.5f);
}

TEST_F(BmxMovesTest, ScoresBecomeBoostThatTheHeldButtonSpends) {
    AddGround({{-5, 0}, {400, 0}});
    // Held by reference, so the checks further down read what the systems have written since.
    BoostData& boost = Tolvex::GetSingletonData<BoostData>(entities);
    boost = {.boostEnabled = true,
             .boostStrength = 0.05f,
             .comboScored = true,
             .comboScore = 250,
             .manualScored = true,
             .manualScore = 31};
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Step(60);
    // The log gives 3 ticks to the combo's 250, which leaves 4 for the manual's 31.
    EXPECT_EQ(boost.boostTicks, 3 + 4);
    // Both flags have to be cleared once the scores are turned into ticks; if they stayed set, the
    // same scores would be paid out again in later steps.
    EXPECT_FALSE(boost.comboScored || boost.manualScored);
    EXPECT_TRUE(log.Contains("combo scored - boost ticks: 3"));

    Input().jump = true;
    Step(3);
    // Three steps with the button held take the seven ticks down to four, one for each step.
    EXPECT_EQ(boost.boostTicks, 4);
    EXPECT_TRUE(log.Contains("BOOST USED: 4"));
    // Ten steps are more than the four ticks left, so this also checks that the count stops at
    // zero and does not go below it.
    Step(10);
    EXPECT_EQ(boost.boostTicks, 0);
    EXPECT_FALSE(State(*player).failed);
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

TEST_F(BmxMovesTest, TheRunSoundHearsTheGroundEveryFifthStepAndABailAtOnce) {
    AddGround({{-5, 0}, {100, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Step(60);
    // A copy, since the recorded list goes on growing in the steps below.
    const std::vector<int> states = surroundings->runStates;
    // Sixty steps give twelve reports; one more or less depends on where in the five the count
    // begins.
    EXPECT_NEAR(double(states.size()), 60 / 5, 1);
    EXPECT_EQ(states.back(), int(RunStateSound::OnGravel));

    // Turned over and lifted, the rider falls on its head. The bail has to be the last sound
    // state, without a later ground report covering it.
    entities.Get<engine::LocalTransform>(player->PlayerEntity()).rotation = engine::EulerDegrees({0, 0, 180});
    entities.Get<engine::LocalTransform>(player->PlayerEntity()).position.y = 1.5f;
    for (int step = 0; step < 60 && !State(*player).failed; ++step) Step();
    ASSERT_TRUE(State(*player).failed);
    EXPECT_EQ(surroundings->runStates.back(), int(RunStateSound::Fail));
}

TEST_F(BmxMovesTest, ThePelvisCanBeCentredAndTheHeadBent) {
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    const BmxRigReferences& rig = player->References();
    rig.pelvis_offset->SetLocalPosition({0.3f, 0.1f, 0});
    auto& system = host.World().GetSystem<BmxPlayerSystem>();
    system.resetPelvis(rig);
    EXPECT_EQ(rig.pelvis_offset->LocalPosition(), float3(0));
    BmxPlayerSystem::Bend(rig, 30);
    // The angle of the rotation is compared, not its axis, so this does not tell which way the
    // head bends.
    EXPECT_NEAR(glm::degrees(glm::angle(rig.head->LocalRotation())), 30, 1e-3);
    BmxPlayerSystem::startAnimation(rig, "bmx_rig_ride", 0);
    rig.animator->Update(0.1f);
    EXPECT_EQ(rig.animator->CurrentState(), "bmx_rig_ride");
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

/// Holds the rider below a speed, as the tutorial's speed volumes do.
class SpeedLimit : public WheeledTutorial {
public:
    // Ignores who is riding and asks for the same limit of 3 at each call, so the limit holds
    // wherever the rider is.
    TutorialSpeedLimit Step(PlayerSystemData&, WheeledPlayer&) override { return {.speed = 3, .limited = true}; }
};

TEST_F(BmxMovesTest, BrakesAndTheTutorialsLimitSlowTheRider) {
    AddGround({{-5, 0}, {200, 0}});
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Step(120);
    const float cruising = Velocity(*player).linear.x;
    Input().brake = 1;
    Step(30);
    EXPECT_LT(Velocity(*player).linear.x, cruising * 0.7f);
    // The brake is let go first, so that what follows is the work of the limit alone. After the
    // braking the rider may be on either side of 3, and has to settle there from both.
    Input().brake = 0;
    // Converted to a pointer to the base type, because the singleton is stored under
    // `WheeledTutorial`, not under the derived class.
    Tolvex::SetSingleton<WheeledTutorial>(entities, Ptr<WheeledTutorial>(New<SpeedLimit>()));
    Step(240);
    EXPECT_NEAR(Velocity(*player).linear.x, 3, 0.3f);
}

TEST_F(BmxMovesTest, RollingBackOnARailBails) {
    AddGround({{-10, 0}, {20, 0}});
    AddRail(-6, 6, 0.6f);
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0.6f, 0});
    // A few steps on the rail come first, so that the rider is in contact with it before it is
    // pushed back. At 2 units a second, thirty steps cover about one unit, well inside the rail's
    // six on that side.
    Step(3);
    Velocity(*player).linear.x = -2;
    for (int step = 0; step < 30 && !State(*player).failed; ++step) Step();
    EXPECT_TRUE(State(*player).failed);
    EXPECT_EQ(run->failCause, BailCause::RAIL_BACKWARDS);
}

}  // namespace
}  // namespace Scrimlands::Testing

namespace Scrimlands::Testing {
namespace {

TEST_F(BmxMovesTest, TheCameraIsToldOfTheBikesCentreAndMotionUnlessItIsAGhost) {
    const Ptr<BmxPlayer> player = CreateLiveBmx({2, 5, 0});
    Step();
    auto& camera = Tolvex::GetSingletonData<Tolvex::CameraTarget>(entities);
    PlayerSystemState& state = State(*player);
    auto& mass = entities.Get<engine::PhysicsMass>(player->PlayerEntity());
    const float4x4 toWorld = entities.Get<engine::LocalToWorld>(player->PlayerEntity()).value;
    // The two sides of the threshold: 15 steps in the air do not yet count as being on air for the
    // camera, 16 do.
    for (const int airTime : {15, 16}) {
        SCOPED_TRACE(airTime);
        // Cleared for each case, so the checks cannot pass on values left by the one before.
        camera = {};
        mass.centerOfMass = {0.3f, 0.5f, 0.1f};
        Velocity(*player).linear = {3, 1, 0};
        // The change is the present velocity minus this one: 3 - 2 = 1 along the track and 1 - 1.5
        // = -0.5 upwards.
        state.previousVelocity = {2, 1.5f, 0};
        state.airTime = airTime;
        UpdateOnce<BmxPlayerSystem>(*player);
        // The centre's place along the bike does not move the camera.
        EXPECT_LT(glm::distance(camera.m_currentTargetPosition, float3(toWorld * float4(0, 0.5f, 0.1f, 1))), 1e-5f);
        EXPECT_EQ(camera.m_physicsVelocity, float3(3, 1, 0));
        EXPECT_EQ(camera.m_physicsVelocityChange, float3(1, -0.5f, 0));
        EXPECT_EQ(camera.m_onAir, airTime > 15);
    }
    camera = {};
    // The air time was last set to 16, which made a live rider count as on air; for a ghost the
    // cleared target has to stay untouched.
    player->SetIsGhost(true);
    UpdateOnce<BmxPlayerSystem>(*player);
    EXPECT_EQ(camera.m_currentTargetPosition, Tolvex::CameraTarget().m_currentTargetPosition)
        << "a ghost leads no camera";
    EXPECT_FALSE(camera.m_onAir);
}

TEST_F(BmxMovesTest, ACancelledPressIsNoReleaseThatJumps) {
    AddGround({{-5, 0}, {100, 0}});
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled);
        run = New<TestRun>();
        Tolvex::SetSingleton<RiderRun>(entities, run);
        const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
        Step(30);
        ASSERT_EQ(WheelsDown(*player), 2);
        PlayerSystemState& state = State(*player);
        // A release is made up by hand: the button was down in the last step and is up in this
        // one. A jump starts the count again at 1, while a cancelled press lets it run on from 30
        // to 31.
        state.lastJumpTime = 30;
        state.wasJumpDown = true;
        Input().jump = false;
        Input().jumpCancelled = cancelled;
        UpdateOnce<BmxPlayerSystem>(*player);
        EXPECT_EQ(state.lastJumpTime, cancelled ? 31 : 1);
        EXPECT_EQ(run->Calls("StartAirTrick"), cancelled ? 0 : 1);
        EXPECT_EQ(Velocity(*player).linear.y > 1, !cancelled) << "the jump's lift";
        Input().jumpCancelled = false;
        player->Destroy();
        Step();
    }
}

TEST_F(BmxMovesTest, ALandingIsDraggedOnlyOnceTheJumpIsThirteenStepsOld) {
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 20, 0});
    Step();
    PlayerSystemState& state = State(*player);
    std::map<int, float2> written;
    // Pose, velocity and air times are written again for both cases, so the two results differ by
    // the drag alone. Whatever else the step does to the velocity, such as gravity, drops out of
    // the difference.
    for (const int lastJumpTime : {12, 13}) {
        // Five steps off the ground, below the speed of a full drag.
        state.airTime = state.frontAirTime = state.rearAirTime = 5;
        state.lastJumpTime = lastJumpTime;
        entities.Get<engine::LocalTransform>(player->PlayerEntity()).rotation = {};
        Velocity(*player) = {.linear = {1.6f, 0, 0}, .angular = {}};
        UpdateOnce<BmxPlayerSystem>(*player);
        written[lastJumpTime] = float2(Velocity(*player).linear);
    }
    // A drag of the jump's speed at half the speed of a full one: 0.3 down and 0.05 back, halved.
    EXPECT_NEAR(written[13].x - written[12].x, -0.025f, 1e-5f);
    EXPECT_NEAR(written[13].y - written[12].y, -0.15f, 1e-5f);
}

}  // namespace
}  // namespace Scrimlands::Testing
