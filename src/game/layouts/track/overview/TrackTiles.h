/*
 * Declares four tiles that a track row is put together from: a full piece, a narrower end piece, a
 * spot, and a holder for a trick slot. Each one pairs a plain struct of look settings, where every
 * field has a default, with a class that takes the struct at construction and offers one setter
 * per field. The setters hand the stored field itself to Set, so later changes go through the same
 * state the tile was built with. Spots and tricks are not parameters: the owner places them in the
 * exposed SpotContainer and TrickContainer elements.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVContainerTrackPieceParams {
    float m_width = 320;
    std::string m_nameLocaId = "name_loca_id";
    bool m_buttonControllerEnabled = true;
    bool m_blockSelected = false;
    bool m_infoVisible = true;
    // Text rather than a number, so the owner formats the count. The setter has no special case
    // for "0" or an empty text; hiding the badge is a separate step through m_notificationVisible.
    std::string m_notificationAmount = "3";
    bool m_notificationVisible = true;
    Color m_notificationColor = "FF0000";
    // Setting this does not recolour the badge. To show a green one, pass the colour itself to
    // SetParameterNotificationColor.
    Color m_colorPositive = "00FF00";  // stored only
    Color m_colorNegative = "FFFF00";  // stored only
    bool m_outlineVisible = true;
    Color m_notificationOutlineColor = "880000";
    Color m_colorOutlineDefault = "880000";   // stored only
    Color m_colorOutlinePositive = "228844";  // stored only
    Color m_colorOutlineNegative = "AA8800";  // stored only
};

/// The tile of a track piece. Its owner puts the thumbnail into `BaseElementGraphics1` and the spots into their row.
class ZVContainerTrackPieceUIA : public ParameterizedAssembly<ZVContainerTrackPieceParams> {
public:
    // Both arguments have defaults, so a tile can be made without naming a parent or settings. The
    // explicit keyword keeps a bare UIElement from being converted to a tile by accident.
    explicit ZVContainerTrackPieceUIA(UIElement parent = {}, Params params = {});

    // Params, m_parameters and Set come from ParameterizedAssembly. A new field needs its own
    // setter that names the same member, otherwise callers can choose it only at construction.
    void SetParameterWidth(float value) { Set(m_parameters.m_width, value); }
    void SetParameterNameLocaId(const std::string& value) { Set(m_parameters.m_nameLocaId, value); }
    void SetParameterButtonControllerEnabled(bool value) { Set(m_parameters.m_buttonControllerEnabled, value); }
    void SetParameterBlockSelected(bool value) { Set(m_parameters.m_blockSelected, value); }
    void SetParameterInfoVisible(bool value) { Set(m_parameters.m_infoVisible, value); }
    void SetParameterNotificationAmount(const std::string& value) { Set(m_parameters.m_notificationAmount, value); }
    void SetParameterNotificationVisible(bool value) { Set(m_parameters.m_notificationVisible, value); }
    void SetParameterNotificationColor(Color value) { Set(m_parameters.m_notificationColor, value); }
    void SetParameterColorPositive(Color value) { Set(m_parameters.m_colorPositive, value); }
    void SetParameterColorNegative(Color value) { Set(m_parameters.m_colorNegative, value); }
    void SetParameterOutlineVisible(bool value) { Set(m_parameters.m_outlineVisible, value); }
    void SetParameterNotificationOutlineColor(Color value) { Set(m_parameters.m_notificationOutlineColor, value); }
    void SetParameterColorOutlineDefault(Color value) { Set(m_parameters.m_colorOutlineDefault, value); }
    void SetParameterColorOutlinePositive(Color value) { Set(m_parameters.m_colorOutlinePositive, value); }
    void SetParameterColorOutlineNegative(Color value) { Set(m_parameters.m_colorOutlineNegative, value); }

    Exposed<Geometry> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<TransformModifier> BaseElementModifier;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> SpotContainer;
};

// Shares only the width and the name with the full piece. There are no button, badge or outline
// settings and no exposed Button, so an owner has no controller to attach a press to.
struct ZVContainerCapPieceParams {
    float m_width = 100;
    std::string m_nameLocaId = "name_loca_id";
};

/// The narrow tile of a piece at either end of a track.
class ZVContainerCapPieceUIA : public ParameterizedAssembly<ZVContainerCapPieceParams> {
public:
    explicit ZVContainerCapPieceUIA(UIElement parent = {}, Params params = {});

    void SetParameterWidth(float value) { Set(m_parameters.m_width, value); }
    void SetParameterNameLocaId(const std::string& value) { Set(m_parameters.m_nameLocaId, value); }

    Exposed<Geometry> BaseElementGraphics;
    Exposed<UIElement> SpotContainer;
};

// Visibility, selection, outline and button state are separate flags, and no setter below touches
// a second one. An owner that hides a spot and also wants its button off has to set both
// m_spotVisible and m_buttonControllerEnabled.
struct ZVContainerSpotParams {
    std::string m_spotName = "VERT";
    Color m_spotColor = "AAAAAA";
    bool m_spotSelected = false;
    float m_spotAspect = 1;
    bool m_buttonControllerEnabled = true;
    float m_spotVerticalOffset = 0;
    bool m_spotVisible = true;
    bool m_spotOutlineVisible = false;
    std::string m_styleIcon = "images/style/wild_icon";
    bool m_styleIconVisible = false;
};

/// A spot of a track piece: an outline in the spot's colour around the place of its trick.
class ZVContainerSpotUIA : public ParameterizedAssembly<ZVContainerSpotParams> {
public:
    explicit ZVContainerSpotUIA(UIElement parent = {}, Params params = {});

    void SetParameterSpotName(const std::string& value) { Set(m_parameters.m_spotName, value); }
    void SetParameterSpotColor(Color value) { Set(m_parameters.m_spotColor, value); }
    void SetParameterSpotSelected(bool value) { Set(m_parameters.m_spotSelected, value); }
    void SetParameterSpotAspect(float value) { Set(m_parameters.m_spotAspect, value); }
    void SetParameterButtonControllerEnabled(bool value) { Set(m_parameters.m_buttonControllerEnabled, value); }
    void SetParameterSpotVerticalOffset(float value) { Set(m_parameters.m_spotVerticalOffset, value); }
    void SetParameterSpotVisible(bool value) { Set(m_parameters.m_spotVisible, value); }
    void SetParameterSpotOutlineVisible(bool value) { Set(m_parameters.m_spotOutlineVisible, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterStyleIconVisible(bool value) { Set(m_parameters.m_styleIconVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<TransformModifier> BaseElementModifier;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> TrickContainer;
};

struct ZVContainerTrickHolderParams {
    Color m_holderColor = "AAAAAA";  // stored only
    float m_holderAspect = 1;        // stored only
};

/// A black outline around a trick slot that is shown outside the overview.
class ZVContainerTrickHolderUIA : public ParameterizedAssembly<ZVContainerTrickHolderParams> {
public:
    explicit ZVContainerTrickHolderUIA(UIElement parent = {}, Params params = {});

    void SetParameterHolderColor(Color value) { Set(m_parameters.m_holderColor, value); }
    void SetParameterHolderAspect(float value) { Set(m_parameters.m_holderAspect, value); }

    // The holder's only handle. Unlike the spot, it exposes no container for the trick.
    Exposed<Image> BaseElementGraphics;
};

}  // namespace Scrimlands
