#include <gtest/gtest.h>

#include "autopilot/pilot/Autopilot.h"

namespace Scrimlands {
namespace {

/// Feeds the policy a ride along x, and notes the steps in which it let go of the button.
std::vector<int> Releases(AutopilotPolicy& policy, PilotView view, const std::function<void(PilotView&, int)>& move,
                          int steps) {
    std::vector<int> released;
    for (int step = 0; step < steps; ++step) {
        move(view, step);
        if (!policy.Decide(view).action) released.push_back(step);
    }
    return released;
}

TEST(AutopilotTest, HoldsForSpeedAndLetsGoAtEachTakeOff) {
    AutopilotPolicy policy;
    PilotView view;
    view.obstacles = {{SpotType::AIR, -5}, {SpotType::AIR, 3}, {SpotType::GRIND, 6}};
    // A tenth of a metre each step, on the ground all along.
    const std::vector<int> released = Releases(
        policy, view, [](PilotView& current, int step) { current.riderX = float(step) * 0.1f; }, 80);
    // The spot behind the start is skipped; each of the others gets one jump of four steps.
    EXPECT_EQ(released, (std::vector<int>{24, 25, 26, 27, 54, 55, 56, 57}));
}

TEST(AutopilotTest, TricksInTheAirAndStopsAtTheFinish) {
    AutopilotPolicy policy;
    PilotView view;
    view.inAir = true;
    const std::vector<int> released = Releases(
        policy, view, [](PilotView& current, int step) { current.stepsInState = step; }, 40);
    EXPECT_EQ(released, (std::vector<int>{18, 19, 20, 21, 36, 37, 38, 39}));

    view.finished = true;
    EXPECT_EQ(policy.Decide(view), PilotControls{});
}

}  // namespace
}  // namespace Scrimlands
