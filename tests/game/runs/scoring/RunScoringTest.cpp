#include "framework/app/entities/Ecs.h"
#include "game/meta/missions/MissionManager.h"
#include "game/runs/scoring/ScoringFixture.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Testing {
namespace {

class RunScoringTest : public testing::Test {
protected:
    Ptr<FakeRunContext> context = New<FakeRunContext>();
    Ptr<TestScoring> run = New<TestScoring>(context);

    /// Holds a manual from x = 0 to x = `metres` and lands it.
    void RideManual(float metres, bool nose = false) {
        run->StartManual({0, 0}, nose);
        run->Ride({0, 0}, {metres, 0}, 60);
        run->EndManual();
        run->Step({metres, 0});
    }

    void RideGrind(float metres) {
        ASSERT_TRUE(run->InitGrind());
        run->StartGrind({0, 0});
        run->Ride({0, 0}, {metres, 0}, 30);
        run->EndGrind();
        run->Step({metres, 0});
    }
};

TEST_F(RunScoringTest, ScoresManualsByDistanceAndHalvesRepeats) {
    RideManual(12);
    EXPECT_EQ(run->Score(), 187);  // floor(150 * 0.025 * 10 + 150)
    EXPECT_FLOAT_EQ(run->RunMissionData().totalManualDistance, 12);
    RideManual(12);
    EXPECT_EQ(run->Score(), 187 + 93);
    EXPECT_FLOAT_EQ(run->RunMissionData().totalManualDistance, 24);
    RideManual(12, true);  // a nose manual has a count of its own, and a statistic
    EXPECT_EQ(run->Score(), 187 + 93 + 218);
    EXPECT_EQ(context->sounds, 3);
    EXPECT_EQ(run->scoreChanges, 3);
}

TEST_F(RunScoringTest, ManualMeasuresOnlyAfterItsDelayAndKeepsAShortDistance) {
    int initialized = 0;
    const Ptr<Object> token = run->OnManualInitialized.Subscribe([&] { ++initialized; });
    run->StartManual({0, 0}, false);
    run->Ride({0, 0}, {1.5f, 0}, 20);  // a third of a second: nothing is measured yet
    EXPECT_FLOAT_EQ(run->ManualDistance(), 0);
    run->Ride({1.5f, 0}, {1.8f, 0}, 10);
    run->EndManual();
    run->Step({1.8f, 0});
    EXPECT_EQ(run->Score(), 0);
    EXPECT_EQ(initialized, 0);

    // The next manual carries the 1.8 metres on.
    run->StartManual({1.8f, 0}, false);
    run->Ride({1.8f, 0}, {2.8f, 0}, 30);
    EXPECT_EQ(initialized, 1);
    EXPECT_NEAR(run->ManualDistance(), 0.8f, 1e-4);
    EXPECT_EQ(run->CurrentManualScore(), 153);
}

TEST_F(RunScoringTest, ManualEndingInTheAirWaitsForLandingOrItsThreshold) {
    run->InAir();
    run->StartManual({0, 0}, false);
    run->Ride({0, 0}, {4, 0}, 60);
    run->EndManual();
    run->Ride({4, 0}, {4, 0}, 47);
    EXPECT_EQ(run->Score(), 0);
    run->Ride({4, 0}, {4, 0}, 1);  // 0.8 s after its last step
    EXPECT_EQ(run->Score(), 157);
}

TEST_F(RunScoringTest, ScoresGrindsByFamilyRepetition) {
    context->rotations[TrickType::defaultGrind] = {MakeTrick("grind", TrickType::defaultGrind, 0)};
    RideGrind(8);
    EXPECT_EQ(run->Score(), 270);  // 225 + floor(225 * 0.025 * 8)
    RideGrind(8);
    EXPECT_EQ(run->Score(), 270 + 135);
    EXPECT_FLOAT_EQ(run->RunMissionData().totalGrindDistance, 16);
}

TEST_F(RunScoringTest, AGrindThatHopsOffTheRailAndBackBeforeItIsScoredKeepsItsTrickAndItsCount) {
    context->rotations[TrickType::defaultGrind] = {MakeTrick("grind", TrickType::defaultGrind, 0)};
    run->InAir();
    const Ptr<Trick> trick = run->InitGrind();
    ASSERT_TRUE(trick);
    run->StartGrind({0, 0});
    run->Ride({0, 0}, {1, 0}, 6);
    run->EndGrind();
    run->Ride({1, 0}, {1.5f, 0}, 6);  // off the rail, in the air, not yet scored
    const int shown = run->GrindScore();
    EXPECT_EQ(run->InitGrind(), trick);
    run->StartGrind({1.5f, 0});
    run->Ride({1.5f, 0}, {8, 0}, 30);
    EXPECT_GE(run->GrindScore(), shown);
    run->EndGrind();
    run->OnGround(0.2f);
    run->Step({8, 0});
    EXPECT_EQ(run->Score(), 267) << "one grind of 7.5 m on the rail, counted once";  // 225 + floor(225 * 0.025 * 7.5)
}

TEST_F(RunScoringTest, FreerunGrindsAreAlwaysWorthTheSame) {
    context->sport = Sport::FREERUN;
    const Ptr<Trick> trick = run->InitGrind();
    ASSERT_TRUE(trick);
    EXPECT_EQ(trick->id, "temp");
    run->StartGrind({0, 0});
    run->Ride({0, 0}, {30, 0}, 30);
    EXPECT_EQ(run->GrindScore(), 666);
}

TEST_F(RunScoringTest, GrindWithoutATrickScoresNothing) {
    EXPECT_EQ(run->InitGrind(), nullptr);
    run->StartGrind({0, 0});
    run->Ride({0, 0}, {3, 0}, 10);
    run->EndGrind();
    run->Step({3, 0});
    EXPECT_EQ(run->Score(), 0);
    EXPECT_FLOAT_EQ(run->RunMissionData().totalGrindDistance, 3);
}

TEST_F(RunScoringTest, GrindOrSlideEndingInAComboIsScoredAtOnce) {
    context->sport = Sport::FREERUN;
    run->InAir();
    run->StartSlide({0, 0});
    run->Ride({0, 0}, {4, 0}, 20);
    run->EndSlide();
    run->BackFlipDone();  // opens a combo
    run->Step({4, 0});
    EXPECT_EQ(run->Score(), 330);
    EXPECT_FLOAT_EQ(run->RunMissionData().totalGrindDistance, 4);
}

TEST_F(RunScoringTest, ShortSlideCarriesIntoTheNext) {
    context->sport = Sport::FREERUN;
    run->StartSlide({0, 0});
    run->Ride({0, 0}, {0.4f, 0}, 5);
    run->EndSlide();
    run->Step({0.4f, 0});
    EXPECT_EQ(run->Score(), 0);
    run->StartSlide({0.4f, 0});
    run->Ride({0.4f, 0}, {4, 0}, 20);
    run->EndSlide();
    run->Step({4, 0});
    EXPECT_EQ(run->Score(), 330);
    EXPECT_NEAR(run->SlideDistance(), 0, 1e-6);
}

TEST_F(RunScoringTest, ASlideIsShownOnlyOnceItIsLongEnoughToBePaid) {
    // A slide that stops short is neither scored nor lost, so one shown from its first step left its score by the
    // runner with nothing ever paid for it. Shown from the length that counts, every slide shown is paid.
    context->sport = Sport::FREERUN;
    int shown = 0, paid = 0;
    const Ptr<Object> announced = run->OnSlideInitialized.Subscribe([&] { ++shown; });
    const Ptr<Object> scored = run->OnSlideScored.Subscribe([&](int, ScoreMultiplier) { ++paid; });
    run->StartSlide({0, 0});
    run->Ride({0, 0}, {0.4f, 0}, 5);
    EXPECT_FALSE(run->SlideCounts());
    run->EndSlide();
    run->Ride({0.4f, 0}, {3, 0}, 60);
    EXPECT_EQ(shown, 0) << "a slide too short to count is not shown";
    EXPECT_EQ(paid, 0);
    run->StartSlide({3, 0});
    run->Ride({3, 0}, {3.05f, 0}, 1);
    EXPECT_EQ(shown, 0) << "0.45 m with the distance carried";
    run->Ride({3.05f, 0}, {3.2f, 0}, 2);
    EXPECT_TRUE(run->SlideCounts());
    EXPECT_EQ(shown, 1) << "shown once past the half metre";
    run->EndSlide();
    run->Step({3.2f, 0});
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(run->Score(), 304);  // 300 + floor(300 * 0.025 * 0.6)
}

TEST_F(RunScoringTest, PendingMovesAreScoredAtTheFinish) {
    context->rotations[TrickType::defaultGrind] = {MakeTrick("grind", TrickType::defaultGrind, 0)};
    ASSERT_TRUE(run->InitGrind());
    run->StartGrind({0, 0});
    run->Ride({0, 0}, {8, 0}, 30);
    run->ScorePending();
    EXPECT_EQ(run->Score(), 270);
}

TEST_F(RunScoringTest, CombosCountOnLandingAndBailsDropThem) {
    const Ptr<Trick> quick = MakeTrick("quick", TrickType::quickTrick, 0);
    context->rotations[TrickType::quickTrick] = {quick};
    run->InAir();
    const AirTrickStart start = run->StartAirTrick();
    EXPECT_EQ(start.trick, quick);
    EXPECT_EQ(start.trickState, AirTrickSource::QUICK);
    LogCapture log;
    EXPECT_FALSE(run->StartAirTrick().trick);
    EXPECT_TRUE(log.Contains("Can't start new trick while executing another."));
    run->BackFlipDone();
    run->OnGround(1.9f);
    run->CompleteCombo();
    EXPECT_EQ(run->Score(), 300 + 200);
    EXPECT_EQ(run->RunMissionData().totalQuickTricks, 1);
    EXPECT_TRUE(run->RunMissionData().trickStyleCount.empty());
    EXPECT_FLOAT_EQ(run->RunMissionData().totalAirTime, 1.9f);
    EXPECT_EQ(run->RunMissionData().totalBackFlips, 1);

    // Two tricks and a flip, then a bail: nothing is added.
    run->StartAirTrick();
    run->CompleteTrick();
    run->StartAirTrick();
    run->FrontFlipDone();
    const int shown = run->CurrentCombo()->CurrentScore();
    EXPECT_GT(shown, 300);  // the first trick and the flip; the trick in progress earned nothing yet
    EXPECT_EQ(run->DroppedComboScore(), 0);
    run->Fail(BailCause::UPSIDE_DOWN);
    run->CompleteCombo();
    EXPECT_EQ(run->Score(), 500);
    EXPECT_TRUE(run->Failed());
    // What the bail cost is kept for the failure screen, and the bail that ended the run stays its cause.
    EXPECT_EQ(run->DroppedComboScore(), shown);
    run->Fail(BailCause::OBSTACLE);
    EXPECT_EQ(run->FailCause(), BailCause::UPSIDE_DOWN);
    EXPECT_EQ(run->DroppedComboScore(), shown);
}

TEST_F(RunScoringTest, RepetitionsOfAFamilyStopAtFour) {
    context->rotations[TrickType::quickTrick] = {
        MakeTrick("a", TrickType::quickTrick, 0, TrickStyle::NONE, Sport::BMX, "f"),
        MakeTrick("b", TrickType::quickTrick, 0, TrickStyle::NONE, Sport::BMX, "f")};
    std::vector<int> repetitions;
    for (int start = 0; start < 6; ++start) {
        run->StartAirTrick();
        repetitions.push_back(run->CurrentCombo()->CurrentTrick()->repetitions);
        run->CompleteTrick();
    }
    EXPECT_EQ(repetitions, (std::vector<int>{0, 1, 2, 3, 4, 4}));
    EXPECT_EQ(run->CurrentCombo()->CompletedTricks()[5].trick->id, "b");
}

TEST_F(RunScoringTest, EmptyRotationStartsNoTrick) {
    EXPECT_FALSE(run->StartAirTrick().trick);
    EXPECT_FALSE(run->StartVaultTrick());
    EXPECT_EQ(run->CurrentCombo(), nullptr);
}

TEST_F(RunScoringTest, MissionsIgnoreZeroAndUnknownKeys) {
    run->IncrementMission("rolls", 2);
    run->IncrementMission("rolls", 0);
    run->IncrementMission("jumps", 5);
    run->IncrementMission("trick_style", 1, TrickStyle::WILD);
    EXPECT_EQ(run->RunMissionData().totalRolls, 2);
    EXPECT_EQ(run->RunMissionData().trickStyleCount.at(TrickStyle::WILD), 1);
    run->OnGround(3);  // not in the air
    EXPECT_FLOAT_EQ(run->RunMissionData().totalAirTime, 0);
}

// A run of hops, each under a second in the air, fills an air-time mission by the seconds it spent up there.
TEST_F(RunScoringTest, HopsUnderASecondEachCountTowardTheAirTimeMission) {
    for (int hop = 0; hop < 10; ++hop) {
        run->InAir();
        run->InAir();
        run->OnGround(0.85f);
        run->OnGround(0.85f);  // still on the ground: the same landing
    }
    EXPECT_NEAR(run->RunMissionData().totalAirTime, 8.5f, 1e-4);
    const std::vector<Mission> missions = {
        {"air", Sport::BMX, "feature", "airTime", 0, 15, false, MissionGameMode::single}};
    std::vector<MissionProgressRequestData> progress;
    MissionManager::CreateMissionProgressionRequest(missions, run->RunMissionData(), nullptr, MissionGameMode::single,
                                                    progress);
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].action, "airTime");
    EXPECT_EQ(progress[0].amount, 8);
}

TEST_F(RunScoringTest, ReportsSpotChangesOnlyWhenTheyChange) {
    const engine::Entity spot{1, 7};
    context->spotIndices[spot] = 3;
    std::vector<int> changes;
    const Ptr<Object> token = run->OnSpotChange.Subscribe([&](int index) { changes.push_back(index); });
    run->SetActiveSpot(spot);
    run->SetActiveSpot(spot);
    run->SetActiveSpot({});
    EXPECT_EQ(changes, (std::vector<int>{3, -1}));
}

/// Spots are entities of a world; their tricks come from the player's deck.
class SpotScoringTest : public RunScoringTest {
protected:
    template <class SpotClass, class Data>
    Ptr<SpotClass> MakeSpot(SpotType type, TrickStyle style, int slots, Data data, int index) {
        const engine::Entity entity = Ecs::Entities().Create("spot");
        Ecs::Entities().Add(entity, SpotData{type, style, slots});
        Ecs::Entities().Add(entity, data);
        auto spot = New<SpotClass>(index, entity, "block");
        context->spots[entity] = spot.Get();
        context->spotIndices[entity] = index;
        return spot;
    }

    TestApp app;
};

// Three slots with tricks in the first two: each of the two is the spot's last, the empty third falls back to the
// quick tricks, and so does every start past the slots until the spot is entered again.
TEST_F(SpotScoringTest, AnAirSpotGivesItsFilledSlotsInTurnThenTheQuickTricks) {
    const auto spot = MakeSpot<AirSpot>(SpotType::AIR, TrickStyle::WILD, 3, AirSpotData{2}, 4);
    spot->SetTrick(0, MakeTrick("wild", TrickType::airSpot, 400, TrickStyle::WILD));
    spot->SetTrick(1, MakeTrick("fresh", TrickType::airSpot, 500, TrickStyle::FRESH));
    context->rotations[TrickType::quickTrick] = {MakeTrick("quick", TrickType::quickTrick, 0)};
    std::vector<int> changes;
    const Ptr<Object> token = run->OnSpotChange.Subscribe([&](int index) { changes.push_back(index); });

    run->InAir();
    run->SetActiveSpot(spot->Entity());
    struct Expected {
        std::string id;
        AirTrickSource source;
        int score;
        int styleScore;
    };
    const std::vector<Expected> starts{
        {"wild", AirTrickSource::SPOT, 400, 400},  // on its own style: twice its score
        {"fresh", AirTrickSource::SPOT, 500, 0},
        {"quick", AirTrickSource::QUICK, 300, 0},  // the empty slot
        {"quick", AirTrickSource::QUICK, 150, 0},  // past the slots; the quick trick's second start halves it
    };
    for (const Expected& expected : starts) {
        const AirTrickStart start = run->StartAirTrick();
        ASSERT_TRUE(start.trick) << expected.id;
        EXPECT_EQ(start.trick->id, expected.id);
        EXPECT_TRUE(start.isLastTrick) << expected.id;
        EXPECT_EQ(start.trickState, expected.source) << expected.id;
        EXPECT_EQ(run->CurrentCombo()->CurrentTrick()->score, expected.score) << expected.id;
        EXPECT_EQ(run->CurrentCombo()->CurrentTrick()->styleScore, expected.styleScore) << expected.id;
        run->CompleteTrick();
    }
    // Entering the same spot again tells nobody, but its slots are offered from the first again. A styled spot trick
    // keeps its whole score however often it is done.
    run->SetActiveSpot(spot->Entity());
    EXPECT_EQ(run->StartAirTrick().trick->id, "wild");
    EXPECT_EQ(run->CurrentCombo()->CurrentTrick()->score, 400);
    run->OnGround(0.5f);
    run->CompleteCombo();
    EXPECT_EQ(run->Score(), 800 + 500 + 300 + 150 + 800);
    EXPECT_EQ(changes, std::vector<int>{4});
    const RunMissionData& missions = run->RunMissionData();
    EXPECT_EQ(missions.totalQuickTricks, 5);
    EXPECT_EQ(missions.trickStyleCount.at(TrickStyle::WILD), 2);
    EXPECT_EQ(missions.trickStyleCount.at(TrickStyle::FRESH), 1);
    EXPECT_FALSE(missions.trickStyleCount.contains(TrickStyle::NONE));
}

// A grind spot's trick counts for the first grind of its family in a run; later grinds on it take the default grinds.
TEST_F(SpotScoringTest, AGrindSpotsTrickIsTakenForTheFirstGrindOfItsFamilyOnly) {
    const auto spot = MakeSpot<GrindSpot>(SpotType::GRIND, TrickStyle::DARK, 1, GrindSpotData{}, 2);
    spot->SetTrick(0, MakeTrick("smith", TrickType::grindSpot, 500, TrickStyle::DARK));
    context->rotations[TrickType::defaultGrind] = {MakeTrick("grind", TrickType::defaultGrind, 0)};
    run->SetActiveGrindSpot(spot->Entity());
    RideGrind(4);
    EXPECT_EQ(run->Score(), 550);  // 500 + floor(500 * 0.025 * 4)
    RideGrind(4);
    EXPECT_EQ(run->Score(), 550 + 247);  // 225 + floor(225 * 0.025 * 4)
}

}  // namespace
}  // namespace Testing
