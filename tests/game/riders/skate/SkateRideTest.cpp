/*
 * Rides the skater, and in places the BMX rider, through kicking, jumping, grinding, manuals,
 * grabs, crashing and finishing. Most behaviour is reached by setting Input() and calling Step(),
 * but two tests write the rider's state by hand and run a single system update to check exact
 * numbers. Outcomes are read from the rider's state and velocity and from the run, which records
 * calls and events. Tests that need counts from zero for a second rider put a new run in place
 * first. At full speed sixty steps make one second.
 */
#include "engine/animation/Animator.h"
#include "framework/app/physics/PhysicsData.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/bmx/BmxPlayerSystem.h"
#include "game/riders/skate/SkatePlayerSystem.h"
#include "game/riders/skate/SportRiderTest.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/scoring/RunScoring.h"

namespace Scrimlands::Testing {
namespace {

using engine::Entity;

struct SkateRideTest : SportRiderTest {
    Ptr<SkatePlayer> CreateLiveSkate(float3 position) { return CreateLive<SkatePlayer>(position); }

    // The part along the lane alone, with its sign: rolling backwards gives a negative value, and
    // jumping or changing lanes does not count.
    float Speed(const IPlayer& player) { return Velocity(player).linear.x; }

    /// The animations that the ghost was told to start, in order.
    std::vector<std::string> StartedAnimations() {
        // Reads the run that is current at the time of the call, so after a test has swapped the
        // run, the earlier rider's animations are gone from the list.
        std::vector<std::string> names;
        for (const TestRun::Event& event : run->events) {
            if (event.key == GhostKeys::START_ANIMATION) names.push_back(event.text);
        }
        return names;
    }

    static Ptr<Trick> QuickTrick() {
        TrickResponseData data;
        data.trickId = "kickflip";
        data.trickType = TrickType::quickTrick;
        data.sport = Sport::SKATE;
        // 0.3 seconds are 18 steps at full speed, so the 30 steps that the grab test waits outlast
        // the trick.
        data.lengthSeconds = 0.3f;
        data.animation = "Tricks/kickflip";
        return New<Trick>(data);
    }
};

TEST_F(SkateRideTest, KicksUpToACruiseRidesAndOllies) {
    AddGround({{-5, 0}, {300, 0}});
    const Ptr<SkatePlayer> player = CreateLiveSkate({0, 0, 0});
    Step();
    EXPECT_EQ(State(*player).m_skateState, SkateState::GROUND_KICK);
    ASSERT_FALSE(StartedAnimations().empty());
    EXPECT_EQ(StartedAnimations().front(), "main.skate_rig_ride_kick");
    // The pace follows the rider's speed divided by 3, so it is close to 0 while the skater has
    // hardly moved.
    EXPECT_NEAR(player->Animator().Speed(), 0, 0.05f) << "a standing skater kicks at a third of its speed";

    Step(300);
    EXPECT_GT(Speed(*player), 4.5f);
    EXPECT_LE(Speed(*player), SkatePlayerSystem::MAX_SPEED);
    EXPECT_EQ(State(*player).m_skateState, SkateState::GROUND_RIDE);
    EXPECT_EQ(StartedAnimations().back(), "main.ride");
    EXPECT_FALSE(State(*player).failed);

    const float groundY = Position(*player).y;
    // Holding the button zooms; the jump comes with the release, in the very next step.
    Input().jump = true;
    Step(3);
    EXPECT_EQ(State(*player).m_skateState, SkateState::GROUND_ZOOM);
    Input().jump = false;
    Step();
    EXPECT_EQ(State(*player).lastJumpTime, 1);
    EXPECT_EQ(run->Calls("StartAirTrick"), 1) << "the release asks for a trick at once";
    float highest = groundY;
    // The first five steps run whatever airTime says, so that a zero just after the release does
    // not end the loop early. After that it ends with the landing, or after 120 steps.
    for (int step = 0; step < 120 && (step < 5 || State(*player).airTime > 0); ++step) {
        Step();
        highest = std::max(highest, Position(*player).y);
    }
    EXPECT_GT(highest - groundY, 0.3f);
    EXPECT_LT(highest - groundY, 0.8f);
    Step(30);
    const auto& sounds = tutorialSurroundings->sounds;
    EXPECT_NE(std::ranges::find(sounds, "/SFX/os-Skate-jump"), sounds.end());
    EXPECT_NE(std::ranges::find(sounds, "/SFX/os-Skate-land"), sounds.end());
    EXPECT_FALSE(State(*player).failed);
}

TEST_F(SkateRideTest, HoldingTheButtonZoomsPastTheCruise) {
    AddGround({{-5, 0}, {400, 0}});
    const Ptr<SkatePlayer> player = CreateLiveSkate({0, 0, 0});
    Input().jump = true;
    Step(400);
    // 400 steps are more than six seconds, time enough to pass the cruise's limit. The zoom has a
    // limit of its own, half as high again.
    EXPECT_GT(Speed(*player), SkatePlayerSystem::MAX_SPEED);
    EXPECT_LE(Speed(*player), 1.5f * SkatePlayerSystem::MAX_SPEED);
    EXPECT_EQ(State(*player).m_skateState, SkateState::GROUND_ZOOM);
}

TEST_F(SkateRideTest, AFlatRailDragsACruisingSkaterToAStallAndABail) {
    AddGround({{-5, 0}, {80, 0}});
    AddRail(-2, 60, 0.6f);
    // The skater is put at the rail's height and given its speed directly, so it grinds without
    // having to jump on. The ground below is 0.6 lower.
    const Ptr<SkatePlayer> player = CreateLiveSkate({0, 0.6f, 0});
    Velocity(*player).linear.x = 5.4f;
    const float startX = Position(*player).x;
    // Up to fifteen seconds for the drag to stop the skater and roll it back. The bail must come 4
    // to 10 units from the start, well before the rail's end.
    for (int step = 0; step < 900 && !State(*player).failed; ++step) Step();
    EXPECT_EQ(run->Calls("StartGrind"), 1);
    EXPECT_TRUE(State(*player).failed) << "a skater who rolls back on the rail bails";
    EXPECT_EQ(run->Calls("Fail"), 1);
    EXPECT_NEAR(Position(*player).x - startX, 7, 3);
}

TEST_F(SkateRideTest, RidingOnOneEndOfTheBoardIsAManual) {
    for (const float lean : {1.0f, -1.0f}) {
        SCOPED_TRACE(lean);
        // A new run for each lean, so that the counts start at zero and noseManuals holds the one
        // entry of this pass.
        run = slideRun = New<SlideRun>();
        Tolvex::SetSingleton<RiderRun>(entities, run);
        AddGround({{-5, 0}, {400, 0}});
        const Ptr<SkatePlayer> player = CreateLiveSkate({0, 0, 0});
        Step(120);
        Input().steering.x = lean;
        for (int step = 0; step < 90 && run->Calls("StartManual") == 0; ++step) Step();
        EXPECT_EQ(run->Calls("StartManual"), 1);
        EXPECT_EQ(run->noseManuals, std::vector<bool>{lean > 0}) << "leaning forward rides the nose";
        EXPECT_TRUE(State(*player).manual);
        // The state is named for the opposite end to the one reported to the run: a lean of 1
        // gives noseManuals {true} together with GROUND_MANUAL_BACK. Keep the two apart when
        // changing either.
        EXPECT_EQ(State(*player).m_skateState,
                  lean > 0 ? SkateState::GROUND_MANUAL_BACK : SkateState::GROUND_MANUAL_FRONT);
        // A centred stick is enough to end the manual, and the skater must come down from it
        // without a bail.
        Input().steering.x = 0;
        for (int step = 0; step < 120 && State(*player).manual; ++step) Step();
        EXPECT_EQ(run->Calls("EndManual"), 1);
        EXPECT_FALSE(State(*player).failed);
        player->Destroy();
    }
}

TEST_F(SkateRideTest, OnOneEndTheGroundsNormalIsTakenAsItIsEvenWhereItLeansAcrossTheLane) {
    const std::vector<Entity> ground = AddGround({{-5, 0}, {300, 0}});
    const Ptr<SkatePlayer> player = CreateLiveSkate({0, 0, 0});
    Step(30);
    // The rear end alone on a ground that slopes across the lane: the normal's part in the rider's plane is 0.8 long,
    // which makes that ground as steep as a slope of 0.8 along it.
    PlayerSystemState& state = State(*player);
    // Marks the front end as off the ground, to match the single contact of the rear wheel below.
    // The level rotation and the zero spin make the turn read afterwards the work of this one
    // update.
    state.frontAirTime = 5;
    entities.Get<engine::LocalTransform>(player->PlayerEntity()).rotation = quaternion(1, 0, 0, 0);
    Velocity(*player) = {.linear = {2.8f, 0, 0}, .angular = {}};
    auto& contacts = entities.Buffer<Tolvex::CollisionData>(player->PlayerEntity());
    // Contacts left from the thirty steps of riding would count beside the one under test, so they
    // are dropped.
    contacts.clear();
    // The normal has length 1, since 0.64 + 0.36 = 1, but its part in the rider's plane is (0,
    // 0.8). Stretched to full length, that part would pass for flat ground.
    contacts.push_back({.collider = &player->RearWheel(), .entity = ground.front(), .normal = {0, 0.8f, 0.6f}});
    Input().steering.x = -1;
    UpdateOnce<SkatePlayerSystem>(*player);
    // Leaning onto the touching end at full lean speed, on a ground steeper than flat: b S 9 (1 - c / 0.91).
    EXPECT_NEAR(Velocity(*player).angular.z, -9 * (1 - 0.8f / 0.91f), 1e-4f);
}

TEST_F(SkateRideTest, TheGroundAnimationsPaceCountsTheRailsPullOfTheSameStep) {
    AddRail(-2, 10, 1);
    const auto skate = [this] { return Ptr<WheeledPlayer>(CreateLiveSkate({0, 3, 0})); };
    const auto bmx = [this] { return Ptr<WheeledPlayer>(CreateLiveBmx({0, 3, 0})); };
    const auto updateSkate = [this](const IPlayer& player) { UpdateOnce<SkatePlayerSystem>(player); };
    const auto updateBmx = [this](const IPlayer& player) { UpdateOnce<BmxPlayerSystem>(player); };
    // The factories and updates differ in type from sport to sport, so std::function lets both
    // cases share one array.
    struct Case {
        const char* sport;
        std::function<Ptr<WheeledPlayer>()> create;
        std::function<void(const IPlayer&)> update;
        /// The speed at which the kick or the pedalling plays at its own pace.
        float paceSpeed;
    };
    for (const Case& c : {Case{"skate", skate, updateSkate, 3}, Case{"bmx", bmx, updateBmx, 10}}) {
        SCOPED_TRACE(c.sport);
        const Ptr<WheeledPlayer> player = c.create();
        Step();
        // Near the ground after a jump, with the rail below: the rail pulls the rider down in this step.
        PlayerSystemState& state = State(*player);
        state.airTime = 11;
        state.lastJumpTime = 40;
        state.lastGrindTime = 10;
        // The step above let the rider fall and gain speed. Height and velocity are set again so
        // that the update starts from rest, three units up.
        entities.Get<engine::LocalTransform>(player->PlayerEntity()).position = {0, 3, 0};
        Velocity(*player) = {};
        c.update(*player);
        const float3 written = Velocity(*player).linear;
        EXPECT_NEAR(written.y, -0.15f, 1e-6f) << "the rail's pull";
        // The pace must come from the velocity as finally written. The pull alone makes it at
        // least 0.15 / 3 = 0.05 for the skater and 0.15 / 10 = 0.015 for the BMX; a pace worked
        // out before the pull would miss that share.
        EXPECT_NEAR(player->Animator().Speed(), glm::length(written) / c.paceSpeed, 1e-6f);
        player->Destroy();
        Step();
    }
}

TEST_F(SkateRideTest, QuickTricksHeldWithALeanShowTheGrabsInTurn) {
    run->airTrick = {.trick = QuickTrick(), .isLastTrick = true, .trickState = AirTrickSource::QUICK};
    // High up and with no ground added, so that no landing cuts the tricks short.
    const Ptr<SkatePlayer> player = CreateLiveSkate({0, 40, 0});
    Input().jump = true;
    Step(2);
    for (int grab = 0; grab < 2; ++grab) {
        // Each pass releases the button with a lean to start the trick, waits until it has given
        // way to a grab, then presses again to make ready for the next release.
        Input().jump = false;
        Input().steering.x = 1;
        Step();
        EXPECT_EQ(State(*player).m_skateState, SkateState::QUICKTRICK);
        Step(30);
        EXPECT_EQ(State(*player).m_skateState, SkateState::QUICKTRICK_GRAB);
        Input().jump = true;
        Step(2);
    }
    const std::vector<std::string> started = StartedAnimations();
    // Guards the index below, which would wrap round on a list that is too short. The two grabs
    // stand side by side, so no other animation was reported between them.
    ASSERT_GE(started.size(), 3u);
    EXPECT_EQ(started[started.size() - 2], "main.skate_rig_grab_nose");
    EXPECT_EQ(started.back(), "main.skate_rig_grab_tail");
    EXPECT_EQ(State(*player).m_skateQuickTrickGrabIndex, 2);
    EXPECT_EQ(SkatePlayerSystem::GrabAnimation(5), "main.skate_rig_grab_stalefish");
    EXPECT_EQ(SkatePlayerSystem::GrabAnimation(6), "");
}

TEST_F(SkateRideTest, LandingUpsideDownBailsIntoTheRagdoll) {
    AddGround({{-5, 0}, {60, 0}});
    const Ptr<SkatePlayer> player = CreateLiveSkate({0, 0, 0});
    Step(30);
    CrashUpsideDown(*player);
    EXPECT_TRUE(State(*player).failed);
    EXPECT_EQ(run->Calls("Fail"), 1);
    EXPECT_TRUE(tutorialSurroundings->musicMuffled);
    EXPECT_FALSE(IsDriven());
    // The rider's entity is checked for being disabled one step after the bail, not in the step of
    // the bail itself.
    Step();
    EXPECT_TRUE(entities.Has<engine::Disabled>(player->PlayerEntity()));
}

TEST_F(SkateRideTest, PastTheFinishLineTheSkaterBrakesStepsOffAndIdles) {
    AddGround({{-5, 0}, {80, 0}});
    run->finishX = 6;
    const Ptr<SkatePlayer> player = CreateLiveSkate({0, 0, 0});
    Step(200);
    EXPECT_TRUE(State(*player).finished);
    // Asks for at least one call, not exactly one, so a run that is told of the finish repeatedly
    // passes as well.
    EXPECT_GT(run->Calls("Finish"), 0);
    Step(400);
    EXPECT_EQ(State(*player).m_skateState, SkateState::FINISH_IDLE);
    EXPECT_LT(std::abs(Speed(*player)), 0.01f);
    EXPECT_EQ(State(*player).runStateSound, RunStateSound::Stopped);
}

TEST_F(SkateRideTest, ATrickInTheAirOverTheFinishLineIsBankedByTheLandingBeforeTheFinish) {
    // A wheeled rider finishes on its first step on the ground, the step in which the landing banks the combo.
    const auto ride = [&](auto create) {
        // Kept under its own type, because banked is not a member of the SlideRun that the fixture
        // points to. It counts a combo just when neither Finish nor Fail has been called, so 1
        // proves the order.
        const Ptr<BankingRun> finishing = New<BankingRun>();
        run = slideRun = finishing;
        Tolvex::SetSingleton<RiderRun>(entities, run);
        run->airTrick = {.trick = QuickTrick(), .isLastTrick = true, .trickState = AirTrickSource::QUICK};
        const auto player = create();
        Input().jump = true;
        Step(300);
        Input().jump = false;
        for (int step = 0; step < 20 && State(*player).airTime == 0; ++step) Step();
        ASSERT_GT(State(*player).airTime, 0) << "the release jumped";
        // The line is set half a unit ahead once the rider is in the air, so that it is crossed
        // before the landing.
        run->finishX = Position(*player).x + 0.5f;
        for (int step = 0; step < 240 && run->Calls("Finish") == 0; ++step) Step();
        Step(30);
        EXPECT_GT(run->Calls("Finish"), 0);
        EXPECT_EQ(run->Calls("StartAirTrick"), 1);
        EXPECT_FALSE(State(*player).failed);
        EXPECT_EQ(finishing->banked, 1) << "banked before the finish";
        player->Destroy();
        // Clears the button and the stick, so that the next rider starts with nothing held.
        Input() = {};
    };
    AddGround({{-5, 0}, {400, 0}});
    {
        SCOPED_TRACE("skate");
        ride([&] { return CreateLiveSkate({0, 0, 0}); });
    }
    {
        SCOPED_TRACE("BMX");
        // Starts at 100 on the same strip, which runs on to 400.
        ride([&] { return CreateLive<BmxPlayer>({100, 0, 0}); });
    }
}

}  // namespace
}  // namespace Scrimlands::Testing
