// A trick put on a spot and taken by hand: Space held for speed, and let go at some distance from the spot's take-off,
// a kicker's lip or a roof's edge, on a lane of the best pieces with the best tricks on their spots.

#include "game/runs/scoring/GameplayRun.h"
#include "game/shell/Game.h"
#include "journeys/ScreensJourney.h"
#include "journeys/SpotHand.h"

namespace Journeys {
namespace {

using Scrimlands::Game;
using Scrimlands::Sport;

class SpotLetGoJourney : public ScreensJourney, public testing::WithParamInterface<Sport> {
protected:
    /// A rider who owns every piece and trick of the sport, in its lobby, with the best pieces and the best tricks on
    /// their spots.
    void SetUp() override {
        ScreensJourney::SetUp();
        if (HasFatalFailure()) return;
        Game::Instance().ChangeSport(GetParam());
        m_driver.Step(5);
        OwnTheSportAndEnterTheLobby();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Game::SelectedSport(), GetParam());
        ASSERT_TRUE(PressButton("action_best_blocks"));
        m_driver.Step(30);
        if (m_driver.FindButton("action_best_tricks")) {
            ASSERT_TRUE(PressButton("action_best_tricks"));
            m_driver.Step(30);
        }
    }

    /// From the lobby, the result of a run or a run under way, a new run at its first step.
    bool StartRun() {
        if (Scrimlands::GameplayRun* run = ActiveRun(); run && run->IsRunning() && m_driver.FindButton("pause")) {
            m_driver.Tap("pause");
            if (!Until([] { return ActiveRun() && ActiveRun()->IsPaused(); }, 5)) return false;
            m_driver.Tap("restart");
        }
        return Until([this] {
            if (Scrimlands::GameplayRun* run = ActiveRun(); run && run->IsRunning() && run->RunTicks() < 30)
                return true;
            // The lobby's GO, or the result's ride again.
            if (m_driver.IsStateActive("HomeTrackLobbyState")) TapIfShown("action_go");
            if (m_driver.IsStateActive("HomeTrackRunFinishState")) TapIfShown("start_run");
            m_driver.Step(5);
            return false;
        });
    }
};

// Each ride lets go at the same distance from every filled air spot's take-off, from 3 m before it to 1.2 m past it;
// what each let-go did goes to the output. A let-go from 2 m before the take-off to just past it takes the trick (one
// such let-go in the rides measured bailed mid-trick), and one well into the flight never does.
TEST_P(SpotLetGoJourney, ALetGoFromTwoMetresBeforeASpotsTakeOffToItTakesTheTrick) {
    int inWindow = 0, takenInWindow = 0;
    for (int step = -10; step <= 4; ++step) {
        const float offset = 0.3f * float(step);
        ASSERT_TRUE(StartRun()) << Report();
        const std::vector<SpotTry> tries = RideSpotsByHand(m_driver, offset);
        ASSERT_GE(tries.size(), 2u) << "the best pieces bring air spots, filled by the best tricks\n" << Report();
        for (const SpotTry& spot : tries) {
            std::cout << "[ let go ] " << engine::EnumName(GetParam()) << " " << spot.Describe() << "\n";
            if (!spot.letGo) continue;
            if (*spot.letGo >= -2 && *spot.letGo <= 0.1f) {
                ++inWindow;
                takenInWindow += spot.Taken();
                EXPECT_TRUE(!spot.started || spot.named) << spot.Describe();
            }
            if (*spot.letGo > 1.1f) {
                EXPECT_FALSE(spot.Taken()) << spot.Describe();
            }
        }
    }
    EXPECT_GE(inWindow, 20);
    EXPECT_GE(takenInWindow, inWindow * 9 / 10) << takenInWindow << " of " << inWindow;
}

INSTANTIATE_TEST_SUITE_P(, SpotLetGoJourney, testing::Values(Sport::BMX, Sport::SKATE, Sport::FREERUN),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

}  // namespace
}  // namespace Journeys
