#pragma once

#include "game/layouts/leagues/LeagueWidgets.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

struct ZVContainerLeaderboardMiniParams {
    Color m_backgroundColor = "07D4FF";
};

/// A jam's leaderboard as a slanted panel: the level name over its top edge, a league badge and a timer hanging over
/// it, and the rows below, which the panel grows with.
class ZVContainerLeaderboardMiniUIA : public ParameterizedAssembly<ZVContainerLeaderboardMiniParams> {
public:
    explicit ZVContainerLeaderboardMiniUIA(UIElement parent = {}, Params params = {});

    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }

    Exposed<TransformModifier> BaseElementModifier;
    Exposed<ZVTextFloatingRewardUIA> LevelName;
    Exposed<ZVContentLeagueBadgeUIA> LeagueBadge;
    Exposed<ZVTextTimerUIA> Timer;
    Exposed<UIElement> LeaderboardContainer;
};

}  // namespace Scrimlands
