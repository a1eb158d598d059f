#pragma once

#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/overview/TrackOverviewButtons.h"
#include "game/hometrack/overview/TutorialFinger.h"
#include "game/layouts/track/overview/ZVContainerTrackOverviewUIA.h"
#include "game/menus/BaseUI.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/Trick.h"

namespace Scrimlands {

class MenuBaseState;
class Spot;
class TrackOverviewSpotUI;
class TrackOverviewTrackPieceUI;
class TrackOverviewTrickUI;
class ZVButtonBaseUIA;
class ZVButtonContentWrappingTextUIA;

/// The lobby's screen on which the player arranges the selected sport's lane before a run: it shows the five pieces
/// with their spots and tricks, lets the player replace or swap pieces and place tricks, and offers the buttons for
/// the best pieces, the best tricks, a random order, clearing the tricks, done and go. In a jam the pieces stay as
/// they are and only the tricks can be changed.
class NewTrackOverviewUI : public BaseUI<ZVContainerTrackOverviewUIA> {
public:
    NewTrackOverviewUI(UIElement parent, MenuBaseState& menuBase, TrackOverviewState state, bool isJam);

    TrackOverviewState State() const { return m_state; }
    bool IsJam() const { return m_isJam; }
    MenuBaseState* MenuBase() const { return m_menuBase.Get(); }
    /// The cards of the lane's pieces, in lane order.
    const std::vector<Ptr<TrackOverviewTrackPieceUI>>& BlockUIs() const { return m_blockUIs; }
    const std::vector<Ptr<TrackOverviewTrackPieceUI>>& BlockCatalogUIs() const { return m_blockCatalogTrackPieceUIs; }
    const std::vector<Ptr<TrackOverviewTrickUI>>& TrickCatalogUIs() const { return m_trickCatalogTrickUIs; }

    /// Applies the current state again, as when the lobby regains the focus.
    void UpdateState();
    /// Switches to the state and refreshes every card, button and tutorial finger.
    void UpdateState(TrackOverviewState state);

    // The six buttons.
    void DoneClicked();
    void GoClicked();
    void ClearTricksClicked();
    void BestTricksClicked();
    void BestBlocksClicked();
    void RandomiseBlocksClicked();

    // What the cards call when they are pressed.
    void BlockClick(TrackOverviewTrackPieceUI& blockUI);
    void SpotClick(TrackOverviewSpotUI& spotUI);
    void TrickClick(TrackOverviewTrickUI& trickUI);

    // The catalogs.
    void OpenTrackPieceCatalog();
    void CloseTrackPieceCatalog();
    void OpenTrickCatalog();
    void CloseTrickCatalog();
    void UpdateBlockCatalogContent();
    void UpdateTrickCatalogContent();
    /// Shows on each catalog card how many spots more or fewer it has than the selected piece.
    void UpdateBlockCatalogNotifications(TrackOverviewTrackPieceUI* selectedBlock);

    /// The owned pieces of the selected sport that are not in the lane and have at least that many spots.
    std::vector<LaneControl::BlockInfo> GetCatalogBlocks(int minSpotAmount) const;
    /// How many of the lane's pieces an owned piece with more spots could replace.
    int GetBetterBlocksCount() const;
    /// Whether one of the lane's spots is empty while an owned trick that is not on the track fits it.
    bool HasSpotToFill() const;
    /// The tricks that fit a spot of that kind and style, without the quick and default ones.
    Tricks GetCatalogTricks(SpotType spotType, TrickStyle trickStyle, float minScore, int minLevel,
                            bool excludeTricksInSpots) const;
    /// The lane's spot card whose first slot holds the trick, or null.
    TrackOverviewSpotUI* GetSpotUIByTrick(const Trick& trick) const;
    TrackOverviewSpotUI* GetSpotOverviewUIWithSpot(const Spot& spot) const;
    /// The lane's spot card that holds the trick in any slot, with that slot; null and -1 when there is none.
    TrackOverviewSpotUI* GetSpotOverviewUIWithTrick(const Trick& trick, int& slotIndex) const;

    // Shared by every overview and read by the cards.
    static TrackOverviewTrackPieceUI* SelectedBlockUI();
    static TrackOverviewSpotUI* SelectedSpotUI();
    /// Trick upgrades made since the last overview was built; the trick-upgrade popup adds to it.
    static int& UpgradeAmount();
    /// Randomisations of the pieces; the rank-progression popup resets it.
    static int& RandomizeAmount();

protected:
    void OnDestroy() override;

private:
    void BindActions();
    void CreateButtons();
    void CreateTrack();
    void SetActionButtonPadding(float bottom);
    void ApplyButtons(const TrackOverviewButtons& plan, bool shownOnly);
    int PlaceTutorialFingers(TrackOverviewState state, int fingerCount, bool busy);
    void StoreDeck() const;
    static void ResetRun();
    std::string LevelId() const;
    LaneControl* Lane() const;

    Weak<MenuBaseState> m_menuBase;
    TrackOverviewState m_state = TrackOverviewState::Lobby;
    std::vector<Ptr<TrackOverviewTrackPieceUI>> m_blockUIs;
    UIElement m_parent;
    std::vector<Ptr<TrackOverviewTrackPieceUI>> m_blockCatalogTrackPieceUIs;
    std::vector<Ptr<TrackOverviewTrickUI>> m_trickCatalogTrickUIs;
    bool m_isJam = false;

    Ptr<ZVButtonBaseUIA> m_goButton, m_doneButton, m_bestBlocksButton, m_bestTricksButton, m_randomizeBlocksButton,
        m_clearTricksButton;
    Ptr<ZVButtonContentWrappingTextUIA> m_goButtonContent, m_doneButtonContent, m_bestBlocksButtonContent,
        m_bestTricksButtonContent, m_randomizeBlocksButtonContent, m_clearTricksButtonContent;
    /// The same, in the order of `TrackOverviewButtons::Button`.
    std::array<ZVButtonBaseUIA*, TrackOverviewButtons::COUNT> m_buttons{};
    std::array<ZVButtonContentWrappingTextUIA*, TrackOverviewButtons::COUNT> m_buttonContents{};
    TutorialFinger m_tutorialFinger;
};

}  // namespace Scrimlands
