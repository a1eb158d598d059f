/*
 * Runs the start-up as a sub-state and hands over to the home track when it is done. The
 * constructor inserts the start-up, each execution then polls it, and a flag ends the polling
 * after the hand-over.
 */
#include "game/shell/states/RootState.h"

#include "framework/app/Log.h"
#include "framework/app/startup/StartupState.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/LevelState.h"
#include "game/shell/Game.h"

namespace Scrimlands {

RootState::RootState() {
    Log::Info(fmt::format("[Scrimlands] {} Created", ToString()));
    RemoveAllSubStates();
    m_startupState = New<StartupState>();
    InsertSubState(m_startupState);
}

void RootState::SetGameState(GameState* state) {
    // Held weakly, so being registered here does not keep the game state alive.
    m_gameState = state;
}

void RootState::SetLevelState(LevelState* state) {
    m_levelState = state;
}

void RootState::OnEnter() {
    Log::Info(fmt::format("[Scrimlands] {} OnEnter", ToString()));
    StateTree::OnEnter();
}

void RootState::OnExecute() {
    StateTree::OnExecute();
    if (m_enteredMainMenu) return;
    Log::Info(fmt::format("[Tolvex] {} OnExecute - m_startupState.IsDone:{}", ToString(),
                          m_startupState->IsDone() ? "True" : "False"));
    if (m_startupState->IsDone()) {
        // Set before the call, so that neither an execution caused by entering the home track nor
        // one after an exception enters it a second time.
        m_enteredMainMenu = true;
        Game::HomeTrackManager().EnterHomeTrack(false);
    }
}

void RootState::OnExit() {
    Log::Info(fmt::format("[Scrimlands] {} OnExit", ToString()));
    StateTree::OnExit();
}

}  // namespace Scrimlands
