/*
 * Declares the play menu, which exposes its three jam panels and its base graphics to the owner.
 * The parameters are kept by the base class but drive nothing in the layout.
 */
#pragma once

#include "game/layouts/common/MenuSketch.h"
#include "game/layouts/jams/JamsContainerUIA.h"

namespace Pravix {
// A declaration is enough here, as the class only names the type inside Exposed.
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
class PlayMenuUIA : public MenuSketchAssembly<PlayMenuParams> {
public:
    // Forwards to the other constructor with an empty parent and default parameters, so the layout
    // is built in one place.
    PlayMenuUIA() : PlayMenuUIA({}, {}) {}
    PlayMenuUIA(UIElement parent, Params params);

    Exposed<Pravix::RawImage> BaseElementGraphics;
    Exposed<JamsContainerUIA> FreerunJams;
    Exposed<JamsContainerUIA> BmxJams;
    Exposed<JamsContainerUIA> SkateJams;
};

}  // namespace Scrimlands
