/*
 * Builds a slanted leaderboard panel whose height comes from its rows. The base is a vertical
 * list, but the backdrop, level name, badge and timer all ignore its layout, so
 * leaderboard_container alone decides the height. Callers add rows under that container through
 * its handle. The shear on the base slants everything inside, and a part that should stand upright
 * has to undo it.
 */
#include "game/layouts/jams/ZVContainerLeaderboardMiniUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerLeaderboardMiniUIA);

namespace {

constexpr float PANEL_WIDTH = 520;
constexpr float SHEAR = 6;
/// How far the backdrop reaches beyond the panel's right edge.
constexpr float BACKDROP_OVERHANG = -140;

/// The black edge, the coloured fill and the shadow behind the rows.
void Backdrop(ElementBuilder base, const ZVContainerLeaderboardMiniParams& p) {
    // A negative margin reaches outwards, so the edge is 660 wide on the 520 wide panel. The extra
    // length covers the gap that the lean opens at the screen's edge.
    auto edge = base.Child("BG", Anchored().MarginMax(BACKDROP_OVERHANG).IgnoreLayout(), Anchored().IgnoreLayout())
                    .Padding(Lrtb(5, 2, 5, 5));
    edge.Image("images/solids/rect").Color("000000").UseAtlas(false).Stretch(8).OnlyEdges();
    // As a child of the edge, the fill counts its margins from there and so extends a further 140
    // to the right.
    edge.Child("BG 1", Anchored().Margins(-4, BACKDROP_OVERHANG), Anchored())
        .Image("images/solids/rect")
        .Color(Use(p.m_backgroundColor))
        .Stretch();
    edge.Child("shadow", ContainerSize().Offset(5), ContainerSize().Offset(-10))
        .Layer(-2)
        .Image("images/solids/rounded_rect_6")
        .Color("000000")
        .Stretch(8);
}

}  // namespace

ZVContainerLeaderboardMiniUIA::ZVContainerLeaderboardMiniUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(PANEL_WIDTH).PivotAndAlignment(1), ContentSize().PivotAndAlignment(1),
                     List(Axle::VERTICAL, Alignment::MAX));
    // Sheared about its top right corner, its rows lean away from the screen's edge; about the centre they ran past.
    base.Shear(SHEAR, 0).Pivot(Float2::One).As(BaseElementModifier);
    Backdrop(base, p);

    base.Child("level_name_container", ContainerSize().Offset(5),
               FixedSize(0).PivotAndAlignment(1).Offset(-7).IgnoreLayout())
        .Nest<ZVTextFloatingRewardUIA>(
            "LevelName",
            {.m_textString = "Level Name", .m_textFontSize = 22, .m_textAlignH = Text::HorizontalAlignment::LEFT})
        .As(LevelName);

    auto league = base.Child("league_container", ContainerSize(0.27f).Pivot(1).Alignment(0.96f),
                             FixedSize(110).PivotAndAlignment(1).Offset(31).IgnoreLayout());
    // Cancels the panel's slant, 6 - 6 = 0, so the badge stands upright; using the constant keeps
    // the two in step.
    league.Shear(-SHEAR, 0);
    league.Nest<ZVContentLeagueBadgeUIA>("LeagueBadge", {.m_leagueName = "diamond", .m_leagueNameVisible = true})
        .As(LeagueBadge);

    // Lies from 5 to 43 below the panel's top, inside the 60 that the rows' container keeps free
    // as top padding.
    auto timer = base.Child("timer", ContentSize().Alignment(0.35f).Offset(6),
                            FixedSize(38).PivotAndAlignment(1).Offset(-5).IgnoreLayout())
                     .Padding(Lrtb(8, 8, 2, 2))
                     .Layer(1);
    timer.Image("images/solids/rounded_rect_6").Stretch(8);
    timer
        .Nest<ZVTextTimerUIA>("Timer", {.m_textLocaId = "",
                                        .m_textFontSize = 22,
                                        .m_textAlignH = Text::HorizontalAlignment::CENTER,
                                        .m_text = "Time available: 3h 22m"})
        .As(Timer);

    // Negative spacing makes neighbouring rows overlap by 6. Five rows of 80 give 400 - 24 + 60 +
    // 20 = 456, which is also the panel's height.
    base.Child("leaderboard_container", Anchored(), ContentSize(),
               List(Axle::VERTICAL, Alignment::MAX).Spacing(-6).Padding(Lrtb(12, 0, 60, 20)))
        .As(LeaderboardContainer);
    Initialized(base);
}

}  // namespace Scrimlands
