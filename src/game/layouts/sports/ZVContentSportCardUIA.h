/*
 * Declares a sport card and the parameters that drive it. The constructor takes a whole parameter
 * set, and each setter later replaces one field of the stored copy. Pictures are given as image
 * paths and colours as hex strings, so another sport needs other values, not another class.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVContentSportCardParams {
    Color m_outlineOuterColor = "FFFFFF";  // stored only
    // The tint is applied to the base element, whereas m_bgColor colours just the rectangle drawn
    // on it.
    Color m_tintColor = "FFFFFF";
    Color m_bgColor = "07D4FF";
    std::string m_sportImage = "images/trick_images/bmx/trick_TripleBarSpin";
    // An image path, not words to show: the sport's name is drawn as a picture and coloured with
    // m_sportNameColor.
    std::string m_sportName = "images/sportselection/sport_bmx_small";
    Color m_sportNameColor = "FFFFFF";
    // The id and m_statusText feed the same text element, so a new status needs both. Setting the
    // text alone would leave the id at "available_later".
    std::string m_statusTextLocaId = "available_later";
    std::string m_statusText = "COMING SOON";
    // Switches the overlay and the status text as one, so a status set while this is false stays
    // hidden until it turns true.
    bool m_availableLater = false;
    Color m_bgColor1 = "FF4FFD";                                                // stored only
    std::string m_sportImage1 = "images/trick_images/freerun/trick_DashVault";  // stored only
    std::string m_sportName1 = "images/sportselection/sport_freerun_small";     // stored only
    Color m_bgColor2 = "9A7FFF";                                                // stored only
    std::string m_sportImage3 = "images/trick_images/skate/trick_HeelFlip";     // stored only
};

/// A sport's picture and name on a coloured card, darkened while the sport cannot be played.
class ZVContentSportCardUIA : public ParameterizedAssembly<ZVContentSportCardParams> {
public:
    explicit ZVContentSportCardUIA(UIElement parent = {}, Params params = {});

    void SetParameterOutlineOuterColor(Color value) { Set(m_parameters.m_outlineOuterColor, value); }
    void SetParameterTintColor(Color value) { Set(m_parameters.m_tintColor, value); }
    void SetParameterBgColor(Color value) { Set(m_parameters.m_bgColor, value); }
    void SetParameterSportImage(const std::string& value) { Set(m_parameters.m_sportImage, value); }
    void SetParameterSportName(const std::string& value) { Set(m_parameters.m_sportName, value); }
    void SetParameterSportNameColor(Color value) { Set(m_parameters.m_sportNameColor, value); }
    void SetParameterStatusTextLocaId(const std::string& value) { Set(m_parameters.m_statusTextLocaId, value); }
    void SetParameterStatusText(const std::string& value) { Set(m_parameters.m_statusText, value); }
    void SetParameterAvailableLater(bool value) { Set(m_parameters.m_availableLater, value); }
    void SetParameterBgColor1(Color value) { Set(m_parameters.m_bgColor1, value); }
    void SetParameterSportImage1(const std::string& value) { Set(m_parameters.m_sportImage1, value); }
    void SetParameterSportName1(const std::string& value) { Set(m_parameters.m_sportName1, value); }
    void SetParameterBgColor2(Color value) { Set(m_parameters.m_bgColor2, value); }
    void SetParameterSportImage3(const std::string& value) { Set(m_parameters.m_sportImage3, value); }

    // Refers to the card's background rectangle; the sport's picture is a separate child, changed
    // through SetParameterSportImage.
    Exposed<Image> BaseElementGraphics;
};

}  // namespace Scrimlands
