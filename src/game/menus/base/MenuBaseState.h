#pragma once

#include "framework/app/ui/VisualState.h"
#include "game/hometrack/model/AutoFill.h"
#include "game/hometrack/model/DeckData.h"
#include "game/layouts/menu/MenuBaseUIA.h"
#include "game/protocol/Enums.h"

namespace Tolvex {
class PopupHandle;
}

namespace Scrimlands {

class GameState;
class GhostController;
class JamButtonUI;
class LevelBlockShopUIA;
class LevelControl;
class NewTrackOverviewUI;
class OverallEntryUI;
class ScoreAndTextsUIA;
class Spot;
class TimerUI;
class TrackOverviewTrackPieceUI;
class ZVTutorialFingerUIA;

/// The screen that is shown while the rider stands on a loaded track between runs: the lobbies and the run-finish and
/// run-failure screens derive from it. It binds the frame's actions, shows and hides the frame's parts, fills what
/// they share (sport buttons, rank, collection, mentors, badges, run results, the jam's start and claim buttons),
/// drives the missions and rank-challenge panels, and rearranges the home track's blocks for the track overview.
class MenuBaseState : public Tolvex::VisualState<MenuBaseUIA> {
public:
    /// The five pieces of a lane lie between its start block and its end block.
    static constexpr int FIRST_PIECE_INDEX = 1;
    static constexpr int PIECE_COUNT = 5;
    static constexpr int LANE_BLOCK_COUNT = PIECE_COUNT + 2;
    static constexpr float MISSIONS_OFFSET_X = 90;
    static constexpr float CAMERA_TWEEN_SECONDS = 0.5f;
    static constexpr float BLOCK_TWEEN_SECONDS = 0.25f;

    /// The line under a bail's message: what the bail cost, the run's banked points and those of the combo that it
    /// dropped before its landing could bank them, and only with neither that nothing was scored.
    static std::string BailPointsText(int banked, int dropped);
    /// The remark under a finished run's headline, and the line of a bail's cost, which is written as large as the
    /// bail screen writes its own line so that a small screen still reads it.
    static constexpr float RESULT_COPY_SIZE = 35;
    static constexpr float BAIL_COPY_SIZE = 50;
    /// Fills the run-result block after a bail: its message as the headline and what it cost under it.
    static void ShowBailTexts(ScoreAndTextsUIA& texts, const std::string& message, const std::string& cost);

    /// A block of the lane that the overview has selected. Nothing makes one.
    struct SelectedBlock {
        SelectedBlock(Weak<TrackOverviewTrackPieceUI> _blockUI, int _blockIndex)
            : m_blockUI(std::move(_blockUI)), m_blockIndex(_blockIndex) {}
        void Deselect() {}

        Weak<TrackOverviewTrackPieceUI> m_blockUI;
        int m_blockIndex;
    };

    /// A small shop that draws new track pieces for tokens. It checks the costs of a banner; nothing opens it.
    class TrackPieceSummonState : public Tolvex::State {
    public:
        explicit TrackPieceSummonState(std::function<void(const std::vector<std::string>&)> _closeCallback);

        /// The banner `_token` + `_sportPostfix`, checked against the player's resources.
        void summon(const std::string& _token, const std::string& _sportPostfix);
        /// Hides the top bar, destroys the handle when asked, and hands the new pieces to the close callback.
        void close(bool _destroyPopup);

        LevelBlockShopUIA* UIA() const { return m_uia.Get(); }

    protected:
        void OnEnter() override;
        void OnExit() override;

    private:
        void AddCosts(UIElement card, const std::string& bannerId, bool onlyPlywood);

        std::function<void(const std::vector<std::string>&)> m_closeCallback;
        Ptr<Tolvex::PopupHandle> m_popup;
        Ptr<LevelBlockShopUIA> m_uia;
        std::vector<std::string> newBlockNames;
    };

    explicit MenuBaseState(GameState* _gameState);
    ~MenuBaseState() override;

    GameState* OwningGameState() const;

    /// Sets each part of the frame active or inactive.
    void Show(bool _sportSelection, bool _trickCatalog, bool _blockCatalog, bool _missions, bool _runResults,
              bool _competeAndEvents, bool _rankChallenge, bool _mentors, bool _editHomeTrack,
              bool _collectAndCustomise, bool _trackOverview, bool _rankProgression, bool _startButton,
              bool _claimButton, bool _shopButton, bool _autoFillButton);
    /// Deactivates every part but the track-piece menu.
    void HideAll();

    // The track overview.
    void createTrackOverview(bool _isJam);
    NewTrackOverviewUI* TrackOverviewUI() const { return m_trackOverviewUI.Get(); }
    bool IsTrackOverviewActive() const { return m_trackOverviewActive; }
    /// Called by the overview when it opens or closes.
    void TrackOverviewActive(bool _value);
    virtual void OnFocusAfterTrackOverview();

    // What the frame shows.
    void updateRunResults(bool _bail, const std::string& _message);
    virtual void changeSport(Sport _sport);
    void updateSportSelectionButtons();
    void updateMainMenuContent();
    void updateMainMenuNotifications();
    void updateHomeTrackLobbyNotifications();
    void updateJamLobbyNotifications();
    void updateRunFinishedNotifications();
    void updateHomeTrackLobbyContent();
    void updateJamLobbyContent() {}
    void updateJamMapContent() {}
    void clearJamMapContent() {}
    void updateJamMapButtons(JamButtonUI&) {}
    void expandLeaderboard() {}
    virtual void OnLeaderboardEntryClicked(OverallEntryUI&) {}
    virtual void updateMentorSuggestion();
    virtual void followMentorSuggestion(const std::string&) {}

    // The jam's start and claim buttons.
    void updateJamStartRunButtons();
    void updateJamStartRunButtons(bool _leagueChange);
    void onJamTimeChange(const std::string& _time);
    void onWaitingJamResults(const std::string& _time);
    void claimJamRewards();

    void openOutOfResourcesPopup(const std::string& location);
    JamButtonUI* getJoinableJam() const;
    /// Freezes the performance level and disables the start button; the lobbies go on from here.
    virtual void StartRun();
    /// The spot of the selected sport's lane nearest the camera along x; null without spots.
    Spot* findClosestSpot() const;
    /// Whether this is a run-finish screen, whose claim button claims a rank challenge. Every such screen is named
    /// for it ("HomeTrackRunFinishState"); one named otherwise overrides this.
    virtual bool IsRunFinishScreen() const { return ToString().ends_with("RunFinishState"); }
    /// The ghosts of a jam lobby, which stop following while the track overview shows; null elsewhere.
    virtual GhostController* JamLobbyGhosts() const { return nullptr; }

    // The missions panel.
    void updateMissionUI(MissionGameMode _missionGameMode);
    void claimMissionRewards(MissionGameMode _missionGameMode, const std::string& _missionId);
    /// Asks before the gems go: new missions are bought once the player has said yes to their price.
    void skipMissionTimer(MissionGameMode _missionGameMode);
    /// Buys the new missions that the player agreed to pay `_agreed` gems for.
    void buyMissionRefresh(MissionGameMode _missionGameMode, int _agreed);

    // The rank-challenge panel.
    void updateChallengeUI();
    /// Asks before the gems go, as the missions' refresh does.
    void skipChallengeTimer();
    /// Skips the wait that the player agreed to pay `_agreed` gems for.
    void buyChallengeSkip(int _agreed);
    /// Handlers of the managers' countdown events; an empty text means that the countdown has ended.
    void onChallengeTimerChange(Sport _sport, const std::string& _timeString, int _gemCost);
    void onMissionTimerChange(MissionGameMode _missionGameMode, Sport _sport, const std::string& _timeString,
                              int _gemCost);
    /// The same, with no text for an ended countdown.
    void onChallengeTimerChange(Sport _sport, const std::optional<std::string>& _timeString, int _gemCost) {
        onChallengeTimerChange(_sport, _timeString.value_or(std::string()), _gemCost);
    }
    void onMissionTimerChange(MissionGameMode _missionGameMode, Sport _sport,
                              const std::optional<std::string>& _timeString, int _gemCost) {
        onMissionTimerChange(_missionGameMode, _sport, _timeString.value_or(std::string()), _gemCost);
    }
    bool isChallengeOnTimer() const;
    virtual bool hasClaimableMissions() const;

    // Judgements about the home track's lane of the selected sport.
    bool isAnySpotEmpty() const;
    int getSpotCountInTrack() const;
    int getBlocksWithNoSpotsIntTrack() const;
    int getBlockIndexWithNoSpots() const;
    bool trackHasNoSpotsAndNoTrackPiecesAreAvailable() const;
    bool trackHasBlocksWithNoSpotsAndUnusedTrackPiecesAreAvailable() const;
    Spot* getSpotWithUpgradeableTrick() const;
    Spot* getSpotWithNoTrickIfUnusedTricksAvailable() const;
    bool mentorCanBeUnlocked() const;
    /// The mentor's suggestions that follow from those judgements: each hands its action to
    /// `followMentorSuggestion` when its judgement holds. No bubble offers them yet.
    void onSuggestPlaceTrackPiece();
    void onSuggestPlaceTrickToEmptySpot();
    void onSuggestTrickUpgrade();

    // The home track's blocks.
    void SwapBlocks(int _index1, int _index2);
    void ShuffleBlocks();
    /// `min` to `max` in the one fixed shuffled order. Throws `std::invalid_argument` when `max` < `min`.
    static std::vector<int> GenerateShuffledSequence(int min, int max);
    static std::vector<int> GenerateLinearSequence(int min, int max);
    void ReplaceAllBlocks(const std::vector<AutoFill::BlockInfo>& _blockInfos, bool _randomizeOrder,
                          bool _autofillTricks);
    void ReplaceSelectedBlock(int _replacedBlockIndex, const std::string& _levelId);
    void ReplaceSelectedBlockDEV(int _replacedBlockIndex, const std::string& _levelId);
    void UpdateSpotPositions();

    // The camera.
    void TweenCameraToBlock(int _index);
    void TweenCameraToSpot(const Spot& _spot);
    void TweenToLobbyCamera();

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;

    void openJamPopup();
    void onJamPopupClosed();
    void openHomeLevel();
    void openCollection();
    void openMentors();
    void openRankProgression();
    void openLeagueProgression();
    void openStats();
    void openShop();

    Weak<GameState> m_gameState;
    Ptr<NewTrackOverviewUI> m_trackOverviewUI;
    std::vector<Ptr<JamButtonUI>> m_jamButtonUIs;

private:
    void RegisterActions();
    void BindBadges(const std::vector<std::pair<NotificationElementUIA*, std::string>>& badges);
    /// The steps that end every change of the lane; `fillTricks` puts the best owned tricks on its spots.
    void CommitLaneChange(bool writeDeck, const DeckData& deck, bool fillTricks = false);
    /// Destroys the block at `index` and puts a new one of `blockId` where it stood.
    void ReplaceBlockAt(int index, const std::string& blockId);
    void ShowJamOver(const std::string& bailTextId);

    static inline uint32_t m_seed = 1;

    bool m_trackOverviewActive = false;
    Ptr<TimerUI> m_jamTimer;
    Ptr<ZVTutorialFingerUIA> m_claimFinger;
    bool m_missionSkipInFlight = false;
    bool m_challengeSkipInFlight = false;
};

}  // namespace Scrimlands
