/*
 * Declares the column, header, row and banner of a track piece list. The column has neither
 * parameters nor exposed parts, so it serves purely as a parent for rows. The other three take a
 * struct of parameters, stored by the constructor and changed field by field through setters that
 * call Set. What isn't a parameter, such as a row's picture or its spots, is handled through the
 * Exposed members, which the constructors fill.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// An empty column for rows of track pieces.
class TrackPieceListUIA : public LayoutAssembly {
public:
    explicit TrackPieceListUIA(UIElement parent = {});
};

struct TrackPieceListHeaderParams {
    std::string m_headerText = "-";
    std::string m_styleIcon = "dark_icon";
    Color m_lineColor = "8C5FFF";
    Color m_bannerColor = "622695";
    // Finished text, shown as it is. The header does no counting, so the caller must format both
    // numbers and set the text again when either changes.
    std::string m_tricksFound = "0/0";
};

/// The banner above a list, with an icon, a title and a count.
class TrackPieceListHeaderUIA : public ParameterizedAssembly<TrackPieceListHeaderParams> {
public:
    explicit TrackPieceListHeaderUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterLineColor(Color value) { Set(m_parameters.m_lineColor, value); }
    void SetParameterBannerColor(Color value) { Set(m_parameters.m_bannerColor, value); }
    void SetParameterTricksFound(const std::string& value) { Set(m_parameters.m_tricksFound, value); }

    Exposed<Image> BaseElementGraphics;
};

struct TrackPieceListItemParams {
    std::string m_trackPieceName = "Track Piece Name";
    std::string m_trackPieceSet = "Set Name";
    // Shown large in the middle of the row. No parameter hides it, so switching it off goes
    // through the Info element.
    std::string m_infoText = "In Use";
    // The row's button takes its action from here, so rows that keep the default all share one
    // action.
    std::string m_buttonAction = "action_select_block";
};

/// One track piece in a list. Its owner supplies the picture and the spots.
class TrackPieceListItemUIA : public ParameterizedAssembly<TrackPieceListItemParams> {
public:
    explicit TrackPieceListItemUIA(UIElement parent = {}, Params params = {});

    void SetParameterTrackPieceName(const std::string& value) { Set(m_parameters.m_trackPieceName, value); }
    void SetParameterTrackPieceSet(const std::string& value) { Set(m_parameters.m_trackPieceSet, value); }
    void SetParameterInfoText(const std::string& value) { Set(m_parameters.m_infoText, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }

    Exposed<Geometry> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    // Built as an empty, centred list across the bottom of the row, for the owner to fill.
    Exposed<UIElement> Spots;
    Exposed<UIElement> Info;
};

struct TrackPieceBannerParams {
    std::string m_text = "GET NEW TRACK PIECES";  // stored only
    std::string m_image = "reward_track_piece_empty";
};

/// A card that invites the player to get new track pieces.
class TrackPieceBannerUIA : public ParameterizedAssembly<TrackPieceBannerParams> {
public:
    explicit TrackPieceBannerUIA(UIElement parent = {}, Params params = {});

    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
    void SetParameterImage(const std::string& value) { Set(m_parameters.m_image, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Image> BaseElementGraphics2;
    // Its action is fixed to "track_piece_shop" in the constructor, unlike the row's, which is a
    // parameter.
    Exposed<Button> BaseElementController;
};

}  // namespace Scrimlands
