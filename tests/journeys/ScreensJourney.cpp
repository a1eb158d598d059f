/*
 * Takes a game to its main menu with the popups out of the way, and can change the stored account
 * and start the game again with that change. What starts the game waits for the menu first and
 * only then calls Quieten, which taps popups away until none has shown for a while. The account is
 * edited in the local backend before the restart, and the player id ties the running game to its
 * stored record. The waits go through Until, so a condition that never holds ends in a failed
 * assertion with a report.
 */
#include "journeys/ScreensJourney.h"

#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/menus/mainmenu/NewMainMenuState.h"
#include "game/menus/popups/ZvPopupState.h"
#include "game/runs/level/Level.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/states/LobbyStates.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"

namespace Journeys {

// A failed ASSERT leaves only the method it stands in, so a fixture that calls this from its own
// SetUp must check HasFatalFailure before it goes on. The same holds for callers of EditAndRestart
// and OwnTheSportAndEnterTheLobby.
void ScreensJourney::SetUp() {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(Until([] { return Menu() != nullptr; })) << Report();
    ASSERT_TRUE(Quieten()) << Report();
}

Scrimlands::NewMainMenuState* ScreensJourney::Menu() {
    return Active<Scrimlands::NewMainMenuState>();
}

bool ScreensJourney::Quieten() {
    int quietFrames = 0;
    return Until(
        [this, &quietFrames] {
            // Read before the taps below, so a check that taps a popup away still counts as one
            // with a popup.
            const bool shown = Active<Scrimlands::ZvPopupState>() != nullptr;
            if (m_driver.IsStateActive("SportSelectionPopup")) {
                // The starter sport: a card, then the choice.
                if (!TapIfShown("sport_choose_click")) TapIfShown("sport_card_click");
            } else if (m_driver.IsStateActive("TutorialPopup")) {
                m_driver.TapAt({640, 360});
            } else if (shown) {
                // The || stops at the first button that takes the tap, so one check taps at most
                // one of them.
                TapIfShown("yes_button") || TapIfShown("close") || TapIfShown("back");
            }
            // Only an unbroken row counts: a popup after 150 quiet checks sets the count back to
            // 0, and the wait ends on the 201st quiet check in a row.
            quietFrames = shown ? 0 : quietFrames + 1;
            return quietFrames > QUIET_FRAMES;
        },
        120);
}

size_t ScreensJourney::OpenPopups() {
    size_t open = 0;
    for (const Kandrel::Ptr<Tolvex::PopupHandle>& handle : Tolvex::PopupHandle::Handles())
        if (handle && !handle->IsDestroyed()) ++open;
    return open;
}

// Returns by value. With no match the test is marked failed but runs on, with a default account in
// the caller's hands.
Scrimlands::Backend::Account ScreensJourney::Stored() const {
    const std::string id = Tolvex::App::AccountManager().PlayerId();
    for (const auto& account : m_host.LocalBackend()->Accounts())
        if (account.id == id) return account;
    ADD_FAILURE() << "no stored account " << id;
    return {};
}

bool ScreensJourney::RestartUntil(const std::function<bool()>& condition, bool awaitUncovered) {
    const Scrimlands::Game* before = Scrimlands::Game::TryInstance();
    Tolvex::App::Instance().Restart();
    return Until(
               [&] {
                   const Scrimlands::Game* game = Scrimlands::Game::TryInstance();
                   // The old game could already meet the condition, so it is asked only once a
                   // different instance exists.
                   return game && game != before && condition();
               },
               300) &&
           (!awaitUncovered || AwaitUncovered());
}

void ScreensJourney::EditAndRestart(const std::function<void(Scrimlands::Backend::Account&)>& edit) {
    m_host.LocalBackend()->EditAccount(Tolvex::App::AccountManager().PlayerId(), edit);
    ASSERT_TRUE(RestartUntil([] {
        return Scrimlands::Game::RootState() && Scrimlands::Game::RootState()->EnteredMainMenu() && Menu();
    })) << Report();
    ASSERT_TRUE(Quieten()) << Report();
}

void ScreensJourney::OwnTheSportAndEnterTheLobby() {
    using Scrimlands::Game;
    const Scrimlands::Sport sport = Game::SelectedSport();
    // The ids are kept as strings, so these lists do not depend on the old game's objects after
    // the restart.
    std::vector<std::string> pieces;
    for (const auto& [id, piece] : Game::HomeTrackManager().GetTrackPieceConfigData())
        if (piece.sport == sport) pieces.push_back(id);
    std::vector<std::string> tricks;
    for (const Kandrel::Ptr<Scrimlands::Trick>& trick : Game::TrickManager().GetAirTricks(sport))
        tricks.push_back(trick->id);
    for (const Kandrel::Ptr<Scrimlands::Trick>& trick : Game::TrickManager().GetGrindTricks(sport))
        tricks.push_back(trick->id);
    for (const Kandrel::Ptr<Scrimlands::Trick>& trick : Game::TrickManager().GetVaultTricks(sport))
        tricks.push_back(trick->id);
    m_host.LocalBackend()->EditAccount(Tolvex::App::AccountManager().PlayerId(), [&](Scrimlands::Backend::Account& a) {
        for (const std::string& id : pieces)
            if (std::ranges::find(a.inventory.trackPieces, id) == a.inventory.trackPieces.end())
                a.inventory.trackPieces.push_back(id);
        // A trick not yet in the map starts at 0 and becomes 1, while one at 3 stays at 3.
        for (const std::string& id : tricks) a.inventory.tricks[id] = std::max(a.inventory.tricks[id], 1);
    });
    ASSERT_TRUE(RestartToMainMenu(60)) << Report();
    ASSERT_TRUE(Until([] { return Menu() != nullptr; })) << Report();
    ASSERT_TRUE(Quieten()) << Report();

    Game::FTUEManager().SetDisabled(true);
    Game::HomeTrackManager().EnterHomeTrack(true);
    ASSERT_TRUE(Until([] { return Active<Scrimlands::HomeTrackLobbyState>() != nullptr; })) << Report();
    ASSERT_TRUE(Quieten()) << Report();
    ASSERT_TRUE(Until(
        [&] {
            return std::ranges::all_of(pieces, [](const std::string& id) {
                const auto& config = Game::HomeTrackManager().GetTrackPieceConfigData();
                return Scrimlands::Level::Store().GetLevelPrefab<Scrimlands::Level>(config.at(id).blockId) != nullptr;
            });
        },
        60))
        << Report();
    m_driver.Step(10);
}

void ScreensJourney::TapOutside() {
    const Pravix::UIElement taker = m_driver.TapAt({4, 4});
    m_log << "the tap outside went to \"" << (taker ? taker.Name() : std::string("nothing")) << "\"\n";
    m_driver.Step(2);
}

}  // namespace Journeys
