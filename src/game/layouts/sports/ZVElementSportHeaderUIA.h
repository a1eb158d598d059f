/*
 * Declares the sport header, its defaults and its setters. The lettering is an image path with a
 * colour, the headline is a text with an id, and three flags show or hide the headline, the badge
 * and the crane.
 */
#pragma once

#include "game/layouts/leagues/LeagueWidgets.h"

namespace Scrimlands {

struct ZVElementSportHeaderParams {
    std::string m_sportNameImage = "images/sportselection/sport_bmx";
    Color m_sportNameColor = "E3434C";
    bool m_textVisible = true;
    std::string m_textString = "--";
    std::string m_textLocaId;
    // This flag and m_ownLevel are independent, and neither setter clears the other. An owner that
    // switches from badge to crane has to set both.
    bool m_leagueBadgeVisible = false;
    bool m_ownLevel = false;
};

/// A sport's lettering above a headline, with a league badge for a jam or a crane for the player's own level.
class ZVElementSportHeaderUIA : public ParameterizedAssembly<ZVElementSportHeaderParams> {
public:
    explicit ZVElementSportHeaderUIA(UIElement parent = {}, Params params = {});

    void SetParameterSportNameImage(const std::string& value) { Set(m_parameters.m_sportNameImage, value); }
    void SetParameterSportNameColor(Color value) { Set(m_parameters.m_sportNameColor, value); }
    void SetParameterTextVisible(bool value) { Set(m_parameters.m_textVisible, value); }
    void SetParameterTextString(const std::string& value) { Set(m_parameters.m_textString, value); }
    void SetParameterTextLocaId(const std::string& value) { Set(m_parameters.m_textLocaId, value); }
    void SetParameterLeagueBadgeVisible(bool value) { Set(m_parameters.m_leagueBadgeVisible, value); }
    void SetParameterOwnLevel(bool value) { Set(m_parameters.m_ownLevel, value); }

    // Filled whether or not m_leagueBadgeVisible is set, so the badge can be prepared while it is
    // still hidden.
    Exposed<ZVContentLeagueBadgeUIA> ZVContentLeagueBadge;
};

}  // namespace Scrimlands
