#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class LeagueProgressionUIA;
class OverallLeaderboardUIA;

struct JamTableParams {
    std::string m_title = "Ranked Match # 0";            // stored only
    std::string m_time = "0h 00min";                     // stored only
    Color m_dividerColor = "7FCBDA";                     // stored only
    std::string m_newMissionText = "Get a new Mission";  // stored only
    std::string m_timeLeft = "2h 15m";                   // stored only
    float m_maxWidth = 0;
};

/// The results table of a jam: a panel that holds the overall leaderboard. A maximum width of 0 is none.
class JamTableUIA : public ParameterizedAssembly<JamTableParams> {
public:
    explicit JamTableUIA(UIElement parent = {}, Params params = {});

    void SetParameterTitle(const std::string& value) { Set(m_parameters.m_title, value); }
    void SetParameterTime(const std::string& value) { Set(m_parameters.m_time, value); }
    void SetParameterDividerColor(Color value) { Set(m_parameters.m_dividerColor, value); }
    void SetParameterNewMissionText(const std::string& value) { Set(m_parameters.m_newMissionText, value); }
    void SetParameterTimeLeft(const std::string& value) { Set(m_parameters.m_timeLeft, value); }
    void SetParameterMaxWidth(float value) { Set(m_parameters.m_maxWidth, value); }

    Exposed<OverallLeaderboardUIA> Overall;
};

struct JamOverviewWindowParams {
    std::string m_jamHeaderImage = "league_icon_temp";
    std::string m_jamName = "--";
    std::string m_levelAuthor = "--";
    std::string m_jamWindowHeader = "--";
    bool m_header = false;
};

/// The window of one jam: its picture, name and author, its results table and a button to the leagues, with an
/// optional heading on top of it.
class JamOverviewWindowUIA : public ParameterizedAssembly<JamOverviewWindowParams> {
public:
    explicit JamOverviewWindowUIA(UIElement parent = {}, Params params = {});

    void SetParameterJamHeaderImage(const std::string& value) { Set(m_parameters.m_jamHeaderImage, value); }
    void SetParameterJamName(const std::string& value) { Set(m_parameters.m_jamName, value); }
    void SetParameterLevelAuthor(const std::string& value) { Set(m_parameters.m_levelAuthor, value); }
    void SetParameterJamWindowHeader(const std::string& value) { Set(m_parameters.m_jamWindowHeader, value); }
    void SetParameterHeader(bool value) { Set(m_parameters.m_header, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> FinalResults;
    Exposed<Image> FinalResultsGraphics;
    Exposed<UIElement> FinalResults1;
    Exposed<Text> FinalResults1graphics;
    Exposed<JamTableUIA> JamTable;
    Exposed<LeagueProgressionUIA> LeagueProgression;

private:
    void BuildJamHeader(ElementBuilder base);
};

}  // namespace Scrimlands
