#pragma once

#include "game/layouts/jams/JamsContainerUIA.h"

namespace Pravix {
class RawImage;
}  // namespace Pravix

namespace Scrimlands {

/// All are stored only.
struct PlayMenuParams {
    float m_leagueProgression = 0.4f;
    std::string m_currentLeague = "Silver League";
    std::string m_currentLeagueIcon = "default";
    std::string m_nextLeagueIcon = "default";
    std::string m_homeLevel = "home level";
    std::string m_customize = "customize";
    std::string m_tricks = "tricks";
    std::string m_events = "events";
    std::string m_play = "play";
    std::string m_playerName = "RampRaccoon";
    float m_playerLevelProgress = 0.58f;
    std::string m_campaignKeysRefreshed = "More in 2 Minutes";
    std::string m_ticketAmount = "3/5";
    std::string m_ticketIcon = "default";
};

/// The jams of the three sports, side by side.
class PlayMenuUIA : public ParameterizedAssembly<PlayMenuParams> {
public:
    explicit PlayMenuUIA(UIElement parent = {}, Params params = {});

    void SetParameterLeagueProgression(float value) { Set(m_parameters.m_leagueProgression, value); }
    void SetParameterCurrentLeague(const std::string& value) { Set(m_parameters.m_currentLeague, value); }
    void SetParameterCurrentLeagueIcon(const std::string& value) { Set(m_parameters.m_currentLeagueIcon, value); }
    void SetParameterNextLeagueIcon(const std::string& value) { Set(m_parameters.m_nextLeagueIcon, value); }
    void SetParameterHomeLevel(const std::string& value) { Set(m_parameters.m_homeLevel, value); }
    void SetParameterCustomize(const std::string& value) { Set(m_parameters.m_customize, value); }
    void SetParameterTricks(const std::string& value) { Set(m_parameters.m_tricks, value); }
    void SetParameterEvents(const std::string& value) { Set(m_parameters.m_events, value); }
    void SetParameterPlay(const std::string& value) { Set(m_parameters.m_play, value); }
    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterPlayerLevelProgress(float value) { Set(m_parameters.m_playerLevelProgress, value); }
    void SetParameterCampaignKeysRefreshed(const std::string& value) {
        Set(m_parameters.m_campaignKeysRefreshed, value);
    }
    void SetParameterTicketAmount(const std::string& value) { Set(m_parameters.m_ticketAmount, value); }
    void SetParameterTicketIcon(const std::string& value) { Set(m_parameters.m_ticketIcon, value); }

    Exposed<Pravix::RawImage> BaseElementGraphics;
    Exposed<JamsContainerUIA> FreerunJams;
    Exposed<JamsContainerUIA> BmxJams;
    Exposed<JamsContainerUIA> SkateJams;
};

}  // namespace Scrimlands
