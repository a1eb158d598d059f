// A start on which the backend gives no answer from the very first request, before any translation is loaded: the
// player is asked to retry the connection, not to restart the game, and once the backend answers again the retry
// takes them on to the main menu in their own account.

#include "backend/LocalBackend.h"
#include "framework/app/App.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "hardening/support/FaultyRelay.h"
#include "hardening/support/PlayedGame.h"
#include "support/common/TempFolder.h"

namespace Scrimlands::Hardening {
namespace {

using Scrimlands::Game;
using Tolvex::App;

constexpr std::string_view CONNECTION_TITLE = "Connection Error";
constexpr std::string_view CONNECTION_TEXT =
    "Couldn't connect to the game servers. Please check your internet connection and try again.";
constexpr std::string_view RESTART_TEXT = "Please restart the game.";

bool Shows(Driver& drive, std::string_view text) {
    const std::vector<std::string> texts = drive.VisibleTexts();
    return std::ranges::find(texts, text) != texts.end();
}

class OfflineStartTest : public ::testing::TestWithParam<FaultyRelay::Fault> {};

TEST_P(OfflineStartTest, AStartWithoutAnAnswerAsksToRetryAndGoesOnAsTheSamePlayer) {
    Testing::TempFolder folder;
    std::optional<std::string> loginId;
    std::string playerId;
    {
        PlayedGame first({.folder = folder.Path()});
        ASSERT_TRUE(first.ReachMainMenu()) << first.Report();
        loginId = App::AccountManager().LoginId();
        playerId = App::AccountManager().PlayerId();
    }
    ASSERT_TRUE(loginId);
    ASSERT_FALSE(playerId.empty());

    std::unique_ptr<FaultyRelay> relay;
    PlayedGame game({.folder = folder.Path(), .relay = [&](const std::string& backend) {
                         relay = std::make_unique<FaultyRelay>(
                             FaultyRelay::Options{.target = backend, .rate = 1, .faults = {GetParam()}});
                         return relay->Url();
                     }});
    Driver& drive = game.Drive();
    bool toldToRestart = false;
    const auto watch = [&] { toldToRestart |= Shows(drive, RESTART_TEXT); };
    ASSERT_TRUE(drive.RunUntil(
        [&] {
            watch();
            return Shows(drive, CONNECTION_TEXT);
        },
        120))
        << game.Report();
    EXPECT_TRUE(Shows(drive, CONNECTION_TITLE));
    EXPECT_FALSE(toldToRestart);

    // The backend answers again: the prompt's button sends the request once more, and start-up goes on.
    relay->SetEnabled(false);
    ASSERT_TRUE(drive.FindButton("Retry")) << game.Report();
    drive.Tap("Retry");
    ASSERT_TRUE(drive.RunUntil(
        [&] {
            watch();
            game.TapIfShown("download_button");
            return Game::RootState() && Game::RootState()->EnteredMainMenu();
        },
        300))
        << game.Report();
    EXPECT_FALSE(toldToRestart);
    EXPECT_EQ(App::AccountManager().LoginId(), loginId);
    EXPECT_EQ(App::AccountManager().PlayerId(), playerId);
    EXPECT_EQ(game.Backend().Accounts().size(), 1u) << "no second account was made for the same player";
}

INSTANTIATE_TEST_SUITE_P(Faults, OfflineStartTest,
                         ::testing::Values(FaultyRelay::Fault::DROP, FaultyRelay::Fault::UNAVAILABLE),
                         [](const ::testing::TestParamInfo<FaultyRelay::Fault>& info) {
                             return info.param == FaultyRelay::Fault::DROP ? "NoAnswer" : "Maintenance";
                         });

}  // namespace
}  // namespace Scrimlands::Hardening
