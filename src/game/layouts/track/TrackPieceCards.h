#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct TrackPieceCardParams {
    std::string m_familyIcon = "images/track_family_icon_construction";
    std::string m_trackPieceScreenshot = "images/track_piece_screenshot";
    Color m_bottomBannerColor = "B1B1B1";
    bool m_goalPiece = false;
    bool m_startPiece = false;
    Bounds m_outlineSeams{8};    // stored only
    float m_outlineMargin = -5;  // stored only
    float m_offsetTrickCardLayer = 0;
    std::string m_trackPieceName = "MOUNTAIN ROAD";
    Color m_trackPieceNameColor = "FFFFFF";
    bool m_trackPieceNameVisible = false;
    float m_offsetTrickCardsVertical = 0;
    std::string m_trackSet = "CONSTRUCTION";
    bool m_trackSetNameVisible = false;
    bool m_swapLeftButtonEnabled = false;
    bool m_swapRightButtonEnabled = false;
};
using ZVContainerMininaviTrackPieceParams = TrackPieceCardParams;

/// A black-framed card of a track piece: its screenshot, name, family banner, tricks and swap arrows.
class TrackPieceCardAssembly : public ParameterizedAssembly<TrackPieceCardParams> {
public:
    void SetParameterFamilyIcon(const std::string& value) { Set(m_parameters.m_familyIcon, value); }
    void SetParameterTrackPieceScreenshot(const std::string& value) { Set(m_parameters.m_trackPieceScreenshot, value); }
    void SetParameterBottomBannerColor(Color value) { Set(m_parameters.m_bottomBannerColor, value); }
    void SetParameterGoalPiece(bool value) { Set(m_parameters.m_goalPiece, value); }
    void SetParameterStartPiece(bool value) { Set(m_parameters.m_startPiece, value); }
    void SetParameterOutlineSeams(Bounds value) { Set(m_parameters.m_outlineSeams, value); }
    void SetParameterOutlineMargin(float value) { Set(m_parameters.m_outlineMargin, value); }
    void SetParameterOffsetTrickCardLayer(float value) { Set(m_parameters.m_offsetTrickCardLayer, value); }
    void SetParameterTrackPieceName(const std::string& value) { Set(m_parameters.m_trackPieceName, value); }
    void SetParameterTrackPieceNameColor(Color value) { Set(m_parameters.m_trackPieceNameColor, value); }
    void SetParameterTrackPieceNameVisible(bool value) { Set(m_parameters.m_trackPieceNameVisible, value); }
    void SetParameterOffsetTrickCardsVertical(float value) { Set(m_parameters.m_offsetTrickCardsVertical, value); }
    void SetParameterTrackSet(const std::string& value) { Set(m_parameters.m_trackSet, value); }
    void SetParameterTrackSetNameVisible(bool value) { Set(m_parameters.m_trackSetNameVisible, value); }
    void SetParameterSwapLeftButtonEnabled(bool value) { Set(m_parameters.m_swapLeftButtonEnabled, value); }
    void SetParameterSwapRightButtonEnabled(bool value) { Set(m_parameters.m_swapRightButtonEnabled, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> TricksContainer;

protected:
    /// The card of the tracks views, or with `tricks` the compact one of the mini navigation, whose tricks stand on
    /// its upper edge and which `tricks` fills.
    TrackPieceCardAssembly(UIElement parent, Params params, void (*tricks)(ElementBuilder container) = nullptr);
};

namespace Tracks {

/// The track piece card of the tracks views, with room for trick cards over its upper half.
class ZVContainerTrackPieceUIA : public TrackPieceCardAssembly {
public:
    explicit ZVContainerTrackPieceUIA(UIElement parent = {}, Params params = {});
};

}  // namespace Tracks

}  // namespace Scrimlands
