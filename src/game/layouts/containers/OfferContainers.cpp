/*
 * Builds the shop's section, the slot of one offer and the card shown after a purchase. A section
 * makes just its header and leaves the space below to the offers that its owner adds to the list.
 * The purchase card takes its plate, lines and button from the shared dialog helpers and exposes
 * the parts they make.
 */
#include "game/layouts/containers/OfferContainers.h"

#include "game/layouts/common/Dialog.h"

namespace Scrimlands {

namespace {

/// The height that a shop's strip gives its placements on a 16:9 screen.
constexpr float PLACEMENT_MAX_HEIGHT = 780;

// A strip along the header's bottom edge. The padding of 6 on a height of 25 leaves a gold core 13
// high in a black border.
void Divider(ElementBuilder header) {
    auto divider = header.Child("divider", ContainerSize(), FixedSize(25).PivotAndAlignment(0)).Padding(6);
    divider.Image(Solids::ROUNDED_RECT).Stretch(7).Color("000000");
    divider.Child("fill").Image(Solids::RECT).Stretch(7).Color("FFC732");
}

}  // namespace

REGISTER_LAYOUT(ZVContainerOfferPlacementUIA, "u5Ddm8oadEmFAXB");

ZVContainerOfferPlacementUIA::ZVContainerOfferPlacementUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // No taller than the strip of a wide screen: on a squarer one the cards grew to its height, their words did not.
    auto base = Base(parent, ContentSize(), ContainerSize().MaxSize(PLACEMENT_MAX_HEIGHT),
                     List(Axle::VERTICAL, Alignment::MAX).Spacing(40));
    // Slants the whole section. Content that should stand upright needs a shear of -6 against it.
    base.Shear(6, 0).As(BaseElementModifier);
    auto header = base.Child("header", Fill(), FixedSize(100).PivotAndAlignment(1));
    Divider(header);

    auto row = header.Child("list_h", ContainerSize(), ContainerSize(), List());
    auto title =
        row.Child("title_container", Fill(), ContainerSize()).Padding(Lbrt(12, 24, 0, 0)).Child("text").Text("GEMS");
    // Follows the parameter, so a new id retitles a section that is already built.
    title.TextId(Use(p.m_titleLocaId))
        .Font(FontPaths::COND_BOLD)
        .Size(38)
        .Bottom()
        .LineSpace(0.2f)
        .Wrap()
        .Underlay()
        .UnderlayWeight(0.4f);

    // Takes a fixed 200 of the row and leaves the rest to the title. The vertical offset raises
    // the corner 8 from the header's bottom, over the divider.
    auto refresh = row.Child("refresh_container", FixedSize(200).PivotAndAlignment(1),
                             FixedSize(70).PivotAndAlignment(0).Offset(8), List(Axle::VERTICAL));
    // Switches the whole corner, not just the timer. The button's own switch below therefore has
    // an effect only while this one is on.
    refresh.Active(Use(p.m_refreshTimerVisible)).Padding(Lbrt(0, 8, 0, 0));
    auto timer =
        refresh.Child("timer_container", ContentSize().PivotAndAlignment(1), FixedSize(30).PivotAndAlignment(0, 1))
            .Padding(Lbrt(8, 2, 8, 2));
    timer.Image("images/solids/rounded_top_rect_6").Stretch(8).Color("000000");
    timer.Nest<ZVTextTimerUIA>("refresh_timer").As(RefreshTimer);
    auto button =
        refresh.Child("refresh_button_container").Active(Use(p.m_refreshButtonVisible)).As(RefreshButtonContainer);
    // Exposed as an assembly, so the owner can set the button up further.
    button.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_outerOutlineVisible = true}).As(ZVButtonBase);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerOfferUIA, "aCz4sJ80iUC9OPD");

// Has no parameters and no children. Fill on both axes lets the surrounding list decide the size.
ZVContainerOfferUIA::ZVContainerOfferUIA(UIElement parent) {
    auto base = Base(parent, Fill(), Fill());
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerPurchaseSuccessUIA, "F0X0Z7DrHUSUCxq");

ZVContainerPurchaseSuccessUIA::ZVContainerPurchaseSuccessUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The height is 0.4 of the container until the limit: 1080 gives 432, and from 1500 upwards it
    // stays at 600.
    auto base = Base(parent, ContainerSize().MaxSize(1000), ContainerSize(0.4f).MaxSize(600).IgnoreLayout());
    // The tint is bound to the card. The button row hangs from the base beside it, so a tinted
    // card leaves the button's colours alone.
    auto card = base.Child("container").Layer(2).Tint(Use(p.m_containerColorWithPopup)).As(Container);
    DialogPlate(card).As(ContainerGraphics);
    // The padding keeps the lines off the plate's edge. ContentContainer is the padded element,
    // and DialogLines works inside it.
    auto lines = DialogLines(card.Child("content_container").Padding(7).As(ContentContainer));
    DialogLine(lines, "text 1", "Thank you for the purchase")
        .TextId("purchase_success_header_text")
        .Size(38)
        .LineSpace(0.3f)
        .As(HeaderTextGraphics);
    DialogLine(lines, "text 2", "Enjoy!")
        .TextId("purchase_success_body_text")
        .Size(30)
        .LineSpace(0.3f)
        .As(BodyTextGraphics);
    DropShadow(card, Solids::ROUNDED_RECT).Stretch();

    // Switched apart from the card, which can thus stand without a button.
    auto row = DialogButtonRow(base, "yesno_button_container").Active(Use(p.m_yesnoVisible)).As(YesnoButtonContainer);
    // The name is also what the button sends, so listeners depend on it. The braces name the
    // exposed members that belong to this button.
    auto yes = DialogButton(row, "yes_button", "FFCC00",
                            {YesButton, YesButtonGraphics, YesButtonController, ContentContainer1});
    DialogCaption(yes, "Receive Goods").TextId("receive_purchase").AutoSizeMax(66);
    Initialized(base);
}

}  // namespace Scrimlands
