// Rides a BMX rail piece as a player does who holds the button through it, and follows the grind that the run measures
// and shows, step by step, from its first metre to its score.

#include "game/riders/support/GameplayRide.h"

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

}  // namespace
}  // namespace Scrimlands::Testing
