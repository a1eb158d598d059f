#pragma once

#include "game/layouts/modes/PlayMenuUIA.h"

namespace Scrimlands {

/// The same stored-only values as the play menu's: the menus are samples that no parameter changes.
using EventsMenuParams = PlayMenuParams;

/// What both versions of the events menu share: their parameters and the sketch under them.
class EventsMenuBase : public ParameterizedAssembly<EventsMenuParams> {
public:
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

protected:
    explicit EventsMenuBase(Params params) : ParameterizedAssembly(std::move(params)) {}

    struct Built {
        ElementBuilder base;
        ElementBuilder topBar;  // empty, for the menu's own buttons
    };
    /// The tree over `parent`, with or without the backdrop.
    Built Build(UIElement parent, bool backdrop);
};

/// The events menu: the back button, the challenges, custom games with their price and a list for ranked matches.
class EventsMenuUIA : public EventsMenuBase {
public:
    EventsMenuUIA() : EventsMenuUIA({}, {}) {}
    EventsMenuUIA(UIElement parent, Params params);
};

/// The earlier events menu, without the backdrop and with the bonus and resources in its top bar.
class EventsMenu : public EventsMenuBase {
public:
    EventsMenu() : EventsMenu({}, {}) {}
    EventsMenu(UIElement parent, Params params);
};

}  // namespace Scrimlands
