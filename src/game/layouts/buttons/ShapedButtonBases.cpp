/*
 * Builds two button plates that are not rectangular, a circle and an arrow. The arrow is put
 * together from a tip and a shaft in a horizontal list, and this pair is repeated for border,
 * face, outline and shadow. Every copy is laid out pointing left and flipped by the same
 * parameter, so the copies turn together. Negative layers put outline and shadow behind the plate.
 */
#include "game/layouts/buttons/ShapedButtonBases.h"

namespace Scrimlands {

namespace {

/// Turns a part of the arrow round while the arrow points right.
TransformBuilder Mirror(ElementBuilder part, const ZVButtonBaseArrowParams& p) {
    return part.Transform().Scale(-1, 1).Enabled(Use(p.m_pointingRight));
}

// Must be added before the shaft, because the list places its children in order and the tip
// belongs on the left. The child is returned so that callers can pad it.
ElementBuilder ArrowTip(ElementBuilder part, Color color) {
    return part.Child("triangle", GraphicsSize(), ContainerSize())
        .Image("images/solids/triangle_cut_right")
        .Color(color)
        .Element();
}

// The left seam is 0 because that side meets the tip; the other three keep a seam of 4.
ElementBuilder SquareShaft(ElementBuilder part, Color color) {
    return part.Child("rect", Fill(), ContainerSize())
        .Image("images/solids/rect_cut_left")
        .Stretch(Lbrt(0, 4, 4, 4))
        .Color(color)
        .Element();
}

// Applies the mirror itself, so callers pass a list that has not been mirrored yet.
void RoundedArrow(ElementBuilder part, Color color, const ZVButtonBaseArrowParams& p) {
    Mirror(part, p);
    ArrowTip(part, color);
    part.Child("rect", Fill(), ContainerSize())
        .Image("images/solids/rounded_right_cut_left_rect_6")
        .Stretch(Use(p.m_outlineSeams))
        .Color(color);
}

}  // namespace

REGISTER_LAYOUT(ZVButtonBaseCircleUIA, "Gw9ZjmiEzEu_2Vq");

ZVButtonBaseCircleUIA::ZVButtonBaseCircleUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), ContainerSize()).Layer(2).ConsumePointer();
    base.Image(Solids::CIRCLE).Color("000000").As(BaseElementGraphics);
    base.Shear(-6, 0).Enabled(Use(p.m_shearReverseActive)).As(BaseElementModifier);
    base.Button(Use(p.m_buttonAction)).As(BaseElementController);
    base.Child("content_container", Anchored(), Anchored()).Padding(Use(p.m_contentMargin)).As(ContentContainer);
    // Negative margins enlarge the rim: around a plate of 100 it measures 110.
    base.Child("selection_outline", Anchored().Margins(-5), Anchored().Margins(-5))
        .Active(Use(p.m_selectionActive))
        .Layer(-1)
        .Image(Solids::CIRCLE);
    DropShadow(base, Solids::CIRCLE);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonBaseArrowUIA, "csge4HpIBUmAlIl");

ZVButtonBaseArrowUIA::ZVButtonBaseArrowUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).Layer(2).Tint(Use(p.m_tintColor));
    // Hidden, since the arrow parts below form the visible plate. Owners still reach it through
    // BaseElementGraphics.
    base.Image(Solids::RECT)
        .Stretch(Use(p.m_outlineSeams))
        .Color(Use(p.m_outlineInnerColor))
        .Visible(false)
        .As(BaseElementGraphics);
    base.Transform().Shear(Use(p.m_shearAmount)).Enabled(Use(p.m_shearEnabled)).As(BaseElementModifier);
    base.Button(Use(p.m_buttonAction)).Enabled(Use(p.m_buttonControllerEnabled)).As(BaseElementController);

    auto border = base.Child("inner_outline", ContainerSize(), ContainerSize(), List().Padding(Lbrt(4, 0, 0, 0)));
    Mirror(border, p);
    ArrowTip(border, "000000").Padding(Lbrt(12, 6, 0, 6));
    SquareShaft(border, "000000").Padding(Lbrt(0, 6, 6, 6));

    // Starts 10 units further in than the border at the tip and 6 on the other sides, which leaves
    // a black rim.
    auto face = base.Child("base_color", ContainerSize(), ContainerSize(), List().Padding(Lbrt(14, 6, 6, 6)));
    Mirror(face, p);
    ArrowTip(face, "F72D45");
    // The content sits in the shaft, clear of the tip. The padding of 6 replaces the 7 that
    // ButtonContent sets.
    auto content = ButtonContent(SquareShaft(face, "F72D45")).Padding(6).As(ContentContainer);
    Mirror(content, p).As(ContentContainerModifier);  // mirrored twice, the content stays readable

    auto outline =
        base.Child("selection_outline", Anchored(), Anchored(), List()).Active(Use(p.m_outerOutlineVisible)).Layer(-1);
    outline.H(&Anchored::SetMargins, Use(p.m_outlineMargin)).V(&Anchored::SetMargins, Use(p.m_outlineMargin));
    RoundedArrow(outline, "FFFFFF", p);
    // DropShadow takes a single picture, so the two-part arrow repeats its offsets here: 5 to the
    // right and 10 down.
    auto shadow =
        base.Child("shadow", ContainerSize().Offset(5), ContainerSize().Offset(-10), List().Padding(Lbrt(4, 0, 0, 0)))
            .Layer(-2);
    RoundedArrow(shadow, "000000", p);
    Initialized(base);
}

}  // namespace Scrimlands
