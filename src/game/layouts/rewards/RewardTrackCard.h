/*
 * Two layouts for a track piece: a thumbnail, and a card that holds such a thumbnail as a nested
 * part. Both take their settings as a plain struct of defaults, which a caller may override at
 * construction or change later through setters that go by way of Set. The two structs share most
 * of their fields but not the fields' effect: the thumbnail acts on the screenshot alone, while
 * the card acts on the banner, names, slots and sport icon. The Exposed members are the handles by
 * which other code reaches the built parts.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// These thirteen fields recur, in the same order and with the same defaults, at the head of
// ZVContainerRewardTrackCardParams. The structs are unrelated types, so a default changed here
// does not change there.
struct ZVContentTrackPieceThumbnailParams {
    std::string m_familyIcon = "images/track_family_icon_construction";  // stored only
    // The one setting that affects the thumbnail; its namesake in the card is merely stored.
    std::string m_trackPieceScreenshot = "images/track_piece_screenshot";
    Color m_bottomBannerColor = "B1B1B1";            // stored only
    bool m_goalPiece = false;                        // stored only
    bool m_startPiece = false;                       // stored only
    Bounds m_outlineSeams{8};                        // stored only
    float m_outlineMargin = -5;                      // stored only
    std::string m_trackPieceName = "MOUNTAIN ROAD";  // stored only
    Color m_trackPieceNameColor = "FFFFFF";          // stored only
    bool m_trackPieceNameVisible = false;            // stored only
    std::string m_trackSet = "CONSTRUCTION";         // stored only
    bool m_trackSetNameVisible = true;               // stored only
    bool m_slotsVisible = true;                      // stored only
};

/// A track piece's screenshot over a blue sky.
class ZVContentTrackPieceThumbnailUIA : public ParameterizedAssembly<ZVContentTrackPieceThumbnailParams> {
public:
    // Both arguments have defaults, so a thumbnail can be made with neither a parent nor settings.
    // The settings come by value, so later changes to the caller's struct do not reach this
    // object.
    explicit ZVContentTrackPieceThumbnailUIA(UIElement parent = {}, Params params = {});

    void SetParameterFamilyIcon(const std::string& value) { Set(m_parameters.m_familyIcon, value); }
    void SetParameterTrackPieceScreenshot(const std::string& value) { Set(m_parameters.m_trackPieceScreenshot, value); }
    // Changes a stored value that the thumbnail does not act on; to recolour the banner, use the
    // card's setter of the same name.
    void SetParameterBottomBannerColor(Color value) { Set(m_parameters.m_bottomBannerColor, value); }
    void SetParameterGoalPiece(bool value) { Set(m_parameters.m_goalPiece, value); }
    void SetParameterStartPiece(bool value) { Set(m_parameters.m_startPiece, value); }
    void SetParameterOutlineSeams(Bounds value) { Set(m_parameters.m_outlineSeams, value); }
    void SetParameterOutlineMargin(float value) { Set(m_parameters.m_outlineMargin, value); }
    void SetParameterTrackPieceName(const std::string& value) { Set(m_parameters.m_trackPieceName, value); }
    void SetParameterTrackPieceNameColor(Color value) { Set(m_parameters.m_trackPieceNameColor, value); }
    void SetParameterTrackPieceNameVisible(bool value) { Set(m_parameters.m_trackPieceNameVisible, value); }
    void SetParameterTrackSet(const std::string& value) { Set(m_parameters.m_trackSet, value); }
    void SetParameterTrackSetNameVisible(bool value) { Set(m_parameters.m_trackSetNameVisible, value); }
    void SetParameterSlotsVisible(bool value) { Set(m_parameters.m_slotsVisible, value); }

    // A Geometry here but an Image in the card, although the member has the same name, so code
    // written for one handle does not fit the other.
    Exposed<Geometry> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
};

// Adds two sport settings to the thumbnail's thirteen. Seven of the shared fields, marked as
// stored in the thumbnail, take effect here: the banner colour, the two names, the name's colour
// and the three visibility flags.
struct ZVContainerRewardTrackCardParams {
    std::string m_familyIcon = "images/track_family_icon_construction";    // stored only
    // Setting this on the card does not change the picture, which belongs to the nested
    // ZVContentTrackPieceThumbnail and its own screenshot setting.
    std::string m_trackPieceScreenshot = "images/track_piece_screenshot";  // stored only
    Color m_bottomBannerColor = "B1B1B1";
    bool m_goalPiece = false;    // stored only
    bool m_startPiece = false;   // stored only
    Bounds m_outlineSeams{8};    // stored only
    float m_outlineMargin = -5;  // stored only
    std::string m_trackPieceName = "MOUNTAIN ROAD";
    Color m_trackPieceNameColor = "FFFFFF";
    // Text and visibility are separate settings: giving the card a piece name leaves this flag
    // false, so both setters are needed to show a name on a default card.
    bool m_trackPieceNameVisible = false;
    std::string m_trackSet = "CONSTRUCTION";
    bool m_trackSetNameVisible = true;
    bool m_slotsVisible = true;
    // Starts off although m_sportImage already has a picture, so choosing another image does not
    // switch the icon on.
    bool m_sportIconVisible = false;
    std::string m_sportImage = "images/sportselection/sport_skate_small";
};

/// A track piece that can be won or bought, with its names and a row for its trick slots.
class ZVContainerRewardTrackCardUIA : public ParameterizedAssembly<ZVContainerRewardTrackCardParams> {
public:
    explicit ZVContainerRewardTrackCardUIA(UIElement parent = {}, Params params = {});

    void SetParameterFamilyIcon(const std::string& value) { Set(m_parameters.m_familyIcon, value); }
    void SetParameterTrackPieceScreenshot(const std::string& value) { Set(m_parameters.m_trackPieceScreenshot, value); }
    void SetParameterBottomBannerColor(Color value) { Set(m_parameters.m_bottomBannerColor, value); }
    void SetParameterGoalPiece(bool value) { Set(m_parameters.m_goalPiece, value); }
    void SetParameterStartPiece(bool value) { Set(m_parameters.m_startPiece, value); }
    void SetParameterOutlineSeams(Bounds value) { Set(m_parameters.m_outlineSeams, value); }
    void SetParameterOutlineMargin(float value) { Set(m_parameters.m_outlineMargin, value); }
    void SetParameterTrackPieceName(const std::string& value) { Set(m_parameters.m_trackPieceName, value); }
    void SetParameterTrackPieceNameColor(Color value) { Set(m_parameters.m_trackPieceNameColor, value); }
    void SetParameterTrackPieceNameVisible(bool value) { Set(m_parameters.m_trackPieceNameVisible, value); }
    void SetParameterTrackSet(const std::string& value) { Set(m_parameters.m_trackSet, value); }
    void SetParameterTrackSetNameVisible(bool value) { Set(m_parameters.m_trackSetNameVisible, value); }
    void SetParameterSlotsVisible(bool value) { Set(m_parameters.m_slotsVisible, value); }
    void SetParameterSportIconVisible(bool value) { Set(m_parameters.m_sportIconVisible, value); }
    void SetParameterSportImage(const std::string& value) { Set(m_parameters.m_sportImage, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<ZVContentTrackPieceThumbnailUIA> ZVContentTrackPieceThumbnail;
    // The settings carry a visibility flag for the slots but no list of them; this handle is the
    // way to the row itself.
    Exposed<UIElement> SlotList;
};

}  // namespace Scrimlands
