#pragma once

#include "game/layouts/common/Design.h"

namespace Pravix {
class RawImage;
}

namespace Scrimlands {

class TrickCardSlot;

struct EditTricksVerticalParams {
    float m_leagueProgression = 0.4f;                           // stored only
    std::string m_currentLeague = "Silver League";              // stored only
    std::string m_currentLeagueIcon = "default";                // stored only
    std::string m_nextLeagueIcon = "default";                   // stored only
    std::string m_homeLevel = "home level";                     // stored only
    std::string m_customize = "customize";                      // stored only
    std::string m_tricks = "tricks";                            // stored only
    std::string m_events = "events";                            // stored only
    std::string m_play = "play";                                // stored only
    std::string m_playerName = "Rail Rat";                      // stored only
    float m_playerLevelProgress = 0.58f;                        // stored only
    std::string m_campaignKeysRefreshed = "More in 2 Minutes";  // stored only
    std::string m_ticketAmount = "3/5";                         // stored only
    std::string m_ticketIcon = "default";                       // stored only
    bool m_swapSpotVisible = true;
};

/// A lobby panel for editing a track's tricks: the trick list, a top bar, the challenges, two trick card slots
/// between arrows that swap the spot, and a hidden row of buttons to plan, go on and start a run.
class EditTricksVerticalUIA : public ParameterizedAssembly<EditTricksVerticalParams> {
public:
    explicit EditTricksVerticalUIA(UIElement parent = {}, Params params = {});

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
    void SetParameterSwapSpotVisible(bool value) { Set(m_parameters.m_swapSpotVisible, value); }

    Exposed<Pravix::RawImage> BaseElementGraphics;
    Exposed<UIElement> LobbyParent;
    Exposed<UIElement> LeftArrow;
    Exposed<Image> LeftArrowGraphics;
    Exposed<UIElement> RightArrow;
    Exposed<Image> RightArrowGraphics;

private:
    void BuildLobby(ElementBuilder base);
    void BuildBottom(ElementBuilder lobby);
    void BuildCards(ElementBuilder base);
};

}  // namespace Scrimlands
