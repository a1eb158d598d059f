/*
 * Builds the free and the premium ticket from a shared set of helpers. Each constructor starts
 * with TicketBase, which makes the base a button and returns the shadow for the caller to paint,
 * then draws its own ticket face and adds the outline, the labels and the call to action. The
 * helpers are templates because the two parameter structs are unrelated types that agree in their
 * field names.
 */
#include "game/layouts/seasons/SeasonPassButtons.h"

#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

namespace {

constexpr char RIPLINE[] = "images/season_pass_ripline";

template <class Params>
ElementBuilder XpIcon(ElementBuilder container, const Params& p) {
    // The caller makes and places the container, since the tickets pad it differently. The
    // visibility flag goes on that container, so the icon inside follows it.
    container.Child("icon", ContainerSize(0.75f).Alignment(0.46f), ContainerSize())
        .Image("images/tokens/token_season_xp")
        .Fill()
        .Clipping();
    return container.Active(Use(p.m_xpIconVisible));
}

template <class Params>
ElementBuilder TicketOutline(ElementBuilder base, const Params& p) {
    // The negative margins push the outline 5 beyond the base on each side. Its layer of -1 puts
    // it above the shadow at -2 and beneath the ticket's face.
    auto outline = base.Child("selection_outline", Anchored().Margins(-5), Anchored().Margins(-5), List());
    // The left piece takes 8% of the width and the right piece fills the rest, so the torn end and
    // the long side can stretch separately.
    outline.Child("Element 1", Anchored(0, 0.08f), ContainerSize())
        .Image("images/premium_pass_white_outline_left")
        .Stretch();
    auto rest = outline.Child("Element 2", Fill(), ContainerSize());
    rest.Image("images/premium_pass_white_outline_right").Stretch(Lbrt(0, 0, 10, 0)).Clipping();
    return outline.Active(Use(p.m_outerOutlineVisible)).Layer(-1);
}

TextBuilder SlantedText(ElementBuilder element, Setting<std::string> content) {
    // The slant is set on the element and the rest on its text. The builder is returned so that
    // callers can add to the styling or replace it, as the free ticket does with the font.
    element.Shear(6, 0);
    return element.Text(content).Font(FontPaths::BOLD).AutoSize();
}

/// The ticket's two lines of name, and its tick. Answers the container of the lines.
template <class Params>
ElementBuilder TicketLabels(ElementBuilder base, Color topColor, const Params& p) {
    // The lines begin at 0.18 of the width, the same place where both tickets align their ripline,
    // so the name stays to the right of it.
    auto texts = base.Child("texts_container", Anchored(0.18f, 0.97f), ContainerSize());
    auto top = SlantedText(
        texts.Child("top_text", GraphicsSize().PivotAndAlignment(1), ContainerSize(0.25f).PivotAndAlignment(0, 1)),
        Use(p.m_topText));
    top.Color(topColor).Size(50).Right().Underlay().UnderlayWeight(0.3f);
    auto bottom =
        SlantedText(texts.Child("bottom_text", ContainerSize(), ContainerSize(0.15f).PivotAndAlignment(1).Offset(-8)),
                    Use(p.m_bottomText));
    bottom.Size(50).Right().Underlay().UnderlayWeight(0.5f);
    base.Child("checkmark", GraphicsSize().PivotAndAlignment(0.38f, 0), ContainerSize())
        .Active(Use(p.m_checkmarkVisible))
        .Image("images/status/check");
    return texts;
}

template <class Params>
TextBuilder CallToAction(ElementBuilder base, const Ruler& horizontal, const Ruler& vertical, const Params& p) {
    auto element = base.Child("get_text", horizontal, vertical).Active(Use(p.m_getTextVisible));
    return SlantedText(element, Use(p.m_getText)).Color("000000").Center().Middle();
}

/// Makes the base element a button, and answers the element of its shadow.
template <class Pass>
ElementBuilder TicketBase(ElementBuilder base, Pass& pass) {
    // The whole assembly is passed in, not just its parameters, because the modifier and the
    // button must be stored in its exposed members. Both ticket classes therefore need members of
    // these names.
    auto& p = pass.Parameters();
    base.V(&ClampSize::SetMaxSize, Use(p.m_maxSize)).Layer(2).Tint(Use(p.m_tintColor));
    // The shear is attached in either case and merely enabled by the flag, so the slant can be
    // turned on later through BaseElementModifier or the setter.
    base.Shear(6, 0).Enabled(Use(p.m_shearEnabled)).As(pass.BaseElementModifier);
    base.Button(Use(p.m_buttonAction)).Enabled(Use(p.m_buttonControllerEnabled)).As(pass.BaseElementController);
    return base.Child("shadow", Anchored().Offset(5), Anchored().Offset(-10)).Layer(-2);
}

}  // namespace

REGISTER_LAYOUT(ZVButtonSeasonFreePassUIA, "h31ZFBAR8kK1iuI");

ZVButtonSeasonFreePassUIA::ZVButtonSeasonFreePassUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContainerSize());
    TicketBase(base, *this).Image(Solids::ROUNDED_RECT).Stretch(8).Color("000000");

    // The width follows from the height: at the default cap of 180 the ticket is about 2.214 * 180
    // = 399 wide, and the base, sized by its content, follows. The padding of 6 insets the grey
    // face, so the black beneath it shows as a rim.
    auto ticket = base.Child("premium_pass_image", AspectRatio(2.214f), ContainerSize()).Padding(6);
    ticket.Image(Solids::RECT).Stretch().Color("000000");
    ticket.Child("Element 3").Image(Solids::RECT).Stretch(8).Color("C1C1C1");
    // Leaving the layout keeps the ripline clear of the ticket's padding and lets it run over the
    // full height, rim included. The premium ticket has no such padding and so doesn't need this.
    ticket.Child("ripline", GraphicsSize().Alignment(0.18f).IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Image(RIPLINE);
    // The padding takes 0.18 on the left and 0.03 on the right, which leaves the icon 0.79 of the
    // width, to the right of the ripline.
    XpIcon(ticket.Child("XP_icon_container", ContainerSize().IgnoreLayout(), ContainerSize(),
                        Layout().RelativePadding(Lbrt(0.18f, 0, 0.03f, 0))),
           p);

    // This ticket paints a rounded rectangle on the outline element itself, in addition to the two
    // pieces that TicketOutline adds.
    TicketOutline(base, p).Image(Solids::ROUNDED_RECT).Stretch(8);
    TicketLabels(base, "FFC732", p);
    CallToAction(base, Anchored(0.23f, 0.93f), Anchored(0.2f, 0.7f), p).Font("fonts/futuracom/latin-bold");
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonSeasonPremiumPassUIA, "IxKf-yYM70ayiv-");

ZVButtonSeasonPremiumPassUIA::ZVButtonSeasonPremiumPassUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContainerSize());
    TicketBase(base, *this).Image("images/premium_pass_shadow_18px").Stretch(18).Color("000000");

    auto ticket = base.Child("premium_pass_image", GraphicsSize(), ContainerSize());
    ticket.Image("images/premium_pass_button_gfx");
    auto flash = ticket.Child("claim_flash", ContainerSize(), ContainerSize(),
                              Layout().RelativePadding(Lbrt(0.17f, 0.06f, 0.02f, 0.06f)));
    // The nested flash is always built enabled; m_flashEnabled acts on the container around it, so
    // that flag alone shows or hides it here.
    flash.Active(Use(p.m_flashEnabled)).Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    ticket.Child("ripline", GraphicsSize().Alignment(0.18f), ContainerSize()).Image(RIPLINE);
    XpIcon(ticket.Child("XP_icon_container", ContainerSize(), ContainerSize(),
                        Layout().RelativePadding(Lbrt(0.18f, 0.07f, 0.03f, 0.07f))),
           p);

    TicketOutline(base, p);
    TicketLabels(base, "F72D45", p).Padding(Lbrt(0, 4, 0, 4));
    CallToAction(base, Anchored(0.3f, 0.88f), Anchored(0.35f, 0.7f), p);
    Initialized(base);
}

}  // namespace Scrimlands
