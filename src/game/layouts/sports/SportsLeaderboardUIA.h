#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class LeaderboardUIA;
class SportSelectorContainerUIA;

struct SportsLeaderboardParams {
    Color m_sportColor = "FFFFFF";
};

/// A leaderboard under the three sport tabs, parted from them by a strip in the sport's colour.
class SportsLeaderboardUIA : public ParameterizedAssembly<SportsLeaderboardParams> {
public:
    SportsLeaderboardUIA() : SportsLeaderboardUIA({}, {}) {}
    SportsLeaderboardUIA(UIElement parent, Params params);

    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }

    Exposed<SportSelectorContainerUIA> SportSelectorContainer;
    Exposed<LeaderboardUIA> Leaderboard;
};

}  // namespace Scrimlands
