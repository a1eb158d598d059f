/*
 * Plays whole start-ups of the game through the fixture's driver, from the first screen to the
 * home track, and checks what the player, the outside services and the saved data end up with. The
 * phone tests share a path: start the host, list the services, answer the consent banner, then
 * sign in or put it off. That order matters, because the service list needs settings read at the
 * start and must be in place when the banner is answered. Several tests then restart the app, or
 * delete the account, and wait for a different Game instance before judging what was kept.
 */
#include "engine/Engine.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "framework/app/App.h"
#include "framework/app/config/DeploymentSettings.h"
#include "framework/app/managers/ConsentManager.h"
#include "framework/app/managers/SettingsManager.h"
#include "framework/app/states/StateManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/files/FileManager.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/auth/ZelvaneAuthManager.h"
#include "game/shell/consent/ZVCmpConsentManager.h"
#include "game/shell/states/RootState.h"
#include "journeys/JourneyFixture.h"

namespace Journeys {
namespace {

using Kandrel::Weak;
using Scrimlands::Game;
using Tolvex::App;

// Runs on the fixture's default platform, where the test meets no banner and no sign-in, so no
// publisher tokens may exist at the end.
TEST_F(Journey, ANewPlayerGoesFromTheFirstScreenToTheHomeTrack) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    EXPECT_FALSE(App::StateManager().IsInErrorState());
    EXPECT_FALSE(Game::ZelvaneAuthManager().IsZVAuthInfoAvailable());
    // Goes on for thirty more frames, so that a state stack that empties just after arrival is
    // noticed too.
    m_driver.Step(30);
    EXPECT_FALSE(m_driver.ActiveStateIds().empty()) << Report();
}

/// A phone, on which the start-up asks for consent and offers the sign-in with the publisher's account.
class PhoneJourney : public Journey {
protected:
    // The switches are set in the constructor because they have to be in place before a test body
    // calls Start.
    PhoneJourney() : Journey("Android") {
        engine::StandIns& services = m_host.Engine().Outside().Local();
        services.consent.asksForConsent = true;
        services.webViews.postsPageMessages = true;
    }

    engine::StandIns& Services() { return m_host.Engine().Outside().Local(); }

    /// Lists the outside services with the identifiers of this installation, once the settings are read.
    void ListServices() {
        // Builds the settings key from the short name: "push" reads "consentId.push.android".
        const auto id = [](std::string_view name) {
            return App::Deployment().Get(fmt::format("consentId.{}.android", name));
        };
        // Replaces the whole list. Attribution, ads and social fall under "ads", push and
        // analytics under "analytics".
        Services().consent.sdks = {{id("attribution"), "Attribution", "ads"},
                                   {id("push"), "Push", "analytics"},
                                   {id("analytics"), "Analytics", "analytics"},
                                   {id("ads"), "Ads", "ads"},
                                   {id("social"), "Social", "ads"}};
    }

    /// Runs until the consent banner is shown, and answers it as the page would.
    bool AnswerBanner(const std::string& answer) {
        // The condition also acts: while it waits it taps the terms away, since the banner comes
        // only after them.
        const bool shown = m_driver.RunUntil(
            [this] {
                TapIfShown("button_consent");  // the terms come first
                // Fetched anew on each poll, as there may be no web view yet; the null check has
                // to come before the URL is read.
                const Weak<engine::LocalWebView> view = Services().webViews.Latest();
                return view && view->CurrentUrl().ends_with("banner.html");
            },
            120);
        // Nothing is posted without a banner. The caller's assertion then fails and prints the
        // report.
        if (!shown) return false;
        // %7C is the URL-encoded vertical bar, so "REJECT" reads as Banner|REJECT once decoded.
        Services().webViews.Latest()->Post("https://cmsdk/Banner%7C" + answer);
        // Gives the game ten frames to act on the answer before the caller looks for the next
        // button.
        m_driver.Step(10);
        return true;
    }
};

// Covers two independent choices: refusing consent must not stand in the way of signing in with
// the publisher's account.
TEST_F(PhoneJourney, RefusedConsentReachesNoServiceAndTheSignInLinksTheAccount) {
    m_host.Start();
    ListServices();
    ASSERT_TRUE(AnswerBanner("REJECT")) << Report();

    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.FindButton("button_login").has_value(); }, 120)) << Report();
    m_driver.Tap("button_login");
    ASSERT_TRUE(SignIn("rider.jo", "a good password")) << Report();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    EXPECT_TRUE(Game::ZelvaneAuthManager().IsZVAuthInfoAvailable());
    // The backend login must carry the token held now, so both sides are read at the same moment.
    EXPECT_EQ(Game::Instance().GetLoginHeaders()["Authorization"], "Bearer " + Game::ZelvaneAuthManager().GetIdToken());

    engine::StandIns& services = Services();
    // A count of zero proves that consent was never passed on as given, at any time since the
    // start.
    EXPECT_EQ(services.attribution.CountCalls("SetMeasurementConsent(true)"), 0);
    EXPECT_EQ(services.ads.CountCalls("SetConsent(true)"), 0);
    // Zero grants would also hold if the ads service had been told nothing, so the refusal itself
    // must have arrived at least once.
    EXPECT_GE(services.ads.CountCalls("SetConsent(false)"), 1);
    EXPECT_EQ(services.socialEvents.CountCalls("SetAutoLogAppEvents(true)"), 0);
    EXPECT_EQ(services.push.CountCalls("SetAnalyticsCollection(true)"), 0);
}

// Puts the sign-in off, then restarts and watches the whole way to the main menu for a second
// offer.
TEST_F(PhoneJourney, LaterIsAskedOnceAndNeverAgain) {
    m_host.Start();
    ListServices();
    ASSERT_TRUE(AnswerBanner("ACCEPT")) << Report();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.FindButton("button_later").has_value(); }, 120)) << Report();
    m_driver.Tap("button_later");
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    // The counterpart of the refusal test: with "ACCEPT" the same call has to be there.
    EXPECT_GE(Services().attribution.CountCalls("SetMeasurementConsent(true)"), 1);
    EXPECT_FALSE(Game::Instance().GetLoginHeaders().contains("Authorization"));
    EXPECT_EQ(Game::Instance().ForcedFixedStepUpdatesPerFrame(), 0);  // no setting: chosen automatically

    // Kept for comparing addresses only. It must not be dereferenced once the restart has replaced
    // the game.
    const Game* before = Game::TryInstance();
    App::Instance().Restart();
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            // Checked on each poll, not just at the end, so an offer that shows briefly and goes
            // away still fails the test.
            EXPECT_FALSE(m_driver.FindButton("button_later").has_value());
            // The order of the tests below matters: the instance may be null or still the old one
            // during the restart, and the root state may not exist yet.
            const Game* game = Game::TryInstance();
            return game && game != before && Game::RootState() && Game::RootState()->EnteredMainMenu();
        },
        300))
        << Report();
}

}  // namespace
}  // namespace Journeys

namespace Journeys {
namespace {

// Follows the "later" branch of an expired sign-in: the player goes on under another account and
// stays there after one more restart.
TEST_F(PhoneJourney, AnExpiredSignInOffersANewOneOrToGoOnWithout) {
    m_host.Start();
    ListServices();
    ASSERT_TRUE(AnswerBanner("ACCEPT")) << Report();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.FindButton("button_login").has_value(); }, 120)) << Report();
    m_driver.Tap("button_login");
    ASSERT_TRUE(SignIn("rider.jo", "a good password")) << Report();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(Game::ZelvaneAuthManager().IsZVAuthInfoAvailable());

    // Long enough for the refresh token to expire as well: the refresh fails.
    m_driver.Skip(100.0 * 24 * 3600);
    App::Instance().Restart();
    // Either button ends the wait; the checks after it make sure that the prompt is the one for a
    // failed refresh.
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            return m_driver.FindButton("zv_auth_failed_later").has_value() ||
                   m_driver.FindButton("button_later").has_value();
        },
        120))
        << Report();
    EXPECT_TRUE(Game::ZelvaneAuthManager().TokenRefreshFailed());
    // Held in a local so that the iterator found and the end it is compared with belong to the
    // same vector.
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(texts, "Your sign-in has expired"), texts.end()) << Report();
    // Read before the choice, because going on without the sign-in changes the account.
    const std::optional<std::string> signedIn = App::AccountManager().LoginId();
    // The prompt is still there on the next frame: a second tap, as an impatient thumb gives, is one choice.
    m_driver.Tap("button_later");
    m_driver.Step(1);
    // Asserted, since a prompt already gone would leave the double tap untested.
    ASSERT_TRUE(TapIfShown("button_later")) << Report();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    // The expired tokens are no longer offered to the backend.
    EXPECT_FALSE(Game::ZelvaneAuthManager().IsZVAuthInfoAvailable());
    const std::optional<std::string> without = App::AccountManager().LoginId();
    // An empty id would also differ from the former one and pass the next check, so it is ruled
    // out first.
    ASSERT_TRUE(without);
    ASSERT_NE(without, signedIn);

    // Nor at the next start: the player goes on where they chose to, and is not led back into the account left.
    const Game* before = Game::TryInstance();
    App::Instance().Restart();
    bool offeredAgain = false;
    // Starts above the limit of 30, so the first offer is tapped at once. A tap sets it to 0, and
    // as it is raised before the comparison, the next tap can come on the 31st poll after.
    int sinceTap = 100;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            // The new account may be offered a sign-in of its own; it is put off too, with one tap.
            if (++sinceTap > 30 && m_driver.FindButton("button_later")) {
                const std::vector<std::string> shown = m_driver.VisibleTexts();
                // The flag stays true once set. The texts are read before the tap, which may take
                // the prompt away.
                offeredAgain |= std::ranges::find(shown, "Your sign-in has expired") != shown.end();
                m_driver.Tap("button_later");
                sinceTap = 0;
            }
            const Game* game = Game::TryInstance();
            return game && game != before && Game::RootState() && Game::RootState()->EnteredMainMenu();
        },
        300))
        << Report();
    EXPECT_FALSE(offeredAgain);
    // Compared with the account chosen at the prompt, not with the one first signed in.
    EXPECT_EQ(App::AccountManager().LoginId(), without);
}

}  // namespace
}  // namespace Journeys

namespace Journeys {
namespace {

// The test never calls Restart here: the deletion request itself has to bring up a new game.
TEST_F(PhoneJourney, DeletingTheAccountForgetsThePlayerEverywhere) {
    m_host.Start();
    ListServices();
    ASSERT_TRUE(AnswerBanner("ACCEPT")) << Report();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.FindButton("button_login").has_value(); }, 120)) << Report();
    m_driver.Tap("button_login");
    ASSERT_TRUE(SignIn("rider.jo", "a good password")) << Report();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    const std::optional<std::string> loginId = App::AccountManager().LoginId();
    ASSERT_TRUE(loginId);

    const Game* before = Game::TryInstance();
    Game::Cmp().GDPRDeleteMeRequest();
    ASSERT_TRUE(m_driver.RunUntil([&] { return Game::TryInstance() && Game::TryInstance() != before; }, 60))
        << Report();
    m_driver.Step(2);
    // Exactly one call: a missing request and a repeated one both fail.
    EXPECT_EQ(Services().attribution.CountCalls("ForgetMe"), 1);
    EXPECT_GE(Services().ads.CountCalls("SetUserId(\"gdprDeleteMe\")"), 1);
    EXPECT_FALSE(Game::ZelvaneAuthManager().IsZVAuthInfoAvailable());
    EXPECT_FALSE(App::ConsentManager().GetToSAfterLoginConsent());
    // The banner is asked again, since the saved answers are gone.
    ASSERT_TRUE(AnswerBanner("REJECT")) << Report();
}

}  // namespace
}  // namespace Journeys

namespace Journeys {
namespace {

/// Hears the changes of sport.
class SportListener : public Kandrel::Object {
public:
    // Keeps the changes in order of arrival, so a test can check their number as well as their
    // content.
    void Changed(Scrimlands::Sport from, Scrimlands::Sport to) { changes.emplace_back(from, to); }
    std::vector<std::pair<Scrimlands::Sport, Scrimlands::Sport>> changes;
};

TEST_F(Journey, ThePlayersPerformanceAndTutorialSettingsApplyAtTheNextLogin) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    const auto listener = Kandrel::New<SportListener>();
    Game::Instance().OnSportChanged.Add(listener.Get(), &SportListener::Changed);
    const Scrimlands::Sport first = Game::SelectedSport();
    // Picks a sport that surely differs from the current one: SKATE gives FREERUN, anything else
    // gives SKATE.
    const Scrimlands::Sport other =
        first == Scrimlands::Sport::SKATE ? Scrimlands::Sport::FREERUN : Scrimlands::Sport::SKATE;
    // Of these three calls only the last may be heard: NONE is no sport to change to, and the
    // first sport is already selected.
    Game::Instance().ChangeSport(Scrimlands::Sport::NONE);
    Game::Instance().ChangeSport(first);
    Game::Instance().ChangeSport(other);
    // Must stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(listener->changes.size(), 1u);
    EXPECT_EQ(listener->changes[0], std::pair(first, other));
    EXPECT_EQ(Game::SelectedSport(), other);
    App::SettingsManager().SetSetting(std::string(Game::PERFORMANCE_KEY), 3);
    App::SettingsManager().SetSetting(std::string(Game::TUTORIAL_KEY), 0);
    // Both values have to outlast the restart below, so they are saved first.
    App::SettingsManager().Save();

    const Game* before = Game::TryInstance();
    App::Instance().Restart();
    // Waits for the login, not for the main menu, as that is when the settings take effect.
    ASSERT_TRUE(m_driver.RunUntil(
        [&] { return Game::TryInstance() && Game::TryInstance() != before && App::IsLoginDone(); }, 120))
        << Report();
    // The performance setting of 3 comes out as one forced fixed update per frame; the next line
    // checks that this number was also the last one set.
    EXPECT_EQ(Game::Instance().ForcedFixedStepUpdatesPerFrame(), 1);
    EXPECT_EQ(Game::Instance().LastSetFixedStepUpdatesPerFrame(), 1);
    // The selected sport is SKATE or FREERUN by now, so this shows that the tutorial setting
    // reaches beyond the selected sport.
    EXPECT_TRUE(Game::FTUEManager().IsDisabled(Scrimlands::Sport::BMX));
    EXPECT_EQ(Game::SelectedSport(), other);  // kept on the device
}

}  // namespace
}  // namespace Journeys

namespace Journeys {
namespace {

// Follows the other branch of an expired sign-in: the same credentials must lead back to the same
// account, with new tokens.
TEST_F(PhoneJourney, AnExpiredSignInCanBeGivenAgainAndKeepsThePlayersAccount) {
    m_host.Start();
    ListServices();
    ASSERT_TRUE(AnswerBanner("ACCEPT")) << Report();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.FindButton("button_login").has_value(); }, 120)) << Report();
    m_driver.Tap("button_login");
    ASSERT_TRUE(SignIn("rider.jo", "a good password")) << Report();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    const std::optional<std::string> signedIn = App::AccountManager().LoginId();
    // Copied as a string, so it can still be compared after the restart and the new sign-in.
    const std::string expiredToken = Game::ZelvaneAuthManager().GetIdToken();
    ASSERT_TRUE(signedIn);

    // A hundred days, 8,640,000 seconds, after which the token refresh fails.
    m_driver.Skip(100.0 * 24 * 3600);
    App::Instance().Restart();
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.FindButton("button_login").has_value(); }, 120)) << Report();
    // Tells this offer from the one a new player gets, which shows the same button.
    ASSERT_TRUE(Game::ZelvaneAuthManager().TokenRefreshFailed());
    m_driver.Tap("button_login");
    ASSERT_TRUE(SignIn("rider.jo", "a good password")) << Report();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    EXPECT_FALSE(App::StateManager().IsInErrorState());
    EXPECT_EQ(App::AccountManager().LoginId(), signedIn);
    // The new sign-in's tokens, once linked, are the ones kept for the next start.
    const std::optional<Scrimlands::ZVAuthInfo> saved = App::FileManager().LoadJson<Scrimlands::ZVAuthInfo>(
        Scrimlands::ZelvaneAuthManager::AUTH_FOLDER, Scrimlands::ZelvaneAuthManager::AUTH_FILE);
    // Both the file and the token inside it are optional, so both are checked before the token is
    // read.
    ASSERT_TRUE(saved && saved->id_token);
    EXPECT_EQ(*saved->id_token, Game::ZelvaneAuthManager().GetIdToken());
    // A file still holding the old token would bring the expired prompt back at the next start.
    EXPECT_NE(*saved->id_token, expiredToken);

    // So the next start goes on with them, and does not ask again.
    ASSERT_TRUE(RestartToMainMenu(300)) << Report();
    EXPECT_FALSE(Game::ZelvaneAuthManager().TokenRefreshFailed());
    EXPECT_EQ(App::AccountManager().LoginId(), signedIn);
    // Compared with the token read from the file before the restart, which shows that the saved
    // one is in use.
    EXPECT_EQ(Game::Instance().GetLoginHeaders()["Authorization"], "Bearer " + *saved->id_token);
}

}  // namespace
}  // namespace Journeys
