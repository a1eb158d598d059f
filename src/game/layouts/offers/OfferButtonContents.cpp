/*
 * Builds the faces of two shop buttons: an offer, and the one that skips a section's wait. The
 * offer's constructor lays down the background, the title strip, the purchase limit, the middle
 * column and the bottom row, leaving the detailed parts to helper functions. Those helpers keep no
 * state: they get the element to build under, the parameters to bind and, where sizes differ, a
 * flag for track content. What an owner needs later, such as the item container and the cost, is
 * published through Exposed members before Initialized.
 */
#include "game/layouts/offers/OfferButtonContents.h"

namespace Scrimlands {

namespace {

constexpr char TAB_DOWN[] = "images/solids/rounded_bottom_rect_6";
constexpr char TAB_UP[] = "images/solids/rounded_top_rect_6";

// Content may be left out: texts looked up by id add TextId instead, while strings such as "1/3"
// come in bound with Use.
TextBuilder OfferText(ElementBuilder element, Setting<std::string> content = "") {
    return element.Text(content).Font(FontPaths::MEDIUM);
}

// Pass the assembly's own m_parameters as p, since the setters change those fields and a binding
// to a local copy would miss the change.
void ValueBadge(ElementBuilder strip, const ZVButtonOfferContentParams& p, bool track) {
    // Either badge is taller than the strip of 70 that holds it, 120 for track content and 80
    // otherwise, so it reaches past the strip's edge.
    auto badge = track ? strip.Child("value_container", FixedSize().PivotAndAlignment(0),
                                     FixedSize(120).PivotAndAlignment(1).Offset(10))
                       : strip.Child("value_container", FixedSize(60), FixedSize(80));
    badge.Active(Use(p.m_valueVisible)).Padding(5);
    badge.Child("outline", AspectRatio().PivotAndAlignment(1).IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Image(Solids::RECT)
        .Stretch()
        .Color("000000");
    auto plate = badge.Child("background", AspectRatio().PivotAndAlignment(1), ContainerSize());
    plate.Padding(track ? Bounds(0) : Lbrt(2, 2, 2, 0)).Image(Solids::RECT).Stretch(7).Color("FFC732");
    // The track number scales to its box, the ordinary one has a fixed size of 50. Both branches
    // give the same builder type, so the styling below serves either.
    auto multiplier =
        track ? OfferText(plate.Child("text_top", ContainerSize(), ContainerSize(0.83f).PivotAndAlignment(1)),
                          Use(p.m_valueMultiplierString))
                    .AutoSize()
              : OfferText(plate.Child("text_top"), Use(p.m_valueMultiplierString)).Size(50);
    multiplier.Color("000000").Weight(0.3f).Center().CharacterSpace(0.1f);
    // On the track badge the boxes overlap: a plate of 120 - 10 = 110 gives the number 91.3 and
    // the caption 33, together 14.3 more than there is.
    auto caption =
        OfferText(plate.Child("text_top 1", ContainerSize(), ContainerSize(track ? 0.3f : 0.4f).PivotAndAlignment(0)))
            .TextId(Use(p.m_valueLocaId));
    caption.Color("000000").AutoSize().Weight(0.2f).Center().Bottom().CharacterSpace(0.01f);
}

void Titles(ElementBuilder strip, const ZVButtonOfferContentParams& p, bool track) {
    auto texts = strip.Child("text_container", Fill(), Anchored());
    auto line = texts.Child("title", ContainerSize().PivotAndAlignment(0), FixedSize(40).PivotAndAlignment(1));
    auto title =
        line.Child("text", ContainerSize(), ContainerSize().Offset(10)).Text("").TextId(Use(p.m_offerTitleLocaId));
    // Track titles keep the size the text starts with.
    if (!track) {
        title.Size(28);
    }
    title.Font(FontPaths::BOLD).Bottom().LineSpace(0.2f).Wrap().Underlay().UnderlayWeight(0.5f);

    // Active sits on the tab, so hiding the subtitle takes its black plate away too.
    auto tab =
        texts.Child("subtitle", ContentSize().PivotAndAlignment(0).Offset(-6), FixedSize(40).PivotAndAlignment(0))
            .Active(Use(p.m_subtitleVisible));
    tab.Padding(Lbrt(6, 2, 12, 0)).Image(TAB_DOWN).Stretch(7).Color("000000");
    auto subtitle = OfferText(tab.Child("text", GraphicsSize(), GraphicsSize())).TextId(Use(p.m_offerSubtitleLocaIid));
    subtitle.Color("D8D9DA").Size(36).AutoSize().AutoSizeMax(34).Weight(0.1f);
}

void PurchaseLimit(ElementBuilder base, const ZVButtonOfferContentParams& p) {
    auto tab = base.Child("amount_container", ContentSize().PivotAndAlignment(1).Offset(4),
                          FixedSize(49).PivotAndAlignment(1).Offset(4));
    tab.Active(Use(p.m_amountVisible)).Padding(Lbrt(12, 0, 8, 0)).Image(TAB_DOWN).Stretch(7).Color("000000");
    OfferText(tab.Child("text", GraphicsSize(), GraphicsSize()), Use(p.m_amountString))
        .Color("D8D9DA")
        .Size(36)
        .Weight(0.2f);
}

void SpecialBanner(ElementBuilder row, const ZVButtonOfferContentParams& p) {
    auto special =
        row.Child("special_container", Fill(), FixedSize(40).PivotAndAlignment(0)).Active(Use(p.m_specialVisible));
    // Hides this element's own plate but not its children; the black shape that shows is the
    // label's banner below.
    special.Padding(Lbrt(12, 0, 12, 0)).Image(TAB_UP).Stretch(7).Color("000000").Visible(false);
    auto label =
        special.Child("text", GraphicsSize().PivotAndAlignment(0), GraphicsSize().PivotAndAlignment(0)).Layer(1);
    OfferText(label)
        .TextId(Use(p.m_specialLocaId))
        .Color("FFC732")
        .AutoSize()
        .AutoSizeMax(30)
        .Bottom()
        .Underlay()
        .UnderlayWeight(1);
    // Anchored to the label with negative margins, the plate follows the text's size and reaches
    // 16 past it on either side. Layer -1 keeps it behind the letters.
    auto banner = label.Child("banner", Anchored().Margins(-16), Anchored().Margins(-4, -8)).Layer(-1);
    banner.Image(TAB_UP).Stretch(Lbrt(0, 7, 7, 7)).Color("000000");
}

void DiscountBadge(ElementBuilder row, const ZVButtonOfferContentParams& p, bool track) {
    // Outside the row's layout, the badge takes no width from the banner and the price.
    auto badge =
        row.Child("discount_container", ContentSize().PivotAndAlignment(1).Offset(track ? 10 : 30).IgnoreLayout(),
                  ContentSize().PivotAndAlignment(0).Offset(track ? 36 : 14).IgnoreLayout());
    badge.Active(Use(p.m_discountVisible)).Layer(track ? 3 : 1).Padding(6);
    badge.Image(Solids::RECT).Stretch(8).Color("000000");
    auto plate = badge.Child("background", ContentSize(), ContentSize()).Padding(track ? Bounds(8) : Lbrt(8, 4, 8, 4));
    plate.Image(Solids::RECT).Stretch(8).Color("FFC732");
    OfferText(plate.Child("text", GraphicsSize(), GraphicsSize()), Use(p.m_discountString))
        .Color("000000")
        .Size(track ? 44 : 40)
        .Weight(0.2f)
        .Center();
}

}  // namespace

REGISTER_LAYOUT(ZVButtonOfferContentUIA, "ruLwu0o9D0WvEVY");

// Ordinary offers pass a null look, so both versions share one build. The third argument also
// selects the other overload; without it the constructor would delegate to itself.
ZVButtonOfferContentUIA::ZVButtonOfferContentUIA(UIElement parent, Params params)
    : ZVButtonOfferContentUIA(parent, std::move(params), nullptr) {}

ZVButtonOfferContentUIA::ZVButtonOfferContentUIA(UIElement parent, Params params, const TrackOfferLook* track)
    : ParameterizedAssembly(std::move(params)) {
    // Use m_parameters from here on: params has been moved from, and the setters write to the
    // member.
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Child("background").Image(Use(p.m_image)).Stretch(7);
    if (track) {
        auto image = base.Child(
            "image", ContainerSize(),
            track->m_fullHeight ? ContainerSize().PivotAndAlignment(0) : ContainerSize(0.8f).PivotAndAlignment(0));
        auto picture = image.Image(track->m_illustration).Fill().Clipping().Pivot(0.5f, 0).Alignment(0.5f, 0);
        // The gradient is optional and must be tested before it is dereferenced; without one the
        // picture stays untinted.
        if (track->m_gradient) {
            picture.Gradient(*track->m_gradient, Kandrel::Color(1, 1, 1, 1), Axle::VERTICAL).UseGradient();
        }
    }
    // The badge is added before the titles because the list places its children in that order.
    auto strip = base.Child("title_container", ContainerSize().PivotAndAlignment(1), FixedSize(70).Alignment(1),
                            List().Padding(Lbrt(0, 0, -20, 0)));
    ValueBadge(strip, p, track);
    Titles(strip, p, track);
    PurchaseLimit(base, p);

    auto middle = base.Child("content")
                      .Padding(Lbrt(20, 60, 20, 20))
                      .Child("list_v", ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    middle.Child("content_container", ContainerSize(), Fill(), List().Spacing(20)).As(ContentContainer);
    // The copy takes the height of its text plus 40 of padding, and the items above get what is
    // left.
    auto copy =
        middle.Child("copy", ContainerSize(), ContentSize()).Active(Use(p.m_copyVisible)).Padding(Lbrt(0, 0, 0, 40));
    auto text = OfferText(copy.Child("text", ContainerSize(0.9f), GraphicsSize())).TextId(Use(p.m_offerCopyLocaId));
    text.Weight(0.1f).Center().CharacterSpace(0.05f).Wrap().Underlay().UnderlayWeight(0.5f);

    auto row = base.Child("bottom_list", Anchored().MarginMax(-30), ContainerSize(),
                          List().Alignment(Alignment::MAX).Spacing(10));
    SpecialBanner(row, p);
    DiscountBadge(row, p, track);
    auto cost =
        row.Child("cost_container", ContentSize().PivotAndAlignment(1), FixedSize(track ? 110 : 80).Alignment(0));
    if (track) {
        cost.Child("cost_flash", Anchored().Margins(-160, 3), Anchored().Margins(5, -70))
            .Image("images/offer_images/offer_price_highlight");
    }
    cost.Nest<ZVTokenCostUIA>("ZV Token Cost", {.m_shearReverse = false}).As(ZVTokenCost);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonOfferPlacementRefreshContentUIA, "tV9DaDkYrkGhQw-");

ZVButtonOfferPlacementRefreshContentUIA::ZVButtonOfferPlacementRefreshContentUIA(UIElement parent) {
    auto base = Base(parent).Padding(Lbrt(12, 0, -30, 0));
    base.Image(Solids::RECT).Stretch(8).Color("07368C").As(BaseElementGraphics);
    // Aligned left because the cost is pinned to the other end of the button.
    base.Nest<ZVTextProgressUIA>("ZV Text Progress",
                                 {.m_textString = "SKIP", .m_textAlignH = Text::HorizontalAlignment::LEFT})
        .As(ZVTextProgress);
    base.Child("cost_container", ContentSize().PivotAndAlignment(1), FixedSize(60))
        .Nest<ZVTokenCostUIA>("ZV Token Cost")
        .As(ZVTokenCost);
    Initialized(base);
}

}  // namespace Scrimlands
