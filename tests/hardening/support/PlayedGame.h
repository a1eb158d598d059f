#pragma once

#include <sstream>

#include "drive/driver/Driver.h"

namespace Scrimlands::Backend {
class LocalBackend;
}

namespace Scrimlands::Hardening {

/// The whole game with its backend in a data folder, started at once and played by the driver. Several may be made
/// one after another on one folder, as a player starts the game again.
class PlayedGame {
public:
    struct Options {
        std::filesystem::path folder;
        std::string platform{engine::PLATFORM_LINUX};
        uint32_t seed = 1;
        /// The level at which a new account starts.
        int startLevel = 1;
        /// Gives the URL through which the game reaches its backend, given the backend's own.
        std::function<std::string(const std::string&)> relay;
    };

    explicit PlayedGame(Options options);
    ~PlayedGame();

    Scrimlands::GameHost& Host() { return *m_host; }
    Scrimlands::Driver& Drive() { return *m_driver; }
    Scrimlands::Backend::LocalBackend& Backend();

    /// Runs until the game has entered its main menu, accepting the terms and the download as a player would.
    bool ReachMainMenu(double limitSeconds = 300);
    /// Then answers the first popups of a new player, as a player who takes BMX and closes the mail, until the main
    /// menu is shown with nothing over it.
    bool SettleInMainMenu(double limitSeconds = 300);
    /// Whether the main menu is shown with nothing over it.
    bool AtMainMenu() const;
    /// Presses the button if it is shown now.
    bool TapIfShown(std::string_view what);

    /// The screen and the driver's output, for a failed expectation.
    std::string Report() const;

private:
    std::ostringstream m_log;
    std::unique_ptr<Scrimlands::GameHost> m_host;
    std::unique_ptr<Scrimlands::Driver> m_driver;
};

}  // namespace Scrimlands::Hardening
