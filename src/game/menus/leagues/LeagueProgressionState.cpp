/*
 * Runs the league path as a screen with two ways out. The top bar's back button exits and then
 * runs the caller's callback, while the layout's "back" action goes through the parent state and
 * does not call it. The overlay is set up on entering, and only if a game exists.
 */
#include "game/menus/leagues/LeagueProgressionState.h"

#include "framework/app/App.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/shell/Game.h"

namespace Scrimlands {

LeagueProgressionState::LeagueProgressionState(Action _exitCallback) : m_exitCallback(std::move(_exitCallback)) {}

std::optional<std::string> LeagueProgressionState::GetStateIDForAnalytics() const {
    // Can be asked without a game; the name then ends in that of Sport::NONE.
    const Sport sport = Game::TryInstance() ? Game::SelectedSport() : Sport::NONE;
    return fmt::format("LeagueProgressionState.{0}", engine::EnumName(sport));
}

void LeagueProgressionState::OnEnter() {
    VisualState::OnEnter();
    RegisterAction("back", Bind(this, &LeagueProgressionState::exitThroughParent));
    if (!Game::TryInstance()) return;
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        overlay->ShowBackButton(Bind(this, &LeagueProgressionState::ExitLeagueProgressionState), BackButtonText::BACK,
                                false);
        overlay->HideMessagingButton();
    }
}

void LeagueProgressionState::OnExit() {
    if (AnalyticsManager* analytics = App::TryAnalyticsManager()) analytics->CreateExitPopupStateChangeEvent();
    VisualState::OnExit();
}

void LeagueProgressionState::ExitLeagueProgressionState() {
    // Copied first, so that it can still be run if Exit lets go of this state and its members.
    const Action callback = m_exitCallback;
    Exit();
    if (callback) callback();
}

void LeagueProgressionState::exitThroughParent() {
    if (State* parent = ParentState()) {
        parent->ExitSubState();
    } else {
        Exit();
    }
}

}  // namespace Scrimlands
