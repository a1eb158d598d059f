#pragma once

#include "framework/app/states/State.h"

namespace Tolvex {
class PopupHandle;
}

namespace Scrimlands {

class GameState;
class GameplayRun;
class GhostController;
class HomeTrackGameState;
class IPlayer;
class JamGameState;
class EditorGameState;
class RunFinishState;
class RunFailureState;

/// While a run is ridden: starts it, keeps the HUD as its sub-state, notices the end of the run, shows the result and
/// reports the run to the track's match protocol, and handles pause, resume, restart and abandoning.
class PlayState : public Tolvex::State {
public:
    static constexpr float HORIZONTAL_FOV = 100;

    Scrimlands::GameState& GameState() const { return *m_gameState; }
    GameplayRun* Run() const;
    IPlayer* Player() const;
    GhostController* Ghosts() const { return m_ghostController.Get(); }
    /// The end of the current run has been handled.
    bool HasEnded() const { return m_hasEnded; }

    /// A new run from the start; also the "start_run" of the result screens.
    void StartRun();
    /// The HUD's "pause": pauses the run and opens the pause popup.
    void PauseRun();
    void ResumeRun();
    void RestartRun();
    /// Back to the lobby of the game state.
    void EnterLobby();
    /// Moves the camera in front of the rider.
    void TweenCameraToPlayer();
    /// For a game that closes before this state has seen the run end (it ended in the last frame): reports the result
    /// to the track's match as the result screen would have, without the screen. False when there was nothing to
    /// report.
    bool ReportEndOnClose();
    /// The run has just ended: keeps its result on the device until the track's match has been told of it, which
    /// happens in a step to come. By default there is nothing to tell.
    virtual void KeepResult(bool /*finished*/) {}

    /// The play state of the current game state, or null.
    static PlayState* Current();

    /// The popup id of the pause popup is this followed by the sport's name.
    static constexpr char PAUSE_POPUP_ID[] = "PauseRunPopup";

protected:
    explicit PlayState(Scrimlands::GameState& gameState);

    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;

    virtual void EnterFinishState() = 0;
    virtual void EnterFailureState() = 0;
    /// Reports the run's result to the track's match; `then` runs once the match has answered.
    virtual void ReportEnd(bool finished, Action then) = 0;
    /// Builds the pause layout in the popup.
    virtual void OnPauseRun(Tolvex::PopupHandle& popup) = 0;
    /// Makes a new HUD the sub-state and starts the run.
    virtual void OnStartRun();
    virtual void OnRestartRun();

    /// Binds the pause layout's keys; "exit" runs `abandon` after the popup is gone.
    void BuildPauseLayout(Tolvex::PopupHandle& popup, Action abandon, bool showTimer);
    void EnterHud();
    void SetGhostController(Ptr<GhostController> controller);

    bool m_hasEnded = false;

private:
    void HideTopBar();

    Weak<Scrimlands::GameState> m_gameState;
    Ptr<GhostController> m_ghostController;
};

/// A run of the home track, against the home-match protocol.
class HomeTrackPlayState : public PlayState {
public:
    explicit HomeTrackPlayState(Scrimlands::HomeTrackGameState& gameState);

    /// Null when the game state is of another kind.
    Scrimlands::HomeTrackGameState* HomeTrackGameState() const;

    void KeepResult(bool finished) override;

protected:
    void EnterFinishState() override;
    void EnterFailureState() override;
    void ReportEnd(bool finished, Action then) override;
    void OnPauseRun(Tolvex::PopupHandle& popup) override;
    void OnStartRun() override;
    void OnRestartRun() override;

private:
    void AbandonRun();
};

/// A run of a jam's track, against the jam manager and among the jam's ghosts.
class JamPlayState : public PlayState {
public:
    explicit JamPlayState(Scrimlands::JamGameState& gameState);

    Scrimlands::JamGameState* JamGameState() const;

    void KeepResult(bool finished) override;

protected:
    void OnExecute() override;
    void OnExit() override;
    void EnterFinishState() override;
    void EnterFailureState() override;
    void ReportEnd(bool finished, Action then) override;
    void OnPauseRun(Tolvex::PopupHandle& popup) override;
    void OnStartRun() override;
    void OnRestartRun() override;

private:
    /// Replaces the ghost controller with a fresh one.
    void StartGhost();
    void AbandonRun();
};

/// A test ride of the track editor; it talks to no backend.
class EditorPlayState : public PlayState {
public:
    explicit EditorPlayState(Scrimlands::EditorGameState& gameState);

    Scrimlands::EditorGameState* EditorGameState() const;

protected:
    void EnterFinishState() override;
    void EnterFailureState() override;
    /// Nothing to report to: `then` runs at once.
    void ReportEnd(bool finished, Action then) override;
    void OnPauseRun(Tolvex::PopupHandle& popup) override;
    void OnStartRun() override;
};

}  // namespace Scrimlands
