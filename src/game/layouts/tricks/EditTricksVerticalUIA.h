#pragma once

#include "game/layouts/common/Design.h"
#include "game/layouts/common/MenuSketch.h"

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
class EditTricksVerticalUIA : public MenuSketchAssembly<EditTricksVerticalParams> {
public:
    explicit EditTricksVerticalUIA(UIElement parent = {}, Params params = {});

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
