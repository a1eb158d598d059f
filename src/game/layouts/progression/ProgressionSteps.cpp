/*
 * Builds the steps of a progression track: a reward beside or above a bar whose past and future
 * halves meet at the step's number. The upright layout makes its halves directly, while the two
 * level layouts share LevelRewardArea and LevelBar and differ in lettering, in what they nest and
 * in the handles they expose. A BarShape carries the pictures of a bar piece to BarFace and
 * BarShadow, which draw the piece and its black shadow. The shared helpers are templates that read
 * parameters by member name, so both level layouts' parameter structs must keep those names alike.
 */
#include "game/layouts/progression/ProgressionSteps.h"

#include "game/layouts/progression/ZVContentProgressionSelectionUIA.h"

namespace Scrimlands {

namespace {

/// A piece of the bar, drawn upright: round at one end and cut at the other.
struct BarShape {
    const char* outlined;
    const char* shadow;
    // Borders of the upright picture that stretching keeps; the cut side has 0, as it has no
    // rounded corners to protect.
    Bounds seams;
    Image::Rotation rotation = Image::Rotation::ORIGINAL;

    // Answers a turned copy. The seams stay as they are, because they belong to the upright
    // picture and the image does the turning.
    BarShape Turned(Image::Rotation by = Image::Rotation::CLOCKWISE_90) const { return {outlined, shadow, seams, by}; }
};

// The round end points up. Turned clockwise by 90 it points right, as the past half and the end
// cap need; turned by 270 it points left, for the start cap.
BarShape RoundTop() {
    return {"images/solids/rounded_top_cut_bottom_rect_16_outline", "images/solids/rounded_top_cut_bottom_rect_16",
            Lrtb(18, 18, 18, 0)};
}

// The round end points down, or left after a turn of 90, so a future half is round towards the
// number and cut on the far side.
BarShape RoundBottom() {
    return {"images/solids/rounded_bottom_cut_top_rect_16_outline", "images/solids/rounded_bottom_cut_top_rect_16",
            Lrtb(18, 18, 0, 18)};
}

ImageBuilder BarFace(ElementBuilder piece, const BarShape& shape, Setting<Color> color) {
    return piece.Layer(1).Image(shape.outlined).Stretch(shape.seams).Rotation(shape.rotation).Color(color);
}

ElementBuilder BarShadow(ElementBuilder piece, const BarShape& shape) {
    // Moved 6 to the right and 12 down, on layer -1 where the face is on 1, so it shows past the
    // face's edges.
    auto shadow = piece.Child("shadow", ContainerSize().Offset(6), ContainerSize().Offset(-12)).Layer(-1);
    return shadow.Image(shape.shadow).Stretch(shape.seams).Rotation(shape.rotation).Color("000000").Element();
}

void UprightHalf(ElementBuilder half, const BarShape& shape, Setting<Color> color, Setting<bool> visible) {
    // Face and shadow get the same setting, so that neither is left showing without the other.
    BarFace(half.Visible(visible), shape, color);
    BarShadow(half, shape).Visible(visible);
}

/// Closes a level bar outside one of its ends: `side` is 0 for the left and 1 for the right.
void Cap(ElementBuilder bar, std::string_view name, float side, Setting<float> size, Setting<Color> color,
         Setting<bool> active) {
    const BarShape shape =
        RoundTop().Turned(side == 0 ? Image::Rotation::CLOCKWISE_270 : Image::Rotation::CLOCKWISE_90);
    // Pivot 1 - side against alignment side puts the cap just outside the bar: for side 0 its
    // right edge meets the bar's left edge, and for side 1 its left edge meets the bar's right
    // edge. Ignoring the layout keeps it from pushing the halves inwards. The width is set further
    // down, through SetSize.
    auto cap =
        bar.Child(name, FixedSize().PivotAndAlignment(1 - side, side).IgnoreLayout(), ContainerSize()).Active(active);
    BarFace(cap.H(&FixedSize::SetSize, size), shape, color);
    BarShadow(cap, shape).Active(active);
}

template <class Params>
void LevelHalf(ElementBuilder bar, std::string_view name, const BarShape& shape, Setting<float> weight,
               Setting<float> fill, Setting<bool> visible, const Params& p) {
    // The weight shares out the width that the rest of the row leaves. With the past at 0.5 and
    // the future at 1, the past gets 0.5 / 1.5, a third of it.
    auto half = bar.Child(name, Fill(), ContainerSize()).H(&Fill::SetLayoutWeight, weight).Visible(visible);
    BarFace(half, shape, Use(p.m_emptyColor));
    // Lays the same shape in the full colour over the empty one; fill decides how much of it is
    // drawn.
    auto filler = half.Child("filler", Fill(), ContainerSize()).H(&Fill::SetLayoutWeight, weight).Visible(visible);
    BarFace(filler, shape, Use(p.m_fullColor)).FillAmount(fill);
    BarShadow(half, shape).Visible(visible);
}

/// What tells the lettering of the two level steps apart.
struct BarLettering {
    const char* stepFont;
    float pointsSize;
    float pointsUnderlay;
};

template <class Params>
void PointsMarker(ElementBuilder bar, const BarLettering& lettering, const Params& p) {
    // Has no width of its own, so its arrows and text spread around one point between the number
    // and the future half. It is 72 high on a bar of 40 and aligned to the bottom, so it rises 32
    // above the bar.
    auto marker = bar.Child("points_container", FixedSize(0), FixedSize(72).PivotAndAlignment(0))
                      .Active(Use(p.m_pointsRequirementVisible))
                      .Layer(4);
    marker.Shear(6, 0);
    marker.Child("arrow", FixedSize(30), GraphicsSize().PivotAndAlignment(1))
        .Image("images/solids/triangle_down_42_outline");
    auto black = marker.Child("black_arrow", FixedSize(64), GraphicsSize().PivotAndAlignment(1).Offset(25))
                     .Active(Use(p.m_blackArrow));
    black.Image("images/solids/triangle_down_64").Color("000000");
    // The bottom of the text meets the top of the marker and is then lowered by 12.
    auto points =
        marker.Child("text", ContainerSize().PivotAndAlignment(1), GraphicsSize().PivotAndAlignment(0, 1).Offset(-12))
            .Text(Use(p.m_pointsRequired));
    points.Font(FontPaths::COND_BOLD)
        .Size(lettering.pointsSize)
        .Center()
        .Middle()
        .Underlay()
        .UnderlayWeight(lettering.pointsUnderlay);
}

/// A level step's stretch of the bar. Answers the element around it.
template <class Params>
ElementBuilder LevelBar(ElementBuilder base, const BarLettering& lettering, const Params& p) {
    auto holder = base.Child("progress_bar", Fill().Offset(-30), FixedSize(40));
    // The setting hides this inner bar and not the holder, so a claim button hung on the holder
    // keeps its own visibility.
    auto bar =
        holder.Child("bar stepped", Fill(), FixedSize(40), List().Spacing(8)).Active(Use(p.m_progressBarVisible));
    Cap(bar, "start", 0, Use(p.m_startCapSize), Use(p.m_startCapColor), Use(p.m_startCapVisible));
    LevelHalf(bar, "past", RoundTop().Turned(), Use(p.m_barPastWeight), Use(p.m_pastFill), Use(p.m_barPastVisible), p);

    auto step = bar.Child("text_container", ContentSize(), ContentSize(), List().Spacing(-18))
                    .Active(Use(p.m_stepTextVisible))
                    .Layer(2);
    auto number =
        step.Child("text", ContainerSize().PivotAndAlignment(1), GraphicsSize()).Text(Use(p.m_stepTextString));
    number.Font(lettering.stepFont).Size(28).Center().Middle().Underlay().UnderlayWeight(0.4f);
    PointsMarker(bar, lettering, p);

    BarShape future = RoundBottom().Turned();
    // The shadow of the future half uses the outlined picture in place of the solid one. The shape
    // is a local copy, so other bar pieces are not affected.
    future.shadow = future.outlined;
    LevelHalf(bar, "future", future, 1.0f, Use(p.m_futureFill), Use(p.m_barFutureVisible), p);
    Cap(bar, "end", 1, Use(p.m_endCapSize), Use(p.m_endCapColor), Use(p.m_endCapVisible));
    return holder;
}

/// The slanted room above a level bar, with the places of the selection and of the reward in it.
struct RewardArea {
    // Kept apart from the two elements so that a layout can expose the slant itself, as the mini
    // one does.
    TransformBuilder slant;
    ElementBuilder selection;
    ElementBuilder reward;
};

template <class Params>
RewardArea LevelRewardArea(ElementBuilder base, const Params& p) {
    // The margins of -10 let the area reach 10 past the base on either side; the padding inside
    // comes from a parameter.
    auto area = base.Child("reward_container", Anchored().Margins(-10), Fill()).Padding(Use(p.m_rewardMargins));
    auto selection = area.Child("selection_container", ContainerSize().IgnoreLayout(),
                                ContainerSize().PivotAndAlignment(0).IgnoreLayout());
    // Outside the layout and aligned to the bottom, so the selection does not push the reward
    // aside. Its height cap follows a parameter.
    selection.V(&ClampSize::SetMaxSize, Use(p.m_selectionMaxHeight)).Active(Use(p.m_selectionVisible));
    auto reward = area.Child("reward", ContainerSize().MaxSize(400), ContentSize().PivotAndAlignment(0), List());
    // The width is a share of the area but stops at 400: a ratio of 0.8 in 600 of room asks for
    // 480 and gets 400.
    reward.H(&ContainerSize::SetRatio, Use(p.m_rewardSize));
    return {area.Shear(6, 0), selection, reward};
}

ElementBuilder ClaimHolder(ElementBuilder bar, Setting<bool> active) {
    return bar.Child("claim_container", FixedSize(300), FixedSize()).Active(active);
}

}  // namespace

REGISTER_LAYOUT(ZVProgressionRewardVerticalUIA);

ZVProgressionRewardVerticalUIA::ZVProgressionRewardVerticalUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContentSize(), List().Alignment(Alignment::MAX).Spacing(60))
                    .Padding(Lrtb(24, 24, 0, 0));
    auto reward = base.Child("reward_container", Fill(), Fill()).As(RewardContainer);
    reward.Nest<ZVButtonRewardUIA>("ZV Button Reward").As(ZVButtonReward);

    // Two gaps of 20 leave 360 of the 400 for the number and the halves. The future half is made
    // first and stands at the top, with its round end down towards the number.
    auto bar = base.Child("bar", FixedSize(40), FixedSize(400), List(Axle::VERTICAL).Spacing(20));
    UprightHalf(bar.Child("future", ContainerSize(), Fill()), RoundBottom(), Use(p.m_barFutureColor),
                Use(p.m_barFutureVisible));
    auto step = bar.Child("text_container", ContainerSize(), ContentSize()).Active(Use(p.m_stepTextVisible));
    auto number = step.Child("text", ContainerSize().PivotAndAlignment(1), GraphicsSize().Offset(-6))
                      .Text(Use(p.m_stepTextString));
    number.Font(FontPaths::COND_BOLD).Center().Middle().Underlay().UnderlayWeight(0.4f);
    auto past = bar.Child("past", ContainerSize(), Fill()).V(&Fill::SetLayoutWeight, Use(p.m_barPastWeight));
    UprightHalf(past, RoundTop(), Use(p.m_barPastColor), Use(p.m_barPastVisible));
    Initialized(base);
}

REGISTER_LAYOUT(ZVProgressionRewardHorizontalUIA);

ZVProgressionRewardHorizontalUIA::ZVProgressionRewardHorizontalUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), Anchored(), List(Axle::VERTICAL));
    const RewardArea area = LevelRewardArea(base, p);
    area.selection.Nest<ZVButtonBaseUIA>("ZV Button Base").As(ZVButtonBase);
    area.reward.Active(Use(p.m_rewardVisible)).Layer(5).Nest<ZVButtonRewardUIA>("ZV Button Reward").As(ZVButtonReward);

    auto bar = LevelBar(base, {.stepFont = FontPaths::BOLD, .pointsSize = 22, .pointsUnderlay = 1}, p).As(ProgressBar);
    // Layer 10 is above the 5 of the reward and the 4 of the points marker, so neither covers the
    // claim button.
    auto claim = ClaimHolder(bar, Use(p.m_claimVsible)).Layer(10);
    claim.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_outerOutlineVisible = true, .m_shearEnabled = true})
        .As(ZVButtonBase1);
    Initialized(base);
}

REGISTER_LAYOUT(ZVProgressionRewardMiniUIA);

ZVProgressionRewardMiniUIA::ZVProgressionRewardMiniUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), Anchored(), List(Axle::VERTICAL));
    const RewardArea area = LevelRewardArea(base, p);
    // Exposes the slant and then the element it belongs to, so a caller can change either one.
    area.slant.As(RewardContainerModifier).Element().As(RewardContainer);
    area.selection.As(SelectionContainer).Nest<ZVContentProgressionSelectionUIA>("VZ Content Progression Selection");
    area.reward.Padding(Lrtb(0, 0, 0, 8)).Nest<ZVButtonRewardUIA>("ZV Button Reward").As(ZVButtonReward);

    auto bar = LevelBar(base, {.stepFont = FontPaths::COND_BOLD, .pointsSize = 28, .pointsUnderlay = 0.4f}, p);
    // The container is exposed here, while the horizontal layout exposes the button inside it.
    ClaimHolder(bar, Use(p.m_claimVsible)).As(ClaimContainer).Nest<ZVButtonBaseUIA>("ZV Button Base");
    Initialized(base);
}

}  // namespace Scrimlands
