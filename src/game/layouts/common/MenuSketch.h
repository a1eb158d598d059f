/*
 * Gives assemblies a common set of setters, each of which hands one field of the record and the
 * new value to the base's Set. The bodies of a class template's members are compiled only when
 * they are used, so a record needs just the fields whose setters are called or have their address
 * taken. An explicit instantiation of the whole class would compile them all and so demand every
 * field.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

/// The values that the sketches of the menu carry (the play menu, the events menus, the jam popup, the main-menu
/// mock-ups, the edit tricks panel), with their setters. A class takes those that its record holds.
template <class Record>
class MenuSketchAssembly : public ParameterizedAssembly<Record> {
public:
    // The `this->` is required: Set and m_parameters belong to a base that depends on Record, and
    // an unqualified name would not be looked up there.
    void SetParameterLeagueProgression(float value) { this->Set(this->m_parameters.m_leagueProgression, value); }
    void SetParameterCurrentLeague(const std::string& value) { this->Set(this->m_parameters.m_currentLeague, value); }
    void SetParameterCurrentLeagueIcon(const std::string& value) {
        this->Set(this->m_parameters.m_currentLeagueIcon, value);
    }
    void SetParameterNextLeagueIcon(const std::string& value) { this->Set(this->m_parameters.m_nextLeagueIcon, value); }
    void SetParameterHomeLevel(const std::string& value) { this->Set(this->m_parameters.m_homeLevel, value); }
    void SetParameterCustomize(const std::string& value) { this->Set(this->m_parameters.m_customize, value); }
    void SetParameterTricks(const std::string& value) { this->Set(this->m_parameters.m_tricks, value); }
    void SetParameterEvents(const std::string& value) { this->Set(this->m_parameters.m_events, value); }
    void SetParameterPlay(const std::string& value) { this->Set(this->m_parameters.m_play, value); }
    void SetParameterPlayerName(const std::string& value) { this->Set(this->m_parameters.m_playerName, value); }
    // Progress is handed on as a plain float, with no clamping here, while the level below is text
    // that the caller has already formatted.
    void SetParameterPlayerLevelProgress(float value) { this->Set(this->m_parameters.m_playerLevelProgress, value); }
    void SetParameterPlayerLevel(const std::string& value) { this->Set(this->m_parameters.m_playerLevel, value); }
    void SetParameterCampaignKeysRefreshed(const std::string& value) {
        this->Set(this->m_parameters.m_campaignKeysRefreshed, value);
    }
    // The amount is text as well, so any grouping or shortening of the number has to be done
    // before the call.
    void SetParameterTicketAmount(const std::string& value) { this->Set(this->m_parameters.m_ticketAmount, value); }
    void SetParameterTicketIcon(const std::string& value) { this->Set(this->m_parameters.m_ticketIcon, value); }

protected:
    using ParameterizedAssembly<Record>::ParameterizedAssembly;
};

}  // namespace Scrimlands
