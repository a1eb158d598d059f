/*
 * Declares the panel that shows one sport's jams, with its parameters and the parts that other
 * code works on. The parameters cover the sport's look and the two action keys; the jams, the
 * league and the prices go in through the exposed parts instead. The constructor builds
 * everything, using BuildCards for the two cards at the end of the column.
 */
#pragma once

#include "game/layouts/leagues/LeagueProgressionUIA.h"
#include "game/layouts/tokens/ResourceWidgets.h"

namespace Scrimlands {

struct JamsContainerParams {
    // Used for the panel's ground, the join card and the start card's strip, while m_sportColor1
    // colours the lines of the dividers.
    Color m_sportColor2 = "6094CB";
    std::string m_sportImage = "sport_splash_freerun";
    std::string m_sportName = "Freerun";
    Color m_sportColor1 = "2A5D93";
    // Empty by default, as is the join key, so the creator of the panel supplies both actions.
    std::string m_hostJamActionKey;
    std::string m_joinJamActionKey;
};

/// The jams of one sport: those that are running, and cards to join or to start one.
class JamsContainerUIA : public ParameterizedAssembly<JamsContainerParams> {
public:
    JamsContainerUIA() : JamsContainerUIA({}, {}) {}
    JamsContainerUIA(UIElement parent, Params params);

    void SetParameterSportColor2(Color value) { Set(m_parameters.m_sportColor2, value); }
    void SetParameterSportImage(const std::string& value) { Set(m_parameters.m_sportImage, value); }
    void SetParameterSportName(const std::string& value) { Set(m_parameters.m_sportName, value); }
    void SetParameterSportColor1(Color value) { Set(m_parameters.m_sportColor1, value); }
    void SetParameterHostJamActionKey(const std::string& value) { Set(m_parameters.m_hostJamActionKey, value); }
    void SetParameterJoinJamActionKey(const std::string& value) { Set(m_parameters.m_joinJamActionKey, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<LeagueProgressionUIA> LeagueProgression;
    // The list under the ongoing jams heading. The constructor leaves it empty.
    Exposed<UIElement> JamList;
    Exposed<UIElement> JoinNewJam;
    Exposed<Image> JoinNewJamGraphics;
    Exposed<Image> JoinNewJamGraphics1;
    Exposed<Button> JoinNewJamController;
    Exposed<ResourceCostUIA> ResourceCost;
    Exposed<UIElement> StartNewJam;
    Exposed<Image> StartNewJamGraphics;
    Exposed<Image> StartNewJamGraphics1;
    Exposed<Button> StartNewJamController;
    Exposed<ResourceCostUIA> ResourceCost1;

private:
    // Called once by the constructor. A second call would add both cards again and bind the
    // exposed card members anew.
    void BuildCards(ElementBuilder column);
};

}  // namespace Scrimlands
