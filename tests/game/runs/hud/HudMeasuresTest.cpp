/*
 * Checks the pure arithmetic behind the run's HUD through static functions, so no screen,
 * application or server is set up and the tests share no state. Two tests sample curves over
 * distance, for opacity and for scale. The others run tables of named cases through badge stacking
 * and row selection, or compare finished text. A case's name is printed on failure, which tells
 * which row of a table broke.
 */
#include <gtest/gtest.h>

#include "game/runs/hud/GhostBadgeUI.h"
#include "game/runs/hud/LeaderboardUI.h"
#include "game/runs/hud/SpotIngameUI.h"

namespace Scrimlands {
namespace {

TEST(HudMeasuresTest, SpotCardsFadeInAsTheRiderNears) {
    // The fade is sampled at both ends and halfway: 4 is still opaque, 16 is gone, and 10, midway
    // between, gives 0.5. Only the first pair is spelled out, and the braced ones take their type
    // from it.
    for (auto [distance, alpha] : {std::pair{0.0f, 1.0f}, {4.0f, 1.0f}, {10.0f, 0.5f}, {16.0f, 0.0f}, {30.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(SpotIngameUI::OpacityAt(distance), alpha) << distance;
    }
}

TEST(HudMeasuresTest, GhostBadgeShrinksWithDistanceDownToAFloor) {
    EXPECT_FLOAT_EQ(GhostBadgeUI::ScaleAt(5), 1);
    EXPECT_NEAR(GhostBadgeUI::ScaleAt(12), 0.833f, 1e-3f);
    EXPECT_FLOAT_EQ(GhostBadgeUI::ScaleAt(20), 0.75f);
}

// Ghosts that ride together would have their badges over one another: each later badge rises just above those that it
// would meet, and badges that stand apart stay over their ghosts.
TEST(HudMeasuresTest, GhostBadgesThatWouldMeetAreStacked) {
    using Box = GhostBadgeUI::ScreenBox;
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        std::vector<float> lifts;
    };
    const Float2 size{100, 60};
    // A lift is added to y, and the gap passed below is 4. On the same spot the second badge rises
    // 60 + 4 = 64; one at y 280 needs 300 + 64 - 280 = 84. Of three together, the last clears the
    // first and then meets the second, hence 128.
    for (const Case& c : {
             Case{"one", {{{500, 300}, size}}, {0}},
             Case{"side by side, apart", {{{500, 300}, size}, {{610, 300}, size}}, {0, 0}},
             Case{"on the same spot", {{{500, 300}, size}, {{500, 300}, size}}, {0, 64}},
             Case{"overlapping a little", {{{500, 300}, size}, {{560, 280}, size}}, {0, 84}},
             Case{"three together", {{{500, 300}, size}, {{500, 300}, size}, {{520, 300}, size}}, {0, 64, 128}},
             Case{"the third clears the first only",
                  {{{500, 300}, size}, {{700, 300}, size}, {{550, 310}, size}},
                  {0, 0, 54}},
             Case{"a lower one goes above", {{{500, 300}, size}, {{500, 250}, size}}, {0, 114}},
         }) {
        const std::vector<float> lifts = GhostBadgeUI::StackedLifts(c.boxes, 4);
        ASSERT_EQ(lifts.size(), c.lifts.size()) << c.name;
        for (size_t i = 0; i < lifts.size(); ++i) EXPECT_FLOAT_EQ(lifts[i], c.lifts[i]) << c.name << ", badge " << i;
    }
}

TEST(HudMeasuresTest, MinimalLeaderboardShowsTheLocalPlayerAndNeighbours) {
    struct Case {
        const char* name;
        std::vector<bool> local;
        bool minimal;
        std::pair<int, int> range;
    };
    // Ranges are half-open row indices. With the local player at index 2 of 5, {1, 4} shows rows 1
    // to 3; at either end the missing neighbour is cut off, not replaced. Without a local player
    // the minimal form shows nothing.
    for (const Case& c : {
             Case{"full form", {false, true, false}, false, {0, 3}},
             Case{"in the middle", {false, false, true, false, false}, true, {1, 4}},
             Case{"first", {true, false, false}, true, {0, 2}},
             Case{"last", {false, false, true}, true, {1, 3}},
             Case{"absent", {false, false}, true, {0, 0}},
             Case{"empty", {}, true, {0, 0}},
         }) {
        EXPECT_EQ(LeaderboardUI::ShownRange(c.local, c.minimal), c.range) << c.name;
    }
}

TEST(HudMeasuresTest, TimerTextFallsBackToTheCountdownAfterAnEmptyPattern) {
    EXPECT_EQ(LeaderboardUI::TimerText("Ends in {0}", "3h 2m"), "Ends in 3h 2m");
    EXPECT_EQ(LeaderboardUI::TimerText("", "3h 2m"), "3h 2m");
}

}  // namespace
}  // namespace Scrimlands
