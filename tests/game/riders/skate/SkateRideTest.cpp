#include "game/protocol/gamedata/Catalogues.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/skate/SkatePlayerSystem.h"
#include "game/riders/skate/SportRiderTest.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/scoring/RunScoring.h"

namespace Scrimlands::Testing {
namespace {

using engine::Entity;

struct SkateRideTest : SportRiderTest {
    Ptr<SkatePlayer> CreateLiveSkate(float3 position) { return CreateLive<SkatePlayer>(position); }

    float Speed(const IPlayer& player) { return Velocity(player).linear.x; }

    /// The animations that the ghost was told to start, in order.
    std::vector<std::string> StartedAnimations() {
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
    EXPECT_NEAR(player->Animator().Speed(), 0, 0.05f) << "a standing skater kicks at a third of its speed";

    Step(300);
    EXPECT_GT(Speed(*player), 4.5f);
    EXPECT_LE(Speed(*player), SkatePlayerSystem::MAX_SPEED);
    EXPECT_EQ(State(*player).m_skateState, SkateState::GROUND_RIDE);
    EXPECT_EQ(StartedAnimations().back(), "main.ride");
    EXPECT_FALSE(State(*player).failed);

    const float groundY = Position(*player).y;
    Input().jump = true;
    Step(3);
    EXPECT_EQ(State(*player).m_skateState, SkateState::GROUND_ZOOM);
    Input().jump = false;
    Step();
    EXPECT_EQ(State(*player).lastJumpTime, 1);
    EXPECT_EQ(run->Calls("StartAirTrick"), 1) << "the release asks for a trick at once";
    float highest = groundY;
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
    EXPECT_GT(Speed(*player), SkatePlayerSystem::MAX_SPEED);
    EXPECT_LE(Speed(*player), 1.5f * SkatePlayerSystem::MAX_SPEED);
    EXPECT_EQ(State(*player).m_skateState, SkateState::GROUND_ZOOM);
}

TEST_F(SkateRideTest, AFlatRailDragsACruisingSkaterToAStallAndABail) {
    AddGround({{-5, 0}, {80, 0}});
    AddRail(-2, 60, 0.6f);
    const Ptr<SkatePlayer> player = CreateLiveSkate({0, 0.6f, 0});
    Velocity(*player).linear.x = 5.4f;
    const float startX = Position(*player).x;
    for (int step = 0; step < 900 && !State(*player).failed; ++step) Step();
    EXPECT_EQ(run->Calls("StartGrind"), 1);
    EXPECT_TRUE(State(*player).failed) << "a skater who rolls back on the rail bails";
    EXPECT_EQ(run->Calls("Fail"), 1);
    EXPECT_NEAR(Position(*player).x - startX, 7, 3);
}

TEST_F(SkateRideTest, RidingOnOneEndOfTheBoardIsAManual) {
    for (const float lean : {1.0f, -1.0f}) {
        SCOPED_TRACE(lean);
        run = slideRun = New<SlideRun>();
        Tolvex::SetSingleton<RiderRun>(entities, run);
        AddGround({{-5, 0}, {400, 0}});
        const Ptr<SkatePlayer> player = CreateLiveSkate({0, 0, 0});
        Step(120);
        Input().steering.x = lean;
        for (int step = 0; step < 90 && run->Calls("StartManual") == 0; ++step) Step();
        EXPECT_EQ(run->Calls("StartManual"), 1);
        EXPECT_TRUE(State(*player).manual);
        EXPECT_EQ(State(*player).m_skateState,
                  lean > 0 ? SkateState::GROUND_MANUAL_BACK : SkateState::GROUND_MANUAL_FRONT);
        Input().steering.x = 0;
        for (int step = 0; step < 120 && State(*player).manual; ++step) Step();
        EXPECT_EQ(run->Calls("EndManual"), 1);
        EXPECT_FALSE(State(*player).failed);
        player->Destroy();
    }
}

TEST_F(SkateRideTest, QuickTricksHeldWithALeanShowTheGrabsInTurn) {
    run->airTrick = {.trick = QuickTrick(), .isLastTrick = true, .trickState = AirTrickSource::QUICK};
    const Ptr<SkatePlayer> player = CreateLiveSkate({0, 40, 0});
    Input().jump = true;
    Step(2);
    for (int grab = 0; grab < 2; ++grab) {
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
    Step();
    EXPECT_TRUE(entities.Has<engine::Disabled>(player->PlayerEntity()));
}

TEST_F(SkateRideTest, PastTheFinishLineTheSkaterBrakesStepsOffAndIdles) {
    AddGround({{-5, 0}, {80, 0}});
    run->finishX = 6;
    const Ptr<SkatePlayer> player = CreateLiveSkate({0, 0, 0});
    Step(200);
    EXPECT_TRUE(State(*player).finished);
    EXPECT_GT(run->Calls("Finish"), 0);
    Step(400);
    EXPECT_EQ(State(*player).m_skateState, SkateState::FINISH_IDLE);
    EXPECT_LT(std::abs(Speed(*player)), 0.01f);
    EXPECT_EQ(State(*player).runStateSound, RunStateSound::Stopped);
}

}  // namespace
}  // namespace Scrimlands::Testing
