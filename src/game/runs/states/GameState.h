#pragma once

#include "framework/app/states/State.h"

namespace Scrimlands {

class GameplayRun;
class Jam;
class Level;
class LevelState;
class LobbyState;

/// The state over one loaded track: it owns the track's run and switches its sub-state between the main menu, the
/// lobby and play. Each kind of track says what those mean for it.
class GameState : public Tolvex::State {
public:
    // The menu camera's placement along the lane.
    static constexpr float CAMERA_Y_OFFSET = 13;
    static constexpr float CAMERA_ZOOM_OUT_DISTANCE = 20;
    static constexpr float MIN_CAMERA_DISTANCE = 3;
    static constexpr float MAX_CAMERA_DISTANCE = 20;
    /// Of the camera's tween, in units a second.
    static constexpr float CAMERA_TWEEN_SPEED = 80;
    /// From entering until the run exists.
    static constexpr float RUN_CREATION_DELAY = 0.1f;

    /// Registers itself as the root state's game state.
    explicit GameState(Scrimlands::LevelState& levelState);

    Scrimlands::LevelState& LevelState() const { return *m_levelState; }
    Scrimlands::Level* Level() const;
    /// The id of the track's level info, which stays when the package that the track came in is renamed: the
    /// player's decks and best scores are kept under it.
    std::string TrackId() const;
    /// Null during the first tenth of a second after entering.
    GameplayRun* Run() const { return m_run.Get(); }

    /// The best score of this track in the selected sport.
    virtual int GetHighScore() = 0;
    virtual void EnterMainMenuState() = 0;
    /// The lobby, which may become the sub-state only later, once a session is open.
    virtual Ptr<Scrimlands::LobbyState> EnterLobbyState() = 0;
    virtual void EnterPlayState() = 0;

    /// Places the menu camera at once for a requested x along the selected sport's lane; -inf is at the rider.
    void MoveCameraTo(float x);
    /// The same target, reached by the camera manager's tween.
    void TweenCameraTo(float x);
    /// The camera's position for a requested x, and its rotation as Euler angles in degrees.
    float3 CalculateCameraPositionBetweenSpots(float3& rotation, float x) const;

    /// What the menu camera's placement reads of the world.
    struct CameraLane {
        /// The rider's reference point: in front of, above and behind the rider.
        float3 riderPoint;
        float3 cameraPosition;
        float endX = 0;
        /// Ordered by x.
        std::vector<float3> waypoints;
        float laneZ = 0;
    };
    static float3 CameraPositionBetweenSpots(float3& rotation, float x, const CameraLane& lane);
    /// The reference point of the rider, as a local offset.
    static constexpr float3 CAMERA_RIDER_OFFSET{0.5f, 1, -3};
    static constexpr float CAMERA_PITCH = 30;

    /// Once the run exists, 0.1 s after entering.
    Event<> OnEnterState;
    /// At the end of leaving.
    Event<> OnExitState;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void CreateRun();

    Weak<Scrimlands::LevelState> m_levelState;
    Ptr<GameplayRun> m_run;
};

/// The player's own track.
class HomeTrackGameState : public GameState {
public:
    explicit HomeTrackGameState(Scrimlands::LevelState& levelState);

    int GetHighScore() override;
    void EnterMainMenuState() override;
    Ptr<Scrimlands::LobbyState> EnterLobbyState() override;
    void EnterPlayState() override;

    /// With whether this is the first main-menu entry of this game state.
    Event<bool> OnMainMenuEntered;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void OpenMainMenu();

    bool m_isInitialMainMenuEnter = true;
};

/// The track of a jam match.
class JamGameState : public GameState {
public:
    /// Changes the selected sport to the jam's.
    JamGameState(Scrimlands::LevelState& levelState, Ptr<Scrimlands::Jam> jam);

    Scrimlands::Jam& Jam() const { return *m_jam; }

    int GetHighScore() override;
    void EnterMainMenuState() override;
    Ptr<Scrimlands::LobbyState> EnterLobbyState() override;
    void EnterPlayState() override;

protected:
    void OnExit() override;

private:
    void LeaveJam();

    Ptr<Scrimlands::Jam> m_jam;
};

/// Test rides of an edited track; only the track editor creates it.
class EditorGameState : public GameState {
public:
    using GameState::GameState;

    int GetHighScore() override;
    /// Leaves the game state, back to the editor.
    void EnterMainMenuState() override;
    Ptr<Scrimlands::LobbyState> EnterLobbyState() override;
    void EnterPlayState() override;
};

}  // namespace Scrimlands
