/*
 * Runs a freerun rider through a simulated world one fixed physics step at a time and checks the
 * states, positions, scoring calls, sounds, prompts and camera data that come out. A ride test
 * lays its ground, creates the runner, steps it to a chosen place, sets the input and steps on.
 * Input set between steps is read in the next step, so the order of input and Step calls fixes the
 * moment of a jump or flip. The run object records the calls made on it. Tests that create a
 * runner per case give each case a fresh run and shift its course along x, because the loop does
 * not remove the earlier ground. The last test checks the geometry and speed functions without a
 * world.
 */
#include "engine/physics/simulation/PhysicsWorld.h"
#include "framework/app/camera/CameraTarget.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/freerun/FreerunPlayerSystem.h"
#include "game/riders/skate/SportRiderTest.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/scoring/RunScoring.h"

namespace Scrimlands::Testing {
namespace {

using engine::Entity;

struct FreerunRideTest : SportRiderTest {
    // Uses up one step before the runner exists, so ground, blocks and volumes that it must meet
    // from the start have to be added before this call.
    Ptr<FreerunPlayer> CreateRunner(float3 position = {}) {
        // The world's blocks and volumes take their places in the first step.
        Step();
        return CreateLive<FreerunPlayer>(position);
    }

    /// A block standing on the ground, from `fromX` to `toX`, `height` high.
    Entity AddBlock(float fromX, float toX, float height) {
        // The size is in full extents and the position is the centre. From 10 to 20 at height 2.5,
        // the box is 10 by 2.5 by 3 with its centre at (15, 1.25), which puts its underside at y
        // 0.
        const Entity block = scene->AddStatic(::Testing::PhysicsScene::Box({toX - fromX, height, 3}),
                                              {(fromX + toX) / 2, height / 2, 0});
        entities.Add<Tolvex::NarrowphaseContactsTag>(block);
        return block;
    }

    FreerunState StateOf(const IPlayer& player) { return State(player).m_freerunState; }

    /// Steps until the runner is in `state`, and says whether it got there.
    bool StepUntil(const IPlayer& player, FreerunState state, int limit = 300) {
        // The state is tested before each step, so a runner already in the state costs no step,
        // and a runner that never gets there costs `limit` steps instead of hanging the test. A
        // state entered and left within one step goes unseen.
        for (int step = 0; step < limit && StateOf(player) != state; ++step) Step();
        return StateOf(player) == state;
    }

    /// Presses the action button and lets go.
    void Release(int held = 2) {
        // The button goes down for `held` steps and is lowered without a step after it. The let-go
        // is therefore first read in the next step that the caller takes, and that is where a jump
        // begins.
        Input().jump = true;
        Step(held);
        Input().jump = false;
    }

    // Reads the filter from the collider that the player has now. Comparing it with the enabled
    // filter shows whether a move that turned the colliders off has turned them on again.
    engine::CollisionFilter BodyFilter(const IPlayer& player) {
        return entities.Get<engine::PhysicsCollider>(player.PlayerEntity()).value->Filter();
    }

    // Looks through the whole list of sounds, so it tells that a sound was played at some time in
    // the test, not when or how often.
    bool Played(const std::string& sound) {
        return std::ranges::find(tutorialSurroundings->sounds, sound) != tutorialSurroundings->sounds.end();
    }

    /// A runner's trick whose clip is "main." and its id.
    static Ptr<Trick> RunnerTrick(const std::string& id, TrickType type, float length) {
        // Fields not set here, such as the style and the tail, keep their defaults; a test that
        // depends on them fills in its own data.
        TrickResponseData data;
        data.trickId = id;
        data.trickType = type;
        data.sport = Sport::FREERUN;
        data.lengthSeconds = length;
        data.animation = "main." + id;
        return New<Trick>(data);
    }
    static Ptr<Trick> VaultTrick() { return RunnerTrick("speed_vault", TrickType::defaultVault, 0.5f); }
};

TEST_F(FreerunRideTest, RunsAtPaceAndSprintsWhileTheButtonIsHeld) {
    // The ground is a profile of (x, y) points. It begins at -5 so that there is ground behind the
    // runner as well as under it at x 0.
    AddGround({{-5, 0}, {300, 0}});
    const Ptr<FreerunPlayer> player = CreateRunner();
    Step(120);
    EXPECT_EQ(StateOf(*player), FreerunState::RUN);
    EXPECT_NEAR(Velocity(*player).linear.x, FreerunPlayerSystem::RUN_SPEED, 0.1f);
    EXPECT_NEAR(Position(*player).y, 0, 0.05f);
    Input().jump = true;
    Step(60);
    EXPECT_EQ(StateOf(*player), FreerunState::SPRINT);
    EXPECT_NEAR(Velocity(*player).linear.x, 5.65f, 0.1f);
    // Counted over the whole test, so neither the run-up nor the change to a sprint may lose the
    // ground, even for a step.
    EXPECT_EQ(run->Calls("InAir"), 0) << "the runner never left the ground";
}

TEST_F(FreerunRideTest, AReleaseJumpsOneHighAndThreeToFourLong) {
    AddGround({{-5, 0}, {300, 0}});
    const Ptr<FreerunPlayer> player = CreateRunner();
    Step(120);
    Release();
    // Release returns with the button up but not yet read; this step reads it and starts the jump.
    Step();
    EXPECT_EQ(StateOf(*player), FreerunState::JUMP);
    EXPECT_TRUE(Played("/SFX/os-Parkour-jump"));
    // Taken after the first step of the jump, so the length checked below leaves out what was
    // covered in that step.
    const float startX = Position(*player).x;
    float highest = 0;
    // Ends with the landing, or after 120 steps, so that a runner that stays in the air fails the
    // check below instead of looping forever.
    for (int step = 0; step < 120 && StateOf(*player) == FreerunState::JUMP; ++step) {
        Step();
        highest = std::max(highest, Position(*player).y);
    }
    EXPECT_EQ(StateOf(*player), FreerunState::RUN);
    EXPECT_NEAR(highest, 1, 0.25f);
    EXPECT_GT(Position(*player).x - startX, 3);
    EXPECT_LT(Position(*player).x - startX, 4.5f);
    EXPECT_FALSE(State(*player).failed);

    // A second release too soon after the first is one jump.
    Release(1);
    Step();
    const int jump = State(*player).lastJumpTime;
    Release(1);
    Step(3);
    // The second release takes one step and three more follow. The counter has gone up by exactly
    // those four, which shows that the second release did not restart it.
    EXPECT_EQ(State(*player).lastJumpTime, jump + 4);
}

TEST_F(FreerunRideTest, AJumpFindsTheGroundInTheStepThatTheJumpsModelGives) {
    // Flat roof, then two edges down: the content builder promises an air spot's flight from this model.
    constexpr float CELL = FreerunPlayerSystem::FULL_VOXEL;
    // Two points with the same x make a vertical edge. The edges at 12 and 30 go down two and then
    // four cells, and the first jump, from just before 4, lands on the roof well before the first
    // edge.
    AddGround({{-5, 0}, {12, 0}, {12, -2 * CELL}, {30, -2 * CELL}, {30, -6 * CELL}, {100, -6 * CELL}});
    const Ptr<FreerunPlayer> player = CreateRunner();
    PlayerSystemState& s = State(*player);
    struct Jump {
        float from, drop;
    };
    // One runner makes the three jumps in turn. Each drop is the height lost between take-off and
    // landing, given as a positive number.
    for (const Jump jump : {Jump{4, 0}, Jump{12, 2 * CELL}, Jump{30, 4 * CELL}}) {
        SCOPED_TRACE(jump.drop);
        while (Position(*player).x < jump.from - 0.4f) Step();
        // Shows that the runner is back on the ground from the jump before; a take-off from
        // another state would not be the one that the model describes.
        ASSERT_EQ(StateOf(*player), FreerunState::RUN);
        Release(1);
        ASSERT_TRUE(StepUntil(*player, FreerunState::JUMP, 3));
        ASSERT_TRUE(StepUntil(*player, FreerunState::RUN, 200));
        // The landing step is the one in which the counters show the ground again.
        const int flight = s.lastJumpTime - 1;
        // The model takes gravity as a positive amount, hence the minus sign. One step of
        // difference either way is allowed.
        EXPECT_NEAR(flight, FreerunJump::FlightSteps(jump.drop, -engine::PhysicsStep().gravity.y, FixedStep()), 1);
        EXPECT_EQ(s.airTime, 0);
    }
}

TEST_F(FreerunRideTest, AHeldTiltFlipsAndALateFlipLandsInABail) {
    AddGround({{-5, 0}, {300, 0}});
    const Ptr<FreerunPlayer> player = CreateRunner();
    Step(120);
    // Set before the release, so that the tilt is already there in the step that starts the jump.
    Input().steering.x = 1;
    Release();
    for (int step = 0; step < 60 && run->Calls("FrontFlipDone") == 0; ++step) Step();
    EXPECT_EQ(run->Calls("FrontFlipDone"), 1);
    // The tilt is let go as soon as the flip has scored, so that it is not held into the landing.
    Input().steering.x = 0;
    StepUntil(*player, FreerunState::RUN);
    EXPECT_FALSE(State(*player).failed) << "the flip was over before the landing";

    Step(30);
    Release();
    // Twelve steps of the flight go by upright before the lean, which leaves the back flip too
    // little time to come round.
    Step(12);
    Input().steering.x = -1;
    for (int step = 0; step < 120 && !State(*player).failed; ++step) Step();
    EXPECT_TRUE(State(*player).failed) << "the runner met the ground upside down";
    EXPECT_EQ(run->Calls("Fail"), 1);
    EXPECT_EQ(tutorialSurroundings->runStates.back(), int(RunStateSound::Fail));
}

TEST_F(FreerunRideTest, ABackFlipIsLandedAndScoredOnlyOffADropAndOnlyWhenItStartsWithTheJump) {
    // A back flip turns slower than a front one: onto ground as high as its take-off it lands half round. It scores
    // once past 310 degrees, some 61 steps after it starts, and a landing from 290 on is upright without a score.
    constexpr float CELL = FreerunPlayerSystem::FULL_VOXEL;
    // `drop` is how far the landing lies below the take-off and `leanAfter` how late the lean
    // comes. With a drop of two cells, a lean with the jump scores, one four steps late lands
    // unhurt without a score, and one twelve steps late bails. The same twelve steps late over
    // four cells land unhurt again.
    struct Case {
        float drop;
        int leanAfter;
        bool bails, scores;
    };
    // Start of the current case's course. The ground reaches from 5 behind it to 40 ahead, so
    // moving on by 60 leaves a gap between one course and the next.
    float x0 = 0;
    for (const Case c :
         {Case{0, 0, true, false}, Case{CELL, 0, false, false}, Case{2 * CELL, 0, false, true},
          Case{2 * CELL, 4, false, false}, Case{2 * CELL, 12, true, false}, Case{4 * CELL, 12, false, false}}) {
        SCOPED_TRACE(testing::Message() << "drop " << c.drop << ", leaning back " << c.leanAfter << " steps late");
        // A new run starts its call counts at zero. The fixture's two pointers and the singleton
        // must all be given the same object, or the checks would count calls on a different run
        // from the one registered with the entities.
        run = slideRun = New<SlideRun>();
        Tolvex::SetSingleton<RiderRun>(entities, run);
        AddGround({{x0 - 5, 0}, {x0 + 10, 0}, {x0 + 10, -c.drop}, {x0 + 40, -c.drop}});
        const Ptr<FreerunPlayer> player = CreateRunner({x0, 0, 0});
        while (Position(*player).x < x0 + 9) Step();
        ASSERT_EQ(StateOf(*player), FreerunState::RUN);
        // Leaning back as the button is let go starts the flip with the jump; a lean pressed later starts it then.
        if (c.leanAfter == 0) Input().steering.x = -1;
        Release(1);
        // One step reads the release and starts the jump; the others are the delay before the
        // lean.
        Step(c.leanAfter + 1);
        Input().steering.x = -1;
        Step();
        // The stick is centred after the flip has begun, so the flip has to finish by itself: the
        // case that scores does so without the lean being held.
        Input().steering.x = 0;
        ASSERT_EQ(State(*player).flipDirection, -1);
        // Waits for the landing or a bail. The first 15 steps after the jump count as flight
        // whatever airTime reads, so a zero at take-off cannot end the wait too soon.
        for (int step = 0;
             step < 200 && (State(*player).airTime > 0 || State(*player).lastJumpTime < 15) && !State(*player).failed;
             ++step) {
            Step();
        }
        EXPECT_EQ(State(*player).failed, c.bails) << "landed at " << State(*player).flipAngle << " degrees";
        EXPECT_EQ(run->Calls("BackFlipDone"), c.scores ? 1 : 0);
        player->Destroy();
        // Clears the input, so that the next runner does not set off with this case's lean.
        Input() = {};
        x0 += 60;
    }
}

TEST_F(FreerunRideTest, ABackFlipHeldThroughTheTouchdownIsJudgedByItsAngleAfterEachFullTurn) {
    // Held, a back flip goes on turning: it scores at each pass of 310 degrees (the first some 61 steps after it
    // starts, the second some 127), turns on from upright after each full turn, and the touchdown is judged by where
    // it has turned to, whatever turns came before.
    struct Case {
        int flight;
        bool bails;
        int scores;
    };
    float x0 = 0;
    // From the two scoring steps a full turn takes about 66 steps, some 5.5 degrees a step. A
    // flight of 76 ends about 15 steps past 310 degrees, near 32 degrees of the next turn, and is
    // upright. One of 100 ends near 163, upside down. One of 132 ends just after the second score,
    // near 337, which is past 290 and lands.
    for (const Case c : {Case{76, false, 1}, Case{100, true, 1}, Case{132, false, 2}}) {
        SCOPED_TRACE(testing::Message() << "a flight of " << c.flight << " steps");
        // The drop is raised in small steps until the jump's model gives at least the wanted
        // flight, so the cases can be stated in steps and follow any change to the model.
        float drop = 0;
        while (FreerunJump::FlightSteps(drop, -engine::PhysicsStep().gravity.y, FixedStep()) < c.flight) drop += 0.05f;
        const Ptr<BankingRun> banking = New<BankingRun>();
        run = slideRun = banking;
        Tolvex::SetSingleton<RiderRun>(entities, run);
        AddGround({{x0 - 5, 0}, {x0 + 10, 0}, {x0 + 10, -drop}, {x0 + 60, -drop}});
        const Ptr<FreerunPlayer> player = CreateRunner({x0, 0, 0});
        while (Position(*player).x < x0 + 9) Step();
        ASSERT_EQ(StateOf(*player), FreerunState::RUN);
        // Drops what the run-up recorded, so that the counts below belong to this jump and its
        // landing.
        banking->calls.clear();
        banking->banked = 0;
        Input().steering.x = -1;
        Release(1);
        Step(2);
        // A reference, so the fields go on showing the runner's current values in the loop and
        // checks below.
        const PlayerSystemState& s = State(*player);
        ASSERT_EQ(s.flipDirection, -1) << "the flip starts with the jump";
        for (int step = 0; step < 300 && (s.airTime > 0 || s.lastJumpTime < 15) && !s.failed; ++step) Step();
        EXPECT_EQ(s.failed, c.bails) << "landed at " << s.flipAngle << " degrees";
        EXPECT_EQ(run->Calls("BackFlipDone"), c.scores);
        Input().steering.x = 0;
        // Banking comes after the landing step, so a few more steps are needed before the total is
        // read.
        Step(10);
        // The longest flight scores two flips but banks once, because both belong to one combo.
        EXPECT_EQ(banking->banked, c.bails ? 0 : 1) << "the flips' combo reaches the score only when landed";
        player->Destroy();
        Input() = {};
        x0 += 120;
    }
}

TEST_F(FreerunRideTest, AThinWallIsVaultedAndADeepOneRolledOnto) {
    for (const bool thin : {true, false}) {
        SCOPED_TRACE(thin ? "thin" : "deep");
        run = slideRun = New<SlideRun>();
        Tolvex::SetSingleton<RiderRun>(entities, run);
        slideRun->vaultTrick = VaultTrick();
        const float x0 = thin ? 0 : 30;
        // Laid in the first pass only. It reaches to 100, so the second runner, which starts at 30
        // beyond the thin wall, runs on the same ground.
        if (thin) AddGround({{-5, 0}, {100, 0}});
        // Both walls are 1 high and differ only in depth: the thin one spans 10 to 10.4, the deep
        // one 40 to 44. Depth alone has to decide between the vault and the ledge.
        AddBlock(x0 + 10, x0 + (thin ? 10.4f : 14), 1);
        const Ptr<FreerunPlayer> player = CreateRunner({x0, 0, 0});
        // Stops 1.5 short of the wall, so that the release comes with the wall close ahead.
        for (int step = 0; step < 300 && Position(*player).x < x0 + 8.5f; ++step) Step();
        Release();
        const FreerunState move = thin ? FreerunState::VAULT : FreerunState::LEDGE;
        ASSERT_TRUE(StepUntil(*player, move, 10));
        EXPECT_TRUE(StepUntil(*player, FreerunState::RUN, 300));
        if (thin) {
            EXPECT_TRUE(Played("/SFX/os-Parkour-vault"));
            EXPECT_EQ(slideRun->vaultRequests, 1) << "the vault asked the run for its trick once";
            Step(60);
            // Past 11 the runner is beyond the far face at 10.4, so being at ground height means
            // that it came over the wall and did not stop before it.
            EXPECT_GT(Position(*player).x, x0 + 11);
            EXPECT_NEAR(Position(*player).y, 0, 0.1f);
        } else {
            EXPECT_EQ(slideRun->missions["rolls"], 1);
            Step(20);
            EXPECT_NEAR(Position(*player).y, 1, 0.1f) << "the runner stands on the block";
        }
        // Checked after both moves, since a filter left disabled would let the runner pass through
        // what comes next.
        EXPECT_EQ(BodyFilter(*player), PlayerUtils::PLAYER_ENABLED_COLLISION_FILTER);
        EXPECT_FALSE(State(*player).failed);
        player->Destroy();
    }
}

TEST_F(FreerunRideTest, AHighWallIsClimbedOnTheRunAndALowerOneFromAStop) {
    AddGround({{-5, 0}, {100, 0}});
    // The same block serves the whole test: its face at 10 is climbed, and its top is the way to
    // the second wall.
    AddBlock(10, 20, 2.5f);
    const Ptr<FreerunPlayer> player = CreateRunner();
    for (int step = 0; step < 300 && Position(*player).x < 8.5f; ++step) Step();
    Release();
    ASSERT_TRUE(StepUntil(*player, FreerunState::CLIMB_HIGH, 10));
    EXPECT_TRUE(StepUntil(*player, FreerunState::RUN, 300));
    Step(20);
    EXPECT_NEAR(Position(*player).y, 2.5f, 0.1f);
    EXPECT_FALSE(State(*player).failed);

    // Added while the runner is on top of the first block. It still has to run off at 20 and reach
    // 30, hence the longer limit of the wait below.
    AddBlock(30, 40, 1.2f);
    ASSERT_TRUE(StepUntil(*player, FreerunState::STOP, 600)) << "a wall too close to climb on the run stops the runner";
    // Time for the remaining speed to die away, so that the climb below really starts from a
    // standstill.
    Step(40);
    EXPECT_LT(std::abs(Velocity(*player).linear.x), 0.05f);
    Release();
    EXPECT_TRUE(StepUntil(*player, FreerunState::CLIMB_LOW, 10));
    EXPECT_TRUE(StepUntil(*player, FreerunState::RUN, 300));
    Step(20);
    EXPECT_NEAR(Position(*player).y, 1.2f, 0.1f);
    EXPECT_EQ(BodyFilter(*player), PlayerUtils::PLAYER_ENABLED_COLLISION_FILTER);
}

TEST_F(FreerunRideTest, AJumpAtAWallGrabsItsLedgeOnTheWayDown) {
    AddGround({{-5, 0}, {100, 0}});
    AddBlock(12, 20, 1.3f);
    const Ptr<FreerunPlayer> player = CreateRunner();
    // The release comes about 3.4 before the wall, farther off than in the climb and vault tests,
    // so the runner jumps first and meets the wall in the air.
    for (int step = 0; step < 300 && Position(*player).x < 8.6f; ++step) Step();
    Release();
    ASSERT_TRUE(StepUntil(*player, FreerunState::JUMP, 5));
    ASSERT_TRUE(StepUntil(*player, FreerunState::LEDGE, 120));
    // The ledge may be taken only once the jump has lasted at least 13 steps; a grab right after
    // take-off fails here.
    EXPECT_GE(State(*player).airTime, 13);
    EXPECT_TRUE(StepUntil(*player, FreerunState::RUN, 200));
    Step(20);
    EXPECT_NEAR(Position(*player).y, 1.3f, 0.1f) << "the runner rolled up onto the block";
    EXPECT_FALSE(State(*player).failed);
}

TEST_F(FreerunRideTest, ASteepDownhillIsSlid) {
    const float angle = glm::radians(40.0f);
    // The slope is 12 long at 40 degrees, which is about 9.2 along and 7.7 down. It runs from (4,
    // 8) to about (13.2, 0.3) and goes on level from there.
    AddGround({{-5, 8}, {4, 8}, {4 + 12 * std::cos(angle), 8 - 12 * std::sin(angle)}, {100, 8 - 12 * std::sin(angle)}});
    const Ptr<FreerunPlayer> player = CreateRunner({0, 8, 0});
    ASSERT_TRUE(StepUntil(*player, FreerunState::SLIDE, 200));
    EXPECT_EQ(run->Calls("StartSlide"), 1);
    float fastest = 0;
    for (int step = 0; step < 200 && StateOf(*player) == FreerunState::SLIDE; ++step) {
        Step();
        fastest = std::max(fastest, glm::length(Velocity(*player).linear));
        // The limit is on the speed along x and is checked in each step of the slide, while
        // `fastest` measures the whole velocity, including the fall.
        ASSERT_LE(std::abs(Velocity(*player).linear.x), FreerunPlayerSystem::MAX_LINEAR_VELOCITY);
    }
    EXPECT_GT(fastest, 6);
    Step(60);
    EXPECT_EQ(run->Calls("EndSlide"), 1);
    EXPECT_FALSE(State(*player).failed);
}

TEST_F(FreerunRideTest, AVaultCutShortTurnsTheCollidersBackOn) {
    AddGround({{-5, 0}, {100, 0}});
    const Ptr<FreerunPlayer> player = CreateRunner();
    Step(60);
    PlayerSystemState& s = State(*player);
    // The vault is set up by hand, with its contact point 20 ahead, out of reach in the time
    // given. With stateTime at 3 and six steps to follow, it has to end without having got there.
    s.m_freerunState = FreerunState::VAULT;
    s.stateTime = 3;
    s.vaultStartPosition = {Position(*player).x, 0};
    s.vaultContactPosition = {Position(*player).x + 20, 1};
    s.vaultAnimationOffset = {30, 0.75f};
    s.vaultAnimationTime = 0;
    // Needed because the state was written directly and not entered through a real vault. Without
    // it the filter would already be the enabled one and the last check would prove nothing.
    PlayerExtensions::DisablePlayerColliders(*player);
    Step(6);
    EXPECT_NE(StateOf(*player), FreerunState::VAULT);
    EXPECT_EQ(BodyFilter(*player), PlayerUtils::PLAYER_ENABLED_COLLISION_FILTER);
}

TEST_F(FreerunRideTest, JumpingOffARailEndsTheGrind) {
    AddGround({{-5, 0}, {100, 0}});
    AddRail(-2, 30, 0.5f);
    // Starts just above the rail, whose height is 0.5, and with speed along it, so that the runner
    // comes down onto the rail and not the ground.
    const Ptr<FreerunPlayer> player = CreateRunner({0, 0.55f, 0});
    Velocity(*player).linear.x = 4;
    for (int step = 0; step < 120 && run->Calls("StartGrind") == 0; ++step) Step();
    ASSERT_EQ(run->Calls("StartGrind"), 1);
    Step(20);
    EXPECT_EQ(StateOf(*player), FreerunState::GRIND);
    Release();
    Step(10);
    EXPECT_EQ(run->Calls("EndGrind"), 1);
    // The state's own flag is checked besides the call to the run, as the two could part.
    EXPECT_FALSE(State(*player).grind);
}

TEST_F(FreerunRideTest, ARailInAGrindSpotShowsTheGrindUntilTheRunnerIsOffIt) {
    AddGround({{-5, 0}, {100, 0}});
    AddRail(-2, 6, 0.5f);
    // Volumes are given by centre and full size. This one spans x from -2 to 6, the same stretch
    // as the rail.
    const Entity spot = AddVolume({2, 1, 0}, {8, 3, 3}, PhysicsLayers::SPOT_TRIGGER, GrindSpotData{});
    TrickResponseData data;
    data.trickId = "slide";
    data.trickType = TrickType::defaultGrind;
    data.sport = Sport::FREERUN;
    data.animation = "main.rail_slide";
    run->grindTrick = New<Trick>(data);
    const Ptr<FreerunPlayer> player = CreateRunner({0, 0.55f, 0});
    Velocity(*player).linear.x = 4;
    for (int step = 0; step < 60 && !State(*player).grindAnimation; ++step) Step();
    EXPECT_EQ(run->activeGrindSpot, spot);
    EXPECT_TRUE(State(*player).grindAnimation);
    EXPECT_EQ(StateOf(*player), FreerunState::GRIND);
    // The event must carry the animation of the trick that the run handed out, not just the key
    // for a grind.
    const auto started = std::ranges::find_if(run->events, [](const TestRun::Event& e) {
        return e.key == GhostKeys::START_GRIND && e.text == "main.rail_slide";
    });
    EXPECT_NE(started, run->events.end());
    for (int step = 0; step < 300 && State(*player).grindAnimation; ++step) Step();
    EXPECT_FALSE(State(*player).grindAnimation) << "off the rail, the grind ends";
    EXPECT_GT(Position(*player).x, 6);
    EXPECT_TRUE(std::ranges::any_of(run->events, [](const auto& e) { return e.key == GhostKeys::END_GRIND; }));
    EXPECT_EQ(run->Calls("EndGrind"), 1) << "running off the rail's end ends the grind";
    EXPECT_FALSE(State(*player).failed);
}

TEST_F(FreerunRideTest, TheTutorialsSlowMotionEndsWithAReleaseOrABail) {
    AddGround({{-5, 0}, {300, 0}});
    AddTutorialVolume(5, "release_action");
    const Ptr<FreerunPlayer> player = CreateRunner();
    // Held from the start, so that there is a button to let go when the prompt comes.
    Input().jump = true;
    ASSERT_TRUE(StepUntil(*player, FreerunState::SPRINT));
    for (int step = 0; step < 300 && State(*player).activeFtueTrigger == FtueTrigger::NONE; ++step) Step();
    EXPECT_NEAR(TimeScale(), 0.05f, 1e-6f);
    EXPECT_EQ(tutorialSurroundings->prompts.back().actionImage, "images/ftue_jump_freerun");
    Input().jump = false;
    Step();
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_EQ(StateOf(*player), FreerunState::JUMP) << "the release jumps in the same step";

    // A bail while the game waits for a release.
    AddTutorialVolume(Position(*player).x + 8, "release_action");
    // The fail volume begins 8.4 ahead, behind the centre of the tutorial volume, so that the
    // prompt is open when the runner bails. The distance also leaves room for the jump now under
    // way to land.
    AddVolume({Position(*player).x + 8.6f, 0.5f, 0}, {0.4f, 2, 3}, PhysicsLayers::FAIL_TRIGGER, FailTriggerTag{});
    // Closes the first prompt by hand so that the second volume can open one of its own.
    State(*player).activeFtueTriggerFinished = true;
    State(*player).activeFtueTrigger = FtueTrigger::NONE;
    Input().jump = true;
    // The limit is far higher than elsewhere because slow motion runs at a twentieth of the normal
    // speed, so the same distance takes many more steps.
    for (int step = 0; step < 3000 && !State(*player).failed; ++step) Step();
    ASSERT_TRUE(State(*player).failed);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    // The length of the step must be back as well as the time scale, since a bail ends the prompt
    // without the release that would normally do it.
    EXPECT_FLOAT_EQ(FixedStep(), 1.0f / 60);
}

TEST_F(FreerunRideTest, AReleaseVolumeReachedWithSpaceAlreadyLetGoAsksToHoldItFirst) {
    AddGround({{-5, 0}, {300, 0}});
    AddTutorialVolume(5, "release_action");
    const Ptr<FreerunPlayer> player = CreateRunner();
    for (int step = 0; step < 300 && State(*player).activeFtueTrigger == FtueTrigger::NONE; ++step) Step();
    ASSERT_EQ(State(*player).activeFtueTrigger, FtueTrigger::RELEASE_ACTION);
    Step(5);
    EXPECT_EQ(tutorialSurroundings->prompts.back().text, "tutorial_hold_action_down");
    // Looks through all prompts shown so far, not just the latest, so a wrong prompt that was soon
    // replaced is caught too.
    EXPECT_TRUE(std::ranges::none_of(tutorialSurroundings->prompts, [](const TutorialPrompt& prompt) {
        return prompt.text == "tutorial_release_action";
    })) << "no \"let go\" while Space is up";
    Input().jump = true;
    Step(2);
    EXPECT_EQ(tutorialSurroundings->prompts.back().text, "tutorial_release_action");
}

// A runner feeds the camera no change of speed and no flight of its own. What a bike or a board fed it in an earlier
// run must not linger there, or the runner would be framed behind and below as the bike was at its last step.
TEST_F(FreerunRideTest, TheRunnersCameraKeepsNothingThatAWheeledRiderFedIt) {
    AddGround({{-5, 0}, {100, 0}});
    const Ptr<FreerunPlayer> player = CreateRunner();
    {
        // Written after the runner is created, so it is the steps that must clear these values,
        // not the creation.
        auto& camera = Tolvex::GetSingletonData<Tolvex::CameraTarget>(entities);
        camera.m_physicsVelocityChange = {-0.1f, -0.16f, 0};  // a bike's last step, braking as it falls
        camera.m_onAir = true;
    }
    Step(30);
    const auto& camera = Tolvex::GetSingletonData<Tolvex::CameraTarget>(entities);
    EXPECT_GT(camera.m_physicsVelocity.x, 1) << "the runner runs";
    EXPECT_EQ(camera.m_physicsVelocityChange, float3(0));
    EXPECT_FALSE(camera.m_onAir);
}

TEST_F(FreerunRideTest, PastTheFinishLineTheRunnerBrakesAndIdles) {
    AddGround({{-5, 0}, {100, 0}});
    run->finishX = 5;
    const Ptr<FreerunPlayer> player = CreateRunner();
    EXPECT_FALSE(Tolvex::GetSingletonData<Tolvex::CameraTarget>(entities).m_runFinished);
    ASSERT_TRUE(StepUntil(*player, FreerunState::FINISH_BRAKE));
    EXPECT_EQ(run->Calls("Finish"), 1);
    // The camera's flag is read one step after the braking begins.
    Step();
    EXPECT_TRUE(Tolvex::GetSingletonData<Tolvex::CameraTarget>(entities).m_runFinished) << "the camera rises over it";
    EXPECT_TRUE(StepUntil(*player, FreerunState::FINISHED));
    EXPECT_LT(std::abs(Velocity(*player).linear.x), 0.01f);
    // Counted again at the end: braking and idling beyond the line must not finish the run a
    // second time.
    EXPECT_EQ(run->Calls("Finish"), 1);
}

TEST_F(FreerunRideTest, ADeepDropRollsAndARollHoldsAReleaseUntilItsLastSteps) {
    AddGround({{-5, 4}, {6, 4}, {6, 0}, {100, 0}});
    const Ptr<FreerunPlayer> player = CreateRunner({0, 4, 0});
    ASSERT_TRUE(StepUntil(*player, FreerunState::ROLL, 300)) << "a drop of four rolls";
    EXPECT_EQ(slideRun->missions["rolls"], 1);
    EXPECT_TRUE(Played("/SFX/os-Parkour-roll"));
    PlayerSystemState& s = State(*player);
    while (s.stateTime > 9) Step();
    // stateTime counts the steps left in the roll. The wait ends with 9 left and the press uses
    // one, so the let-go is read with 8 left, one too many.
    Release(1);
    Step();
    EXPECT_FALSE(s.actionPending) << "a release with more than seven steps left is ignored";
    while (s.stateTime > 7) Step();
    // Here the wait ends at 7 and the press uses one, so the let-go is read with 6 left and is
    // kept for later.
    Release(1);
    Step();
    EXPECT_TRUE(s.actionPending);
    EXPECT_EQ(StateOf(*player), FreerunState::ROLL);
    StepUntil(*player, FreerunState::JUMP, 10);
    EXPECT_EQ(StateOf(*player), FreerunState::JUMP);
    EXPECT_EQ(s.stateTime, 3) << "the jump waited until four steps were left";
}

TEST_F(FreerunRideTest, AReleaseHeldByARollDoesNotJumpOutOfTheFinish) {
    AddGround({{-5, 4}, {6, 4}, {6, 0}, {100, 0}});
    const Ptr<FreerunPlayer> player = CreateRunner({0, 4, 0});
    ASSERT_TRUE(StepUntil(*player, FreerunState::ROLL, 300));
    PlayerSystemState& s = State(*player);
    while (s.stateTime > 7) Step();
    Release(1);
    Step();
    ASSERT_TRUE(s.actionPending);
    // Puts the line where the runner is now, so that the finish comes while the release is still
    // pending.
    run->finishX = Position(*player).x;
    // Tested after each step, because a jump that came and went would not show in the final state.
    for (int step = 0; step < 120; ++step) {
        Step();
        ASSERT_NE(StateOf(*player), FreerunState::JUMP) << "step " << step;
    }
    EXPECT_EQ(StateOf(*player), FreerunState::FINISHED);
    EXPECT_EQ(run->Calls("Finish"), 1);
}

TEST_F(FreerunRideTest, ATakeOffInAnAirSpotPlaysItsTrickOverTheSpotsAirTime) {
    AddGround({{-5, 0}, {100, 0}});
    // The spot spans x from 4.5 to 7.5. The release comes as soon as the run has the spot as its
    // active one, so the take-off is inside it.
    const Entity spot =
        AddVolume({6, 0.5f, 0}, {3, 2, 3}, PhysicsLayers::SPOT_TRIGGER, SpotData{.type = SpotType::AIR});
    entities.Add(spot, AirSpotData{.airTime = 1.2f});
    TrickResponseData data;
    data.trickId = "dash";
    data.trickType = TrickType::airSpot;
    data.sport = Sport::FREERUN;
    data.style = TrickStyle::FRESH;
    data.lengthSeconds = 0.8f;
    data.tailSeconds = 0.3f;
    data.animation = "main.dash";
    run->airTrick = {.trick = New<Trick>(data), .isLastTrick = true, .trickState = AirTrickSource::SPOT};
    const Ptr<FreerunPlayer> player = CreateRunner();
    for (int step = 0; step < 300 && run->activeSpot != spot; ++step) Step();
    ASSERT_EQ(run->activeSpot, spot);
    Release(1);
    Step();
    PlayerSystemState& s = State(*player);
    EXPECT_EQ(run->Calls("StartAirTrick"), 1);
    // The animation fills the spot's 1.2 seconds of air time, and the trick itself ends earlier by
    // the tail: 1.2 - 0.3 = 0.9. The clip's own length of 0.8 is not used as the duration.
    EXPECT_NEAR(s.trickDuration.trick, 0.9f, 1e-5f);
    EXPECT_NEAR(s.trickDuration.animation, 1.2f, 1e-5f);
    EXPECT_TRUE(s.preventFlip) << "a fresh trick keeps the runner from flipping";
    // At 60 steps a second, 0.9 seconds are 54 steps. One step has passed since the release, so 50
    // more make 51, too few, and another 6 make 57, enough.
    Step(50);
    EXPECT_EQ(run->Calls("CompleteTrick"), 0);
    Step(6);
    EXPECT_EQ(run->Calls("CompleteTrick"), 1);
    EXPECT_EQ(s.trickPhase, TrickPhase::COMPLETED);
}

TEST_F(FreerunRideTest, ALandingThatBailsDropsItsComboAndOnlyAnUnhurtOneBanksIt) {
    // The ground rays find the ground a little before the body meets it: a trick still playing, or a fail volume on
    // the landing, bails some steps after the landing. A bail drops the combo; banked first, its points would fly
    // into the score as the runner falls.
    struct Case {
        const char* landing;
        float tilt;
        int leanAfter;
        float spotAirTime, failFrom;
        std::optional<BailCause> bail;
    };
    float x0 = 0;
    for (const Case c : {Case{"front flip half round", 1, 20, 0, 0, BailCause::UPSIDE_DOWN},
                         // Leaned into with the jump: it could not have begun sooner.
                         Case{"back flip head first", -1, 0, 0, 0, BailCause::SHORT_OF_ROUND},
                         Case{"air trick playing until the body meets the ground", 0, 0, 3, 0, BailCause::MID_TRICK},
                         Case{"air trick played out before the body meets the ground", 0, 0, 0.8f, 0, std::nullopt},
                         // Met in the step after the landing's, in which the combo is banked.
                         Case{"fail volume just past the landing", 0, 0, 0, 10.265f, BailCause::OBSTACLE}}) {
        SCOPED_TRACE(c.landing);
        const Ptr<BankingRun> banking = New<BankingRun>();
        run = slideRun = banking;
        Tolvex::SetSingleton<RiderRun>(entities, run);
        AddGround({{x0 - 5, 0}, {x0 + 40, 0}});
        if (c.failFrom > 0) {
            // The centre lies 1 beyond failFrom and the volume is 2 long, so it begins exactly at
            // failFrom.
            AddVolume({x0 + c.failFrom + 1, 0.25f, 0}, {2, 0.5f, 3}, PhysicsLayers::FAIL_TRIGGER, FailTriggerTag{});
        }
        if (c.spotAirTime > 0) {
            const Entity spot =
                AddVolume({x0 + 6, 0.5f, 0}, {3, 2, 3}, PhysicsLayers::SPOT_TRIGGER, SpotData{.type = SpotType::AIR});
            entities.Add(spot, AirSpotData{.airTime = c.spotAirTime});
            run->airTrick = {.trick = RunnerTrick("kong", TrickType::airSpot, 0.8f),
                             .isLastTrick = true,
                             .trickState = AirTrickSource::SPOT};
        }
        const Ptr<FreerunPlayer> player = CreateRunner({x0, 0, 0});
        while (Position(*player).x < x0 + 6) Step();
        ASSERT_EQ(StateOf(*player), FreerunState::RUN);
        // The run-up may have recorded calls of its own; cleared here, the count of OnGround below
        // covers just the landing of this jump.
        banking->calls.clear();
        banking->banked = 0;
        if (c.leanAfter == 0) Input().steering.x = c.tilt;
        Release(1);
        Step(c.leanAfter);
        // The tilt is set and not let go again, so it is held through the landing.
        Input().steering.x = c.tilt;
        const PlayerSystemState& s = State(*player);
        for (int step = 0; step < 120 && !s.failed && banking->banked == 0; ++step) Step();
        // Goes on after the first bail or bank, so that a bank that follows a bail, or a bail that
        // follows a bank, still shows in the checks.
        Step(30);
        EXPECT_EQ(s.failed, c.bail.has_value());
        EXPECT_EQ(banking->Calls("OnGround"), 1) << "the runner landed once";
        if (c.bail) {
            EXPECT_EQ(banking->failCause, *c.bail);
            EXPECT_EQ(banking->banked, 0) << "the combo was banked before the bail";
        } else {
            EXPECT_EQ(banking->banked, 1);
            EXPECT_EQ(s.trickPhase, TrickPhase::COMPLETED);
        }
        player->Destroy();
        Input() = {};
        x0 += 60;
    }
}

TEST_F(FreerunRideTest, AComboInTheAirOverTheFinishLineIsBankedAsTheRunFinishes) {
    // The finish comes in the first step on the ground, a step before a landing banks the combo: the points that the
    // floater showed must reach the score with it. A bail over the line still drops them.
    constexpr float CELL = FreerunPlayerSystem::FULL_VOXEL;
    // `wall` is the depth of the block, with zero for none, and `finishAfter` is the distance from
    // the edge to the finish line.
    struct Case {
        const char* move;
        float drop, tilt, spotAirTime, wall, finishAfter;
        bool bails;
    };
    float x0 = 0;
    for (const Case c : {Case{"back flip off a drop", 2 * CELL, -1, 0, 0, 2, false},
                         Case{"air trick played out", 0, 0, 0.8f, 0, 1.5f, false},
                         Case{"vault of a low wall on the line", 0, 0, 0, 0.4f, 1.7f, false},
                         Case{"air trick still playing at the touchdown", 0, 0, 3, 0, 1.5f, true}}) {
        SCOPED_TRACE(c.move);
        const Ptr<BankingRun> finishing = New<BankingRun>();
        run = slideRun = finishing;
        Tolvex::SetSingleton<RiderRun>(entities, run);
        const float edge = x0 + 8;
        if (c.drop > 0) {
            AddGround({{x0 - 5, 0}, {edge, 0}, {edge, -c.drop}, {x0 + 40, -c.drop}});
        } else {
            AddGround({{x0 - 5, 0}, {x0 + 40, 0}});
        }
        if (c.wall > 0) {
            slideRun->vaultTrick = VaultTrick();
            // The block spans 1.5 to 1.9 beyond the edge. With finishAfter at 1.7, the line lies
            // in the middle of it, so the runner crosses it during the vault.
            AddBlock(edge + 1.5f, edge + 1.5f + c.wall, 1);
        }
        if (c.spotAirTime > 0) {
            // Spans 3.5 to 0.5 before the edge, so the take-off, 1 before the edge, is inside the
            // spot.
            const Entity spot =
                AddVolume({edge - 2, 0.5f, 0}, {3, 2, 3}, PhysicsLayers::SPOT_TRIGGER, SpotData{.type = SpotType::AIR});
            entities.Add(spot, AirSpotData{.airTime = c.spotAirTime});
            run->airTrick = {.trick = RunnerTrick("kong", TrickType::airSpot, 0.8f),
                             .isLastTrick = true,
                             .trickState = AirTrickSource::SPOT};
        }
        const Ptr<FreerunPlayer> player = CreateRunner({x0, 0, 0});
        for (int step = 0; step < 300 && Position(*player).x < edge - (c.wall > 0 ? 0 : 1); ++step) Step();
        ASSERT_EQ(StateOf(*player), FreerunState::RUN);
        // As on a lane of blocks.
        State(*player).waitForGroundContactBeforeFinishing = true;
        // Set only now, with the runner already close to its take-off, so that the run-up is made
        // without a finish line in place.
        run->finishX = edge + c.finishAfter;
        finishing->calls.clear();
        finishing->banked = 0;
        Input().steering.x = c.tilt;
        Release(1);
        const PlayerSystemState& s = State(*player);
        for (int step = 0; step < 240 && run->Calls("Finish") == 0; ++step) Step();
        ASSERT_GT(run->Calls("Finish"), 0);
        EXPECT_GT(Position(*player).x, run->finishX);
        // Without an open combo, a missing bank would say nothing about the finish, so at least
        // one of the three kinds of move must have taken place.
        EXPECT_GT(run->Calls("StartAirTrick") + slideRun->vaultRequests + run->Calls("BackFlipDone"), 0)
            << "a combo was open";
        Step(30);
        EXPECT_EQ(s.failed, c.bails);
        EXPECT_EQ(finishing->banked > 0, !c.bails) << "banked before the finish";
        player->Destroy();
        Input() = {};
        x0 += 60;
    }
}

TEST_F(FreerunRideTest, AHoldVolumeSpeedsTheGameUpWhileHeldAndSwallowsARelease) {
    AddGround({{-5, 0}, {300, 0}});
    AddTutorialVolume(4, "hold_action");
    const Ptr<FreerunPlayer> player = CreateRunner();
    for (int step = 0; step < 300 && State(*player).activeFtueTrigger == FtueTrigger::NONE; ++step) Step();
    EXPECT_NEAR(TimeScale(), 0.05f, 1e-6f);
    EXPECT_EQ(tutorialSurroundings->prompts.back().actionImage, "images/ftue_speed_freerun");
    Input().jump = true;
    Step(20);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    Input().jump = false;
    // The first step reads the let-go; the second shows that no jump follows late from a release
    // that was kept pending.
    Step(2);
    EXPECT_FALSE(State(*player).actionPending);
    EXPECT_NE(StateOf(*player), FreerunState::JUMP) << "the release answers the prompt";
    // Letting go brings the slow motion back, as the prompt asks for the button to be held.
    EXPECT_LT(TimeScale(), 1);
}

// Static functions with plain numbers, so the plain TEST is enough and no world is built.
TEST(FreerunGeometry, NormalsTurnAndAngle) {
    // A positive angle turns clockwise: straight up becomes forward along x.
    const float2 turned = FreerunPlayerSystem::rotateAroundZ({0, 1}, {0, 0}, 90);
    EXPECT_NEAR(turned.x, 1, 1e-5f);
    EXPECT_NEAR(turned.y, 0, 1e-5f);
    EXPECT_NEAR(FreerunPlayerSystem::NormalAngle({0, 1}), 0, 1e-4f);
    const float downhill = glm::radians(30.0f);
    // The normal of a downhill slope leans forward along x and gives a negative angle. The wall
    // below, whose normal points back at the runner, gives 90.
    EXPECT_NEAR(FreerunPlayerSystem::NormalAngle({std::sin(downhill), std::cos(downhill)}), -30, 1e-3f);
    EXPECT_NEAR(FreerunPlayerSystem::NormalAngle({-1, 0}), 90, 1e-3f);
    // Below the target, the speed rises by the second argument but stops at the target: 4 + 0.5
    // would be 4.5, so the result is 4.25. Above it, the speed falls by the third: 5 - 0.1 = 4.9.
    // A speed that is not a number gives the target, so it does not spread into later steps.
    EXPECT_FLOAT_EQ(FreerunPlayerSystem::calculateSpeed(4, 0.5f, 0.1f, 4.25f), 4.25f);
    EXPECT_FLOAT_EQ(FreerunPlayerSystem::calculateSpeed(5, 0.5f, 0.1f, 4.25f), 4.9f);
    EXPECT_FLOAT_EQ(FreerunPlayerSystem::calculateSpeed(NAN, 0.5f, 0.1f, 4.25f), 4.25f);
}

}  // namespace
}  // namespace Scrimlands::Testing
