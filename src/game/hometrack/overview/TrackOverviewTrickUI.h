#pragma once

#include "game/hometrack/overview/TrackOverviewSpotUI.h"
#include "game/layouts/track/overview/ZVContainerTrickUIA.h"

namespace Scrimlands {

/// A trick card of the track overview: the trick on a spot (or an empty card that invites the player to add one),
/// or a trick of the trick catalog. It shows the trick's image, score and name, a lock, a badge of better tricks, an
/// upgrade button or arrow, a hover on the cards that can be pressed, and the tutorial's fingers.
class TrackOverviewTrickUI : public BaseUI<ZVContainerTrickUIA> {
public:
    /// spotUI is null for a catalog card; trick is null for an empty spot.
    TrackOverviewTrickUI(UIElement parent, TrackOverviewSpotUI* spotUI, Ptr<Trick> trick,
                         TrackOverviewTrackPieceUI::TrickClicked trickClicked);

    Trick* GetTrick() const { return m_trick.Get(); }
    const Ptr<Trick>& TrickPtr() const { return m_trick; }
    /// A catalog card that now stands for another trick.
    void SetTrick(Ptr<Trick> trick) { m_trick = std::move(trick); }
    /// Null for a catalog card.
    TrackOverviewSpotUI* SpotUI() const { return m_spotUI.Get(); }

    /// Shows the trick, or the empty state, and its upgrade state.
    void UpdateTrickUI(int& tutorialFingerCount);
    /// For the cards on spots.
    void UpdateState(TrackOverviewState state, int& tutorialFingerCount, int& betterTricks, int& upgradeableTricks,
                     bool isSelectedSpot);
    /// Shows the upgrade button or arrow; true when the player can afford an upgrade now.
    bool SetUpgrade(int& tutorialFingerCount, bool showButton);
    /// The badge of better catalog tricks for the card's spot; returns their number.
    int SetBetterTricksNotication();
    void HandleFTUEFinger(TrackOverviewState state, int& tutorialFingerCount, int betterTricks, int betterBlocksCount,
                          bool hasUpgrade);
    void SetTrickElevated(bool value, float align);
    void SetHover(bool value);
    /// Opens the trick-upgrade popup.
    void UpgradeTrick();
    /// Shows the new score and upgrade state after an upgrade.
    void UpdateAfterUpgrade();

    /// The finger count that each new card passes to its first refresh; reset before the catalog is built.
    static int& CatalogTutorialFingerCount();

protected:
    void OnDestroy() override;

private:
    void SetClickAction(const std::string& anchor);
    void ShowSlotContent();
    TrickStyle SpotStyle() const;
    Trick* SpotTrick() const;

    Ptr<Trick> m_trick;
    Weak<TrackOverviewSpotUI> m_spotUI;
    TrackOverviewTrackPieceUI::TrickClicked m_trickClicked;
    TutorialFinger m_tutorialFinger;
    TutorialFinger m_upgradeTutorialFinger;
    Ptr<Pravix::Driver<Float2>> m_hoverDriver;
    Ptr<Pravix::Animation> m_hoverAnimation;
};

}  // namespace Scrimlands
