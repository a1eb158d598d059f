/*
 * Builds the shop's offer card, a grid of nine preset cards and the pop-up window for a single
 * offer. The card's constructor sets up a vertical list, then calls BuildHeader, BuildContent and
 * BuildPrice, which add children to the same base and bind them to the same m_parameters. The grid
 * takes its parameter sets from the small functions above it and nests a card for each. Owners
 * reach the inner parts through Exposed members, and each constructor calls Initialized last, when
 * its tree is complete.
 */
#include "game/layouts/offers/OfferCards.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(OfferItemUIA);
REGISTER_LAYOUT(OfferItemExport);
REGISTER_LAYOUT(OfferPopupUIA);

namespace {

constexpr char BANNER_GLINT[] = "FFFFFFB4";
constexpr char PRICE_ROW[] = "1A1A1A";
constexpr char TITLE_PRESET[] = "YcoRoOh3HUa2hV1";

/// The card's lettering: bold, with the gradient every text carries switched off.
TextBuilder CardText(ElementBuilder element, Setting<std::string> content) {
    // Setting takes a fixed string, such as the info button's "i", as well as a parameter bound
    // with Use.
    return HeadingText(element, content).Gradient("000000", "FFFFFF", Axle::VERTICAL);
}

/// A glint sweeping over one of the special banners.
void BannerFlash(ElementBuilder banner, Setting<bool> active) {
    // The effect itself stays enabled; showing and hiding go through Active on this container, and
    // the tint is set here too.
    banner.Child("Flash", ContainerSize().IgnoreLayout(), ContainerSize())
        .Active(active)
        .Tint(BANNER_GLINT)
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
}

// Shared by the three special banners, which differ in the largest size they allow: 46 at the
// bottom, 36 beside the small header and 30 under the big one. The colour is left to the caller.
TextBuilder BannerText(ElementBuilder element, Setting<std::string> content, float maxSize) {
    return CardText(element, content).AutoSize().AutoSizeMax(maxSize).Center().Middle().Uppercase();
}

}  // namespace

OfferItemUIA::OfferItemUIA(UIElement parent, Params params) : OfferParametersAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, Pravix::Fill().MaxSize(1000), Pravix::Fill(), List(Axle::VERTICAL))
                    .Padding(6)
                    .ConsumePointer()
                    .DebugDraw();
    // Picture and gradient are bound separately, so a card can set one and keep the default of the
    // other: the freerun trick card sets only m_bgImage, the track piece cards only m_bgColor.
    base.Image(Use(p.m_bgImage))
        .Gradient(Use(p.m_bgColor))
        .UseGradient()
        .Fill()
        .Seams(Lbrt(0, 0, 0, 6))
        .Clipping()
        .As(BaseElementGraphics);
    FlatBorder(base, 6).As(BaseElementGraphics1);
    base.Button("click_offer").As(BaseElementController);

    // The base is a vertical list, so overlays must ignore the layout on both axes; otherwise the
    // outline and the flash would each take a place in the column and push the header down.
    base.Child("Outline", Anchored().IgnoreLayout(), Anchored().IgnoreLayout())
        .Active(Use(p.m_outlineVisible))
        .Nest<FrameHighlightUIA>("Frame Highlight", {.m_width = 6});
    base.Child("Flash", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Active(Use(p.m_bgFlash))
        .Tint(Use(p.m_bgGlowColor))
        .Padding(6)
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});

    // These calls rely on base being the card's vertical list. Each part also sets a Priority,
    // from the header's 5 down to the price row's 1, so a new part needs a value that fits between
    // its neighbours.
    BuildHeader(base);
    BuildContent(base);

    // A height of 0 keeps the counter from taking room in the column. Its priority of 4 places it
    // between the header and the content, although it is created after both.
    auto counter = base.Child("Multi-Purchase Counter", ContainerSize(), ContainerSize(0))
                       .Active(Use(p.m_multiPurchaseVisible))
                       .Priority(4)
                       .Padding(Lbrt(0, 0, 8, 4));
    // The parent has no height, so the minimum of 30 is what gives the badge its own; the width
    // follows the number plus 12 of padding on either side.
    auto badge =
        counter.Child("Element 1", ContentSize().PivotAndAlignment(1), ContainerSize().MinSize(30).PivotAndAlignment(1))
            .Padding(Lbrt(12, 0, 12, 0));
    FlatFill(badge);
    CardText(badge.Child("Number", GraphicsSize(), GraphicsSize()), Use(p.m_multiPurchaseText))
        .Color("1B1B1B")
        .Size(26)
        .Weight(0.2f)
        .Right();

    // Takes 0.07 of the height but at least 24: 600 gives 42, while 300 would give 21 and is
    // raised to 24.
    auto bottom = base.Child("Special Banner BOTTOM", Pravix::Fill(), ContainerSize(0.07f).MinSize(24))
                      .Active(Use(p.m_specialBannerVisible))
                      .Priority(2);
    // The banner needs two flags: m_specialBannerVisible for the strip and m_specialBannerBottom
    // for what is in it. With only the first set, the strip keeps its height and stays empty.
    auto bottomContent = bottom.Child("Special Banner BOTTOM  Content", ContainerSize(), ContainerSize())
                             .Active(Use(p.m_specialBannerBottom))
                             .Padding(Lbrt(4, 0, 4, 0));
    FlatFill(bottomContent).Color(Use(p.m_specialBannerColor));
    BannerFlash(bottomContent, Use(p.m_specialFlashVisible));
    BannerText(bottomContent.Child("Special Banner Text", ContainerSize(), ContainerSize()), Use(p.m_specialBannerText),
               46)
        .Color(Use(p.m_specialBannerTextColor));

    BuildPrice(base);
    Initialized(base);
}

void OfferItemUIA::BuildHeader(ElementBuilder base) {
    auto& p = m_parameters;
    auto header = base.Child("Header Container", ContainerSize(), ContentSize(), List()).Priority(5);
    // The info button takes its own taps, so that asking about an offer does not also pick it.
    auto info = header.Child("Info button", FixedSize(50), Anchored().IgnoreLayout())
                    .Active(Use(p.m_infoVisible))
                    .ConsumePointer();
    FlatFill(info);
    FlatBorder(info, Lbrt(0, 4, 4, 0));
    info.Button("info_button");
    CardText(info.Child("Text", ContainerSize(), ContainerSize()), "i")
        .Color("000000")
        .Size(40)
        .AutoSize()
        .AutoSizeMax(60)
        .Center()
        .Middle();

    auto texts = header.Child("Header Texts", Pravix::Fill(), ContentSize(), List(Axle::VERTICAL));
    // Visible hides just the fill, so the texts stay when m_headerBgVisible is false, as on the
    // track piece cards. Active would remove them as well.
    FlatFill(texts).Color(Use(p.m_headerBgColor)).Visible(Use(p.m_headerBgVisible));
    // The small and the big header show the same text in the same style, so one change of
    // m_headerText reaches both. The flags decide which is seen, and callers add their own size
    // limit. The lambda captures by reference and must not outlive this call.
    const auto headerText = [&](ElementBuilder element) {
        return CardText(element, Use(p.m_headerText))
            .Color(Use(p.m_headerTextColor))
            .AlignH(Use(p.m_headerAlignment))
            .Middle()
            .Uppercase();
    };

    // This row has no flag of its own: the small header and the top banner inside it are switched
    // separately, and with both off it has no content to give it height.
    auto smallRow = texts.Child("Small Header", ContainerSize().IgnoreLayout(), ContentSize(), List());
    auto small = smallRow.Child("Small Header", Pravix::Fill(), ContentSize())
                     .Active(Use(p.m_smallHeaderVisible))
                     .Padding(Lbrt(4, 0, 4, 0));
    headerText(small.Child("Header", Pravix::Fill(), GraphicsSize())).AutoSizeMax(32).Wrap();

    auto top = smallRow.Child("Special Banner TOP", Pravix::Fill(), Anchored()).Active(Use(p.m_specialBannerTop));
    FlatFill(top).Color(Use(p.m_specialBannerColor));
    auto topContent = top.Child("Special Banner TOP Content", Pravix::Fill(), ContentSize())
                          .Active(Use(p.m_specialBannerTop))
                          .Padding(Lbrt(4, 0, 4, 0));
    // The parent already paints this colour, so the inner fill stays hidden.
    FlatFill(topContent).Color(Use(p.m_specialBannerColor)).Visible(false);
    BannerFlash(topContent, Use(p.m_specialFlashVisible));
    BannerText(
        topContent.Child("Special Banner Text", ContainerSize(), ContainerSize().MinSize(30).PivotAndAlignment(1)),
        Use(p.m_specialBannerText), 36)
        .Color(Use(p.m_specialBannerTextColor));
    // Keeps the row at least as high as the banner while it shows.
    smallRow.Child("Sizer", ContainerSize().IgnoreLayout(), ContainerSize().MinSize(30).PivotAndAlignment(1))
        .Active(Use(p.m_specialBannerTop));

    auto subtitle =
        texts.Child("Subtitle", ContainerSize().IgnoreLayout(), GraphicsSize()).Active(Use(p.m_subtitleVisible));
    // Plate and text share one element whose height comes from the text, so the plate grows as the
    // subtitle wraps.
    FlatFill(subtitle);
    CardText(subtitle, Use(p.m_subtitleText)).Color("000000").Size(20).Center().Middle().Wrap().Uppercase();

    auto big = texts.Child("Big Header", ContainerSize(), ContentSize(), List(Axle::VERTICAL))
                   .Active(Use(p.m_bigHeaderVisible))
                   .Padding(Lbrt(6, 0, 6, 0));
    headerText(big.Child("Text", ContainerSize(), GraphicsSize())).AutoSize().AutoSizeMax(50);
    // Nested in the big header, so it shows only when both m_bigHeaderVisible and
    // m_specialBannerTop are set.
    auto strip = big.Child("Special Banner TOP 1", Pravix::Fill().IgnoreLayout(), FixedSize(32))
                     .Active(Use(p.m_specialBannerTop));
    FlatFill(strip).Color(Use(p.m_specialBannerColor));
    BannerFlash(strip, Use(p.m_specialFlashVisible));
    // This banner's text keeps its own colour.
    BannerText(strip.Child("Special Banner Text", ContainerSize(), ContainerSize()), Use(p.m_specialBannerText), 30);
}

void OfferItemUIA::BuildContent(ElementBuilder base) {
    auto& p = m_parameters;
    // Fill gives this part the height that the header, the bottom banner and the price row leave.
    // It is exposed so that the owner can add the offer's items; the glow and the pictures ignore
    // the layout and therefore do not push those items aside.
    auto content = base.Child("Content Container", ContainerSize(), Pravix::Fill(), List(Axle::VERTICAL))
                       .Priority(3)
                       .As(ContentContainer);
    content.Child("Background Glow Container", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Active(Use(p.m_backgroundGlow))
        .Tint(Use(p.m_bgGlowColor))
        .Nest<BackgroundGlowUIA>("Background Glow");

    // The picture of a side image hugs the edge that faces the card's middle.
    content.Child("Image Left", ContainerSize(0.6f).PivotAndAlignment(0).IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Active(Use(p.m_offerImageLeft))
        .Image(Use(p.m_offerImage))
        .Fill()
        .Clipping()
        .Pivot(1, 0.5f)
        .Alignment(1, 0.5f);
    content.Child("Image Middle", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Active(Use(p.m_offerImageMiddle))
        .Image(Use(p.m_offerImage))
        .Clipping();
    content
        .Child("Image Right", ContainerSize(0.6f).PivotAndAlignment(1).IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Active(Use(p.m_offerImageRight))
        .Image(Use(p.m_offerImage))
        .Fill()
        .Clipping()
        .Pivot(0, 0.5f)
        .Alignment(0, 0.5f);

    auto copy = content.Child("Copy Container", Pravix::Fill(), Pravix::Fill()).Active(Use(p.m_copyVisible)).Padding(8);
    auto copyText = copy.Child("Copy Text", ContainerSize(), GraphicsSize());
    // The fill sits on the text's own element, so it is only as high as the copy, not the whole
    // container. Its visibility is bound apart from the text's.
    FlatFill(copyText).Color(Use(p.m_copyBgColor)).Visible(Use(p.m_copyBgVisible));
    CardText(copyText, Use(p.m_copyText))
        .Color(Use(p.m_copyTextColor))
        .AutoSize()
        .AutoSizeMax(30)
        .Center()
        .Middle()
        .Underlay(Use(p.m_copyTextUnderlay))
        .UnderlayOffset(0.02f, -0.02f)
        .UnderlayWeight(0.39f);
}

void OfferItemUIA::BuildPrice(ElementBuilder base) {
    auto& p = m_parameters;
    // Takes a tenth of the height, but at least 54: 700 gives 70, and below 540 the minimum holds.
    auto price = base.Child("Price", ContainerSize(), ContainerSize(0.1f).MinSize(54), List()).Priority(1);
    // A fifth of the row's width, but at least 80, so the minimum holds below 400. The three
    // values passed here switch the outline and the flash on; the texts start from the badge's
    // defaults and are changed through the exposed DiscountNotification.
    price.Child("Discount Container", ContainerSize(0.2f).MinSize(80), ContainerSize().PivotAndAlignment(0))
        .Active(Use(p.m_discountVisible))
        .Nest<DiscountNotificationUIA>("Discount Notification",
                                       {.m_outlineVisible = true, .m_headerOnTop = false, .m_flashVisible = true})
        .As(DiscountNotification);
    // Both fillers repeat the price's background colour, so the row reads as one bar with or
    // without the discount badge.
    FlatFill(price.Child("Filler", Pravix::Fill(), ContainerSize())).Color(PRICE_ROW);

    auto outer =
        price.Child("Price Container", Pravix::Fill(), ContainerSize(), List().Alignment(Alignment::MAX).Spacing(8))
            .Padding(Lbrt(4, 0, 4, 0));
    FlatFill(outer).Color(PRICE_ROW);
    FlatBorder(outer, Lbrt(0, 0, 0, 4));
    // The cost element and the plain price sit side by side in one row. Both are exposed, the
    // price through its container, so that the owner can choose between them.
    outer
        .Nest<CostElementUIA>("Cost Element",
                              {.m_amount = "300", .m_icon = "resource_track_token_wild", .m_iconVisible = true})
        .As(CostElement);
    auto inner =
        outer.Child("Price Container", Pravix::Fill(), ContainerSize(), List().Alignment(Alignment::CENTER).Spacing(4))
            .Padding(Lbrt(0, 0, 8, 4))
            .As(PriceContainer);
    // Set to the right so that the price ends next to the currency icon, however short it is.
    CardText(inner.Child("Price", ContainerSize(), ContainerSize()), Use(p.m_price))
        .AutoSize()
        .AutoSizeMax(32)
        .Right()
        .Middle();
    // Width follows the picture at the row's height, and an inactive icon leaves the price alone
    // at the end.
    outer.Child("Icon", GraphicsSize(), ContainerSize()).Active(Use(p.m_priceIconVisible)).Image(Use(p.m_priceIcon));

    FlatFill(price.Child("Filler 2", Pravix::Fill(0.15f), ContainerSize())).Color(PRICE_ROW);
}

namespace {

LinearGradient Vertical(const char* from, const char* to) {
    return LinearGradient{from, to, Axle::VERTICAL};
}

// As in the other presets, designated initialisers must follow the order in which the fields are
// declared, and any field not named keeps its default. Adding a line in the wrong place does not
// compile.
OfferItemParams GemsCard() {
    return OfferItemParams{.m_smallHeaderVisible = true,
                           .m_contentFull1 = true,
                           .m_specialBannerVisible = true,
                           .m_bgColor = Vertical("44D1FF", "006EF6"),
                           .m_headerText = "Bucket of Gems",
                           .m_headerBgColor = "0A3043",
                           .m_bgImage = "shop_bundle_bg",
                           .m_specialBannerColor = "46F0FF",
                           .m_specialFlashVisible = false};
}

/// The trick offers of BMX, skate and freerun.
std::array<OfferItemParams, 3> SportTrickCards() {
    // The outer braces are for std::array and the inner ones for the array it wraps. The order
    // BMX, skate, freerun matters, as the caller unpacks the cards by position.
    return {{
        OfferItemParams{.m_content04Horiz = true,
                        .m_infoVisible = false,
                        .m_offerImage = "sport_image_bmx",
                        .m_specialBannerVisible = true,
                        .m_bgColor = Vertical("FFFFFF", "FADD6A"),
                        .m_offerImageLeft = true,
                        .m_headerText = "BMX OFFER",
                        .m_headerBgColor = "3B2F46",
                        .m_bgImage = "shop_background_bmx",
                        .m_specialBannerColor = "D05000",
                        .m_specialFlashVisible = false,
                        .m_itemsAlignment = Alignment::MAX},
        OfferItemParams{.m_itemsReverseOrder = true,
                        .m_content04Horiz = true,
                        .m_offerImage = "sport_image_skate",
                        .m_offerImageRight = true,
                        .m_specialBannerVisible = true,
                        .m_bgColor = Vertical("FFFFFF", "F088F6"),
                        .m_offerImageLeft = false,
                        .m_headerText = "SKATE OFFER",
                        .m_headerBgColor = "243647",
                        .m_bgImage = "shop_background_skate",
                        .m_specialBannerColor = "D252EA",
                        .m_specialFlashVisible = false},
        OfferItemParams{.m_content04Horiz = true,
                        .m_offerImage = "sport_image_freerun",
                        .m_specialBannerVisible = true,
                        .m_offerImageLeft = true,
                        .m_headerText = "FREERUN OFFER",
                        .m_headerBgColor = "2A333D",
                        .m_bgImage = "shop_background_freerun",
                        .m_specialBannerColor = "0080AB",
                        .m_specialFlashVisible = false},
    }};
}

// This card uses the big header instead of the small one and shows copy in place of an items
// layout. Each line of the copy starts with an inline icon tag, and the line breaks are part of
// the string.
OfferItemParams SeasonPassCard() {
    return OfferItemParams{.m_smallHeaderVisible = false,
                           .m_infoVisible = true,
                           .m_copyVisible = true,
                           .m_copyText =
                               "<s=flow_star_icon> Skip all Ads!\n"
                               "<s=flow_star_icon> Entry Ticket Limit +1 <s=resource_entry_ticket>!\n"
                               "<s=flow_star_icon> Extra Rewards!",
                           .m_copyTextUnderlay = true,
                           .m_offerImage = "season_pass_badge",
                           .m_offerImageMiddle = false,
                           .m_multiPurchaseVisible = true,
                           .m_backgroundGlow = true,
                           .m_bgGlowColor = "FFE99FC5",
                           .m_specialBannerVisible = true,
                           .m_copyBgVisible = true,
                           .m_bigHeaderVisible = true,
                           .m_headerText = "SEASON PASS",
                           .m_headerTextColor = "000000",
                           .m_headerBgVisible = true,
                           .m_headerBgColor = "EFFFA87A",
                           .m_subtitleVisible = true,
                           .m_bgImage = "shop_background_seasonpass",
                           .m_discountVisible = true};
}

/// The track piece offers of freerun, BMX and skate.
std::array<OfferItemParams, 3> TrackPieceCards() {
    using HAlign = Text::HorizontalAlignment;
    // The order here is freerun, BMX, skate, unlike the trick cards. The items are arranged
    // differently on each: four in a column, a grid of four, and a dynamic column, for which the
    // dynamic row is switched off.
    return {{
        OfferItemParams{.m_smallHeaderVisible = false,
                        .m_content04Vert = true,
                        .m_offerImage = "shop_illustration_track_freerun",
                        .m_bgColor = Vertical("E5FFFF", "BCE7F9"),
                        .m_offerImageLeft = true,
                        .m_bigHeaderVisible = true,
                        .m_headerText = "FREERUN",
                        .m_headerAlignment = HAlign::LEFT,
                        .m_headerTextColor = "1A1A1A",
                        .m_headerBgVisible = false,
                        .m_subtitleVisible = true,
                        .m_subtitleText = "Track pieces"},
        OfferItemParams{.m_smallHeaderVisible = false,
                        .m_contentGrid4 = true,
                        .m_offerImage = "shop_illustration_track_bmx",
                        .m_bgColor = Vertical("FFFEFA", "FFCD88"),
                        .m_offerImageLeft = true,
                        .m_bigHeaderVisible = true,
                        .m_headerText = "BMX",
                        .m_headerAlignment = HAlign::LEFT,
                        .m_headerTextColor = "1A1A1A",
                        .m_headerBgVisible = false,
                        .m_subtitleVisible = true,
                        .m_subtitleText = "Track Pieces",
                        .m_discountVisible = false},
        OfferItemParams{.m_smallHeaderVisible = false,
                        .m_offerImage = "shop_illustration_track_skate",
                        .m_bgColor = Vertical("F8FAFF", "E5B9FF"),
                        .m_offerImageLeft = true,
                        .m_bigHeaderVisible = true,
                        .m_headerText = "SKATE",
                        .m_headerAlignment = HAlign::LEFT,
                        .m_headerTextColor = "1A1A1A",
                        .m_headerBgVisible = false,
                        .m_subtitleVisible = true,
                        .m_subtitleText = "Track Pieces",
                        .m_contentDynamicHoriz = false,
                        .m_contentDynamicVert = true},
    }};
}

}  // namespace

OfferItemExport::OfferItemExport(UIElement parent) {
    // The grid sizes the cards: each cell is between 160 by 120 and 326 by 611, with gaps of 4, so
    // the cards need no size of their own.
    auto base =
        Base(parent, Pravix::Fill(), ContainerSize(), Grid().Spacing(4, 4).MinCellSize(160, 120).MaxCellSize(326, 611))
            .Padding(4)
            .DebugDraw();
    // Takes the parameters by value so that callers can move them in, and ties each card to the
    // member that exposes it.
    const auto card = [&](const char* name, OfferItemParams params, Exposed<OfferItemUIA>& exposed) {
        base.Nest<OfferItemUIA>(name, std::move(params)).As(exposed);
    };
    card("Offer Item Gems", GemsCard(), OfferItemGems);
    // Names are bound by position and the cards have one type, so a swapped name would compile and
    // show the wrong card. Each one is moved from once and must not be read afterwards.
    auto [bmxTricks, skateTricks, freerunTricks] = SportTrickCards();
    card("Offer Item Tricks BMX", std::move(bmxTricks), OfferItemTricksBMX);
    card("Offer Item Tricks Skate", std::move(skateTricks), OfferItemTricksSkate);
    card("Offer Item Tricks Freerun", std::move(freerunTricks), OfferItemTricksFreerun);
    card("Offer Item Tricks Season Pass", SeasonPassCard(), OfferItemTricksSeasonPass);
    // Same rule, but with freerun first, to match TrackPieceCards.
    auto [freerunPieces, bmxPieces, skatePieces] = TrackPieceCards();
    card("Offer Item Track Piece Freerun", std::move(freerunPieces), OfferItemTrackPieceFreerun);
    card("Offer Item Track Piece BMX", std::move(bmxPieces), OfferItemTrackPieceBMX);
    card("Offer Item Track Piece Skate", std::move(skatePieces), OfferItemTrackPieceSkate);
    card("Offer Item Tickets", {.m_contentFull1 = true}, OfferItemTickets);
    Initialized(base);
}

OfferPopupUIA::OfferPopupUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The base covers the whole parent and consumes the pointer, so taps beside the window do not
    // reach what lies beneath the pop-up.
    auto base = Base(parent, ContainerSize(), ContainerSize()).ConsumePointer();

    // The width follows from the height: a parent 1000 high gives 600, and 600 * 1.7 = 1020. At
    // the height limit of 700 the width is 1190, still under its own limit of 1200.
    auto window = base.Child("Window", AspectRatio(1.7f).MaxSize(1200), ContainerSize(0.6f).MaxSize(700)).Padding(8);
    FlatFill(window).Color("E8E8E8");
    FlatBorder(window, 8);
    window.Child("Outline Flash", ContainerSize(), ContainerSize())
        .Active(Use(p.m_outlineFlash))
        .Nest<FrameHighlightUIA>("Frame Highlight");

    // Header and footer take the height they need, and the content between them fills the rest.
    auto column =
        window.Child("Vertical List", ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Alignment(Alignment::MAX));
    auto header = column
                      .Child("Header", ContainerSize(), ContentSize().PivotAndAlignment(1),
                             List(Axle::VERTICAL).Alignment(Alignment::MAX))
                      .Padding(Lbrt(4, 12, 4, 0));
    header.Image(Use(p.m_headerBg)).Color(Use(p.m_headerColor)).Stretch();
    // Without IgnoreLayout the flash would count as a further row of the header's list and make it
    // taller.
    header.Child("Flash", Anchored().IgnoreLayout(), Anchored().IgnoreLayout())
        .Active(Use(p.m_headerFlash))
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    // A centred list as wide as its content, so the title stays in the middle whether or not the
    // icon shows.
    auto title = header.Child("Text", ContentSize(), ContentSize(), List().Alignment(Alignment::CENTER).Spacing(4))
                     .Padding(Lbrt(0, 0, 0, 4));
    title.Child("Icon Left", GraphicsSize(), ContainerSize().MaxSize(100))
        .Active(Use(p.m_iconVisible))
        .Image(Use(p.m_icon));
    CardText(title.Child("Big Header", GraphicsSize(), GraphicsSize()), Use(p.m_headerText))
        .Color("000000")
        .Size(60)
        .Center()
        .Middle()
        .TextId("")
        .Uppercase()
        .Preset(TITLE_PRESET);
    BodyText(header.Child("Subtitle", ContainerSize(), GraphicsSize()), Use(p.m_subtitleText))
        .Gradient("000000", "FFFFFF", Axle::VERTICAL)
        .Color("000000")
        .Center();

    auto content = column.Child("Content Container", ContainerSize(), Pravix::Fill(), List(Axle::VERTICAL));
    auto copy = content.Child("Copy Text Container", ContainerSize(), ContentSize()).Padding(Lbrt(0, 8, 0, 8));
    BodyText(copy.Child("Copy Text", ContainerSize(), GraphicsSize()), Use(p.m_contentCopyText))
        .Gradient("000000", "FFFFFF", Axle::VERTICAL)
        .Color("000000")
        .Size(36)
        .Center()
        .Middle()
        .Uppercase();
    // Left empty here and exposed for the owner, whose items are centred in a row with gaps of 40.
    content.Child("Content", ContainerSize(), Pravix::Fill(), List().Alignment(Alignment::CENTER).Spacing(40))
        .Padding(Lbrt(40, 12, 40, 12))
        .As(Content);
    // Has no children, so its minimum of 40 sets the height and keeps the items off the window's
    // lower edge.
    column.Child("Footer", ContainerSize(), ContentSize().MinSize(40)).Padding(Lbrt(0, 8, 0, 8));

    // A child of the window, not of the header, so it stays in the corner and takes no room in the
    // column. The limit of 80 on both axes keeps it square in a larger window.
    auto close = window
                     .Child("Close Button", ContainerSize().MaxSize(80).PivotAndAlignment(1),
                            ContainerSize().MaxSize(80).PivotAndAlignment(1))
                     .Padding(8);
    close.Button("close");
    // The padding shrinks only the drawn cross; the button is the whole parent element, so the
    // area to tap stays larger than the mark.
    auto cross = close.Child("X", ContainerSize(), ContainerSize()).Padding(12);
    cross.Image("default").Color("000000");
    HeadingText(cross.Child("X", ContainerSize(), ContainerSize()), "X")
        .Font(FontPaths::HEADING_ALTERNATE)
        .Preset(TITLE_PRESET)
        .Gradient("000000", "FFFFFF", Axle::VERTICAL)
        .Size(70)
        .AutoSize()
        .Center()
        .Middle();
    Initialized(base);
}

}  // namespace Scrimlands
