#pragma once

#include "game/hometrack/overview/NewTrackOverviewUI.h"
#include "game/layouts/track/overview/TrackTiles.h"
#include "ui/core/animation/Animation.h"
#include "ui/core/animation/Driver.h"

namespace engine {
class Texture2D;
}

namespace Scrimlands {

class LevelControl;
struct TrackPieceSpotData;

/// The rocking of a card that can be swapped: it tilts to and fro about its rest while on, and stands straight when
/// off.
class Wiggle {
public:
    void Set(Pravix::TransformModifier& modifier, bool on);

private:
    Ptr<Pravix::Driver<float>> m_driver;
    Ptr<Pravix::Animation> m_animation;
};

/// One card of the track overview: a piece of the lane, bound to its block and its index there, or an owned piece
/// in the piece catalog, bound to its piece id. It shows the piece's name, thumbnail and spots, and a badge: how many
/// better pieces the player owns (lane) or how many spots more it has than the selected piece (catalog).
class TrackOverviewTrackPieceUI : public BaseUI<ZVContainerTrackPieceUIA> {
public:
    using BlockClicked = std::function<void(TrackOverviewTrackPieceUI&)>;
    using SpotClicked = std::function<void(TrackOverviewSpotUI&)>;
    using TrickClicked = std::function<void(TrackOverviewTrickUI&)>;

    /// A card of the lane.
    TrackOverviewTrackPieceUI(UIElement parent, NewTrackOverviewUI& overview, LevelControl* blockControl,
                              int blockIndex, BlockClicked blockClicked, SpotClicked spotClicked,
                              TrickClicked trickClicked);
    /// A card of the piece catalog.
    TrackOverviewTrackPieceUI(UIElement parent, NewTrackOverviewUI& overview, std::string levelId,
                              BlockClicked blockClicked, int spotsMoreThanSelection);

    /// Null for a catalog card.
    LevelControl* BlockControl() const { return m_blockControl.Get(); }
    /// 1 to 5 in the lane; -1 in the catalog.
    int BlockIndex() const { return m_blockIndex; }
    void SetBlockIndex(int index) { m_blockIndex = index; }
    /// The piece id of a catalog card; empty for a lane card.
    const std::string& LevelId() const { return m_levelId; }
    const std::vector<Ptr<TrackOverviewSpotUI>>& SpotUIs() const { return m_spotUIs; }
    NewTrackOverviewUI& Overview() const { return *m_trackOverviewUI; }

    /// Rebinds the card to a block of the lane, or to a piece id, after a replacement.
    void RefreshData(LevelControl* newBlockControl, const std::string& newLevelId, int newBlockIndex);
    /// Applies the screen's state to the card and its spots; adds the card's better pieces and the spots' better and
    /// upgradeable tricks to the counts.
    void UpdateState(TrackOverviewState state, int& tutorialFingerCount, int& betterBlocks, int& betterTricks,
                     int& upgradeableTricks);
    /// Places or removes the card's tutorial finger; returns the finger count.
    int HandleFTUEFinger(TrackOverviewState state, int& tutorialFingerCount, int betterBlocks, bool catalogBlock);
    /// The lane card's badge of better owned pieces; returns their number.
    int SetBetterBlocksNotication();
    void SetWiggle(bool value);
    /// Rebuilds the spot cards from the block.
    void UpdateSpots();
    /// Rebuilds the spot cards from a piece's spot data; they do not react.
    void UpdateSpots(const std::vector<TrackPieceSpotData>& spots);
    void LoadThumbnail(const std::string& levelId);
    void SetThumbnail(const std::string& levelId, const Ptr<engine::Texture2D>& texture);

    /// The badge of a catalog card: "+d" in the positive colours, "-d" in the negative ones, none for 0.
    void SetSpotDifferenceBadge(int difference, bool withOutline);

    /// Shared by the catalog cards while the catalog is built.
    static int& TutorialFingerCount();
    bool HasTutorialFinger() const { return m_tutorialFinger.IsShown(); }

protected:
    void OnDestroy() override;

private:
    /// Shrinks the spot cards, and the trick cards on them, until they share the width of the piece's card.
    void FitSpots();
    void SetClickAction(const std::string& anchor);
    void Press();

    Weak<NewTrackOverviewUI> m_trackOverviewUI;
    Weak<LevelControl> m_blockControl;
    int m_blockIndex = -1;
    std::string m_levelId;
    BlockClicked m_blockClicked;
    SpotClicked m_spotClicked;
    TrickClicked m_trickClicked;
    std::vector<Ptr<TrackOverviewSpotUI>> m_spotUIs;
    TutorialFinger m_tutorialFinger;
    Wiggle m_wiggle;
};

}  // namespace Scrimlands
