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
    view.obstacles = {{SpotType::AIR, -5}, {SpotType::AIR, 3.05f}, {SpotType::VAULT, 6.05f}, {SpotType::GRIND, 11.75f}};
    // A tenth of a metre each step, on the ground all along.
    const std::vector<int> released = Releases(
        policy, view, [](PilotView& current, int step) { current.riderX = float(step) * 0.1f; }, 90);
    // The spot behind the start is skipped. The others get one jump of four steps each: at an air spot's lip past
    // its middle, just before a vault spot, and well before the middle of a rail.
    EXPECT_EQ(released, (std::vector<int>{40, 41, 42, 43, 55, 56, 57, 58, 75, 76, 77, 78}));
}

TEST(AutopilotTest, ARiderThatStandsStillJumpsToGetOn) {
    AutopilotPolicy policy;
    const std::vector<int> released = Releases(
        policy, PilotView{}, [](PilotView&, int) {}, 70);
    EXPECT_EQ(released, (std::vector<int>{29, 30, 31, 32, 62, 63, 64, 65}));
}

TEST(AutopilotTest, OnlyAPilotToldToLandBadlyLeansInTheAir) {
    PilotView view;
    view.inAir = true;
    view.stepsInState = 5;
    EXPECT_EQ(AutopilotPolicy().Decide(view), (PilotControls{true, 0}));
    AutopilotPolicy badly(true);
    EXPECT_EQ(badly.Decide(view), (PilotControls{true, -1}));
    // Until the rider is upside down.
    view.pitch = 3;
    EXPECT_EQ(badly.Decide(view), (PilotControls{true, -1}));
    view.pitch = -3;
    EXPECT_EQ(badly.Decide(view), (PilotControls{true, 0}));
    view.inAir = false;
    EXPECT_EQ(AutopilotPolicy(true).Decide(view), (PilotControls{true, 0}));
}

TEST(AutopilotTest, FlipsOffALongFlightWithRoomToLandAndStopsLeaningNearlyRound) {
    // Take-offs at 0.9: a long flight with room after it, a long one too close to the next, and a short one.
    const std::vector<PilotView::Obstacle> obstacles{
        {SpotType::AIR, 0, 1.3f}, {SpotType::AIR, 20, 1.3f}, {SpotType::GRIND, 28.6f}, {SpotType::AIR, 40, 1}};
    for (const auto& [takeOff, flips] :
         std::vector<std::pair<float, bool>>{{0.9f, true}, {20.9f, false}, {40.9f, false}}) {
        AutopilotPolicy policy;
        PilotView view;
        view.obstacles = obstacles;
        view.riderX = takeOff;
        const PilotControls jump = policy.Decide(view);
        EXPECT_FALSE(jump.action);
        EXPECT_EQ(jump.tilt, flips ? -1 : 0) << takeOff;
        // Round it goes, a tenth of a turn each step, until it is nearly upright again.
        view.inAir = true;
        float leanedUntil = -1;
        for (int step = 1; step <= 10; ++step) {
            view.stepsInState = step;
            view.pitch = std::remainder(float(step) * 0.2f * glm::pi<float>(), 2 * glm::pi<float>());
            if (policy.Decide(view).tilt < 0) leanedUntil = policy.Turn();
        }
        if (flips) {
            EXPECT_NEAR(leanedUntil, 1.6f * glm::pi<float>(), 1e-4) << "the last step that leaned, before 5.6";
        } else {
            EXPECT_EQ(leanedUntil, -1) << takeOff;
        }
    }
}

TEST(AutopilotTest, AJumpThatNeverLeavesTheGroundDropsTheLeanAndTheTricksPlannedForItsFlight) {
    // A runner's hop that leans forward into a front flip, and a jump off a spot whose long flight is a back flip with
    // time for more tricks. Each is let go for on level ground, which the rider leaves on the last step that a jump
    // may, or never (a runner who climbs lets go to no effect); a flight off an edge comes later.
    constexpr int WINDOW = AutopilotPolicy::TAKE_OFF_STEPS;
    const std::vector<std::tuple<std::string, AutopilotPolicy, std::vector<PilotView::Obstacle>, float>> jumps{
        {"hop", AutopilotPolicy(false, AutopilotPolicy::Hops::FRONT_FLIP), {}, 1.0f},
        {"spot", AutopilotPolicy(), {{SpotType::AIR, 12, 1.3f}}, -1.0f}};
    for (const auto& [name, start, obstacles, lean] : jumps) {
        for (const bool takesOff : {true, false}) {
            SCOPED_TRACE(name + (takesOff ? " that takes off" : " that stays on the ground"));
            AutopilotPolicy policy = start;
            PilotView view;
            view.obstacles = obstacles;
            view.levelAhead = true;
            view.riderX = 10;
            PilotControls controls = policy.Decide(view);
            for (int step = 0; step < 100 && controls.action; ++step) {
                view.riderX += 0.1f;
                controls = policy.Decide(view);
            }
            ASSERT_FALSE(controls.action) << "the jump is let go for";
            EXPECT_EQ(controls.tilt, lean);
            // On the ground for the window, or for less than a hop's spacing, and then in the air.
            const int ground = takesOff ? WINDOW : 60;
            for (int step = 1; step < ground; ++step) {
                view.riderX += 0.1f;
                view.stepsInState = step;
                EXPECT_EQ(policy.Decide(view).tilt, step < WINDOW ? lean : 0) << "on the ground, step " << step;
            }
            view.inAir = true;
            bool leaned = false, letGo = false;
            for (int step = 0; step < 60; ++step) {
                view.riderX += 0.1f;
                view.stepsInState = step;
                const PilotControls air = policy.Decide(view);
                leaned |= air.tilt != 0;
                letGo |= !air.action && step > AutopilotPolicy::RELEASE_STEPS;
            }
            // A runner's flip turns on by itself once started; a spot's flip leans on through the flight.
            EXPECT_EQ(leaned, takesOff && name == "spot") << "leans in the air";
            EXPECT_EQ(letGo, takesOff && name == "spot") << "lets go for another trick";
        }
    }
}

TEST(AutopilotTest, WhileAMoveCarriesTheRunnerItOnlyHoldsAndMakesATakeOffThatCameDueAsTheMoveEnds) {
    // A tenth of a metre each step on level ground, or standing still, and carried by a move between two steps. A
    // let-go in a move is lost, so none falls in one.
    struct Case {
        std::string name;
        AutopilotPolicy policy;
        std::vector<PilotView::Obstacle> obstacles;
        int carriedFrom, carriedTo;
        bool still;
        std::vector<int> released;
    };
    const std::vector<Case> cases{
        // The spot's take-off at 3.95 comes at step 40, in the move: it is made as the runner is back on its feet.
        {"a spot", AutopilotPolicy(), {{SpotType::AIR, 3.05f}}, 30, 50, false, {50, 51, 52, 53}},
        // A hop is due at 8 m, in the move; after it the ground is let settle again before one.
        {"a hop", AutopilotPolicy(false, AutopilotPolicy::Hops::FRONT_FLIP), {}, 70, 100, false, {119, 120, 121, 122}},
        // A rider that stands still in a move (a climb that waits at its wall) is not stuck; after it, it is.
        {"a climb", AutopilotPolicy(), {}, 0, 70, true, {99, 100, 101, 102}},
    };
    for (Case test : cases) {
        PilotView view;
        view.obstacles = test.obstacles;
        view.levelAhead = true;
        const std::vector<int> released = Releases(
            test.policy, view,
            [&](PilotView& current, int step) {
                current.carried = step >= test.carriedFrom && step < test.carriedTo;
                if (!test.still) current.riderX = float(step) * 0.1f;
            },
            130);
        EXPECT_EQ(released, test.released) << test.name;
    }
}

TEST(AutopilotTest, TricksInTheAirOnlyWhileTheSpotsFlightLeavesTimeAndStopsAtTheFinish) {
    // A flight that no spot gives has no time for a second trick; one of a second leaves time for one more.
    for (const auto& [obstacles, expected] : std::vector<std::pair<std::vector<PilotView::Obstacle>, std::vector<int>>>{
             {{}, {}}, {{{SpotType::AIR, 0, 1}}, {0, 1, 2, 3, 19, 20, 21, 22}}}) {
        AutopilotPolicy policy;
        PilotView view;
        view.obstacles = obstacles;
        view.riderX = 0.9f;
        view.stepsInState = 40;
        const std::vector<int> released = Releases(
            policy, view,
            [](PilotView& current, int step) {
                // On the ground at the spot's take-off, and then in the air.
                current.inAir = step > 0;
                current.stepsInState = step - 1;
            },
            60);
        EXPECT_EQ(released, expected) << obstacles.size();
    }
    AutopilotPolicy policy;
    PilotView view;
    view.finished = true;
    EXPECT_EQ(policy.Decide(view), PilotControls{});
}

}  // namespace
}  // namespace Scrimlands
