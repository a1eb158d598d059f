/*
 * Builds the purchase window, its price tile and a season pass version of the window, as trees of
 * child elements put together in the constructors. Each constructor starts with Base, hangs
 * children on it, hands handles to the Exposed members with As, and closes with Initialized.
 * Parameters reach the elements as Use settings on m_parameters, the same members that the setters
 * in the header pass to Set. The season pass version nests the window with its own values, and the
 * window nests the price tile, so a change to the tile shows in both.
 */
#include "game/layouts/popups/PurchasePopups.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(PurchasePopupButtonUIA);
REGISTER_LAYOUT(PurchasePopupUIA);
REGISTER_LAYOUT(PurchasePopupSeasonPassUIA);

namespace {

constexpr char TITLE_PRESET[] = "YcoRoOh3HUa2hV1";

/// A picture laid along the inside of its element's edges.
void OutlinePicture(ElementBuilder outline, Setting<std::string> frame) {
    // OnlyEdges leaves the middle undrawn, so the picture does not cover what its element frames.
    outline.Child("Image", ContainerSize(), ContainerSize()).Image(frame).Stretch(4).OnlyEdges().Clipping();
}

/// A small square button in a corner: a black plate with one letter on it.
ElementBuilder CornerButton(ElementBuilder element, const char* key, Bounds platePadding, const char* letter,
                            bool stretchPlate) {
    // At full size the close button leaves its letter 100 - 2 * 10 - 2 * 12 = 56 each way. The
    // info button leaves 80 - 20 - 24 = 36 by 100 - 20 - 32 = 48, so its plate is not square, and
    // it is the one that asks for stretchPlate.
    element.Padding(10).Button(key);
    auto plate = element.Child("Element 1", ContainerSize(), ContainerSize()).Padding(platePadding);
    auto image = plate.Image("default").Color("000000");
    if (stretchPlate) image.Stretch();
    // Size(70) is more than either button has room for, so AutoSize has to bring the letter down
    // to fit.
    HeadingText(plate.Child("X", ContainerSize(), ContainerSize()), letter)
        .Font(FontPaths::HEADING_ALTERNATE)
        .Preset(TITLE_PRESET)
        .Size(70)
        .AutoSize()
        .Center()
        .Middle();
    return element;
}

}  // namespace

PurchasePopupButtonUIA::PurchasePopupButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // params has been moved from by now, so the values are read from m_parameters. It has to be a
    // reference: Use must be given the members that the setters change, not a copy that ends with
    // the constructor.
    auto& p = m_parameters;
    // The tile is at most 420 wide, which leaves 420 - 16 - 16 = 388 inside the padding. With the
    // icon shown, up to 90 of that goes to it and the text fills the rest.
    auto base = Base(parent, Pravix::Fill().MaxSize(420), ContainerSize(),
                     List().Alignment(Alignment::CENTER).Padding(Lbrt(16, 10, 16, 10)));
    FlatFill(base).Color(Use(p.m_buttonColor)).As(BaseElementGraphics);
    FlatBorder(base, 6).As(BaseElementGraphics1);
    base.Button("purchase").As(BaseElementController);

    // Ignoring the layout on both axes lays the outline over the whole tile; otherwise it would
    // take a place in the row beside the text.
    auto outline = base.Child("Outline 1", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
                       .Padding(6)
                       .Active(Use(p.m_outlineVisible));
    OutlinePicture(outline, Use(p.m_outlineImage));
    BodyText(base.Child("Text", Pravix::Fill(), ContainerSize()).Active(Use(p.m_textVisible)), Use(p.m_text))
        .Preset(TITLE_PRESET)
        .Color("000000")
        .Size(60)
        .AutoSizeMin(20)
        .AutoSizeMax(60)
        .Weight(0.2f)
        .Center()
        .Middle()
        .Wrap();
    base.Child("Icon", GraphicsSize().MaxSize(90), ContainerSize()).Active(Use(p.m_iconVisible)).Image(Use(p.m_icon));
    // Comes last, once the children exist and the Exposed members have been given their elements.
    Initialized(base);
}

PurchasePopupUIA::PurchasePopupUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // In a parent of 1920 by 1080 the window is 0.6 * 1920 = 1152 by 0.7 * 1080 = 756, under both
    // caps; the width cap takes hold from a parent 2000 wide. The vertical list stacks children in
    // the order they are made, so the header, content, information and button parts below must
    // keep their order.
    auto base = Base(parent, ContainerSize(0.6f).MaxSize(1200), ContainerSize(0.7f).MaxSize(900),
                     List(Axle::VERTICAL, Alignment::MAX).Padding(10))
                    .ConsumePointer();
    base.Image(Use(p.m_popupBgImage)).Color(Use(p.m_popupBgColor)).Stretch().As(BaseElementGraphics);
    FlatBorder(base, 10).As(BaseElementGraphics1);

    // Pivot and alignment of 1 put the button in the top right corner, and the offset of -20 moves
    // it inwards. Because it ignores the layout, being made first does not give it the top place
    // in the column.
    CornerButton(
        base.Child("Close Button", ContainerSize().MaxSize(100).PivotAndAlignment(1).Offset(-20).IgnoreLayout(),
                   ContainerSize().MaxSize(100).PivotAndAlignment(1).Offset(-20).IgnoreLayout()),
        "close", Bounds(12), "X", false);
    BuildHeader(base);

    auto main = base.Child("Main Content", ContainerSize(), Pravix::Fill()).As(MainContent);
    // The main content has no list, so its children overlap, and the background is made before the
    // item to lie behind it. The margin of -70 lets the picture reach 70 below the content area.
    main.Child("Content BG Image", ContainerSize(), Anchored().MarginMin(-70))
        .Image(Use(p.m_contentBgImage))
        .Fill()
        .Clipping()
        .Pivot(0.5f, 0)
        .Alignment(0.5f, 0);
    main.Child("Horizontal List", ContainerSize(), ContainerSize(),
               List().Alignment(Alignment::CENTER).Padding(Lbrt(0, 10, 0, 10)))
        .Child("Image", Pravix::Fill(), ContainerSize())
        .Image(Use(p.m_contentListItem));

    auto outline = base.Child("Outline", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
                       .Padding(10)
                       .Active(Use(p.m_outlineVisible));
    OutlinePicture(outline, Use(p.m_outlineImage));
    BuildInfo(base);

    // The row is at most 160 high, less 20 below and 6 above, so the tile gets up to 134. The
    // window has no parameter for the price or the tile's colour; later changes go through
    // PurchasePopupButton.
    base.Child("Buttons", ContainerSize(), ContainerSize().MaxSize(160).PivotAndAlignment(0),
               List().Alignment(Alignment::CENTER).Spacing(16).Padding(Lbrt(20, 20, 20, 6)))
        .Nest<PurchasePopupButtonUIA>("Purchase Popup Button", {.m_text = "5,99 €", .m_buttonColor = "FFFFFF"})
        .As(PurchasePopupButton);
    Initialized(base);
}

void PurchasePopupUIA::BuildHeader(ElementBuilder base) {
    auto& p = m_parameters;
    auto header = base.Child("Header", ContainerSize(), ContainerSize().MaxSize(130).PivotAndAlignment(1),
                             List().Alignment(Alignment::CENTER).Spacing(15).Padding(4));
    // Made first and outside the layout, so it spreads behind the icons and titles instead of
    // taking a place in their row.
    header.Child("Highlight", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Padding(Lbrt(4, 0, 4, 4))
        .Active(Use(p.m_headerHighlight))
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    // One setting switches both icons, so they show and hide together. The calls stand on either
    // side of the text because their order sets left and right.
    const auto icon = [&](const char* name, Setting<std::string> frame) {
        header.Child(name, ContainerSize().MaxSize(130), ContainerSize().MaxSize(100))
            .Active(Use(p.m_headerIconVisible))
            .Image(frame);
    };
    icon("Icon Left", Use(p.m_headerIconLeft));
    auto texts = header.Child("Text", ContentSize(), ContainerSize().MaxSize(130).PivotAndAlignment(1),
                              List(Axle::VERTICAL, Alignment::CENTER).Padding(Lbrt(0, 0, 0, 4)));
    const auto title = [&](const char* name, Setting<bool> active, Setting<std::string> content) {
        return HeadingText(texts.Child(name, GraphicsSize(), GraphicsSize()).Active(active), content)
            .Preset(TITLE_PRESET)
            .Color("000000")
            .Size(70)
            .Center()
            .Middle()
            .Uppercase();
    };
    // The shared style asks for size 70; the small title is then held to 36 at most, while the big
    // one keeps 70.
    title("Small Header", Use(p.m_smallHeaderVisible), Use(p.m_smallHeaderText)).AutoSize().AutoSizeMax(36);
    title("Big Header", Use(p.m_bigHeaderVisible), Use(p.m_bigHeaderText));
    icon("Icon Right", Use(p.m_headerIconRight));
}

void PurchasePopupUIA::BuildInfo(ElementBuilder base) {
    auto& p = m_parameters;
    auto info = base.Child("Info", ContainerSize(), Pravix::Fill(0.54f).MaxSize(160))
                    .Padding(Lbrt(140, 10, 140, 10))
                    .Active(Use(p.m_infoVisible));
    // Needs m_infoVisible as well as m_extraInfoVisible, since it is a child of the information
    // area.
    CornerButton(info.Child("Info Button", ContainerSize().MaxSize(80).PivotAndAlignment(0).Offset(20).IgnoreLayout(),
                            ContainerSize().MaxSize(100).IgnoreLayout())
                     .Active(Use(p.m_extraInfoVisible)),
                 "info", Lbrt(12, 16, 12, 16), "i", true);
    auto box = info.Child("Info Box", ContainerSize(), ContainerSize()).Padding(Lbrt(20, 0, 20, 0));
    FlatFill(box);
    FlatBorder(box, 2).Color("808080");
    BodyText(box.Child("Element 1", ContainerSize(), ContainerSize()), Use(p.m_infoText))
        .Color("000000")
        .Center()
        .Middle()
        .Wrap();
}

PurchasePopupSeasonPassUIA::PurchasePopupSeasonPassUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContainerSize());
    // Designated initialisers must follow the order in which PurchasePopupParams declares its
    // members. Values not named here, such as the "Super Pass" title, keep the window's defaults.
    base.Nest<PurchasePopupUIA>("Purchase Popup", {.m_contentListItem = "resource_jam_token",
                                                   .m_contentBgImage = "temp_bmx_illustration",
                                                   .m_infoText = "Squeeze the most out of the Season!",
                                                   .m_outlineVisible = true,
                                                   .m_headerIconRight = "flow_star_icon",
                                                   .m_popupBgImage = "button_bg_superpass",
                                                   .m_headerIconLeft = "flow_star_icon",
                                                   .m_outlineImage = "default",
                                                   .m_headerHighlight = true})
        .As(PurchasePopup);
    Initialized(base);
}

}  // namespace Scrimlands
