/*
 * Rides skate and BMX riders along a flat strip into trigger volumes and checks what the tutorial
 * does to the game's speed, its prompts and the rider's state. The volumes and the ground come
 * first, then a step, then the rider, which is stepped until its state names the expected trigger.
 * The button is changed between steps through Input(). Results come from the rider's state, the
 * engine's clock and the prompts kept by tutorialSurroundings. The clock belongs to the engine, so
 * the fixture's destructor sets its scale back to 1 before the next test.
 */
#include "game/riders/PlayerExtensions.h"
#include "game/riders/bmx/BmxPlayerSystem.h"
#include "game/riders/skate/SkatePlayerSystem.h"
#include "game/riders/skate/SportRiderTest.h"

namespace Scrimlands::Testing {
namespace {

struct RiderTutorialTest : SportRiderTest {
    Ptr<SkatePlayer> CreateRider() {
        AddGround({{-5, 0}, {300, 0}});
        // The volumes take their places in the first step.
        Step();
        return CreateLive<SkatePlayer>({0, 0, 0});
    }

    /// Rides on until the rider has taken up a trigger.
    void RideInto(const IPlayer& player, FtueTrigger trigger, int limit = 600) {
        // The state is looked at before each step, so a rider that already has the trigger takes
        // no step, and otherwise the loop stops right after the step that took it up. A failed
        // ASSERT leaves this helper alone; the calling test runs on.
        for (int step = 0; step < limit && State(player).activeFtueTrigger != trigger; ++step) Step();
        ASSERT_EQ(State(player).activeFtueTrigger, trigger);
    }

    // Needs at least one prompt to have been shown, since back() on an empty vector is undefined.
    // The reference points into the vector, so fetch it again after a step: a new prompt may move
    // the storage.
    const TutorialPrompt& LastPrompt() const { return tutorialSurroundings->prompts.back(); }
};

TEST_F(RiderTutorialTest, IdsMapByTheSportsLevel) {
    // The level is part of the key: hold_action is known at level 1 and gives NONE at level 2,
    // while speed_8 does the reverse. Nor is the id simply the enumerator's name in lower case:
    // speed_8 yields SPEED_8_MAX, and speed_8_max yields NONE.
    const std::tuple<std::string_view, int, FtueTrigger> cases[] = {
        {"hold_action", 1, FtueTrigger::HOLD_ACTION},
        {"release_action", 1, FtueTrigger::RELEASE_ACTION},
        {"tilt_backward", 1, FtueTrigger::TILT_BACKWARD},
        {"hold_action", 2, FtueTrigger::NONE},
        {"speed_8", 2, FtueTrigger::SPEED_8_MAX},
        {"z_offset_grind_1", 3, FtueTrigger::Z_OFFSET_GRIND_1},
        {"speed_8", 1, FtueTrigger::NONE},
        {"speed_8_max", 2, FtueTrigger::NONE},
    };
    for (const auto& [id, level, trigger] : cases) {
        EXPECT_EQ(RiderTutorial::GetFtueTrigger(id, level), trigger) << id << " at " << level;
    }
    // Each wheeled sport's system reads the ids at the selected sport's level.
    tutorialSurroundings->level = 2;
    // These calls take no level. They find it in the surroundings that the fixture registered, so
    // changing the field is enough and no rider is needed.
    EXPECT_EQ(SkatePlayerSystem::GetFtueTrigger("z_offset_2"), FtueTrigger::Z_OFFSET_2);
    EXPECT_EQ(BmxPlayerSystem::GetFtueTrigger("speed_14_min"), FtueTrigger::SPEED_14_MIN);
    tutorialSurroundings->level = 1;
    EXPECT_EQ(BmxPlayerSystem::GetFtueTrigger("tilt_forward"), FtueTrigger::TILT_FORWARD);
    EXPECT_EQ(BmxPlayerSystem::GetFtueTrigger("speed_14_min"), FtueTrigger::NONE);
}

TEST_F(RiderTutorialTest, AHoldVolumeSlowsTheGameUntilTheButtonIsHeldAndSwallowsARelease) {
    AddTutorialVolume(3, "hold_action");
    const Ptr<SkatePlayer> player = CreateRider();
    RideInto(*player, FtueTrigger::HOLD_ACTION);
    EXPECT_NEAR(TimeScale(), RiderTutorial::SLOW_MOTION, 1e-4f);
    // The fixed step shrinks with the time scale, so one Step() moves the world by that much less
    // while the game is slow. Equal counts of steps are then not equal spans of world time.
    EXPECT_NEAR(FixedStep(), RiderTutorial::SLOW_MOTION / 60, 1e-6f);
    EXPECT_TRUE(LastPrompt().visible && LastPrompt().callsForAction);
    EXPECT_EQ(LastPrompt().text, "tutorial_hold_action_down");
    EXPECT_EQ(LastPrompt().actionImage, "images/ftue_speed_skate") << "a skater is shown a skater";

    Input().jump = true;
    Step();
    EXPECT_EQ(LastPrompt().text, "tutorial_keep_holding_action_down");
    EXPECT_FALSE(LastPrompt().callsForAction);
    // The step that changed the prompt is the first of the twenty.
    Step(19);
    EXPECT_FLOAT_EQ(TimeScale(), 1) << "twenty steps of holding bring the game back to speed";

    // lastJumpTime counts the steps since the last jump. It grows by one in a step without a jump
    // and reads 1 after the step of a jump, so growth by exactly one shows that the release was
    // swallowed.
    const int sinceJump = State(*player).lastJumpTime;
    Input().jump = false;
    Step();
    EXPECT_EQ(State(*player).lastJumpTime, sinceJump + 1) << "the release answers the prompt and does not jump";
    // Letting go undoes the progress: the first request returns and the game slows down again,
    // although it was back at full speed.
    EXPECT_EQ(LastPrompt().text, "tutorial_hold_action_down");
    EXPECT_LT(TimeScale(), 1);
}

// A rider already holding the button as it reaches a hold volume is asked once to hold it, and told to keep holding
// from the next step on, whether it came to the volume fresh or held on through an earlier release volume.
TEST_F(RiderTutorialTest, AHoldVolumeReachedWithTheButtonHeldSaysToKeepHoldingFromItsSecondStep) {
    for (const bool afterRelease : {false, true}) {
        SCOPED_TRACE(afterRelease ? "after a release volume" : "first volume");
        // Each case rides its own stretch of the ground.
        const float start = afterRelease ? 20 : 0;
        // The first case starts at 0 and meets its hold volume at 3. The second starts at 20,
        // meets the release volume at 23 and the hold volume at 28.
        if (afterRelease) AddTutorialVolume(start + 3, "release_action");
        AddTutorialVolume(start + (afterRelease ? 8 : 3), "hold_action");
        AddGround({{-5, 0}, {300, 0}});
        Step();
        Input().jump = true;
        const Ptr<SkatePlayer> player = CreateLive<SkatePlayer>({start, 0, 0});
        if (afterRelease) {
            RideInto(*player, FtueTrigger::RELEASE_ACTION);
            Input().jump = false;
            // One step with the button up finishes the release volume. The button goes down again
            // at once, so that it is held when the rider has covered the five units to the hold
            // volume.
            Step();
            ASSERT_TRUE(State(*player).activeFtueTriggerFinished);
            Input().jump = true;
        }
        RideInto(*player, FtueTrigger::HOLD_ACTION);
        // RideInto stops after the step that takes the volume up, so this is the prompt of its
        // first step, which asks for a hold even though the button is already down.
        EXPECT_EQ(LastPrompt().text, "tutorial_hold_action_down");
        EXPECT_EQ(LastPrompt().actionImage, "images/ftue_speed_skate");
        EXPECT_EQ(LastPrompt().actionText, "hold_down_for_speed") << "not the last release volume's words";
        Step();
        EXPECT_EQ(LastPrompt().text, "tutorial_keep_holding_action_down") << "asked to hold while holding";
        EXPECT_FALSE(LastPrompt().callsForAction);
        Step(19);
        EXPECT_FLOAT_EQ(TimeScale(), 1);
        EXPECT_EQ(LastPrompt().text, "tutorial_keep_holding_action_down");
        player->Destroy();
        // Emptied so that LastPrompt() in the second pass cannot return a prompt of the first.
        tutorialSurroundings->prompts.clear();
    }
}

TEST_F(RiderTutorialTest, AReleaseVolumeWaitsInSlowMotionForTheReleaseThatJumps) {
    AddTutorialVolume(6, "release_action");
    const Ptr<SkatePlayer> player = CreateRider();
    Input().jump = true;
    RideInto(*player, FtueTrigger::RELEASE_ACTION);
    EXPECT_NEAR(TimeScale(), 0.05f, 1e-6f);
    // A sixtieth of a second times 0.05 is 1/1200.
    EXPECT_NEAR(FixedStep(), 1.0f / 1200, 1e-7f);
    EXPECT_EQ(LastPrompt().actionText, "release_to_jump");
    EXPECT_EQ(LastPrompt().actionImage, "images/ftue_jump_skate");
    // Holding on does not bring the speed back here, as it does in a hold volume.
    Step(30);
    EXPECT_NEAR(TimeScale(), 0.05f, 1e-6f);

    Input().jump = false;
    Step();
    EXPECT_TRUE(State(*player).activeFtueTriggerFinished);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_FLOAT_EQ(FixedStep(), 1.0f / 60);
    EXPECT_FALSE(LastPrompt().visible);
    EXPECT_EQ(State(*player).lastJumpTime, 1) << "the release jumps as usual";
}

// A player who never lets go is not waited for for ever: the volume gives up after its thousand steps, a second of the
// world's time at a twentieth of its speed, and the game runs on at full speed with the button still held.
TEST_F(RiderTutorialTest, AReleaseVolumeNeverLetGoOfGivesUpAfterAThousandSlowSteps) {
    AddTutorialVolume(6, "release_action");
    const Ptr<SkatePlayer> player = CreateRider();
    Input().jump = true;
    RideInto(*player, FtueTrigger::RELEASE_ACTION);
    const float startX = PlayerExtensions::GetPosition(*player).x;
    const int jumpedAt = State(*player).lastJumpTime;
    int slow = 0;
    // The step that restores the speed is counted too. The cap of 2000 ends the loop if the volume
    // does not give up.
    while (slow < 2000 && TimeScale() < 1) {
        Step();
        ++slow;
    }
    EXPECT_EQ(slow, 1000);
    EXPECT_TRUE(State(*player).activeFtueTriggerFinished);
    EXPECT_FLOAT_EQ(FixedStep(), 1.0f / 60);
    EXPECT_FALSE(LastPrompt().visible);
    EXPECT_EQ(State(*player).lastJumpTime, jumpedAt + slow) << "no jump while the button is held";
    // Each slow step moves the world a twentieth of a normal one: the thousand carry the board some metres.
    const float travelled = PlayerExtensions::GetPosition(*player).x - startX;
    // A thousand steps of 1/1200 second are about 0.83 seconds, and at a speed of 12 that makes 10
    // metres, the upper bound below.
    EXPECT_GT(travelled, 0.5f);
    EXPECT_LT(travelled, 12 * 1000.0f / 1200) << "at most the top speed for a second of the world's time";
}

TEST_F(RiderTutorialTest, AReleaseVolumeReachedWithTheButtonUpAsksToHoldItBeforeItAsksToLetGo) {
    for (const bool bmx : {false, true}) {
        SCOPED_TRACE(bmx ? "bmx" : "skate");
        AddTutorialVolume(6, "release_action");
        AddGround({{-5, 0}, {300, 0}});
        Step();
        // Space was let go before the volume, or never held.
        Input().jump = false;
        // Both branches of the conditional need a common type, so the BMX rider's pointer is
        // turned into Ptr<IPlayer> first and the skater's converts to it.
        const Ptr<IPlayer> player = bmx ? Ptr<IPlayer>(CreateLiveBmx({0, 0, 0})) : CreateLive<SkatePlayer>({0, 0, 0});
        RideInto(*player, FtueTrigger::RELEASE_ACTION);
        // Ten steps of 1/1200 second are under a hundredth of a second, so the rider has hardly
        // moved while it is asked to press.
        Step(10);
        EXPECT_EQ(LastPrompt().text, "tutorial_hold_action_down") << "no \"let go\" while nothing is held";
        EXPECT_NEAR(TimeScale(), 0.05f, 1e-6f);
        Input().jump = true;
        Step(2);
        EXPECT_EQ(LastPrompt().text, "tutorial_release_action");
        EXPECT_EQ(LastPrompt().actionText, "release_to_jump");
        Input().jump = false;
        Step();
        EXPECT_TRUE(State(*player).activeFtueTriggerFinished);
        EXPECT_FLOAT_EQ(TimeScale(), 1);
        EXPECT_EQ(State(*player).lastJumpTime, 1) << "the let-go asked for jumps";
        player->Destroy();
        tutorialSurroundings->prompts.clear();
    }
}

TEST_F(RiderTutorialTest, ABailOrAFinishInSlowMotionGivesTheGameItsSpeedBack) {
    for (const bool bail : {true, false}) {
        SCOPED_TRACE(bail ? "bail" : "finish");
        // Each pass gets its own run, so the finish line of the second is not shared with the
        // first. The two pointers and the singleton are changed together to keep them on the same
        // run.
        run = slideRun = New<SlideRun>();
        Tolvex::SetSingleton<RiderRun>(entities, run);
        AddTutorialVolume(3, "release_action");
        if (bail) {
            AddVolume({4, 0.5f, 0}, {0.6f, 2, 3}, PhysicsLayers::FAIL_TRIGGER, FailTriggerTag{});
        } else {
            run->finishX = 3;
        }
        const Ptr<SkatePlayer> player = CreateRider();
        Input().jump = true;
        RideInto(*player, FtueTrigger::RELEASE_ACTION);
        ASSERT_LT(TimeScale(), 1);
        // The button stays down, so no release ends the slow motion. A slow step covers a
        // twentieth of the usual distance, hence the high cap.
        for (int step = 0; step < 3000 && !(bail ? State(*player).failed : State(*player).finished); ++step) Step();
        Step();
        EXPECT_FLOAT_EQ(TimeScale(), 1);
        EXPECT_FLOAT_EQ(FixedStep(), 1.0f / 60);
        player->Destroy();
        Input().jump = false;
    }
}

TEST_F(RiderTutorialTest, ABmxRiderWhoBailsInSlowMotionGivesTheGameItsSpeedBackToo) {
    AddTutorialVolume(3, "release_action");
    AddVolume({4, 0.5f, 0}, {0.6f, 2, 3}, PhysicsLayers::FAIL_TRIGGER, FailTriggerTag{});
    AddGround({{-5, 0}, {300, 0}});
    Step();
    const Ptr<BmxPlayer> player = CreateLiveBmx({0, 0, 0});
    Input().jump = true;
    RideInto(*player, FtueTrigger::RELEASE_ACTION);
    ASSERT_LT(TimeScale(), 1);
    for (int step = 0; step < 3000 && !State(*player).failed; ++step) Step();
    ASSERT_TRUE(State(*player).failed);
    // Read right after the step of the bail, with no further step between, unlike in the skater's
    // test above.
    EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(RiderTutorialTest, LaneVolumesMoveTheRiderAcrossAndBack) {
    tutorialSurroundings->level = 2;
    AddTutorialVolume(3, "z_offset_2");
    // Placed by hand at z -2, because the first volume has moved the rider into that lane by then;
    // AddTutorialVolume would put it at z 0.
    AddVolume({12, 1, -2}, {1, 3, 3}, PhysicsLayers::FTUE_TRIGGER, FtueTriggerData{"z_offset_0"});
    const Ptr<SkatePlayer> player = CreateRider();
    RideInto(*player, FtueTrigger::Z_OFFSET_2);
    Step(30);
    EXPECT_TRUE(State(*player).activeFtueTriggerFinished) << "a skater changes lanes in 30 steps";
    EXPECT_FLOAT_EQ(State(*player).ftueOffset, -2);
    // The offset in the state is exact by now, while the body gets twenty more steps to come
    // within 0.1 of it.
    Step(20);
    EXPECT_NEAR(Position(*player).z, -2, 0.1f);

    RideInto(*player, FtueTrigger::Z_OFFSET_0);
    Step(31);
    EXPECT_TRUE(State(*player).activeFtueTriggerFinished);
    Step(20);
    EXPECT_NEAR(Position(*player).z, 0, 0.1f);
    EXPECT_FALSE(State(*player).failed);
}

TEST_F(RiderTutorialTest, SpeedVolumesLastSixtyStepsAndOnlyTheMaximumBrakes) {
    tutorialSurroundings->level = 2;
    for (const auto& [id, brakes] : {std::pair{"speed_2", false}, std::pair{"speed_8", true}}) {
        SCOPED_TRACE(id);
        AddGround({{-5, 0}, {300, 0}});
        const Ptr<SkatePlayer> player = CreateLive<SkatePlayer>({0, 0, 0});
        Step(60);
        auto& s = State(*player);
        // Set by hand instead of by a volume, with the tick at 0, so that the steps are counted
        // from a known start and at a chosen speed.
        s.activeFtueTrigger = RiderTutorial::GetFtueTrigger(id, 2);
        s.ftueTick = 0;
        Velocity(*player).linear.x = 12;
        Step(20);
        // Starting from 12, speed_8 must have fallen below 10.5 and speed_2 must not have.
        // Comparing the two booleans checks both cases with one line.
        EXPECT_EQ(Velocity(*player).linear.x < 10.5f, brakes) << Velocity(*player).linear.x;
        Step(40);
        EXPECT_FALSE(s.activeFtueTriggerFinished) << "the tick has not reached 120 before the sixty-first step";
        Step();
        EXPECT_TRUE(s.activeFtueTriggerFinished);
        player->Destroy();
    }
}

TEST_F(RiderTutorialTest, AnUnknownIdClearsAFinishedTriggerAndATiltBlocksTheRest) {
    AddTutorialVolume(3, "tilt_forward");
    AddTutorialVolume(6, "hold_action");
    const Ptr<SkatePlayer> player = CreateRider();
    RideInto(*player, FtueTrigger::TILT_FORWARD);
    // The hold volume stands three units further on. Had the rider taken it up, the trigger would
    // now be HOLD_ACTION.
    Step(200);
    EXPECT_EQ(State(*player).activeFtueTrigger, FtueTrigger::TILT_FORWARD) << "a tilt never finishes";

    // The flag is set by hand because the tilt does not set it. With it set, the next volume may
    // replace the trigger: its unknown id maps to NONE, and taking it up clears the flag as well.
    State(*player).activeFtueTriggerFinished = true;
    AddTutorialVolume(Position(*player).x + 2, "no_such_step");
    RideInto(*player, FtueTrigger::NONE);
    EXPECT_FALSE(State(*player).activeFtueTriggerFinished);
}

}  // namespace
}  // namespace Scrimlands::Testing
