#pragma once

#include "game/layouts/texts/FloatingTexts.h"

namespace Scrimlands {

struct ZVButtonContentRankStatsParams {
    Color m_backgroundColor = "173587";
};

/// A panel with a heading and a row for a rank's statistics.
class ZVButtonContentRankStatsUIA : public ParameterizedAssembly<ZVButtonContentRankStatsParams> {
public:
    explicit ZVButtonContentRankStatsUIA(UIElement parent = {}, Params params = {});

    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    /// Sizes the row for that many statistics, which it then shows at the largest size that the panel allows.
    void FitStatCount(int count);

    Exposed<Image> BaseElementGraphics;
    Exposed<ZVTextFloatingRewardUIA> ZVTextFloatingReward;
    Exposed<UIElement> StatsContainer;
};

struct ZVContentRankStatParams {
    std::string m_statnameTextLocaId = "FRONT MANUAL";
    std::string m_statdefinitionTextLocaId = "POINTS";
    std::string m_statIcon = "images/stats/stat_icon_bmx_backflip";
    std::string m_score = "40";
};

/// One statistic of a rank: its name, its icon and value, and its unit.
class ZVContentRankStatUIA : public ParameterizedAssembly<ZVContentRankStatParams> {
public:
    explicit ZVContentRankStatUIA(UIElement parent = {}, Params params = {});

    void SetParameterStatnameTextLocaId(const std::string& value) { Set(m_parameters.m_statnameTextLocaId, value); }
    void SetParameterStatdefinitionTextLocaId(const std::string& value) {
        Set(m_parameters.m_statdefinitionTextLocaId, value);
    }
    void SetParameterStatIcon(const std::string& value) { Set(m_parameters.m_statIcon, value); }
    void SetParameterScore(const std::string& value) { Set(m_parameters.m_score, value); }
};

}  // namespace Scrimlands
