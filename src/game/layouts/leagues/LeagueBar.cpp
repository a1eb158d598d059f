#include "game/layouts/leagues/LeagueBar.h"

#include "game/layouts/common/ProgressionScreens.h"
#include "game/layouts/common/SteppedBar.h"

namespace Scrimlands {

namespace {

/// How far a league's threshold is raised above the edge of its bar: half its height, so that it fills the gap between
/// the bar and the badge above.
constexpr float THRESHOLD_LIFT = 12;

}  // namespace

REGISTER_LAYOUT(ZVContainerLeagueBadgeUIA);
REGISTER_LAYOUT(ZVContainerLeagueBarContainerUIA);
REGISTER_LAYOUT(ZVContainerLeaguesHeaderUIA);

ZVContainerLeagueBadgeUIA::ZVContainerLeagueBadgeUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio(), Fill());
    base.Nest<ZVButtonBaseUIA>("ZV Button Base").As(ZVButtonBase);
    Initialized(base);
}

ZVContainerLeagueBarContainerUIA::ZVContainerLeagueBarContainerUIA(UIElement parent, Params params)
    : LeagueStretchAssembly(std::move(params)) {
    auto base = Base(parent, FixedSize(200), ContainerSize(), List(Axle::VERTICAL).Spacing(24));
    base.Nest<ZVContainerLeagueBadgeUIA>("ZV Container League Badge").As(ZVContainerLeagueBadge);
    // The threshold stands above the bar: centred on the bar's top edge, half of it lay on the bar.
    LeagueStepBar(SteppedBar(base.Child("progress_bar", Anchored(), FixedSize(40)), -6),
                  LeagueStepSettingsOf(m_parameters), {FontPaths::COND_BOLD, 24, 1, THRESHOLD_LIFT});
    Initialized(base);
}

ZVContainerLeaguesHeaderUIA::ZVContainerLeaguesHeaderUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List());
    SportHeaderSlot(base)
        .Nest<ZVElementSportHeaderUIA>("ZV Element Sport Header", {.m_textString = "LEAGUES"})
        .As(ZVElementSportHeader);
    auto leagues = base.Child("leagues_container", Fill(), ContainerSize()).Active(Use(m_parameters.m_leaguesVisible));
    auto column = leagues.Child("leagues_progression_container", ContainerSize(), ContainerSize().MaxSize(240),
                                List(Axle::VERTICAL, Alignment::CENTER).Padding(Lrtb(60, 0, 0, 0)));
    auto icons = column.Child("league_icons_container", ContentSize(), ContainerSize(), List())
                     .Priority(1)
                     .As(LeagueIconsContainer);
    auto trophies = icons.Child("trophies_container",
                                ContainerSize().SizeLimit(80, 80).PivotAndAlignment(0).Offset(6).IgnoreLayout(),
                                ContentSize().PivotAndAlignment(0.25f, 0));
    trophies.Layer(4)
        .Nest<ZVContentLeaguePointsCounterUIA>("ZV Content League Points Counter")
        .As(ZVContentLeaguePointsCounter);
    Initialized(base);
}

}  // namespace Scrimlands
