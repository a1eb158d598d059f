#pragma once

#include "game/hometrack/overview/TrackOverviewTrackPieceUI.h"
#include "game/protocol/records/Levels.h"

namespace Scrimlands {

/// A spot of a piece card: a marker in the colour and with the name of its trick style. On a lane piece it carries
/// the card of the trick in its first slot; on a catalog piece it is drawn from the piece's spot data and does not
/// react.
class TrackOverviewSpotUI : public BaseUI<ZVContainerSpotUIA> {
public:
    /// A spot of the lane.
    TrackOverviewSpotUI(UIElement parent, TrackOverviewTrackPieceUI& trackPieceUI, Ptr<Spot> spot,
                        TrackOverviewTrackPieceUI::SpotClicked spotClicked,
                        TrackOverviewTrackPieceUI::TrickClicked trickClicked);
    /// A spot of a catalog piece.
    TrackOverviewSpotUI(UIElement parent, TrackOverviewTrackPieceUI& trackPieceUI, TrackPieceSpotData spotData);

    /// Null for a spot of a catalog piece.
    Spot* GetSpot() const { return m_spot.Get(); }
    const std::optional<TrackPieceSpotData>& SpotData() const { return m_spotData; }
    TrackOverviewTrickUI* TrickUI() const { return m_trickUI.Get(); }
    TrackOverviewTrackPieceUI* TrackPieceUI() const { return m_trackPieceUI.Get(); }
    /// The style whose colour and name it shows.
    TrickStyle Style() const { return m_style; }
    /// Whether the first tricks of the two spots may change places: both are spots of the lane and of one kind (air,
    /// grind or vault), so that each trick lands on a spot that can hold it.
    bool IsExchangeableWith(const TrackOverviewSpotUI* other) const;

    /// Rebuilds the trick card from the spot's first slot.
    void UpdateTrick();
    void UpdateState(TrackOverviewState state, int& tutorialFingerCount, int& betterTricks, int& upgradeableTricks);
    void HandleFTUEFinger(int& tutorialFingerCount, int betterTricks);
    void SetWiggle(bool value);

protected:
    void OnDestroy() override;

private:
    void ApplyStyle(TrickStyle style);
    void SetClickAction(const std::string& anchor);
    /// While the spot is selected its arrow is kept above what its card writes over itself (the trick's name and its
    /// upgrade button); otherwise it goes back to its place.
    void LiftArrow(bool lift);
    void KeepArrowOverCard();

    Ptr<TrackOverviewTrickUI> m_trickUI;
    TrackOverviewTrackPieceUI::SpotClicked m_spotClicked;
    TrackOverviewTrackPieceUI::TrickClicked m_trickClicked;
    Weak<TrackOverviewTrackPieceUI> m_trackPieceUI;
    Ptr<Spot> m_spot;
    std::optional<TrackPieceSpotData> m_spotData;
    TrickStyle m_style = TrickStyle::NONE;
    TutorialFinger m_tutorialFinger;
    Wiggle m_wiggle;
    Ptr<UpdateLoop> m_arrowLift;
    std::optional<float> m_arrowRest;
};

}  // namespace Scrimlands
