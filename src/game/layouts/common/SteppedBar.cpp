/*
 * Assembles a horizontal bar from caps, stretches and their shadows, with a step label over it.
 * Caps and stretches take their picture, seams and rotation from one shape record and pass it on
 * to their shadow. LeagueStepBar binds the pieces to its settings in the order start cap, past,
 * label, future, end cap. The caps and the label ignore the row's layout, so past and future
 * divide its width between them.
 */
#include "game/layouts/common/SteppedBar.h"

namespace Scrimlands {

namespace {

// Borrows its names as plain pointers, so the strings must live as long as the shape is used.
// BarFuture's local array lasts through its call to Stretch.
struct BarShape {
    const char* frame;
    const char* shadowFrame;
    Bounds seams;
    Image::Rotation rotation;
};

// The cut side has no corner to protect, hence the seam of 0 there. A turn of 270 degrees points
// the round side left, 90 points it right.
BarShape RoundedTop(Image::Rotation rotation) {
    return {"images/solids/rounded_top_cut_bottom_rect_16_outline", "images/solids/rounded_top_cut_bottom_rect_16",
            Lrtb(18, 18, 18, 0), rotation};
}

ImageBuilder Shaped(ElementBuilder element, const char* frame, const BarShape& shape) {
    return element.Image(frame).Stretch(shape.seams).Rotation(shape.rotation);
}

// Answers the element, because a cap switches its shadow with Active and a stretch with Visible.
ElementBuilder Shadow(ElementBuilder piece, const BarShape& shape) {
    auto shadow = piece.Child("shadow", ContainerSize().Offset(6), ContainerSize().Offset(-12)).Layer(-1);
    return Shaped(shadow, shape.shadowFrame, shape).Color("000000").Element();
}

// With `edge` 0 the pivot is 1 and the alignment 0, so the cap's right side meets the row's left
// end. With 1 it is the reverse.
ElementBuilder Cap(ElementBuilder bar, std::string_view name, float edge, const BarShape& shape, Setting<Color> color,
                   Setting<bool> active) {
    auto cap = bar.Child(name, FixedSize().PivotAndAlignment(1 - edge, edge).IgnoreLayout(), ContainerSize())
                   .Active(active)
                   .Layer(1);
    Shaped(cap, shape.frame, shape).Color(color);
    Shadow(cap, shape).Active(active);
    return cap;
}

// Face and filler share one picture and shape, so a partial fill lets the face show through
// exactly where the filler stops.
BarStretch Stretch(ElementBuilder bar, std::string_view name, Setting<bool> visible, const BarShape& shape) {
    auto stretch = bar.Child(name, Fill(), ContainerSize()).Visible(visible).Layer(1);
    auto face = Shaped(stretch, shape.frame, shape);
    auto filler =
        Shaped(stretch.Child("filler", Fill(), ContainerSize()).Visible(visible).Layer(1), shape.frame, shape);
    Shadow(stretch, shape).Visible(visible);
    return {stretch, filler, face};
}

}  // namespace

ElementBuilder SteppedBar(ElementBuilder parent, float spacing) {
    return parent.Child("bar stepped", Fill(), FixedSize(40), List().Spacing(spacing));
}

ElementBuilder BarStartCap(ElementBuilder bar, Setting<Color> color, Setting<bool> active) {
    return Cap(bar, "start", 0, RoundedTop(Image::Rotation::CLOCKWISE_270), color, active);
}

ElementBuilder BarEndCap(ElementBuilder bar, Setting<Color> color, Setting<bool> active) {
    return Cap(bar, "end", 1, RoundedTop(Image::Rotation::CLOCKWISE_90), color, active);
}

BarStretch BarPast(ElementBuilder bar, Setting<bool> visible) {
    return Stretch(bar, "past", visible, RoundedTop(Image::Rotation::CLOCKWISE_90));
}

// The cut side is the top here, so the zero seam moves there. Turned by 90 degrees, the round
// bottom points left, towards the past.
BarStretch BarFuture(ElementBuilder bar, Setting<bool> visible) {
    constexpr char FRAME[] = "images/solids/rounded_bottom_cut_top_rect_16_outline";
    return Stretch(bar, "future", visible, {FRAME, FRAME, Lrtb(18, 18, 0, 18), Image::Rotation::CLOCKWISE_90});
}

void LeagueStepBar(ElementBuilder bar, const LeagueStepSettings& s, const StepLabelLook& look) {
    BarStartCap(bar).H(&FixedSize::SetSize, s.startCapSize).Active(s.startCapVisible);
    const BarStretch past = BarPast(bar, s.pastVisible);
    // The future keeps the weight that Fill() gives it, so this one value moves the boundary
    // between the two stretches.
    past.element.H(&Fill::SetLayoutWeight, s.pastWeight);
    past.filler.Color(s.fullColor).FillAmount(s.pastFill);

    // Layer 3 lifts the label over the stretches and caps, which are on layer 1.
    auto step = bar.Child("text_container", ContentSize().IgnoreLayout(), ContentSize().Offset(20))
                    .Active(s.stepTextVisible)
                    .Layer(3);
    auto text =
        step.Child("text", ContainerSize().PivotAndAlignment(1), GraphicsSize().Offset(look.offset)).Text(s.stepText);
    text.Font(look.font).Size(look.size).Center().Middle().Underlay().UnderlayWeight(look.underlayWeight);

    BarFuture(bar, s.futureVisible).filler.Color(s.fullColor).FillAmount(s.futureFill);
    BarEndCap(bar).H(&FixedSize::SetSize, s.endCapSize).Active(s.endCapVisible);
}

}  // namespace Scrimlands
