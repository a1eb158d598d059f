#pragma once

#include "game/menus/base/MenuBaseState.h"

namespace Pravix {
class TouchDragListener;
}

namespace Scrimlands {

class EditorGameState;
class GhostController;
class HomeTrackGameState;
class JamGameState;
class LeaderboardUI;

/// The screen before a run on a track: the track overview, the missions, the rank trial or the jam's leaderboard,
/// and the start button. Dragging over it pans the camera along the lane.
class LobbyState : public MenuBaseState {
public:
    /// In layout units, before a touch becomes a pan.
    static constexpr float PAN_THRESHOLD = 6;
    /// How far the camera moves for a unit that the finger moves on the track.
    static constexpr float PAN_FACTOR = 2.5f;

    Scrimlands::GameState& GameState() const { return *m_lobbyGameState; }
    bool IsDragStarted() const { return m_dragStarted; }
    float DragDistance() const { return m_dragDistance; }

    void StartRun() override;
    bool hasClaimableMissions() const override;
    /// Fills the selected sport's lane and saves the whole deck.
    void autofillDeck();

    // The touch area's listener.
    void touchAreaPress();
    void touchAreaMove(Float2 delta);
    void touchAreaRelease();

protected:
    LobbyState(Scrimlands::GameState& gameState, MissionGameMode missionGameMode);

    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;

    virtual void OnTouchPressed() {}
    virtual void OnDragStarted() {}
    virtual void OnTouchReleased() {}

    /// The finger on the track's plane.
    float3 castPointer() const;
    /// A track overview is open on a piece or a spot.
    bool IsOverviewBusy() const;

    MissionGameMode m_missionGameMode;

private:
    Weak<Scrimlands::GameState> m_lobbyGameState;
    bool m_dragStarted = false;
    float m_dragDistance = 0;
    float3 m_dragStartPosition{};
    float3 m_dragLastPosition{};
    Pravix::TouchDragListener* m_dragListener = nullptr;
};

/// The lobby of the player's own track.
class HomeTrackLobbyState : public LobbyState {
public:
    explicit HomeTrackLobbyState(HomeTrackGameState& gameState);

    std::optional<std::string> GetStateIDForAnalytics() const override;
    void StartRun() override;
    void changeSport(Sport sport) override;

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    void AllowTutorialPopup();
    void OnChallengeTimer(Sport sport, const std::string& time, int gemCost);
    void OnMissionTimer(MissionGameMode mode, Sport sport, const std::string& time, int gemCost);
};

/// The lobby of a jam match, with its leaderboard and its ghosts.
class JamLobbyState : public LobbyState {
public:
    explicit JamLobbyState(JamGameState& gameState);

    std::optional<std::string> GetStateIDForAnalytics() const override;
    void StartRun() override;
    void changeSport(Sport sport) override;
    LeaderboardUI* Leaderboard() const { return m_leaderboardUI.Get(); }
    GhostController* Ghosts() const { return m_ghostController.Get(); }
    GhostController* JamLobbyGhosts() const override { return m_ghostController.Get(); }

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnFocus() override;
    void OnExit() override;
    void OnDragStarted() override;

private:
    void AllowTutorialPopup();
    void KeepJamButtonsOffTheCards();
    void FadeGhostsByTheRider();
    void OnMissionTimer(MissionGameMode mode, Sport sport, const std::string& time, int gemCost);

    Weak<JamGameState> m_gameState;
    Ptr<LeaderboardUI> m_leaderboardUI;
    Ptr<GhostController> m_ghostController;
};

/// The lobby of the track editor's test rides.
class EditorLobbyState : public LobbyState {
public:
    explicit EditorLobbyState(EditorGameState& gameState);

    std::optional<std::string> GetStateIDForAnalytics() const override;
    void changeSport(Sport sport) override;

protected:
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Scrimlands
