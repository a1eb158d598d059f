/*
 * Drives a whole GameplayRun through start, pause, resume, bail, reset and finish, with a fake
 * rider in place of a physical one. App time, advanced by RunFor, carries a started run to its
 * live state, while each Update call is one fixed step of scoring, recording and clock. Tests
 * therefore start, wait 0.6 s, then alternate Move and Update. The shared context keeps the riders
 * created and the last score stored, so a test can see effects outside the run.
 */
#include "engine/entities/Transforms.h"
#include "framework/app/entities/Ecs.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/ghosts/FakePlayer.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/ScoringFixture.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Testing {
namespace {

/// A track whose riders are bodies without a rig, which the test moves by hand.
class RiderContext : public FakeRunContext {
public:
    // The body gets a transform at once because Move fetches that component to change it. Each
    // rider is also kept in the list, so a test can still inspect one that a reset has replaced.
    Ptr<IPlayer> CreateRider(Sport, float3 position) override {
        auto rider = New<FakePlayer>();
        rider->body = Ecs::Entities().Create("rider");
        engine::LocalTransform transform;
        transform.position = position;
        Ecs::Entities().Add(rider->body, transform);
        riders.push_back(rider);
        return rider;
    }

    std::vector<Ptr<FakePlayer>> riders;
};

class GameplayRunTest : public testing::Test {
protected:
    // Moves the newest rider, the last in the list, along x only. A rider must have been created
    // before this is called.
    void Move(float x) { Ecs::Entities().Get<engine::LocalTransform>(context->riders.back()->body).position.x = x; }

    TestApp app;
    // Members are built in this order and destroyed in reverse: the context must exist before the
    // run that takes it, and the run is gone before the app.
    Ptr<RiderContext> context = New<RiderContext>();
    // 300 is the best score so far, which a finish has to beat to count as a new high score.
    Ptr<GameplayRun> run = New<GameplayRun>(300, context);
    LogCapture log;
};

TEST_F(GameplayRunTest, GoesLiveHalfASecondAfterItsLastStart) {
    EXPECT_FALSE(run->IsStarted());
    run->Start();
    app.host.RunFor(0.3);
    run->Pause();
    EXPECT_TRUE(log.Contains("Failed to pause gameplay. Current state is READY"));
    run->Start();  // again, before the first has gone live
    app.host.RunFor(0.3);
    // 0.6 s have passed since the first start but only 0.3 s since the second, so the second start
    // began the wait anew. The next 0.3 s bring it to 0.6 s, past the half second.
    EXPECT_FALSE(run->IsRunning());
    app.host.RunFor(0.3);
    EXPECT_TRUE(run->IsRunning());
    ASSERT_TRUE(run->Recorder());
    EXPECT_EQ(Ecs::GetSingletonData<ActivePlayer>().playerEntity, context->riders.back()->body);

    run->Start();
    EXPECT_TRUE(log.Contains("Failed to start gameplay. Current state is RUNNING"));
    run->Pause();
    EXPECT_TRUE(run->IsPaused());
    run->Pause();
    EXPECT_TRUE(log.Contains("Failed to pause gameplay. Current state is PAUSED"));
    run->Resume();
    EXPECT_TRUE(run->IsRunning());
    run->Resume();
    EXPECT_TRUE(log.Contains("Failed to resume gameplay. Current state is RUNNING"));
}

TEST_F(GameplayRunTest, AResetCallsOffAPendingStart) {
    run->Start();
    app.host.RunFor(0.2);
    run->Reset();
    // A full second is well past the half-second wait, so a start that was still pending would
    // have gone live by now.
    app.host.RunFor(1);
    EXPECT_FALSE(run->IsStarted());
    // The reset destroys the first rider once and creates a second, yet the active player stays
    // empty because no run has gone live.
    EXPECT_EQ(context->riders.size(), 2u);
    EXPECT_EQ(context->riders.front()->destroyed, 1);
    EXPECT_EQ(Ecs::GetSingletonData<ActivePlayer>().playerEntity, engine::Entity());
}

TEST_F(GameplayRunTest, RecordsAndScoresWhileItRuns) {
    run->Start();
    app.host.RunFor(0.6);
    ASSERT_TRUE(run->IsRunning());
    // The throttle stays held to the end of the test, so the empty PlayerInput expected after the
    // pause comes from the pause and not from an idle control.
    SetControlHeld(Control::THROTTLE_KEY, true);

    run->StartManual({0, 0}, false);
    for (int step = 1; step <= 60; ++step) {
        // Sixty steps of 0.2 m make 12 m. The manual is paid for 10 of them: 150 + 150 * 0.025 *
        // 10 = 187.5, cut to 187.
        Move(float(step) * 0.2f);
        run->Update();
    }
    run->EndManual();
    // This step after the manual brings the count to 60 + 1 = 61 ticks, which the clock and the
    // ghost's length must both match.
    run->Update();
    EXPECT_EQ(run->Score(), 187);
    EXPECT_EQ(run->RunTicks(), 61);
    EXPECT_NEAR(run->ElapsedTime(), 61.0 / 60, 1e-4);
    EXPECT_NEAR(run->Ghost()->Length(), 61.0f / 60, 1e-4);
    int scores = 0;
    // Each matching entry adds one. The score changed once in the 61 steps, so one score event is
    // expected and not one per step.
    for (int entry = 0; entry < run->Ghost()->EventCount(); ++entry)
        scores += run->Ghost()->GetEventKey(entry) == GhostKeys::SCORE;
    EXPECT_EQ(scores, 1);

    // A pause stops the clock and lets go of the controls.
    run->Pause();
    run->Update();
    EXPECT_EQ(run->RunTicks(), 61);
    EXPECT_EQ(Ecs::GetSingletonData<PlayerInput>(), PlayerInput{});
}

TEST_F(GameplayRunTest, FinishesOnceAndNotAfterABailWasSeen) {
    run->Start();
    app.host.RunFor(0.6);
    run->StartManual({0, 0}, false);
    for (int step = 1; step <= 30; ++step) {
        Move(float(step) * 0.4f);
        run->Update();
    }
    run->Finish();  // the manual is still held: it is scored
    EXPECT_TRUE(run->IsFinished());
    EXPECT_EQ(run->Score(), 187);
    EXPECT_FALSE(run->NewHighScore());  // 187 is below 300
    EXPECT_EQ(context->storedScore, 187);
    // Clearing the stored score makes a second store visible: a repeated Finish must leave this
    // empty.
    context->storedScore.reset();
    run->Finish();
    EXPECT_FALSE(context->storedScore);

    // A bail that the play state has had a step to see keeps the finish out.
    run->Reset();
    run->Start();
    app.host.RunFor(0.6);
    run->Fail();
    // This step is the only difference from the case below, where Finish comes straight after
    // Fail.
    run->Update();
    run->Finish();
    EXPECT_FALSE(run->IsFinished());
    EXPECT_TRUE(run->Failed());

    // In the bail's own step, a finish still wins.
    run->Reset();
    run->Start();
    app.host.RunFor(0.6);
    run->Fail();
    run->Finish();
    EXPECT_TRUE(run->IsFinished());
}

TEST_F(GameplayRunTest, ABetterScoreIsANewBest) {
    // This run shares the context with the fixture's run, which is never started here, so Move
    // acts on the rider of this one. Its best is 150, so the same 12 m manual worth 187 now beats
    // it.
    const auto best = New<GameplayRun>(150, context);
    best->Start();
    app.host.RunFor(0.6);
    best->StartManual({0, 0}, false);
    for (int step = 1; step <= 30; ++step) {
        Move(float(step) * 0.4f);
        best->Update();
    }
    best->Finish();
    EXPECT_TRUE(best->NewHighScore());
}

}  // namespace
}  // namespace Testing
