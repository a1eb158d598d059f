#pragma once

#include "game/layouts/tokens/CostElementUIA.h"

namespace Scrimlands {

struct NewMissionParams {
    std::string m_refreshesIn = "Refreshes in: 3h 20m";
};

/// The foot of the missions panel: a button that buys new missions, and the time until they come free.
class NewMissionUIA : public ParameterizedAssembly<NewMissionParams> {
public:
    explicit NewMissionUIA(UIElement parent = {}, Params params = {});

    void SetParameterRefreshesIn(const std::string& value) { Set(m_parameters.m_refreshesIn, value); }

    Exposed<CostElementUIA> CostElement;
    Exposed<UIElement> Timer;
    Exposed<Image> TimerGraphics;
    Exposed<Image> TimerGraphics1;
};

struct MissionsParams {
    std::string m_challengesAvailable = "0/0";  // stored only
    bool m_unCollapsed = true;                  // stored only
    bool m_claim = false;
    std::string m_refreshesIn = "Refreshes in: 3h 20m";  // stored only
};

/// A header, a column for the rows of the player's missions, and the offer of new ones.
class MissionsUIA : public ParameterizedAssembly<MissionsParams> {
public:
    explicit MissionsUIA(UIElement parent = {}, Params params = {});

    void SetParameterChallengesAvailable(const std::string& value) { Set(m_parameters.m_challengesAvailable, value); }
    void SetParameterUnCollapsed(bool value) { Set(m_parameters.m_unCollapsed, value); }
    void SetParameterClaim(bool value) { Set(m_parameters.m_claim, value); }
    void SetParameterRefreshesIn(const std::string& value) { Set(m_parameters.m_refreshesIn, value); }

    Exposed<UIElement> Claim;
    Exposed<Text> ClaimGraphics;
    Exposed<UIElement> MissionContainer;
    Exposed<UIElement> MissionsFooter;
    Exposed<NewMissionUIA> NewMission;
};

/// All are stored only.
struct MissionsContainerParams {
    std::string m_playerName = "Unknown Player";
    float m_playerLevelProgress = 0.58f;
    std::string m_playerLevel = "1";
    Color m_sportColor = "E16847";
};

/// Places the missions panel in the lobby.
class MissionsContainerUIA : public ParameterizedAssembly<MissionsContainerParams> {
public:
    explicit MissionsContainerUIA(UIElement parent = {}, Params params = {});

    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterPlayerLevelProgress(float value) { Set(m_parameters.m_playerLevelProgress, value); }
    void SetParameterPlayerLevel(const std::string& value) { Set(m_parameters.m_playerLevel, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }

    Exposed<MissionsUIA> Missions;
};

}  // namespace Scrimlands
