// The autopilot rides the built blocks of every sport through the game's own run, one at a time and in seeded
// shuffles, on the ground and the rails and walls that the block generator lays out, with the built riders, their
// own systems and the player's controls only. Every ride ends with the run's score.

#include <random>

#include "foundation/text/Strings.h"
#include "framework/app/entities/Ecs.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/freerun/FreerunState.h"
#include "game/riders/support/GameplayRide.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/scoring/TrickCombo.h"

namespace Scrimlands::Testing {
namespace {

class EachPieceTest : public GameplayRideTest,
                      public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(EachPieceTest, TheAutopilotRidesFromTheStartOverThePieceToTheGoalWithAScore) {
    const auto& [sport, piece] = GetParam();
    const SportBlocks blocks = BlocksOf(sport);
    const RideOutcome outcome = Ride(sport, {blocks.start, piece, blocks.end});
    std::cout << "[ ride ] " << sport << " " << piece << ": " << outcome.Describe() << "\n";
    EXPECT_TRUE(outcome.finished) << outcome.Describe();
    EXPECT_FALSE(outcome.failed) << outcome.Describe();
    EXPECT_GT(outcome.score, 0) << outcome.Describe();
    EXPECT_EQ(context->storedScore, outcome.score);
}

std::vector<std::pair<std::string, std::string>> AllPieces() {
    std::vector<std::pair<std::string, std::string>> all;
    for (const char* sport : {"bmx", "skate", "freerun"}) {
        for (const std::string& piece : BlocksOf(sport).pieces) all.emplace_back(sport, piece);
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(, EachPieceTest, testing::ValuesIn(AllPieces()),
                         [](const auto& info) { return info.param.second; });

class ShuffleTest : public GameplayRideTest, public testing::WithParamInterface<std::pair<std::string, int>> {};

TEST_P(ShuffleTest, TheAutopilotRidesASeededShuffleOfFivePiecesWithAScore) {
    const auto& [sport, seed] = GetParam();
    SportBlocks blocks = BlocksOf(sport);
    std::mt19937 random(seed);
    std::ranges::shuffle(blocks.pieces, random);
    std::vector<std::string> lane{blocks.start};
    lane.insert(lane.end(), blocks.pieces.begin(), blocks.pieces.begin() + 5);
    lane.push_back(blocks.end);
    const RideOutcome outcome = Ride(sport, lane);
    std::cout << "[ ride ] " << sport << " shuffle " << seed << ": " << outcome.Describe() << "\n";
    EXPECT_TRUE(outcome.finished) << Kandrel::Join(lane, " ") << ": " << outcome.Describe();
    EXPECT_GT(outcome.score, 0) << outcome.Describe();
}

INSTANTIATE_TEST_SUITE_P(, ShuffleTest,
                         testing::Values(std::pair<std::string, int>{"bmx", 1}, std::pair<std::string, int>{"bmx", 2},
                                         std::pair<std::string, int>{"skate", 1},
                                         std::pair<std::string, int>{"skate", 2},
                                         std::pair<std::string, int>{"freerun", 1},
                                         std::pair<std::string, int>{"freerun", 2}),
                         [](const auto& info) { return fmt::format("{}{}", info.param.first, info.param.second); });

/// One trick of a landed combo, as the run scored it.
struct ScoredTrick {
    TrickType type;
    TrickStyle style, spotStyle;
    int baseScore, repetitions, score, styleScore;
};

class WholeSportTest : public GameplayRideTest, public testing::WithParamInterface<std::string> {};

TEST_P(WholeSportTest, OverEveryPieceInOneLaneTheRiderShowsTheSportsMovesAndTheyScoreByTheRules) {
    // The moves that the sport's spots call for, each at least once.
    const std::map<std::string, std::vector<std::string>> moves{
        {"bmx", {"StartAirTrick", "BackFlipDone", "StartManual", "StartGrind"}},
        {"skate", {"StartAirTrick", "BackFlipDone", "StartManual", "StartGrind"}},
        {"freerun",
         {"StartAirTrick", "vault requests", "state CLIMB_HIGH", "state CLIMB_LOW", "StartGrind", "StartSlide"}},
    };
    const std::string& sport = GetParam();
    std::vector<ScoredTrick> tricks;
    std::vector<int> flips, combos;
    std::map<std::string, int> states;
    FreerunState lastState = FreerunState::NOT_SET;
    const auto observe = [&](int step) {
        if (step == 0) {
            listeners.push_back(run->OnComboCompleted.Subscribe([&](const TrickCombo& combo) {
                for (const TrickExecution& execution : combo.CompletedTricks()) {
                    const Trick& trick = *execution.trick;
                    tricks.push_back({trick.type, trick.style, execution.spotStyle, trick.baseScore,
                                      execution.repetitions, execution.score, execution.styleScore});
                }
                combos.push_back(combo.FinalScore());
                int points = combo.FlipScore();
                for (const TrickExecution& execution : combo.CompletedTricks())
                    points += execution.score + execution.styleScore;
                EXPECT_EQ(combo.FinalScore(), int(std::ceil(float(points) * combo.FlowMultiplier().Value())));
            }));
            listeners.push_back(
                run->OnBackFlipScored.Subscribe([&](int score, ScoreMultiplier) { flips.push_back(score); }));
        }
        if (sport != "freerun") return;
        const FreerunState state = entities.Get<PlayerSystemState>(Rider().PlayerEntity()).m_freerunState;
        if (state != lastState) ++states[fmt::format("state {}", engine::EnumName(state))];
        lastState = state;
    };
    const RideOutcome outcome = Ride(sport, BlocksOf(sport).WholeLane(), false, observe);
    std::cout << "[ ride ] " << sport << " all pieces: " << outcome.Describe() << "\n";
    EXPECT_TRUE(outcome.finished) << outcome.Describe();
    for (const std::string& move : moves.at(sport)) {
        EXPECT_GT(outcome.Calls(move) + (states.contains(move) ? states.at(move) : 0), 0) << move;
    }

    // A quick trick of statistic 300 (rank 1) scores 300, 150 and then 75 the third time its family is started.
    // A styled spot trick keeps its score on a repetition, and earns it twice on a spot of its style.
    int quick = 0, matched = 0;
    for (const ScoredTrick& trick : tricks) {
        if (trick.type == TrickType::quickTrick) {
            ++quick;
            const int expected[] = {300, 150, 75, 38, 19};
            EXPECT_EQ(trick.score, expected[trick.repetitions]) << "repetitions " << trick.repetitions;
            EXPECT_EQ(trick.styleScore, 0);
        } else if (trick.type == TrickType::airSpot) {
            EXPECT_EQ(trick.score, trick.baseScore);
            EXPECT_EQ(trick.styleScore, trick.spotStyle == trick.style ? trick.baseScore : 0);
            matched += trick.spotStyle == trick.style;
        }
    }
    if (sport != "freerun") {
        EXPECT_GT(std::ranges::count_if(tricks, [](const ScoredTrick& t) { return t.repetitions == 2; }), 0);
        EXPECT_GT(quick, 0);
        // Back flips of statistic 200: 200, 100, 50, 25, and 25 from then on.
        ASSERT_FALSE(flips.empty());
        for (size_t flip = 0; flip < flips.size(); ++flip) {
            const int expected[] = {200, 100, 50, 25};
            EXPECT_EQ(flips[flip], expected[std::min<size_t>(flip, 3)]) << flip;
        }
    }
    EXPECT_GT(matched, 0);
    // What the moves scored adds up to the run's score.
    int total = 0;
    for (const auto& [move, score] : outcome.scored) total += move == "flip" ? 0 : score;
    EXPECT_EQ(total, outcome.score);
}

INSTANTIATE_TEST_SUITE_P(, WholeSportTest, testing::Values("bmx", "skate", "freerun"),
                         [](const auto& info) { return info.param; });

class GroundLeanTest : public GameplayRideTest, public testing::WithParamInterface<std::string> {};

TEST_P(GroundLeanTest, OverEveryPieceThePilotLeansOnTheGroundOnlyAsItLetsGoForAJump) {
    // A lean held on the ground is a jump's, in the few steps before it leaves; one held on would turn the rider as it
    // next runs or rolls off an edge.
    const std::string& sport = GetParam();
    int leaning = 0, longest = 0, longestEnd = 0;
    const RideOutcome outcome = Ride(sport, BlocksOf(sport).WholeLane(), false, [&](int step) {
        leaning = !run->IsOnAir() && Ecs::GetSingletonData<PlayerInput>().steering.x != 0 ? leaning + 1 : 0;
        if (leaning > longest) longest = leaning, longestEnd = step;
    });
    EXPECT_TRUE(outcome.finished) << outcome.Describe();
    EXPECT_LE(longest, AutopilotPolicy::TAKE_OFF_STEPS) << "steps, up to step " << longestEnd;
}

INSTANTIATE_TEST_SUITE_P(, GroundLeanTest, testing::Values("bmx", "skate", "freerun"),
                         [](const auto& info) { return info.param; });

TEST_F(GameplayRideTest, OverEveryPieceThePilotLetsGoOfNoRunnerThatAMoveCarries) {
    // A let-go while the runner rolls up, vaults or climbs is lost: it came as the runner rolled up out of the start's
    // pit. The let-go that starts a move shows the move after its step, so the state before the step counts.
    FreerunState before = FreerunState::NOT_SET;
    bool held = false;
    std::vector<std::string> lost;
    int moves = 0;
    const RideOutcome outcome = Ride("freerun", BlocksOf("freerun").WholeLane(), false, [&](int step) {
        const FreerunState state = entities.Get<PlayerSystemState>(Rider().PlayerEntity()).m_freerunState;
        const bool jump = Ecs::GetSingletonData<PlayerInput>().jump;
        if (IsMove(before) && held && !jump)
            lost.push_back(fmt::format("{} at step {}", engine::EnumName(before), step));
        moves += IsMove(state) && !IsMove(before);
        before = state;
        held = jump;
    });
    EXPECT_TRUE(outcome.finished) << outcome.Describe();
    EXPECT_GT(moves, 5) << "roll-ups, vaults and climbs";
    EXPECT_EQ(lost, std::vector<std::string>{});
}

class BadLandingTest : public GameplayRideTest, public testing::WithParamInterface<std::string> {};

TEST_P(BadLandingTest, LandingUpsideDownBailsIntoTheRagdollAndEndsTheRunWithoutAFinish) {
    // The runner drops off steps, where no spot's trick holds its flip back.
    const std::map<std::string, std::string> bigJumps{
        {"bmx", "bmx_big_dune"}, {"skate", "skate_big_bank"}, {"freerun", "freerun_roof_steps"}};
    const std::string& sport = GetParam();
    const SportBlocks blocks = BlocksOf(sport);
    const RideOutcome outcome = Ride(sport, {blocks.start, bigJumps.at(sport), blocks.end}, true);
    std::cout << "[ ride ] " << sport << " landing badly: " << outcome.Describe() << "\n";
    EXPECT_TRUE(outcome.failed) << outcome.Describe();
    EXPECT_FALSE(outcome.finished);
    EXPECT_TRUE(outcome.ragdoll) << outcome.Describe();
    // The bad landing leans back until the rider is half over, a few steps before it comes down on its head. A
    // runner's flip, leaned into from the take-off, could not have begun sooner; a bike's or a board's hops off the
    // flat before the big jump, where no flip comes round however long its lean is held.
    const BailCause held = sport == "freerun" ? BailCause::SHORT_OF_ROUND : BailCause::FLIP_OFF_FLAT;
    EXPECT_EQ(run->FailCause(), held) << "the failure screen names the flip left half done";
    EXPECT_TRUE(surroundings->musicMuffled);
    EXPECT_FALSE(context->storedScore);
}

INSTANTIATE_TEST_SUITE_P(, BadLandingTest, testing::Values("bmx", "skate", "freerun"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Scrimlands::Testing
