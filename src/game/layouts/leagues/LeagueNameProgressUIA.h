/*
 * Declares a compact league label whose name, badge, bar picture and progress can each be changed
 * after it is built.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct LeagueNameProgressParams {
    std::string m_league = "Silver League";
    // The share of the bar that is filled, as a fraction: 0.3 covers three tenths of its width.
    float m_leagueProgress = 0.3f;
    // The name of a picture, not a `LinearGradient`: `LeagueGradientBar` hands it to Image and
    // stretches it over the bar.
    std::string m_leagueGradient = "gradient_silver";
    std::string m_leagueBadge = "league_bmx_silver";
    bool m_badgeVisible = true;
};

/// A league's badge beside its name, over a thin bar of the progress in it.
class LeagueNameProgressUIA : public ParameterizedAssembly<LeagueNameProgressParams> {
public:
    explicit LeagueNameProgressUIA(UIElement parent = {}, Params params = {});

    void SetParameterLeague(const std::string& value) { Set(m_parameters.m_league, value); }
    void SetParameterLeagueProgress(float value) { Set(m_parameters.m_leagueProgress, value); }
    void SetParameterLeagueGradient(const std::string& value) { Set(m_parameters.m_leagueGradient, value); }
    void SetParameterLeagueBadge(const std::string& value) { Set(m_parameters.m_leagueBadge, value); }
    void SetParameterBadgeVisible(bool value) { Set(m_parameters.m_badgeVisible, value); }
};

}  // namespace Scrimlands
