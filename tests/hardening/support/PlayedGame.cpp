/*
 * Runs one game session for a test by polling: a condition passed to the driver's RunUntil taps
 * whatever prompt is shown, then reports whether the goal is reached. Settling first waits for the
 * main menu to be entered, then clears popups until the menu is the front state. The driver works
 * on the host, so it is made after the host and released before it.
 */
#include "hardening/support/PlayedGame.h"

#include "backend/LocalBackend.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"

namespace Scrimlands::Hardening {

using Scrimlands::Game;

PlayedGame::PlayedGame(Options options) {
    m_host = std::make_unique<Scrimlands::GameHost>(Scrimlands::GameHost::Options{
        .dataFolder = options.folder,
        .platform = options.platform,
        .randomSeed = options.seed,
        .startLevel = options.startLevel,
        .relay = std::move(options.relay),
    });
    m_driver = std::make_unique<Scrimlands::Driver>(*m_host, m_log);
    m_host->Start();
}

PlayedGame::~PlayedGame() {
    m_driver.reset();
    m_host.reset();
}

Scrimlands::Backend::LocalBackend& PlayedGame::Backend() {
    return *m_host->LocalBackend();
}

bool PlayedGame::TapIfShown(std::string_view what) {
    // True means only that a button was found and tapped; what TapAt returns is dropped, so a
    // press that something else took still counts.
    const std::optional<Scrimlands::Driver::Button> button = m_driver->FindButton(what);
    if (button) m_driver->TapAt(button->center);
    return button.has_value();
}

bool PlayedGame::ReachMainMenu(double limitSeconds) {
    return m_driver->RunUntil(
        [this] {
            TapIfShown("button_consent");
            TapIfShown("download_button");
            const Game* game = Game::TryInstance();
            return game && Game::RootState() && Game::RootState()->EnteredMainMenu();
        },
        limitSeconds);
}

bool PlayedGame::AtMainMenu() const {
    const Game* game = Game::TryInstance();
    if (!game || !Game::RootState() || !Game::RootState()->EnteredMainMenu()) return false;
    const std::vector<std::string> ids = m_driver->ActiveStateIds();
    // A popup in front makes this false even though the menu was entered long ago.
    return !ids.empty() && ids.front() == "NewMainMenuState";
}

bool PlayedGame::SettleInMainMenu(double limitSeconds) {
    // Each phase gets the whole limit, so 300 allows up to 600 in total.
    if (!ReachMainMenu(limitSeconds)) return false;
    return m_driver->RunUntil(
        [this] {
            if (m_driver->IsStateActive("SportSelectionPopup")) {
                // The choose button is tried first; a card is tapped only while that button is
                // missing, so choosing takes several polls.
                if (!TapIfShown("sport_choose_click")) {
                    std::vector<Scrimlands::Driver::Button> cards;
                    for (const auto& button : m_driver->Buttons())
                        if (button.key == "sport_card_click") cards.push_back(button);
                    // BMX is the card on the right.
                    std::ranges::sort(cards, {}, [](const auto& card) { return card.center.x; });
                    if (!cards.empty()) m_driver->TapAt(cards.back().center);
                }
            }
            if (m_driver->IsStateActive("TutorialPopup")) m_driver->TapAt({640, 360});
            if (m_driver->IsStateActive("MailPopup")) TapIfShown("close");
            m_driver->Step(2);
            return AtMainMenu();
        },
        limitSeconds);
}

std::string PlayedGame::Report() const {
    return m_driver->Dump() + "\n" + m_log.str();
}

}  // namespace Scrimlands::Hardening
