#pragma once

#include "game/layouts/common/Design.h"
#include "game/layouts/leagues/LeagueBar.h"

namespace Scrimlands {

struct LeagueProgressionButtonParams {
    std::string m_leagueName = "SILVER LEAGUE";
    float m_leagueProgress = 0.58f;  // stored only
    std::string m_currentLeagueBadge = "league_bmx_silver";
    std::string m_nextLeagueBadge = "league_bmx_gold";
    LinearGradient m_progressGradient{"5A7A87", "95BEC1", Axle::HORIZONTAL};
    float m_progressAmount = 0.33f;
};

/// A button with the current league's badge, its name over a progress bar, and the next league's badge.
class LeagueProgressionButtonUIA : public ParameterizedAssembly<LeagueProgressionButtonParams> {
public:
    explicit LeagueProgressionButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterLeagueName(const std::string& value) { Set(m_parameters.m_leagueName, value); }
    void SetParameterLeagueProgress(float value) { Set(m_parameters.m_leagueProgress, value); }
    void SetParameterCurrentLeagueBadge(const std::string& value) { Set(m_parameters.m_currentLeagueBadge, value); }
    void SetParameterNextLeagueBadge(const std::string& value) { Set(m_parameters.m_nextLeagueBadge, value); }
    void SetParameterProgressGradient(const LinearGradient& value) { Set(m_parameters.m_progressGradient, value); }
    void SetParameterProgressAmount(float value) { Set(m_parameters.m_progressAmount, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
};

/// The values of a league bar's stretch, except that the past stretch starts full.
struct ZVContainerLeagueButtonParams : ZVContainerLeagueBarContainerParams {
    ZVContainerLeagueButtonParams() { m_pastFill = 1; }  // stored only: both fillers follow `FutureFill`
};

/// A league's badge over a stepped progress bar. Both fillers follow `FutureFill`.
class ZVContainerLeagueButtonUIA : public LeagueStretchAssembly<ZVContainerLeagueButtonParams> {
public:
    explicit ZVContainerLeagueButtonUIA(UIElement parent = {}, Params params = {});
};

}  // namespace Scrimlands
