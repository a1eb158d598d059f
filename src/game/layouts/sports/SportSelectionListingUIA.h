#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class LeagueNameProgressUIA;
class NotificationElementUIA;
class SportLevelUIA;

struct SportSelectionListingParams {
    std::string m_sport = "FREERUN";
    Color m_sportColor = "5EB3B3";
    bool m_active = false;
    bool m_leagueVisible = true;
    Color m_tabColor{0.809633f, 0.809633f, 0.809633f, 1};
    bool m_trackPowerVisible = false;
    std::string m_trackPower = "18652";
    float m_tabHeight = 120;
    std::string m_buttonAction = "action";
};

/// One tab of a column of sports: the sport's level and name, its league with the progress in it, an optional
/// track power and a badge. The game fills it through `SportSelectionListing`.
class SportSelectionListingUIA : public ParameterizedAssembly<SportSelectionListingParams> {
public:
    explicit SportSelectionListingUIA(UIElement parent = {}, Params params = {});

    void SetParameterSport(const std::string& value) { Set(m_parameters.m_sport, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterActive(bool value) { Set(m_parameters.m_active, value); }
    void SetParameterLeagueVisible(bool value) { Set(m_parameters.m_leagueVisible, value); }
    void SetParameterTabColor(Color value) { Set(m_parameters.m_tabColor, value); }
    void SetParameterTrackPowerVisible(bool value) { Set(m_parameters.m_trackPowerVisible, value); }
    void SetParameterTrackPower(const std::string& value) { Set(m_parameters.m_trackPower, value); }
    void SetParameterTabHeight(float value) { Set(m_parameters.m_tabHeight, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }

    Exposed<Button> BaseElementController;
    Exposed<SportLevelUIA> SportLevel;
    Exposed<UIElement> League;
    Exposed<LeagueNameProgressUIA> LeagueNameProgress;
    Exposed<NotificationElementUIA> NotificationElement;
};

/// A column of the three sports' tabs, BMX first selected.
class SportSelectionUIA : public LayoutAssembly {
public:
    explicit SportSelectionUIA(UIElement parent = {});

    Exposed<SportSelectionListingUIA> ButtonFreerun;
    Exposed<SportSelectionListingUIA> ButtonBMX;
    Exposed<SportSelectionListingUIA> ButtonSkate;
};

}  // namespace Scrimlands
