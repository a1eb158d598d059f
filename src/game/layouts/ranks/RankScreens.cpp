/*
 * Builds the element trees of four rank assemblies, each in its constructor: Base opens the tree,
 * children are added to it, As binds the parts that the owner needs, and Initialized closes it.
 * The header assembly is nested by both the path screen and the play popup, while the rank-up
 * screen puts the same lettering, rank and statistics box together itself. The path and the popup
 * also share a height and a padding for their lower areas, so the two match. The statistics
 * containers are left empty here.
 */
#include "game/layouts/ranks/RankScreens.h"

#include "game/layouts/common/ProgressionScreens.h"
#include "game/layouts/texts/FloatingTexts.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerRankHeaderUIA);
REGISTER_LAYOUT(ZVContainerRankProgressionUIA);
REGISTER_LAYOUT(ZVContainerRankPlayPopupUIA);
REGISTER_LAYOUT(ZVContainerRankUpUIA);

namespace {

/// The share of a screen's height that lies below its header.
constexpr float PATH_HEIGHT = 0.63f;

// Builds two nested elements and returns the inner one, so whatever the caller chains, such as
// Active or As, applies to the inner container and not to the sheared box around it. The box is at
// most 240 high, the container at most 1100 wide.
ElementBuilder StatsBox(ElementBuilder parent, std::string_view name, float topPadding) {
    auto box = parent.Child(name, Fill(), ContainerSize().MaxSize(240),
                            List(Axle::VERTICAL, Alignment::CENTER).Padding(Lrtb(0, 0, topPadding, 0)));
    box.Shear(6, 0);
    return box.Child("rank_stats_container", ContainerSize().MaxSize(1100), Fill(), List(Axle::VERTICAL));
}

List PathAreaLayout() {
    return List(Axle::VERTICAL).Padding(Lrtb(0, 0, 0, 100));
}

// Answers the new padded container, not the area it was given, so callers can bind it as their
// ContentContainer.
ElementBuilder PathContent(ElementBuilder area) {
    return area.Child("content_container", ContainerSize(), Fill()).Padding(Lrtb(80, 80, 40, 0));
}

}  // namespace

ZVContainerRankHeaderUIA::ZVContainerRankHeaderUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List());
    SportLettering(SportHeaderSlot(base)).As(ZVElementSportHeader);
    RankColumn(base).As(ZVContentRank);
    // Read through Use, so that SetParameterStatsVisible still has an effect after construction.
    // Only the inner container is switched; the outer box stays.
    StatsBox(base, "info_box", 30).Active(Use(m_parameters.m_statsVisible)).As(RankStatsContainer);
    Initialized(base);
}

ZVContainerRankProgressionUIA::ZVContainerRankProgressionUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Spacing(10));
    ProgressionHeader(base).Nest<ZVContainerRankHeaderUIA>("ZV Container Rank Header").As(ZVContainerRankHeader);
    // Alignment 0 is the bottom edge: on a screen 1000 high this area covers the lowest 630.
    auto progression =
        base.Child("progression_container", ContainerSize(), ContainerSize(PATH_HEIGHT).PivotAndAlignment(0));
    auto content = PathContent(ProgressionScroller(progression, PathAreaLayout()).Element()).As(ContentContainer);

    auto steps = content.Child("horizontal_list", ContainerSize(), Fill(), List()).As(HorizontalList);
    // IgnoreLayout takes the rank out of the row, so the steps beside it are laid out as if it
    // were not there; it is aligned to the row's right edge instead.
    auto nextRank = steps.Child("path_rank_container", FixedSize(200).Alignment(1).IgnoreLayout(),
                                FixedSize(200).PivotAndAlignment(0).Offset(-80), List(Axle::VERTICAL));
    // The rank is laid out in 200 by 200 and then shrunk as a whole, to 150 by 150.
    nextRank.Modifier<ScaleModifier>()->SetScale(0.75f);
    nextRank.Nest<ZVContentRankUIA>("ZV Content Rank").As(ZVContentRank);

    auto bar = content.Child("bar_button_container", ContainerSize().Offset(-30), FixedSize(40).PivotAndAlignment(0));
    // At 180 square the button is much taller than its bar of 40, so it overhangs the bar.
    auto button =
        bar.Child("button_container", FixedSize(180).IgnoreLayout(), FixedSize(180)).Layer(10).As(ButtonContainer);
    button.Nest<ZVButtonBaseCircleUIA>("ZV Button Base Circle").As(ZVButtonBaseCircle);
    Initialized(base);
}

ZVContainerRankPlayPopupUIA::ZVContainerRankPlayPopupUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent);
    auto cards = base.Child("cards_container", ContainerSize(), ContainerSize(0.75f).MaxSize(800).PivotAndAlignment(0))
                     .Padding(Lrtb(0, 80, 0, 100));
    auto row = cards.Child("horizontal_list", ContainerSize(0.55f).PivotAndAlignment(1),
                           ContainerSize().MaxSize(1000).PivotAndAlignment(0), List().Spacing(50));
    // Both cards ask for Fill() as their width, so they share the row evenly: a row 1050 wide
    // leaves (1050 - 50) / 2 = 500 for each.
    const auto card = [&](std::string_view name) {
        return row.Child("card_container", Fill(), ContainerSize())
            .Nest<ZVButtonBaseUIA>(name, {.m_shearEnabled = true});
    };
    card("ZV Button Base").As(ZVButtonBase);
    card("ZV Button Base 1").As(ZVButtonBase1);
    // A plain child, not a ProgressionScroller as on the path screen; only the layout and the
    // padding are the same.
    PathContent(cards.Child("scroll_area", ContainerSize(), ContainerSize(), PathAreaLayout())).As(ContentContainer);

    auto column = base.Child("list", ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Spacing(10));
    ProgressionHeader(column)
        .Nest<ZVContainerRankHeaderUIA>("ZV Container Rank Header", {.m_statsVisible = false})
        .As(ZVContainerRankHeader);
    // Stands in for the path screen's progression area, so that the header above is laid out as it
    // is there.
    column.Child("spacer", ContainerSize(), ContainerSize(PATH_HEIGHT).PivotAndAlignment(0));
    Initialized(base);
}

ZVContainerRankUpUIA::ZVContainerRankUpUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent).Padding(40);
    auto column = base.Child("rank_up_container", ContainerSize().MaxSize(1200), ContainerSize(),
                             List(Axle::VERTICAL, Alignment::CENTER).Padding(Lrtb(0, 0, 200, 200)))
                      .As(RankUpContainer);
    PromotionHeadline(column.Child("header_container", ContainerSize(), ContainerSize().MaxSize(120)),
                      "congratulations");

    auto banner = column.Child("rank_banner", ContainerSize(), Fill().MaxSize(400),
                               List().Alignment(Alignment::CENTER).Padding(Lrtb(0, 0, 0, 60)));
    RankColumn(banner, "rank_container 1", 240).As(ZVContentRank);
    // Kept in a variable because the slot takes two children, the lettering and the caption.
    auto sport = SportHeaderSlot(banner.Child("sport", ContentSize(), ContainerSize()));
    SportLettering(sport).As(ZVElementSportHeader);
    auto caption =
        sport.Child("text_container", ContentSize().PivotAndAlignment(0).Offset(20), ContentSize().Alignment(0));
    caption.Nest<ZVTextFloatingStyleUIA>("ZV Text Floating Style",
                                         {.m_textLocaId = "new_rank_reached", .m_textFontColor = "FFFFFF"});

    StatsBox(column, "info_box 1", 60).As(RankStatsContainer);
    // Added to the base and not to the column, so neither the column's list nor its width limit of
    // 1200 applies to the button.
    PromotionButton(base).As(ContinueButton);
    Initialized(base);
}

}  // namespace Scrimlands
