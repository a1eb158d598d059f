/*
 * Builds the play card and the sketch of a rank step. The card's constructor lays out the
 * background, the own-level icon and the content area, then has `BuildProgressBar` add to the
 * sheared container and `BuildButtons` to the base, so the buttons stay outside the card's shear
 * and padding. `Initialized` comes last, when all exposed parts are bound.
 */
#include "game/layouts/ranks/PlayCards.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/common/SteppedBar.h"

namespace Scrimlands {

namespace {

/// How far the rectangular button reaches above the card's bottom: half of its 40-high row, half of its own 100, and
/// its outline.
constexpr float OWN_LEVEL_ICON_LIFT = 20 + 50 + 8;

}  // namespace

REGISTER_LAYOUT(ZVContainerPlayCardUIA);
REGISTER_LAYOUT(ZVContainerRankStepUIA);

ZVContainerPlayCardUIA::ZVContainerPlayCardUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent);
    auto card = base.Child("container", Anchored(), Fill()).Padding(Lrtb(0, 0, 0, 50));
    // The slant is configured but switched off, so the card stands upright until the shear is
    // enabled.
    card.Shear(6, 0).Enabled(false);
    auto background = card.Child("background_container", ContainerSize().IgnoreLayout(),
                                 ContainerSize().PivotAndAlignment(0).IgnoreLayout());
    // Only the colour is overridden, so the panel keeps its other defaults and starts with its
    // timer shown.
    background
        .Nest<ZVContentProgressionSelectionUIA>("VZ Content Progression Selection", {.m_backgroundColor = "07D4FF"})
        .As(VZContentProgressionSelection);
    auto ownLevel = background.Child("own_level_icon", GraphicsSize().PivotAndAlignment(0),
                                     ContainerSize(0.15f).PivotAndAlignment(0));
    ownLevel.Active(Use(m_parameters.m_ownLevel)).Image("images/own_level_corner_icon");
    // The rectangular button lies over the card's lower corners, so while it shows the icon stands on it.
    ownLevel.V(&Ruler::SetOffset,
               Use(m_parameters.m_rectButtonVisible, [](bool shown) { return shown ? OWN_LEVEL_ICON_LIFT : 0.0f; }));
    card.Child("content_container").Padding(Lrtb(0, 0, 0, 60)).As(ContentContainer);
    BuildProgressBar(card);
    BuildButtons(base);
    Initialized(base);
}

void ZVContainerPlayCardUIA::BuildProgressBar(ElementBuilder card) {
    // Pivot 1 on alignment 0 puts the bar's top on the container's lower edge, so it hangs below
    // that edge.
    auto progress = card.Child("progress_bar", Fill().Offset(-30), FixedSize(40).PivotAndAlignment(1, 0));
    auto bar = SteppedBar(progress.Active(Use(m_parameters.m_progressBarVisible)), 8);
    // The calls add the pieces in their order along the bar, with the step's label between past
    // and future.
    BarStartCap(bar);
    BarPast(bar);
    auto step = bar.Child("text_container", ContentSize(), ContentSize())
                    .Child("text", ContainerSize().PivotAndAlignment(1), GraphicsSize().Offset(-6));
    step.Text()
        .Font("fonts/futuracom/latin-bold-condensed")
        .Size(40)
        .Center()
        .Middle()
        .Underlay()
        .UnderlayWeight(0.25f);
    BarFuture(bar);
    BarEndCap(bar);
    // `As` has to come before `Nest` to catch the container and not the button inside it. The
    // container also vanishes with the progress bar, its parent.
    progress.Child("claim_container", FixedSize(300), FixedSize())
        .As(ClaimContainer)
        .Nest<ZVButtonBaseUIA>("ZV Button Base");
}

void ZVContainerPlayCardUIA::BuildButtons(ElementBuilder base) {
    auto& p = m_parameters;
    auto row = base.Child("buttons_container", ContainerSize(), FixedSize(40).PivotAndAlignment(0));
    // Three quarters of the row, but at least 400: a row of 1000 gives 750, one of 500 gives 400
    // instead of 375.
    auto rect = row.Child("rect_button_container", ContainerSize(0.75f).MinSize(400), FixedSize())
                    .Active(Use(p.m_rectButtonVisible));
    rect.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_outerOutlineVisible = true, .m_buttonControllerEnabled = true})
        .As(ZVButtonBase);
    // At 200 it is far taller than its 40-high row and spills over it. `IgnoreLayout` keeps it
    // from taking up room there.
    auto round = row.Child("round_button_container", FixedSize(200).IgnoreLayout(), FixedSize(200))
                     .Active(Use(p.m_roundButtonVisible))
                     .Layer(3);
    round.Nest<ZVButtonBaseCircleUIA>("ZV Button Base Circle", {.m_shearReverseActive = true}).As(ZVButtonBaseCircle);
}

ZVContainerRankStepUIA::ZVContainerRankStepUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, Fill(), Anchored(), List(Axle::VERTICAL));
    auto slanted = base.Child("Element 2", ContainerSize(), Fill());
    slanted.Shear(6, 0);
    auto column = slanted
                      .Child("Element 1", ContainerSize().Alignment(1),
                             ContainerSize().MaxSize(600).PivotAndAlignment(0), List(Axle::VERTICAL, Alignment::MAX))
                      .DebugDraw();
    column.Child("Element 1", ContainerSize(), FixedSize()).DebugDraw();
    column.Child("Element 1", ContainerSize(), Fill());
    auto square = column.Child("Element 2", ContainerSize(), AspectRatio()).DebugDraw();
    square.Child("Element 1", ContainerSize(), ContainerSize(0.82f).PivotAndAlignment(0).Offset(30)).Image("default");
    // The strip's width is `m_stepLength` times the base's: 1 spans it, 0.5 covers half.
    FlatFill(base.Child("Element 1", ContainerSize().PivotAndAlignment(1), FixedSize(40))
                 .H(&ContainerSize::SetRatio, Use(m_parameters.m_stepLength)));
    Initialized(base);
}

}  // namespace Scrimlands
