#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class ZVContentLeagueBadgeUIA;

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

struct ZVContainerLeagueButtonParams {
    float m_progressFill = 0.26f;  // stored only
    float m_startCapSize = 16;
    bool m_startCapVisible = false;
    float m_pastFill = 1;  // stored only
    float m_futureFill = 1;
    Color m_emptyColor = "D8D9DA";  // stored only
    Color m_fullColor = "FFC632";
    Color m_startCapColor = "FFC632";  // stored only
    float m_barPastWeight = 1;
    bool m_barPastVisible = true;
    float m_endCapSize = 16;
    bool m_endCapVisible = false;
    bool m_stepTextVisible = true;
    std::string m_stepText = "1100+";
    float m_leaguePoints = 665;  // stored only
    bool m_barFutureVisible = true;
    Color m_endCapColor = "FFC632";  // stored only
};

/// A league's badge over a stepped progress bar. Both fillers follow `FutureFill`.
class ZVContainerLeagueButtonUIA : public ParameterizedAssembly<ZVContainerLeagueButtonParams> {
public:
    explicit ZVContainerLeagueButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterProgressFill(float value) { Set(m_parameters.m_progressFill, value); }
    void SetParameterStartCapSize(float value) { Set(m_parameters.m_startCapSize, value); }
    void SetParameterStartCapVisible(bool value) { Set(m_parameters.m_startCapVisible, value); }
    void SetParameterPastFill(float value) { Set(m_parameters.m_pastFill, value); }
    void SetParameterFutureFill(float value) { Set(m_parameters.m_futureFill, value); }
    void SetParameterEmptyColor(Color value) { Set(m_parameters.m_emptyColor, value); }
    void SetParameterFullColor(Color value) { Set(m_parameters.m_fullColor, value); }
    void SetParameterStartCapColor(Color value) { Set(m_parameters.m_startCapColor, value); }
    void SetParameterBarPastWeight(float value) { Set(m_parameters.m_barPastWeight, value); }
    void SetParameterBarPastVisible(bool value) { Set(m_parameters.m_barPastVisible, value); }
    void SetParameterEndCapSize(float value) { Set(m_parameters.m_endCapSize, value); }
    void SetParameterEndCapVisible(bool value) { Set(m_parameters.m_endCapVisible, value); }
    void SetParameterStepTextVisible(bool value) { Set(m_parameters.m_stepTextVisible, value); }
    void SetParameterStepText(const std::string& value) { Set(m_parameters.m_stepText, value); }
    void SetParameterLeaguePoints(float value) { Set(m_parameters.m_leaguePoints, value); }
    void SetParameterBarFutureVisible(bool value) { Set(m_parameters.m_barFutureVisible, value); }
    void SetParameterEndCapColor(Color value) { Set(m_parameters.m_endCapColor, value); }

    Exposed<ZVContentLeagueBadgeUIA> ZVContentLeagueBadge;
};

}  // namespace Scrimlands
