#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct LeagueProgressionParams {
    std::string m_leagueName = "League Name";
    float m_leagueProgression = 0;
    std::string m_nextLeagueIcon = "default";
    std::string m_currentLeagueIcon = "league_bmx_silver";
    std::string m_leaguePoints = "2450";
    Color m_leagueColor = "AAC2BA";
    std::string m_leagueGradient = "gradient_silver";
};

/// Fills `bar` with the dark track and, over it, the league's gradient frame filled to the progress.
ImageBuilder LeagueGradientBar(ElementBuilder bar, Setting<std::string> gradient, Setting<float> progress);

/// The player's league and the way to the next one, in little room.
class LeagueProgressionUIA : public ParameterizedAssembly<LeagueProgressionParams> {
public:
    explicit LeagueProgressionUIA(UIElement parent = {}, Params params = {});

    void SetParameterLeagueName(const std::string& value) { Set(m_parameters.m_leagueName, value); }
    void SetParameterLeagueProgression(float value) { Set(m_parameters.m_leagueProgression, value); }
    void SetParameterNextLeagueIcon(const std::string& value) { Set(m_parameters.m_nextLeagueIcon, value); }
    void SetParameterCurrentLeagueIcon(const std::string& value) { Set(m_parameters.m_currentLeagueIcon, value); }
    void SetParameterLeaguePoints(const std::string& value) { Set(m_parameters.m_leaguePoints, value); }
    void SetParameterLeagueColor(Color value) { Set(m_parameters.m_leagueColor, value); }
    void SetParameterLeagueGradient(const std::string& value) { Set(m_parameters.m_leagueGradient, value); }
};

}  // namespace Scrimlands
