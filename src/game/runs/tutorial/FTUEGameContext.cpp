/*
 * Supplies the tutorial manager with what it asks of the running game, as a set of callbacks, so
 * that the manager's rules do not call the game's other managers themselves. Each callback looks
 * its manager up at the moment of the call, so sport, level and active screen are current at every
 * press. Two of them keep the list of done steps in a single setting between runs of the game.
 */
#include "foundation/text/Strings.h"
#include "framework/app/managers/SettingsManager.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/overlay/FloatingInfoUI.h"
#include "game/meta/sports/SportManager.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/ads/ExternalNotificationManager.h"
#include "game/shell/analytics/TXAnalyticsManager.h"

// What the tutorial reads of the running game.

namespace Scrimlands {

namespace {
/// The steps done, by id, with commas between them.
constexpr char DONE_STEPS_KEY[] = "TUTORIAL_DONE_STEPS";
}  // namespace

FTUEManager::Context FTUEManager::GameContext() {
    return {
        .selectedSport = [] { return Game::SelectedSport(); },
        .sportLevel = [](Sport sport) { return Game::SportManager().GetLevel(sport); },
        .rankPoints = [](Sport sport) { return Game::LeagueManager().GetRankPoints(sport); },
        .notificationPermissionAnswered = [] { return Game::Notifications().HasNotificationPermissionBeenAnswered(); },
        .activeStateId = [] { return FTUE::ActiveStateId(); },
        .stepCompleted =
            [](const FTUEStep& step, Sport sport) {
                Game::TXAnalyticsManager().FTUEEvent(step.m_id, step.m_index, sport, FTUE::FTUE_VERSION);
            },
        // The hint floats and fades by itself; it keeps itself alive meanwhile.
        .showFloatingInfo = [](const std::string& locaId) { New<FloatingInfoUI>(locaId); },
        .openPopup = [](const Ptr<Tolvex::State>& popup) { Game::Popups().OpenState(popup); },
        .loadDoneSteps =
            [] {
                // A missing setting and an empty one both give no steps: RemoveEmpty drops the
                // empty piece that splitting an empty text could leave.
                const std::optional<std::string> done = App::SettingsManager().LoadSetting<std::string>(DONE_STEPS_KEY);
                return done ? Kandrel::Split(*done, ',', Kandrel::SplitOptions::RemoveEmpty)
                            : std::vector<std::string>{};
            },
        .storeDoneSteps =
            [](const std::vector<std::string>& ids) {
                // The ids are joined by bare commas, so a step id must not contain one, or loading
                // would split it in two.
                App::SettingsManager().SetSetting(DONE_STEPS_KEY, Kandrel::Join(ids, ","));
                App::SettingsManager().Save();
            },
    };
}

}  // namespace Scrimlands
