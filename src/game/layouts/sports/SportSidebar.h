/*
 * Declares the upright sport tab and the sidebar of three such tabs. Both take a parent and a
 * parameter struct, and their constructors fill the exposed handles while building the tree. Later
 * changes go through the setters: those for the sport, its colour, the active flag, the tab colour
 * and the action reach values the tab's layout uses, and the others only update what is stored.
 * The nested layouts are included in full here, so the source file needs no includes of its own
 * for them.
 */
#pragma once

#include "game/layouts/menu/NotificationElementUIA.h"
#include "game/layouts/ranks/SportLevelUIA.h"

namespace Scrimlands {

struct SportSelectionListingVerticalParams {
    std::string m_sport = "FREERUN";
    // Colours the strip that shows while the tab is active. The nested level has a fixed colour
    // and does not follow this one.
    Color m_sportColor = "5EB3B3";
    bool m_active = false;
    bool m_leagueVisible = true;  // stored only
    Color m_tabColor = "CECECE99";
    bool m_trackPowerVisible = false;    // stored only
    std::string m_trackPower = "18652";  // stored only
    // Has no effect on the size, because the tab fills its share of the parent's height.
    float m_tabHeight = 120;             // stored only
    std::string m_buttonAction = "action";
};

/// One tab of the lobby's sidebar: a sport's name on its side, and the player's level in it.
class SportSelectionListingVerticalUIA : public ParameterizedAssembly<SportSelectionListingVerticalParams> {
public:
    explicit SportSelectionListingVerticalUIA(UIElement parent = {}, Params params = {});

    void SetParameterSport(const std::string& value) { Set(m_parameters.m_sport, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    // Shows or hides the strip and nothing else. The sidebar also starts its active tab with a
    // white m_tabColor, which has to be set separately.
    void SetParameterActive(bool value) { Set(m_parameters.m_active, value); }
    void SetParameterLeagueVisible(bool value) { Set(m_parameters.m_leagueVisible, value); }
    void SetParameterTabColor(Color value) { Set(m_parameters.m_tabColor, value); }
    void SetParameterTrackPowerVisible(bool value) { Set(m_parameters.m_trackPowerVisible, value); }
    void SetParameterTrackPower(const std::string& value) { Set(m_parameters.m_trackPower, value); }
    void SetParameterTabHeight(float value) { Set(m_parameters.m_tabHeight, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }

    Exposed<Button> BaseElementController;
    Exposed<SportLevelUIA> SportLevel;
    Exposed<NotificationElementUIA> NotificationElement;
};

/// All are stored only.
struct SportSelectionSidebarParams {
    std::string m_cornerButtonImage = "back_arrow";
    bool m_cornerButtonTextVisible = false;
    std::string m_cornerButtonText = "Back";
    bool m_settingsVisible = false;
    bool m_backVisible = true;
    bool m_textVisible = false;
};

/// The column of sport tabs at the lobby's left edge.
class SportSelectionSidebarUIA : public ParameterizedAssembly<SportSelectionSidebarParams> {
public:
    explicit SportSelectionSidebarUIA(UIElement parent = {}, Params params = {});

    void SetParameterCornerButtonImage(const std::string& value) { Set(m_parameters.m_cornerButtonImage, value); }
    void SetParameterCornerButtonTextVisible(bool value) { Set(m_parameters.m_cornerButtonTextVisible, value); }
    void SetParameterCornerButtonText(const std::string& value) { Set(m_parameters.m_cornerButtonText, value); }
    void SetParameterSettingsVisible(bool value) { Set(m_parameters.m_settingsVisible, value); }
    void SetParameterBackVisible(bool value) { Set(m_parameters.m_backVisible, value); }
    void SetParameterTextVisible(bool value) { Set(m_parameters.m_textVisible, value); }

    // The way to reach a single tab. The sidebar has no parameter for the selected sport, so
    // moving the selection means calling SetParameterActive on both the old tab and the new one.
    Exposed<SportSelectionListingVerticalUIA> ButtonFreerun;
    Exposed<SportSelectionListingVerticalUIA> ButtonBMX;
    Exposed<SportSelectionListingVerticalUIA> ButtonSkate;
};

}  // namespace Scrimlands
