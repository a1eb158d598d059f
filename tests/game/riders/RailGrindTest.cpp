// Rides a BMX rail piece as a player does who holds the button through it, and follows the grind that the run measures
// and shows, step by step, from its first metre to its score; and a runner's rail, in its grind spot, as the game lays
// it out, and one that holds Space into every rooftop rail; a skater who holds Space into every street rail; and a
// board or a bike that rolls into every rail of its sport without a button.

#include "engine/physics/simulation/RigidBody.h"
#include "framework/app/physics/PhysicsData.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/support/GameplayRide.h"
#include "game/runs/level/SpotComponents.h"

namespace Scrimlands::Testing {
namespace {

class RailGrindTest : public GameplayRideTest, public testing::WithParamInterface<std::string> {};

TEST_P(RailGrindTest, HoldingThroughTheRailGrindsTheSpotsTrickWithACountThatOnlyRises) {
    const std::string& piece = GetParam();
    const SportBlocks blocks = BlocksOf("bmx");
    hands = [](int) { return PilotControls{.action = true}; };
    grindSpots = true;
    std::vector<std::string> shownTricks;
    std::vector<int> scored;

    // What the counter shows while a grind is measured and not yet scored, from its first shown value on.
    std::vector<std::vector<int>> shownCounts;
    bool counting = false;
    const RideOutcome outcome = Ride("bmx", {blocks.start, piece, blocks.end}, false, [&](int step) {
        if (step == 0) {
            listeners.push_back(run->OnGrindInitialized.Subscribe(
                [&](const Ptr<Trick>& trick) { shownTricks.push_back(trick ? trick->id : ""); }));
            listeners.push_back(
                run->OnGrindScored.Subscribe([&](int score, ScoreMultiplier) { scored.push_back(score); }));
        }
        const bool shown = run->GrindDistance() > 0;
        if (shown && !counting) shownCounts.emplace_back();
        if (shown) shownCounts.back().push_back(run->GrindScore());
        counting = shown;
    });
    std::cout << "[ ride ] "
              << "bmx " << piece << " held: " << outcome.Describe() << "\n";
    ASSERT_TRUE(outcome.finished) << outcome.Describe();
    ASSERT_FALSE(shownCounts.empty()) << "the rider grinds the rail";

    const Tricks grinds = context->catalogue.Of(context->sport, TrickType::grindSpot, TrickStyle::DARK);
    ASSERT_FALSE(grinds.empty());
    ASSERT_FALSE(shownTricks.empty());
    EXPECT_EQ(shownTricks.front(), grinds.front()->id) << "the first grind on the rail is the spot's trick";
    EXPECT_EQ(shownCounts.size(), scored.size()) << "each grind shown is scored once";
    for (size_t grind = 0; grind < shownCounts.size(); ++grind) {
        const std::vector<int>& count = shownCounts[grind];
        for (size_t step = 1; step < count.size(); ++step) {
            ASSERT_GE(count[step], count[step - 1]) << "grind " << grind << ", step " << step;
        }
        if (grind < scored.size()) {
            EXPECT_EQ(scored[grind], count.back()) << "the grind banks what it showed";
        }
    }
    EXPECT_GE(shownCounts.front().front(), grinds.front()->baseScore) << "the count starts from the card's value";
}

INSTANTIATE_TEST_SUITE_P(, RailGrindTest, testing::Values("bmx_pier_rail", "bmx_jetty_line"),
                         [](const auto& info) { return info.param; });

using RunnerRailGrindTest = GameplayRideTest;

TEST_F(RunnerRailGrindTest, ARunnerLandingOnARailInItsGrindSpotGrindsItAndBanksTheGrind) {
    // The spot's volume holds the rail and the runner on it; the runner must still come down onto the rail.
    const SportBlocks blocks = BlocksOf("freerun");
    grindSpots = true;
    std::vector<int> scored;
    float highestOverRail = 0;
    const RideOutcome outcome =
        Ride("freerun", {blocks.start, "freerun_scaffold_rail", blocks.end}, false, [&](int step) {
            if (step == 0) {
                listeners.push_back(
                    run->OnGrindScored.Subscribe([&](int score, ScoreMultiplier) { scored.push_back(score); }));
            }
            // Where the runner has run along the rail for a while, how high its feet are over it.
            const PlayerSystemState& state = entities.Get<PlayerSystemState>(Rider().PlayerEntity());
            const Raycast below = PlayerExtensions::RayCast(Rider(), {0, 0.5f, 0}, {0, -2, 0});
            if (state.onGroundTime > 20 && below && entities.Has<GrindTag>(below.hit.entity)) {
                highestOverRail =
                    std::max(highestOverRail, PlayerExtensions::GetPosition(Rider()).y - below.hit.position.y);
            }
        });
    std::cout << "[ ride ] freerun freerun_scaffold_rail with its grind spot: " << outcome.Describe() << "\n";
    ASSERT_TRUE(outcome.finished) << outcome.Describe();
    EXPECT_GE(outcome.Calls("SetActiveGrindSpot"), 1);
    EXPECT_GE(outcome.Calls("StartGrind"), 1) << "the runner touches the rail";
    EXPECT_GE(outcome.Calls("InitGrind"), 1) << "the grind's trick is taken";
    ASSERT_EQ(scored.size(), 1u);
    EXPECT_EQ(scored.front(), 666) << "a runner's grind is worth the same whatever its length";
    EXPECT_LT(highestOverRail, 0.02f) << "running along the rail, the runner stands on it";
}

/// Every piece of a sport with a rail on it.
std::vector<std::string> RailedPieces(const std::string& sport) {
    const engine::Json source = BlocksSource(sport);
    std::vector<std::string> pieces;
    for (const std::string& id : BlocksOf(sport).pieces) {
        for (const engine::Json& segment : source["blocks"][id]["segments"].AsArray()) {
            if (segment["type"].AsString() == "rail") {
                pieces.push_back(id);
                break;
            }
        }
    }
    return pieces;
}

class SkaterHeldIntoARailTest : public GameplayRideTest, public testing::WithParamInterface<std::string> {};

TEST_P(SkaterHeldIntoARailTest, ABoardHeldIntoTheRailRidesUpOntoItsEndAndGrindsIt) {
    // Space held for speed, let go to hop, never a lean: wherever the let-go falls, the board comes to the rail on its
    // wheels or from a hop. Its nose must climb the rail's end, not stop against it, which pitched the rider into the
    // bar. The kickers' spots are left empty: a let-go past a lip would take a spot's long trick, which bails on the
    // way to the rail whatever the rail does.
    const std::string& piece = GetParam();
    const SportBlocks blocks = BlocksOf("skate");
    emptyAirSpots = true;
    int bails = 0;
    for (int hold = 20; hold <= 200; hold += 20) {
        hands = [hold](int step) { return PilotControls{.action = step % (hold + 10) < hold}; };
        int headOn = 0;
        const RideOutcome outcome = Ride("skate", {blocks.start, piece, blocks.end}, false, [&](int) {
            if (const auto* contacts = entities.TryGetBuffer<Tolvex::CollisionData>(Rider().PlayerEntity())) {
                for (const Tolvex::CollisionData& contact : *contacts) {
                    headOn += entities.Has<GrindTag>(contact.entity) && contact.normal.x < -0.9f;
                }
            }
        });
        EXPECT_EQ(headOn, 0) << "hold " << hold << ": the rail's end stopped the board";
        EXPECT_GE(outcome.Calls("StartGrind"), 1) << "hold " << hold << ": " << outcome.Describe();
        bails += outcome.failed;
    }
    EXPECT_LE(bails, 2) << "of 10 held rides into the rail";
}

INSTANTIATE_TEST_SUITE_P(, SkaterHeldIntoARailTest, testing::ValuesIn(RailedPieces("skate")),
                         [](const auto& info) { return info.param; });

/// A piece of a sport.
struct SportPiece {
    std::string sport;
    std::string id;
};

void PrintTo(const SportPiece& piece, std::ostream* out) {
    *out << piece.sport << " " << piece.id;
}

/// Every piece with a rail of the wheeled sports.
std::vector<SportPiece> WheeledRailedPieces() {
    std::vector<SportPiece> pieces;
    for (const char* sport : {"skate", "bmx"}) {
        for (const std::string& id : RailedPieces(sport)) pieces.push_back({sport, id});
    }
    return pieces;
}

class RolledIntoARailTest : public GameplayRideTest, public testing::WithParamInterface<SportPiece> {};

TEST_P(RolledIntoARailTest, WheelsThatNeverJumpRideUpOntoTheRailsEndAtSpeedAndGrindItThrough) {
    // No button at all: the board or the bike meets the rail's end on its wheels at rolling speed. The bar's end and
    // corner caught a board's nose and a bike's front wheel as a wall would, which left either on the bar at a crawl,
    // and the rider rolled back off it.
    const auto& [sport, piece] = GetParam();
    const SportBlocks blocks = BlocksOf(sport);
    hands = [](int) { return PilotControls{}; };
    std::vector<float> speeds;
    std::optional<size_t> onTheBar;
    const RideOutcome outcome = Ride(sport, {blocks.start, piece, blocks.end}, false, [&](int) {
        if (run->Failed()) return;
        speeds.push_back(entities.Get<engine::PhysicsVelocity>(Rider().PlayerEntity()).linear.x);
        const auto* contacts = entities.TryGetBuffer<Tolvex::CollisionData>(Rider().PlayerEntity());
        if (onTheBar || !contacts) return;
        for (const Tolvex::CollisionData& contact : *contacts) {
            if (entities.Has<GrindTag>(contact.entity)) onTheBar = speeds.size() - 1;
        }
    });
    ASSERT_TRUE(onTheBar) << outcome.Describe();
    ASSERT_GT(*onTheBar, 5u);
    ASSERT_GT(speeds.size(), *onTheBar + 10);
    const float before = speeds[*onTheBar - 5], after = speeds[*onTheBar + 10];
    EXPECT_GT(after, 0.9f * before) << "the rail's end took the rider's speed, from " << before << " to " << after;
    EXPECT_EQ(outcome.Calls("StartGrind"), 1) << outcome.Describe();
    EXPECT_EQ(outcome.Calls("EndGrind"), 1) << outcome.Describe();
    EXPECT_NE(run->FailCause(), BailCause::RAIL_BACKWARDS) << outcome.Describe();
    // The loading dock's rail leads to a ledge three steps high, which a board rolled off without a jump tips down.
    if (piece != "skate_loading_dock") {
        EXPECT_TRUE(outcome.finished) << outcome.Describe() << ", cause " << int(run->FailCause());
    }
}

INSTANTIATE_TEST_SUITE_P(, RolledIntoARailTest, testing::ValuesIn(WheeledRailedPieces()),
                         [](const auto& info) { return info.param.id; });

/// A freerun piece with the rails that stand on it.
struct RailedPiece {
    std::string id;
    int rails = 0;
};

void PrintTo(const RailedPiece& piece, std::ostream* out) {
    *out << piece.id << " with " << piece.rails << " rails";
}

/// Every freerun piece with a rail or a step up lower than a ledge, which a runner steps onto.
std::vector<RailedPiece> PiecesToStepOnto() {
    constexpr float LEDGE = 0.8333334f / 0.5555556f;
    const engine::Json source = BlocksSource("freerun");
    std::vector<RailedPiece> pieces;
    for (const std::string& id : BlocksOf("freerun").pieces) {
        RailedPiece piece{.id = id};
        int steps = 0;
        for (const engine::Json& segment : source["blocks"][id]["segments"].AsArray()) {
            const std::string& type = segment["type"].AsString();
            const engine::Json* h = segment.Find("h");
            piece.rails += type == "rail";
            steps += type == "step" && h && h->AsNumber() > 0 && h->AsNumber() < LEDGE;
        }
        if (piece.rails + steps > 0) pieces.push_back(piece);
    }
    return pieces;
}

class RunnerHeldSprintTest : public GameplayRideTest, public testing::WithParamInterface<RailedPiece> {};

TEST_P(RunnerHeldSprintTest, ARunnerWhoHoldsSpaceLettingGoOnlyAtEachPitStepsOntoEachRailAndStepAndGoesOn) {
    // Space held is a sprint, whose ground rays are short: a rail's end or a step up that a sprinting runner cannot
    // step onto holds it there, jittering, for as long as Space is held. The hands let go only at a pit's edge, and
    // to vault the start's low wall.
    const RailedPiece& piece = GetParam();
    const SportBlocks blocks = BlocksOf("freerun");
    grindSpots = true;
    hands = [&](int) {
        if (LowWallAhead()) return PilotControls{};
        const float x = PlayerExtensions::GetPosition(Rider()).x;
        for (size_t i = 1; i < laneGround.size(); ++i) {
            const float2 edge = laneGround[i - 1];
            if (laneGround[i].y < edge.y - 1 && edge.x > x && edge.x < x + 0.6f) return PilotControls{};
        }
        return PilotControls{.action = true};
    };
    std::vector<int> scored;
    const RideOutcome outcome = Ride("freerun", {blocks.start, piece.id, blocks.end}, false, [&](int step) {
        if (step == 0) {
            listeners.push_back(
                run->OnGrindScored.Subscribe([&](int score, ScoreMultiplier) { scored.push_back(score); }));
        }
    });
    std::cout << "[ ride ] freerun " << piece.id << " sprinted: " << outcome.Describe() << "\n";
    ASSERT_TRUE(outcome.finished) << outcome.Describe();
    EXPECT_EQ(int(scored.size()), piece.rails) << "each rail is ground and scored once";
}

INSTANTIATE_TEST_SUITE_P(, RunnerHeldSprintTest, testing::ValuesIn(PiecesToStepOnto()),
                         [](const auto& info) { return info.param.id; });

}  // namespace
}  // namespace Scrimlands::Testing
