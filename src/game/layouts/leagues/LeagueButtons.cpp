/*
 * Builds two league buttons: a wide one with the current badge, the league's name over a progress
 * bar and the next badge, and a compact one with a badge over a stepped bar. The wide one binds
 * its pictures, text and fill to its parameters with Use. The compact one takes its settings from
 * the record that it shares with the league bar and changes one of them before the bar is built.
 */
#include "game/layouts/leagues/LeagueButtons.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/common/SteppedBar.h"
#include "game/layouts/leagues/LeagueWidgets.h"

namespace Scrimlands {

REGISTER_LAYOUT(LeagueProgressionButtonUIA);
REGISTER_LAYOUT(ZVContainerLeagueButtonUIA);

namespace {

/// A badge that stands on the bottom of its container and may rise above it. Its plate is built and never drawn.
void Badge(ElementBuilder row, std::string_view name, float height, Setting<std::string> frame) {
    // The plate's height is a share of this container's: in one 80 high, 0.85 gives the current
    // badge a plate of 68 and 0.6 gives the next one 48.
    auto container = row.Child(name, ContentSize().PivotAndAlignment(0), ContainerSize().PivotAndAlignment(0));
    auto plate = container.Child("League Badge", AspectRatio().PivotAndAlignment(0).IgnoreLayout(),
                                 ContainerSize(height).PivotAndAlignment(0).IgnoreLayout());
    // Hides the fill alone, not the element, since the plate still sizes and places the picture
    // inside it.
    FlatFill(plate).Visible(false);
    plate.Child("Badge", ContainerSize(), ContainerSize().PivotAndAlignment(0))
        .Image(frame)
        .Fill()
        .Clipping()
        .Pivot(0.5f, 1)
        .Alignment(0.5f, 1);
}

}  // namespace

LeagueProgressionButtonUIA::LeagueProgressionButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The height is 0.15 of the parent's, up to 100: a parent 600 high gives 90, while one 1080
    // high would give 162 and is held to 100.
    auto base = Base(parent, ContainerSize().IgnoreLayout(), ContainerSize(0.15f).MaxSize(100),
                     List().Spacing(4).Padding(Lrtb(12, 12, 8, 12)))
                    .DebugDraw();
    FlatFill(base).As(BaseElementGraphics);
    FlatBorder(base, 8).As(BaseElementGraphics1);
    base.Button("open_league_progression").As(BaseElementController);

    Badge(base, "Badge Container 1", 0.85f, Use(p.m_currentLeagueBadge));
    auto column = base.Child("Text & Bar container", Fill(), ContainerSize(), List(Axle::VERTICAL));
    BodyText(column.Child("League Name 1", ContainerSize(), Fill()), Use(p.m_leagueName))
        .Color("000000")
        .AutoSize()
        .AutoSizeMax(34)
        .Bottom()
        .Uppercase();
    auto bar = column.Child("Progress Bar", ContainerSize(), ContainerSize(0.2f));
    FlatFill(bar).Color("000000");
    // The black fill goes on first, as the track under this one. The default amount of 0.33
    // colours about a third of it; `m_leagueProgress` has no part in this.
    FlatFill(bar).Gradient(Use(p.m_progressGradient)).UseGradient().FillAmount(Use(p.m_progressAmount));
    Badge(base, "Future Badge Container", 0.6f, Use(p.m_nextLeagueBadge));
    Initialized(base);
}

ZVContainerLeagueButtonUIA::ZVContainerLeagueButtonUIA(UIElement parent, Params params)
    : LeagueStretchAssembly(std::move(params)) {
    auto base = Base(parent, AspectRatio().MaxSize(180), ContainerSize(), List(Axle::VERTICAL).Spacing(6));
    base.Nest<ZVContentLeagueBadgeUIA>("ZV Content League Badge",
                                       {.m_leagueIcon = "images/leagues/icon_bronze_league_small"});
    // Both fillers follow the future's fill.
    LeagueStepSettings settings = LeagueStepSettingsOf(m_parameters);
    // Has to come before the settings go to `LeagueStepBar`. With `m_pastFill` at 1 and
    // `m_futureFill` at 0.4, both stretches get 0.4.
    settings.pastFill = Use(m_parameters.m_futureFill);
    // Margins of -10 carry the bar past the button by 10 on each side, so a button 180 wide has a
    // bar of 200. The closing -6 stands where the league bar passes `THRESHOLD_LIFT`, so the
    // threshold is lowered here instead of raised.
    LeagueStepBar(SteppedBar(base.Child("progress_bar", Anchored().Margins(-10), FixedSize(40)), -6), settings,
                  {"fonts/futuracom/latin-bold-condensed", 30, 0.26f, -6});
    Initialized(base);
}

}  // namespace Scrimlands
