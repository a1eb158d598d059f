/*
 * Declares two assemblies of buttons: a bar made of a button, a level badge and a notification
 * element, and a larger piece that holds that bar together with a play button. Both keep their
 * settings in a params struct given at construction, and their setters hand the stored field and
 * the new value to Set. Inner parts are reached through the Exposed members.
 */
#pragma once

#include "game/layouts/menu/NotificationElementUIA.h"
#include "game/layouts/modes/PlayButtons.h"
#include "game/layouts/ranks/SportLevelUIA.h"

namespace Scrimlands {

struct RankProgressionButtonParams {
    std::string m_header = "RANK PROGRESSION";
    std::string m_homeLevelImage = "home_level_image";  // stored only
    // Independent of m_sportImage: neither setter touches the other field, so changing the sport
    // takes a call to both.
    std::string m_sport = "FREERUN";
    std::string m_sportImage = "sport_image_freerun_2";
    bool m_sportImageVisible = true;
};

/// A bar with a sport's level and name, which opens its path of ranks.
class RankProgressionButtonUIA : public ParameterizedAssembly<RankProgressionButtonParams> {
public:
    // Both arguments have defaults, so it can be built with neither; explicit keeps a lone
    // UIElement from turning into a bar unasked.
    explicit RankProgressionButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterHomeLevelImage(const std::string& value) { Set(m_parameters.m_homeLevelImage, value); }
    void SetParameterSport(const std::string& value) { Set(m_parameters.m_sport, value); }
    void SetParameterSportImage(const std::string& value) { Set(m_parameters.m_sportImage, value); }
    void SetParameterSportImageVisible(bool value) { Set(m_parameters.m_sportImageVisible, value); }

    Exposed<Button> BaseElementController;
    Exposed<SportLevelUIA> SportLevel;
    Exposed<NotificationElementUIA> NotificationElement;
};

/// All are stored only.
struct RankProgressionAndHomeLevelParams {
    std::string m_playerName = "Unknown Player";
    float m_playerLevelProgress = 0.58f;
    std::string m_playerLevel = "1";
    Color m_sportColor = "E16847";
};

/// The main menu's round play button, overlapping the bar that opens the ranks.
class RankProgressionAndHomeLevelUIA : public ParameterizedAssembly<RankProgressionAndHomeLevelParams> {
public:
    explicit RankProgressionAndHomeLevelUIA(UIElement parent = {}, Params params = {});

    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterPlayerLevelProgress(float value) { Set(m_parameters.m_playerLevelProgress, value); }
    void SetParameterPlayerLevel(const std::string& value) { Set(m_parameters.m_playerLevel, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }

    // This class has no setters for the bar's texts, picture or level. The owner sets them on this
    // part, and the level on its SportLevel in turn.
    Exposed<RankProgressionButtonUIA> RankProgressionButton;
    Exposed<PlayHomeLevelButtonUIA> PlayHomeLevelButton;
};

}  // namespace Scrimlands
