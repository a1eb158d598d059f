// A start on which the account service cannot be reached, or is down for maintenance, while the sign-in's id token
// needs refreshing: the player is asked to retry, not told that the sign-in has expired, and keeps their account and
// their sign-in once the service answers again.

#include "engine/Engine.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "framework/app/App.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/shell/Game.h"
#include "game/shell/auth/ZelvaneAuthManager.h"
#include "game/shell/states/RootState.h"
#include "hardening/support/FaultyRelay.h"
#include "hardening/support/PlayedGame.h"
#include "support/common/TempFolder.h"

namespace Scrimlands::Hardening {
namespace {

using Scrimlands::Game;
using Tolvex::App;

constexpr char EXPIRED_TEXT[] = "Your sign-in has expired";
constexpr char CONNECTION_TEXT[] =
    "Couldn't connect to the game servers. Please check your internet connection and try again.";

bool Shows(Driver& drive, std::string_view text) {
    const std::vector<std::string> texts = drive.VisibleTexts();
    return std::ranges::find(texts, text) != texts.end();
}

class OfflineSignInTest : public ::testing::TestWithParam<FaultyRelay::Fault> {};

TEST_P(OfflineSignInTest, AStartWithoutTheAccountServiceAsksToRetryAndKeepsTheAccount) {
    Testing::TempFolder folder;
    std::unique_ptr<FaultyRelay> relay;
    PlayedGame game({.folder = folder.Path(),
                     .platform = std::string(engine::PLATFORM_ANDROID),
                     .relay = [&](const std::string& backend) {
                         relay = std::make_unique<FaultyRelay>(
                             FaultyRelay::Options{.target = backend,
                                                  .rate = 1,
                                                  .faults = {GetParam()},
                                                  .path = std::string(ZelvaneAuthManager::REFRESH_ROUTE)});
                         relay->SetEnabled(false);
                         return relay->Url();
                     }});
    Driver& drive = game.Drive();
    ASSERT_TRUE(drive.RunUntil(
        [&] {
            game.TapIfShown("button_consent");
            return game.TapIfShown("button_login");
        },
        120))
        << game.Report();
    drive.SignIn("rider.jo", "a good password");
    ASSERT_TRUE(game.ReachMainMenu()) << game.Report();
    const std::optional<std::string> signedIn = App::AccountManager().LoginId();
    const std::string idToken = Game::ZelvaneAuthManager().GetIdToken();
    ASSERT_TRUE(signedIn);
    ASSERT_FALSE(idToken.empty());

    // Two days on, the id token has expired and the refresh token has not.
    drive.Skip(2.0 * 24 * 3600);
    relay->SetEnabled(true);
    const Game* before = Game::TryInstance();
    App::Instance().Restart();
    bool toldExpired = false;
    ASSERT_TRUE(drive.RunUntil(
        [&] {
            toldExpired |= Shows(drive, EXPIRED_TEXT);
            return Game::TryInstance() != before && Shows(drive, CONNECTION_TEXT);
        },
        120))
        << game.Report();
    EXPECT_FALSE(toldExpired);
    EXPECT_FALSE(Game::ZelvaneAuthManager().TokenRefreshFailed());

    // The service answers again: the retry refreshes the sign-in, and the player is back in their own account.
    relay->SetEnabled(false);
    drive.Tap("Retry");
    ASSERT_TRUE(drive.RunUntil(
        [&] {
            toldExpired |= Shows(drive, EXPIRED_TEXT);
            game.TapIfShown("download_button");
            return Game::RootState() && Game::RootState()->EnteredMainMenu();
        },
        300))
        << game.Report();
    EXPECT_FALSE(toldExpired);
    EXPECT_FALSE(Game::ZelvaneAuthManager().TokenRefreshFailed());
    EXPECT_EQ(App::AccountManager().LoginId(), signedIn);
    EXPECT_TRUE(Game::ZelvaneAuthManager().IsZVAuthInfoAvailable());
    EXPECT_NE(Game::ZelvaneAuthManager().GetIdToken(), idToken);
    EXPECT_FALSE(Game::ZelvaneAuthManager().ShouldRefreshCurrentToken());
}

INSTANTIATE_TEST_SUITE_P(Faults, OfflineSignInTest,
                         ::testing::Values(FaultyRelay::Fault::DROP, FaultyRelay::Fault::UNAVAILABLE),
                         [](const ::testing::TestParamInfo<FaultyRelay::Fault>& info) {
                             return info.param == FaultyRelay::Fault::DROP ? "NoAnswer" : "Maintenance";
                         });

}  // namespace
}  // namespace Scrimlands::Hardening
