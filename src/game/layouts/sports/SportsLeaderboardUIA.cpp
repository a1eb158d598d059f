/*
 * Stacks the sport selector, a coloured strip and the leaderboard in one vertical panel, in the
 * order they are added. The strip's colour is the one parameter that changes later; the selector
 * and the leaderboard are reached through the Exposed members filled here.
 */
#include "game/layouts/sports/SportsLeaderboardUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/jams/Leaderboards.h"
#include "game/layouts/sports/SportSelectors.h"

namespace Scrimlands {

REGISTER_LAYOUT(SportsLeaderboardUIA);

SportsLeaderboardUIA::SportsLeaderboardUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, FixedSize(480).PivotAndAlignment(1).Offset(20), ContentSize());
    auto panel = base.Child("Container", ContainerSize().PivotAndAlignment(1), FixedSize(880).PivotAndAlignment(0),
                            List(Axle::VERTICAL, Alignment::MAX).Padding(Lrtb(0, 0, 10, 0)));
    // The panel's colour is built switched off: behind the tabs only the backing and the strip draw.
    FlatFill(panel).Color("1E1F1F").Visible(false);
    FlatFill(panel.Child("BG", ContainerSize().MaxSize(400).PivotAndAlignment(1).Offset(20).IgnoreLayout(),
                         ContainerSize(2).PivotAndAlignment(1).IgnoreLayout()))
        .Color("1D1D1D");
    panel.Nest<SportSelectorContainerUIA>("SportSelectorContainer").As(SportSelectorContainer);
    // The strip is 640 wide against the base's 480 and is aligned at 1, so it runs 160 past the
    // panel on the other side.
    auto strip = panel.Child("Divider", FixedSize(640).PivotAndAlignment(1).IgnoreLayout(), FixedSize(12));
    FlatFill(strip).Color(Use(m_parameters.m_sportColor));
    FlatBorder(strip, Lrtb(4, 4, 0, 4)).Clipping();
    panel.Nest<LeaderboardUIA>("Leaderboard").As(Leaderboard);
    Initialized(base);
}

}  // namespace Scrimlands
