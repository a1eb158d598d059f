#include <sstream>

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "drive/driver/Driver.h"
#include "framework/app/App.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/menus/mainmenu/NewMainMenuState.h"
#include "game/menus/popups/ZvPopupState.h"
#include "game/shell/Game.h"
#include "game/shell/auth/ZelvaneAuthManager.h"
#include "game/shell/states/RootState.h"
#include "support/common/TempFolder.h"

namespace Journeys {
namespace {

using Scrimlands::Game;
using Tolvex::App;

/// A backend started alone on this machine, as `scrimlands-backend` runs it, which the games of several data folders
/// play against with `--server`.
class SharedBackendJourney : public ::testing::Test {
protected:
    /// The game in a data folder of its own, against the shared backend.
    struct Player {
        explicit Player(const std::string& server)
            : host({.dataFolder = folder.Path(), .serverUrl = server, .randomSeed = 1}) {
            host.Start();
        }

        std::string Report() const { return driver.Dump() + "\n" + log.str(); }

        bool TapIfShown(std::string_view what) {
            const std::optional<Scrimlands::Driver::Button> button = driver.FindButton(what);
            if (button) driver.TapAt(button->center);
            return button.has_value();
        }

        /// Runs until the main menu is on and has opened all that it opens by itself for a new player, answering the
        /// start-up's questions and the first popups as a player who accepts them would.
        bool ReachQuietMainMenu() {
            const bool reached = driver.RunUntil(
                [this] {
                    TapIfShown("button_consent");
                    TapIfShown("download_button");
                    return Game::TryInstance() && Game::RootState() && Game::RootState()->EnteredMainMenu() &&
                           Scrimlands::Driver::ActiveState<Scrimlands::NewMainMenuState>();
                },
                300);
            int quietFrames = 0;
            return reached && driver.RunUntil(
                                  [&] {
                                      const bool shown = Scrimlands::Driver::ActiveState<Scrimlands::ZvPopupState>();
                                      if (driver.IsStateActive("SportSelectionPopup")) {
                                          if (!TapIfShown("sport_choose_click")) TapIfShown("sport_card_click");
                                      } else if (driver.IsStateActive("TutorialPopup")) {
                                          driver.TapAt({640, 360});
                                      } else if (shown) {
                                          TapIfShown("yes_button") || TapIfShown("close") || TapIfShown("back");
                                      }
                                      quietFrames = shown ? 0 : quietFrames + 1;
                                      return quietFrames > QUIET_FRAMES;
                                  },
                                  120);
        }

        /// Presses "Sign in" in the settings and answers the account service's prompt; false, and a failure, when the
        /// settings or the prompt do not come.
        bool SignInFromSettings(const std::string& name, const std::string& password) {
            driver.Tap("Settings");
            if (!driver.RunUntil([this] { return driver.IsStateActive("SettingsPopup"); }, 10)) {
                ADD_FAILURE() << "no settings\n" << Report();
                return false;
            }
            driver.Step(10);
            driver.Tap("settings_sign_in");
            try {
                driver.SignIn(name, password);
            } catch (const Scrimlands::DriveError& error) {
                ADD_FAILURE() << error.what() << "\n" << Report();
                return false;
            }
            return true;
        }

        Testing::TempFolder folder;
        Scrimlands::GameHost host;
        std::ostringstream log;
        Scrimlands::Driver driver{host, log};
    };

    /// Frames without a popup after which the menu has opened all that it opens by itself.
    static constexpr int QUIET_FRAMES = 200;

    /// The user of the account service that the backend's account is linked to; empty when there is none.
    std::string IdentityOf(const std::string& playerId) const {
        for (const auto& account : m_backend.Accounts())
            if (account.id == playerId) return account.identity;
        return {};
    }

    Testing::TempFolder m_backendFolder;
    Scrimlands::Backend::LocalBackend m_backend{{.dataFolder = m_backendFolder.Path(), .seed = 1}};
};

TEST_F(SharedBackendJourney, SigningInWithTheSameNameAndPasswordFromAnotherDataFolderLeadsToTheSameAccount) {
    const std::string name = "rider.jo";
    const std::string password = "a good password";
    std::string first;
    std::string identity;
    {
        Player player(m_backend.Url());
        ASSERT_TRUE(player.ReachQuietMainMenu()) << player.Report();
        first = App::AccountManager().PlayerId();
        ASSERT_TRUE(player.SignInFromSettings(name, password));
        ASSERT_TRUE(player.driver.RunUntil([&] { return !IdentityOf(first).empty(); }, 30)) << player.Report();
        identity = IdentityOf(first);
    }

    // Another data folder starts as a player of its own, until it signs in as the same user.
    Player player(m_backend.Url());
    ASSERT_TRUE(player.ReachQuietMainMenu()) << player.Report();
    const std::string second = App::AccountManager().PlayerId();
    ASSERT_NE(second, first);
    ASSERT_FALSE(Game::ZelvaneAuthManager().IsZVAuthInfoAvailable());
    const Game* before = Game::TryInstance();
    ASSERT_TRUE(player.SignInFromSettings(name, password));
    ASSERT_TRUE(player.driver.RunUntil(
        [before] {
            const Game* game = Game::TryInstance();
            return game && game != before && Game::RootState() && Game::RootState()->EnteredMainMenu();
        },
        120))
        << player.Report();
    EXPECT_EQ(App::AccountManager().PlayerId(), first);
    EXPECT_TRUE(Game::ZelvaneAuthManager().IsZVAuthInfoAvailable());
    EXPECT_EQ(IdentityOf(first), identity);
    EXPECT_TRUE(IdentityOf(second).empty()) << "the second folder's own player stays unlinked";
}

}  // namespace
}  // namespace Journeys
