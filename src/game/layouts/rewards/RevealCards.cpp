/*
 * Builds three cards that reveal a new item, all on the same plan: a picture half on the left and
 * a column of details on the right. The helpers below each add one block to the element they are
 * given, so the order of the calls in a constructor is the order of the blocks in the column.
 * Helpers that return a builder leave the last settings or the binding to the card. The parts
 * common to all cards are bound through RevealCardParts, which each constructor passes as *this.
 */
#include "game/layouts/rewards/RevealCards.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/rewards/RewardTrackCard.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerRewardNewCosmeticUIA);
REGISTER_LAYOUT(ZVContainerRewardNewTrackUIA);
REGISTER_LAYOUT(ZVContainerRewardNewTrickUIA);

namespace {

constexpr char PANEL_COLOR[] = "1D1D1D";

/// Makes the base element a button, and answers its left half, which holds the item's picture.
ElementBuilder PictureHalf(ElementBuilder base, RevealCardParts& parts) {
    auto frame = base.Image("").Stretch(20).OnlyEdges().Clipping().PixelScale(0.4f, 0.4f);
    // Hides the frame's image only; the owner can still reach it through BaseElementGraphics.
    frame.Visible(false).As(parts.BaseElementGraphics);
    // All three cards send the same key, "trick_card", so a handler cannot tell from the key which
    // kind of card was pressed.
    base.Button("trick_card").As(parts.BaseElementController);
    return base.Child("Left", Fill(), ContainerSize());
}

/// The right half, which starts with the banner "NEW".
ElementBuilder DetailsHalf(ElementBuilder base) {
    auto column = base.Child("Right", Fill(), ContainerSize(),
                             List(Axle::VERTICAL, Alignment::CENTER).Padding(Lrtb(0, 120, 40, 40)));
    auto banner = column.Child("NEW 1", FixedSize(250).PivotAndAlignment(0), FixedSize(51).PivotAndAlignment(1),
                               List().Alignment(Alignment::CENTER).Padding(8));
    FlatFill(banner).Color("19D5A7");
    banner.Child("Star", GraphicsSize(), ContainerSize().Alignment(0.55f)).Image("flow_star_icon");
    banner.Child("NEW Text", Fill(), Fill())
        .Text("NEW")
        .TextId("new")
        .Font(FontPaths::BOLD)
        .AutoSize()
        .Center()
        .Middle()
        .Uppercase();
    // A fixed gap of 20 units between the banner and whatever the card adds next.
    column.Child("Spacer", ContainerSize(), FixedSize(20));
    return column;
}

// The width is fixed at 860 and the height follows the texts. The padding is left to the caller:
// the trick card uses 12 at the bottom, the others 29.
ElementBuilder Texts(ElementBuilder column, Bounds padding) {
    return column.Child("Texts", FixedSize(860).PivotAndAlignment(0), ContentSize(),
                        List(Axle::VERTICAL).Spacing(6).Padding(padding));
}

PartBuilder<ZVTextFloatingHeaderUIA> Category(ElementBuilder texts, std::string_view name, const std::string& text,
                                              float size) {
    const ZVTextFloatingHeaderParams header{
        .m_textString = text, .m_textFontSize = size, .m_underlayEnabled = true, .m_underlayWeight = 0.7f};
    return texts.Child(name, ContentSize().PivotAndAlignment(0), ContentSize())
        .Nest<ZVTextFloatingHeaderUIA>("ZV Text Floating Header", header);
}

// The font size is 60 on every card; only the height of the row varies, 80 for a cosmetic and 60
// for the other two.
PartBuilder<ZVTextHeaderUIA> ItemName(ElementBuilder texts, std::string_view name, const std::string& text,
                                      float height) {
    const ZVTextHeaderParams header{.m_textString = text,
                                    .m_textFontSize = 60,
                                    .m_textFontColor = "FFFFFF",
                                    .m_textAlignH = Text::HorizontalAlignment::LEFT,
                                    .m_underlayEnabled = true,
                                    .m_underlayWeight = 0.25f};
    return texts.Child(name, ContainerSize(), FixedSize(height)).Nest<ZVTextHeaderUIA>("ZV Text Header", header);
}

// Returns the image builder so that a card can hide the background. A card that adds children
// calls Element() to get back to the panel itself.
ImageBuilder Panel(ElementBuilder column, const Ruler& height, const Layout& layout) {
    return column.Child("Points BG", FixedSize(600).PivotAndAlignment(0), height, layout)
        .Image(Solids::RECT)
        .Stretch()
        .Color(PANEL_COLOR);
}

// The logo takes its width from the graphic, and the wrapper around it is sized from its content
// with a factor of 1.25. The frame is a Setting, so it can be tied to a parameter with Use. The
// returned image lets one card bind the visibility and another set a colour.
ImageBuilder PanelLogo(ElementBuilder panel, std::string_view name, Setting<std::string> frame) {
    return panel.Child("Left", ContentSize(1.25f).PivotAndAlignment(0), ContainerSize(), List())
        .Child(name, GraphicsSize().PivotAndAlignment(0), ContainerSize())
        .Image(frame);
}

// Accepts a fixed value as well as a bound parameter: the trick card passes true, the track card
// passes Use(p.m_subtitleVisible).
void Hint(ElementBuilder column, Setting<bool> active) {
    auto container = column.Child("Subtitle Container", FixedSize(800).PivotAndAlignment(0), ContentSize())
                         .Padding(Lrtb(0, 0, 12, 12));
    // Only this inner element is switched. The container around it and the spacer of 50 units at
    // the end are added in either case, so a hidden hint still leaves a gap.
    auto hint = container.Child("Subtitle 1", ContainerSize(), GraphicsSize().PivotAndAlignment(1)).Active(active);
    FlatFill(hint).Color("00000082").Visible(false);
    hint.Text("Match style in Jumps and Grinds for 2x points if you can but beware of pits and falls")
        .Font(FontPaths::BOLD)
        .Size(22)
        .LineSpace(0.4f)
        .Wrap();
    column.Child("Spacer 1", ContainerSize(), FixedSize(50));
}

// The modifier list is created empty and inactive. The owner has to fill it and activate it
// through ModifierList before it shows.
void InfoBox(ElementBuilder column, RevealCardParts& parts) {
    auto box =
        column.Child("Info Box", ContainerSize(), ContainerSize(0.3f).PivotAndAlignment(0), List(Axle::VERTICAL));
    FlatFill(box).Color(PANEL_COLOR).Gradient("000000", "00000088", Axle::VERTICAL).Visible(false);
    box.Child("Modifier List", ContainerSize(), ContainerSize(0.5f),
              List().Alignment(Alignment::MAX).Spacing(4).Padding(Lrtb(2, 2, 0, 2)))
        .Active(false)
        .As(parts.ModifierList);
}

}  // namespace

ZVContainerRewardNewCosmeticUIA::ZVContainerRewardNewCosmeticUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Spacing(40));
    auto left = PictureHalf(base, *this).Padding(Lrtb(200, 0, 0, 0));
    // The width is capped at 512 and the height is tied to it by the aspect ratio, so both change
    // together.
    auto plate = left.Child("Image Container", ContainerSize().MaxSize(512).PivotAndAlignment(1), AspectRatio(1.15f))
                     .Child("Element 2");
    plate.Image(Solids::RECT)
        .Stretch()
        .Color("00000068")
        .Gradient("8D795D9C", "0F0904DF", Axle::VERTICAL)
        .UseGradient();
    // Anchored on both axes with margins of 2, so the picture follows the plate's size and leaves
    // a thin rim of it free.
    auto item = plate.Child("item_image", Anchored().Margins(2), Anchored().Margins(2)).As(ItemImage);
    item.Image(Use(p.m_itemImage)).Stretch().As(ItemImageGraphics);
    FlatBorder(plate.Child("outline"), 4);

    auto column = DetailsHalf(base);
    auto texts = Texts(column, Lrtb(0, 0, 6, 29));
    Category(texts, "Item Title", "Common T-Shirt", 32).As(ZVTextFloatingHeader);
    ItemName(texts, "Item Name", "Grimvale Paper Owl T-Shirt", 80).As(ZVTextHeader);
    // The background image is hidden before Element() steps back to the panel. The logo is added
    // to the panel and has a visibility of its own, bound to m_brandLogoVisible.
    auto panel = Panel(column, FixedSize(160).PivotAndAlignment(1), List().Spacing(50).Padding(Lrtb(8, 8, 24, 4)))
                     .Visible(false)
                     .Element();
    PanelLogo(panel, "Brand Logo", Use(p.m_brandLogo)).Visible(Use(p.m_brandLogoVisible));
    InfoBox(column, *this);
    Initialized(base);
}

ZVContainerRewardNewTrackUIA::ZVContainerRewardNewTrackUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Spacing(40));
    auto left = PictureHalf(base, *this).Padding(Lrtb(200, 0, 0, 0));
    // Exposed in place of the card nested in it, so the owner reaches the track card through this
    // container.
    auto piece = left.Child("Track Piece Container", ContainerSize().MaxSize(640).PivotAndAlignment(1),
                            AspectRatio(0.55f).Alignment(0.58f))
                     .As(TrackPieceContainer);
    piece.Nest<ZVContainerRewardTrackCardUIA>("ZV Container Reward Track Card", {.m_trackSetNameVisible = false});

    auto column = DetailsHalf(base);
    auto texts = Texts(column, Lrtb(0, 0, 6, 29));
    Category(texts, "Trick Title", "Common SKATE Track Piece", 22).As(ZVTextFloatingHeader);
    ItemName(texts, "Trick Name", "DOUBLE STEP BOULEVARD", 60).As(ZVTextHeader);
    // Unlike on the cosmetic card, the panel's background stays visible here, and its height is
    // 110 instead of 160.
    auto panel = Panel(column, FixedSize(110), List().Spacing(50).Padding(Lrtb(8, 8, 4, 4))).Element();
    PanelLogo(panel, "Sport Icon", Use(p.m_sportImage)).Color("F72D45");
    // Built without children: the owner adds them through Right, and m_pointsVisible switches the
    // whole area.
    panel.Child("Right", Fill(), FixedSize(110).PivotAndAlignment(0).Offset(4), List().Spacing(6))
        .Active(Use(p.m_pointsVisible))
        .As(Right);
    Hint(column, Use(p.m_subtitleVisible));
    InfoBox(column, *this);
    Initialized(base);
}

ZVContainerRewardNewTrickUIA::ZVContainerRewardNewTrickUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Spacing(40));
    // The picture half has to be created before DetailsHalf, because both are children of the same
    // list and the picture belongs on the left.
    BuildPicture(PictureHalf(base, *this));

    auto column = DetailsHalf(base);
    auto texts = Texts(column, Lrtb(0, 0, 0, 12));
    // The builders returned by Category and ItemName are not bound on this card, so neither text
    // has an exposed member.
    Category(texts, "Trick Title", "Common BMX Grind Trick", 22);
    ItemName(texts, "Trick Name", "CRANKARM DOUBLE DASH", 60);
    BuildPoints(column);
    Hint(column, true);

    auto title = column.Child("Time Title", Anchored(), GraphicsSize()).Text(Use(m_parameters.m_timeCopy));
    title.Font(FontPaths::BOLD).Size(22).Middle().Underlay().UnderlayWeight(1).Uppercase();
    auto time = column.Child("Time Icons", FixedSize(400).PivotAndAlignment(0), FixedSize(60));
    // The rotation is set but disabled; the indicator lies flat because it is given a horizontal
    // orientation below.
    time.Transform().Rotation(90).Enabled(false);
    time.Nest<TimeIndicatorUIA>("Time Indicator", {.m_orientation = Axle::HORIZONTAL}).As(TimeIndicator);
    InfoBox(column, *this);
    Initialized(base);
}

// Nests the trick image in a backdrop, and the backdrop in a bordered frame. Clipping is set on
// the frame and again on the trick image.
void ZVContainerRewardNewTrickUIA::BuildPicture(ElementBuilder left) {
    auto& p = m_parameters;
    auto frame =
        left.Child("Trick Image Container", AspectRatio().PivotAndAlignment(1), ContainerSize().PivotAndAlignment(1))
            .Child("Container");
    FlatBorder(frame, 8).Clipping().Visible(false);
    // Capped at 1000 by 1200 units. Its image is hidden, while the element stays and carries the
    // trick image as its child.
    auto backdrop = frame.Child("TEMP BG", ContainerSize().MaxSize(1000).PivotAndAlignment(1),
                                ContainerSize().MaxSize(1200).PivotAndAlignment(1));
    backdrop.Image(Use(p.m_styleCardBackground)).Stretch().Visible(false);
    backdrop.Child("Trick Image 1", ContainerSize().PivotAndAlignment(0), ContainerSize().PivotAndAlignment(1))
        .Image(Use(p.m_trickIcon))
        .Color(Use(p.m_trickIconColor))
        .Clipping();
}

// Adds one panel with the style's icon and word on the left and the points over their caption on
// the right. It is called between the texts and the hint, which fixes its place in the column.
void ZVContainerRewardNewTrickUIA::BuildPoints(ElementBuilder column) {
    auto& p = m_parameters;
    auto panel = Panel(column, FixedSize(), List().Padding(Lrtb(4, 8, 4, 4))).Element();
    auto style = panel.Child("Left", ContentSize(), ContainerSize(), List());
    style.Child("Style Icon", GraphicsSize().PivotAndAlignment(0), ContainerSize()).Image(Use(p.m_styleCard));
    const ZVTextFloatingStyleParams word{.m_textLocaId = "GRIND",
                                         .m_textFontSize = 28,
                                         .m_textFontColor = "997EFF",
                                         .m_textAlignH = Text::HorizontalAlignment::LEFT};
    style.Child("Subtitle", ContentSize().PivotAndAlignment(0), ContainerSize(0.5f))
        .Nest<ZVTextFloatingStyleUIA>("ZV Text Floating Style", word);

    auto points = panel.Child("Right", Fill(), ContainerSize(), List(Axle::VERTICAL).Spacing(6));
    // UseAsText is needed because m_trickPoints is a float and the element shows text. The size
    // adapts to the space, up to 150.
    points.Child("Points", Fill(), Fill())
        .Text(UseAsText(p.m_trickPoints))
        .Font(FontPaths::COND_BOLD)
        .AutoSize()
        .AutoSizeMax(150)
        .Right()
        .Bottom();
    points.Child("Subtitle", Fill(), Fill(0.3f))
        .Text("Level 1 points")
        .Font(FontPaths::COND_BOLD)
        .AutoSize()
        .Right()
        .Middle()
        .Uppercase();
}

}  // namespace Scrimlands
