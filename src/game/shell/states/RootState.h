#pragma once

#include "framework/app/states/StateTree.h"

namespace Tolvex {
class StartupState;
}

namespace Scrimlands {

class GameState;
class LevelState;

/// The top of the game's states: it runs the start-up, and then enters the home track, once.
class RootState : public StateTree {
public:
    RootState();

    /// The current game state; set by the game state itself.
    GameState* CurrentGameState() const { return m_gameState.Get(); }
    void SetGameState(GameState* state);
    /// The level state while one is entered.
    LevelState* CurrentLevelState() const { return m_levelState.Get(); }
    void SetLevelState(LevelState* state);

    Tolvex::StartupState& Startup() const { return *m_startupState; }
    bool EnteredMainMenu() const { return m_enteredMainMenu; }

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;

private:
    Weak<GameState> m_gameState;
    Weak<LevelState> m_levelState;
    Ptr<Tolvex::StartupState> m_startupState;
    bool m_enteredMainMenu = false;
};

}  // namespace Scrimlands
