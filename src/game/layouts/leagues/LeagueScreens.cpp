/*
 * Builds two league screens: the path from one league to the next, and the announcement of a newly
 * reached league. Each constructor lays out its whole element tree, binds the parts that others
 * need to the Exposed members through As, and finishes by handing the root to Initialized. On the
 * path screen the constructor makes the header and the scroller, then BuildPath fills the scrolled
 * content and BuildPlayButton adds the corner beside the scroller. Of that screen's parameters
 * only m_progress drives an element here; texts and icons belong to the nested assemblies.
 */
#include "game/layouts/leagues/LeagueScreens.h"

#include "game/layouts/common/ProgressionScreens.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerLeagueProgressionUIA);
REGISTER_LAYOUT(ZVContainerLeagueUpUIA);

ZVContainerLeagueProgressionUIA::ZVContainerLeagueProgressionUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Spacing(10));
    ProgressionHeader(base)
        .Nest<ZVContainerLeaguesHeaderUIA>("ZV Container Leagues Header")
        .As(ZVContainerLeaguesHeader);
    auto progression = base.Child("progression_container", ContainerSize(), ContainerSize(0.6f).PivotAndAlignment(0));
    auto scroller = ProgressionScroller(progression, List(Axle::VERTICAL).Padding(Lrtb(0, 0, 0, 100)))
                        .Horizontal()
                        .AlignH(HorizontalAlignment::LEFT);
    // The right margin keeps the next league's badge, at the end of the bar, clear of the play button in the corner,
    // on a narrow screen too.
    BuildPath(scroller.Element().Child("content_container", ContainerSize(), Fill()).Padding(Lrtb(120, 280, 40, 0)));
    // The corner is a child of the progression container, not of the scrolled content, so it keeps
    // its place while the path moves under it.
    BuildPlayButton(progression);
    Initialized(base);
}

void ZVContainerLeagueProgressionUIA::BuildPath(ElementBuilder content) {
    auto steps = content.Child("horizontal_list", ContainerSize(), Fill(), List()).As(HorizontalList);
    // IgnoreLayout on both axes takes the slide out of the list's row: it spans the list instead
    // of filling a slot between the steps.
    auto slide = steps.Child("trophy_slide_container", ContainerSize().IgnoreLayout(),
                             ContentSize().Alignment(0).IgnoreLayout());
    slide.Padding(Lrtb(130, 200, 0, 0)).Layer(10).As(TrophySlideContainer);
    auto marker = slide.Child("button_container", FixedSize(200), FixedSize(200)).Layer(2).As(ButtonContainer);
    // The marker's place is its horizontal alignment, bound to m_progress and passed on unclamped:
    // 0 is the left end of the padded slide, 0.5 the middle, and 1, the default, the right end.
    marker.H(&Align::SetAlignment, Use(m_parameters.m_progress));
    auto trophies = marker
                        .Child("trophies_container", ContainerSize().SizeLimit(100, 100).IgnoreLayout(),
                               ContentSize().Alignment(0.6f))
                        .As(TrophiesContainer);
    // The number comes from the counter's own parameter, so it is changed through
    // ZVContentLeaguePointsCounter, not through this screen's SetParameterLeaguePoints.
    trophies.Nest<ZVContentLeaguePointsCounterUIA>("ZV Content League Points Counter").As(ZVContentLeaguePointsCounter);

    auto bar = content.Child("bar_button_container", ContainerSize(0.89f).PivotAndAlignment(0).Offset(-30),
                             FixedSize(40).PivotAndAlignment(0));
    // Vertical pivot 0 on alignment 1 stands the badge's lower edge on the bar's upper edge.
    auto current = bar.Child("current_league_icon", ContainerSize().MaxSize(130).Alignment(0),
                             FixedSize(120).PivotAndAlignment(0, 1));
    current.Nest<ZVContentLeagueBadgeUIA>("ZV Content League Badge").As(ZVContentLeagueBadge);
    // Horizontally pivot 0 meets alignment 1, so this badge begins where the bar ends and reaches
    // up to 160 beyond it.
    auto next =
        bar.Child("next_league_icon", ContainerSize().MaxSize(160).PivotAndAlignment(0, 1), FixedSize(180).Offset(-32));
    // Both badges are nested under the same name, so the member ZVContentLeagueBadge1 is what
    // tells this one from the current league's. The icon given here equals the parameter's
    // default, so the two look alike until a caller sets them.
    next.Nest<ZVContentLeagueBadgeUIA>("ZV Content League Badge",
                                       {.m_leagueIcon = "images/leagues/icon_platinum_league_small"})
        .As(ZVContentLeagueBadge1);
}

void ZVContainerLeagueProgressionUIA::BuildPlayButton(ElementBuilder progression) {
    auto corner =
        progression
            .Child("play_button_container", ContentSize().PivotAndAlignment(1), ContentSize().PivotAndAlignment(0))
            .Padding(Lrtb(0, 40, 0, 20));
    auto jams =
        corner.Child("ongoing_jam_container", Anchored().Margins(10, -16).IgnoreLayout(),
                     FixedSize(190).PivotAndAlignment(0, 1).Offset(30),
                     Grid().Spacing(0, 30).MinCellSize(0, 0).MaxCellSize(0, 0).MinCellCount(1, 2).MaxCellCount(1, 2));
    // The order matters: As before Shear binds the element, while As after it binds the modifier
    // that Shear returned.
    jams.As(OngoingJamContainer).Shear(6, 0).As(OngoingJamContainerModifier);
    auto button = corner.Child("button_container", FixedSize(200), FixedSize(200)).Layer(3);
    button.Nest<ZVButtonBaseCircleUIA>("ZV Button Base Circle").As(ZVButtonBaseCircle);
}

ZVContainerLeagueUpUIA::ZVContainerLeagueUpUIA(UIElement parent) {
    auto base = Base(parent).Padding(40);
    auto column = base.Child("league_up_container", ContainerSize().MaxSize(1200), ContainerSize(),
                             List(Axle::VERTICAL, Alignment::MAX).Spacing(60).Padding(Lrtb(0, 0, 100, 200)));
    auto header = column.Child("header", ContainerSize(), ContainerSize(0.2f));
    SportLettering(header.Child("sport")).As(ZVElementSportHeader);
    PromotionHeadline(
        header.Child("header_container", ContainerSize(), ContainerSize().MaxSize(120).PivotAndAlignment(1, 0.15f)),
        "new_league_reached");
    // Fill gives the banner the height that the header and the spacing leave in the column, up to
    // 800.
    auto banner = column.Child("rank_banner", AspectRatio(), Fill().MaxSize(800),
                               List().Alignment(Alignment::CENTER).Padding(Lrtb(0, 0, 0, 60)));
    banner.Nest<ZVContentLeagueBadgeUIA>("ZV Content League Badge").As(ZVContentLeagueBadge);
    // The button hangs on the base, not on the column, so it takes no part in the column's
    // stacking.
    PromotionButton(base).As(ContinueButton);
    Initialized(base);
}

}  // namespace Scrimlands
