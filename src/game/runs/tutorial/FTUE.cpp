/*
 * Passes the calls of the tutorial gate on to the manager that Game holds, so a screen can use the
 * gate without a reference to it. Nothing is kept here: the open popup and the popup factory are
 * members of the manager.
 */
#include "game/runs/tutorial/FTUE.h"

#include "framework/app/states/StateTree.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {
FTUEManager& Manager() {
    return Game::FTUEManager();
}
}  // namespace

bool FTUE::ShowFinger(const std::string& buttonId, const std::string& stateId, bool forceSkip) {
    return Manager().ShowFinger(buttonId, stateId, forceSkip);
}

void FTUE::WithdrawFinger(const std::string& buttonId, const std::string& stateId) {
    Manager().WithdrawFinger(buttonId, stateId);
}

void FTUE::AllowPopup(const std::string& expectedButtonId, const std::string& stateId, bool forceSkip) {
    Manager().AllowPopup(expectedButtonId, stateId, forceSkip);
}

void FTUE::Press(const std::string& buttonId, Action then, bool isPopup) {
    Manager().Press(buttonId, then, isPopup);
}

bool FTUE::HasFTUESteps() {
    return Manager().HasFTUESteps();
}

bool FTUE::Expects(const std::string& buttonId) {
    return Manager().Expects(buttonId);
}

void FTUE::ShowPopup(const FTUEStep& step) {
    Manager().ShowPopup(step);
}

void FTUE::DestroyPopup() {
    Manager().DestroyPopup();
}

void FTUE::FinishPopup() {
    Manager().FinishPopup();
}

Tolvex::State* FTUE::TutorialPopup() {
    return Manager().m_tutorialPopup.Get();
}

void FTUE::SetPopupFactory(PopupFactory factory) {
    Manager().m_popupFactory = std::move(factory);
}

// The id is empty before the app exists and when the active state has no analytics id. It then
// matches no step, because a step's state id holds at least a dot and the sport's name.
std::string FTUE::ActiveStateId() {
    if (!App::TryInstance()) return {};
    return App::RootState().ActiveState().GetStateIDForAnalytics().value_or("");
}

}  // namespace Scrimlands
