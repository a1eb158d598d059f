#pragma once

#include "game/runs/scoring/RunScoring.h"

namespace Pravix {
class Task;
}

namespace Scrimlands {

class GhostData;
class GhostRecorder;
class IPlayer;

/// One run of the local rider on the loaded track: its rider, its state, its recording and, in the base, its score.
/// The game state publishes it as an entity singleton: `Ecs::GetSingleton<GameplayRun>()`.
class GameplayRun : public RunScoring {
public:
    enum class State { READY, RUNNING, PAUSED, FINISHED };

    /// The seconds from `Start` until the rider is live.
    static constexpr float START_DELAY = 0.5f;

    /// Creates the rider at the start of the selected sport's lane.
    explicit GameplayRun(int highScore, Ptr<RunContext> context = RunContext::OfGame());

    bool IsStarted() const { return m_state != State::READY; }
    bool IsRunning() const { return m_state == State::RUNNING; }
    bool IsPaused() const { return m_state == State::PAUSED; }
    bool IsFinished() const { return m_state == State::FINISHED; }
    bool NewHighScore() const { return m_newHighScore; }
    /// The steps since the rider went live; 0 during the first.
    int RunTicks() const { return m_runTicks; }
    /// As it was when the rider was made.
    const RunContext::Course& Course() const { return m_course; }

    const Ptr<IPlayer>& Player() const { return m_player; }
    /// Null until the rider first goes live.
    GhostRecorder* Recorder() const { return m_ghostRecorder.Get(); }
    Ptr<GhostData> Ghost() const;

    /// Back to a new rider at the start. A pending start is called off; the high score stays.
    void Reset();
    void OnSportChanged() { Reset(); }
    // In the wrong state, these three only log.
    void Start();
    void Pause();
    void Resume();
    /// The rider has crossed the line. It counts once, and after a bail only within the bail's own step.
    void Finish();
    /// Once in each fixed step, after physics.
    void Update();

    void DestroyPlayer();
    /// Poses a BMX rider by the name of an animator state.
    void SetPlayerAnimation(const std::string& animation);

private:
    void OnScoreChanged() override;
    void CreatePlayer();
    void GoLive();
    void CancelStart();
    bool ExpectState(State expected, std::string_view verb) const;

    State m_state = State::READY;
    int m_highScore;
    bool m_newHighScore = false;
    /// The step of the bail is over, so the play state has seen it or is about to.
    bool m_bailIsFinal = false;
    int m_runTicks = 0;
    RunContext::Course m_course;
    Ptr<IPlayer> m_player;
    Ptr<GhostRecorder> m_ghostRecorder;
    Weak<Task> m_startTask;
};

}  // namespace Scrimlands
