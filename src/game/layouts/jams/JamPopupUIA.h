#pragma once

#include "game/layouts/modes/PlayMenuUIA.h"

namespace Scrimlands {

/// The same stored-only values as the play menu's.
using JamPopupParams = PlayMenuParams;

/// The frame of the jam popup: a back button above a content area that takes one sport's jam panel.
class JamPopupUIA : public ParameterizedAssembly<JamPopupParams> {
public:
    explicit JamPopupUIA(UIElement parent = {}, Params params = {});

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
    Exposed<UIElement> Container;
};

}  // namespace Scrimlands
