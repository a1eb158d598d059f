#pragma once

#include "game/menus/base/MenuBaseState.h"
#include "game/riders/BailCause.h"

namespace engine {
class Random;
}

namespace Scrimlands {

class EditorPlayState;
class HomeTrackPlayState;
class JamPlayState;
class LeaderboardUI;
class PlayState;

/// The result screen of a finished run: score, best score, a cheer or a tip, the missions, the rank trial or the jam's
/// leaderboard, and the buttons to ride again, to claim or to go back to the lobby.
class RunFinishState : public MenuBaseState {
public:
    /// Below this a run earns a tip rather than encouragement.
    static constexpr int ENCOURAGEMENT_SCORE = 3000;
    static constexpr int NEW_BEST_MESSAGE_COUNT = 5;

    /// Runs once the match protocol has taken the run.
    virtual void Proceed() {}
    bool hasClaimableMissions() const override;

    const std::string& RandomCheer() const { return m_randomCheer; }
    /// The localisation key of the message for a score; `required` is the score of the open rank challenge, if any.
    static std::string ChooseCheer(int score, std::optional<int> required, int best, Sport sport,
                                   engine::Random& random);

protected:
    /// `scoreToBeat` is the rank trial's score on the home track; a jam's or the editor's run beats no trial, and
    /// its cheer weighs it against its own best alone.
    RunFinishState(PlayState& playState, MissionGameMode missionGameMode, std::optional<int> scoreToBeat = {});

    Scrimlands::PlayState* OwningPlayState() const { return m_playState.Get(); }
    void ShowStartButton();

    Weak<Scrimlands::PlayState> m_playState;
    MissionGameMode m_missionGameMode;
    std::string m_randomCheer;
};

/// What follows a bail: the bail's message and the points lost are shown over the fallen rider, then the screen
/// fades to black and returns to the lobby a second after the fade began.
class RunFailureState : public MenuBaseState {
public:
    static constexpr float RETURN_DELAY = 1;
    /// How long the message stands before the fade begins: a black fade at once, into the lobby a second later, hid
    /// it before anyone could read it.
    static constexpr float MESSAGE_SECONDS = 2;
    static constexpr int BAIL_MESSAGE_COUNT = 30;

    virtual void Proceed() {}
    const std::string& RandomBail() const { return m_randomBail; }
    /// The localisation keys of the messages that fit a bail's cause; every message when the cause is unknown.
    static std::vector<std::string> BailMessages(BailCause cause);

protected:
    RunFailureState(PlayState& playState, MissionGameMode missionGameMode);

    void OnEnter() override;
    /// A screen left before its return to the lobby (a new run started at once) takes the black screen with it.
    void OnExit() override;
    Scrimlands::PlayState* OwningPlayState() const { return m_playState.Get(); }
    void ShowStartButton(const std::string& text);

    Weak<Scrimlands::PlayState> m_playState;
    MissionGameMode m_missionGameMode;
    std::string m_randomBail;

private:
    void FadeOut();
    void ReturnToLobby();
};

class HomeTrackRunFinishState : public RunFinishState {
public:
    explicit HomeTrackRunFinishState(HomeTrackPlayState& playState);

    std::optional<std::string> GetStateIDForAnalytics() const override;
    void Proceed() override;

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    void Claim();
    bool IsChallengeClaimable() const;
};

class JamRunFinishState : public RunFinishState {
public:
    explicit JamRunFinishState(JamPlayState& playState);

    std::optional<std::string> GetStateIDForAnalytics() const override;
    void Proceed() override;
    LeaderboardUI* Leaderboard() const { return m_leaderboardUI.Get(); }

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    void AllowTutorialPopup();

    Ptr<LeaderboardUI> m_leaderboardUI;
};

class EditorRunFinishState : public RunFinishState {
public:
    explicit EditorRunFinishState(EditorPlayState& playState);

    std::optional<std::string> GetStateIDForAnalytics() const override;

protected:
    void OnEnter() override;
};

class HomeTrackRunFailureState : public RunFailureState {
public:
    explicit HomeTrackRunFailureState(HomeTrackPlayState& playState);

    std::optional<std::string> GetStateIDForAnalytics() const override;

protected:
    void OnEnter() override;
};

class JamRunFailureState : public RunFailureState {
public:
    explicit JamRunFailureState(JamPlayState& playState);

    std::optional<std::string> GetStateIDForAnalytics() const override;

protected:
    void OnEnter() override;
};

class EditorRunFailureState : public RunFailureState {
public:
    explicit EditorRunFailureState(EditorPlayState& playState);

    std::optional<std::string> GetStateIDForAnalytics() const override;

protected:
    void OnEnter() override;
    void OnFocus() override;
};

}  // namespace Scrimlands
