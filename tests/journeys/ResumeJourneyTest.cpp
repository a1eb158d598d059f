/*
 * Drives the game through pauses of its host application and checks what the session check on
 * return leads to. Both tests first reach an uncovered home track, note the game instance and an
 * account id, then pause and resume. If the stored session still matches, the same instance
 * carries on; if the backend's record has changed, a different instance has to reach the main menu
 * for the same player.
 */
#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/Engine.h"
#include "engine/host/Application.h"
#include "framework/app/App.h"
#include "framework/app/states/StateManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "journeys/JourneyFixture.h"

namespace Journeys {
namespace {

using Scrimlands::Game;
using Tolvex::App;

/// A player who leaves the game for another app and comes back to it.
class ResumeJourney : public Journey {
protected:
    // Takes no step after the resume, so a caller can look at the state the resume itself brought
    // about.
    void LeaveAndComeBack() {
        engine::Application& application = m_host.Engine().Application();
        application.SetPaused(true);
        m_driver.Step(5);
        application.SetPaused(false);
    }

    // Also true when no relogin ever began, so a test that needs one must check for it first.
    bool ReloginDone(double limitSeconds) {
        return m_driver.RunUntil([] { return !App::StateManager().IsInReloginState(); }, limitSeconds);
    }
};

TEST_F(ResumeJourney, ComingBackChecksTheSessionAndGoesOnWhereThePlayerWas) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(AwaitUncovered()) << Report();
    // Kept only to compare addresses; it is never dereferenced.
    const Game* game = Game::TryInstance();
    const std::string session = App::AccountManager().SessionId();

    LeaveAndComeBack();
    EXPECT_TRUE(App::StateManager().IsInReloginState()) << "the session is checked on the way back";
    ASSERT_TRUE(ReloginDone(30)) << Report();
    m_driver.Step(30);
    EXPECT_EQ(Game::TryInstance(), game) << "a session that goes on needs no restart";
    EXPECT_EQ(App::AccountManager().SessionId(), session);
    EXPECT_TRUE(Game::RootState()->EnteredMainMenu());
    EXPECT_FALSE(m_driver.ActiveStateIds().empty()) << Report();

    // Twice more, as a player does who switches away and back quickly.
    LeaveAndComeBack();
    // Nothing waits for the relogin between the two trips, so the second pause may arrive while
    // the first check is still under way.
    LeaveAndComeBack();
    ASSERT_TRUE(ReloginDone(30)) << Report();
    EXPECT_EQ(Game::TryInstance(), game);
}

TEST_F(ResumeJourney, ASessionThatEndedElsewhereStartsTheGameAgainIntoTheMainMenu) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(AwaitUncovered()) << Report();
    const Game* before = Game::TryInstance();
    const std::string playerId = App::AccountManager().PlayerId();
    // Changes only the backend's record; the running game isn't told and has to find out on its
    // return.
    m_host.LocalBackend()->EditAccount(playerId, [](Scrimlands::Backend::Account& account) {
        account.sessionDigest = "a session begun on another device";
    });

    LeaveAndComeBack();
    ASSERT_TRUE(m_driver.RunUntil(
        [before] {
            // Fetched afresh on each poll, since the instance may be null or replaced during the
            // restart; the null checks must precede EnteredMainMenu.
            const Game* game = Game::TryInstance();
            return game && game != before && Game::RootState() && Game::RootState()->EnteredMainMenu();
        },
        300))
        << Report();
    EXPECT_EQ(App::AccountManager().PlayerId(), playerId) << "the same player, in a new session";
    EXPECT_TRUE(AwaitUncovered()) << Report();
    EXPECT_FALSE(App::StateManager().IsInReloginState());
}

}  // namespace
}  // namespace Journeys
