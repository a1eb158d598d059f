/*
 * Builds one step of the reward path as a column: the reward on top and its stretch of the
 * progress bar below. The bar is put together from left to right, from start cap through past
 * stretch, step text, points marker and future stretch to end cap, so the order of these calls is
 * the order of the pieces. Sizes, colours and visibility are bound to the parameters, so the
 * setters can drive them after construction.
 */
#include "game/layouts/seasons/SeasonRewardStepUIA.h"

#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/common/SteppedBar.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVProgressionRewardBottomUIA);

ZVProgressionRewardBottomUIA::ZVProgressionRewardBottomUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, FixedSize(), Anchored(), List(Axle::VERTICAL).Alignment(Alignment::MAX))
                    .H(&FixedSize::SetSize, Use(p.m_stepWidth));
    // The arrow ignores the vertical layout, so it takes no height from the reward. The image
    // points down and is turned by 180 degrees to point up.
    base.Child("arrow 2", FixedSize(80).Offset(30), GraphicsSize().PivotAndAlignment(0, 1).Offset(-12).IgnoreLayout())
        .Active(Use(p.m_rewardVisible))
        .Image("images/solids/triangle_down_64")
        .Color("000000")
        .Rotation(Image::Rotation::CLOCKWISE_180);
    // The margins of -10 let this area reach 10 past the step on each side. With the defaults it
    // is 360 + 20 = 380 wide, less 40 + 40 of padding gives 300, and the reward takes 0.8 of that,
    // 240, well below its cap of 400.
    auto area = base.Child("reward_container", Anchored().Margins(-10), Fill()).Padding(Use(p.m_rewardMargins));
    area.Transform().Shear(6, 0);
    area.Child("reward", ContainerSize().MaxSize(400), ContentSize().PivotAndAlignment(1), List())
        .H(&ContainerSize::SetRatio, Use(p.m_rewardSize))
        .Active(Use(p.m_rewardVisible))
        .Nest<ZVButtonRewardUIA>("ZV Button Reward")
        .As(ZVButtonReward);

    auto holder = base.Child("progress_bar", Fill().Offset(-30), FixedSize(40));
    auto bar = SteppedBar(holder, 8).Active(Use(p.m_progressBarVisible));
    BarStartCap(bar, Use(p.m_startCapColor), Use(p.m_startCapVisible)).H(&FixedSize::SetSize, Use(p.m_startCapSize));
    const BarStretch past = BarPast(bar, Use(p.m_barPastVisible));
    // The weight goes to the stretch and, below, to its filler as well; both need the same value
    // to stay in step.
    past.element.H(&Fill::SetLayoutWeight, Use(p.m_barPastWeight));
    past.face.Color(Use(p.m_emptyColor));
    past.filler.Color(Use(p.m_fullColor)).FillAmount(Use(p.m_pastFill));
    past.filler.Element().H(&Fill::SetLayoutWeight, Use(p.m_barPastWeight));

    bar.Child("text_container", ContentSize(), ContentSize().PivotAndAlignment(0), List().Spacing(-18))
        .Active(Use(p.m_stepTextVisible))
        .Child("text", ContainerSize().PivotAndAlignment(1), GraphicsSize())
        .Text(Use(p.m_stepTextString))
        .Size(40)
        .Center()
        .Middle()
        .Underlay()
        .Font(FontPaths::COND_BOLD)
        .UnderlayWeight(0.25f);
    // With a width of zero the marker takes no room in the bar, so it stands exactly where the
    // past stretch ends and the future one begins.
    auto marker = bar.Child("points_container", FixedSize(0), FixedSize(72).PivotAndAlignment(0))
                      .Active(Use(p.m_pointsRequirementVisible));
    marker.Transform().Shear(6, 0);
    marker.Child("arrow", FixedSize(30), GraphicsSize().PivotAndAlignment(1))
        .Image("images/solids/triangle_down_42_outline");
    marker.Child("text", ContainerSize().PivotAndAlignment(1), GraphicsSize().PivotAndAlignment(0, 1).Offset(-12))
        .Text(Use(p.m_pointsRequired))
        .Size(28)
        .Center()
        .Middle()
        .Underlay()
        .Font(FontPaths::COND_BOLD)
        .UnderlayWeight(0.28f);

    const BarStretch future = BarFuture(bar, Use(p.m_barFutureVisible));
    future.face.Color(Use(p.m_emptyColor));
    future.filler.Color(Use(p.m_fullColor)).FillAmount(Use(p.m_futureFill));
    BarEndCap(bar, Use(p.m_endCapColor), Use(p.m_endCapVisible)).H(&FixedSize::SetSize, Use(p.m_endCapSize));

    // The claim button hangs on the holder, not on the bar, so it can show while
    // m_progressBarVisible is off. ClaimContainer stands for this outer element, not for the
    // button nested in it.
    holder.Child("claim_container", FixedSize(300), FixedSize())
        .Active(Use(p.m_claimVsible))
        .As(ClaimContainer)
        .Nest<ZVButtonBaseUIA>("ZV Button Base");
    Initialized(base);
}

}  // namespace Scrimlands
