/*
 * Builds a sport's scrolling path of ranks from three nested assemblies. The screen lays out a
 * backdrop, the headings and a scroller, whose path at first holds just a start circle. A step
 * adds a stretch of bar and a rank's square, and nests the reward card above that square. Widths
 * grow from the inside out: steps widen the path, and the path widens the strip that the scroller
 * moves.
 */
#include "game/layouts/ranks/SportRankPath.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/common/RewardCard.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(SportRankEntryUIA);
REGISTER_LAYOUT(SportRankProgressionStepUIA);
REGISTER_LAYOUT(SportRankProgressionUIA);

namespace {

// Takes the params by reference, since Use must see the fields that the setters change and not a
// copy. IgnoreLayout on both axes keeps the backdrop from taking a place in the base's row.
void Backdrop(ElementBuilder base, const SportRankProgressionParams& p) {
    auto backdrop = base.Child("BG 1", ContainerSize().PivotAndAlignment(0).IgnoreLayout(),
                               ContainerSize().PivotAndAlignment(0).IgnoreLayout());
    // The last two digits are the opacity: E8 is 232 of 255, so about 91 percent black.
    backdrop.Image("default").Fill().Color("000000E8");
    auto band = backdrop.Child("Sport Color").Image("default").Color(Use(p.m_sportColor));
    band.Mode(Image::Mode::REPEAT).FillAngle(346).FillAmount(0.4f);
    backdrop.Child("Sport Image", GraphicsSize().PivotAndAlignment(0), Anchored().IgnoreLayout())
        .Image(Use(p.m_sportImage));
}

/// Answers the level badge among the headings.
PartBuilder<SportLevelUIA> Headings(ElementBuilder content, const SportRankProgressionParams& p) {
    auto column = content.Child("Header Container", ContainerSize(), ContainerSize(0.25f).PivotAndAlignment(1),
                                List(Axle::VERTICAL).Padding(Lbrt(0, 0, 120, 0)));
    auto row = column.Child("Sport Header", ContainerSize(), Fill().MaxSize(200),
                            List().Alignment(Alignment::MAX).Spacing(12).RelativePadding(Lbrt(0, 0.15f, 0, 0.12f)));
    // Returned at the end, because this free function cannot reach the assembly's SportLevel
    // member; the constructor binds it.
    auto level = row.Nest<SportLevelUIA>("Sport Level");
    HeadingText(row.Child("Sport Header", GraphicsSize(), Fill().IgnoreLayout()), Use(p.m_sport))
        .AutoSize()
        .AutoSizeMax(300)
        .Right()
        .Middle()
        .Uppercase();
    // Half the weight of the row above: a column 150 high gives 100 to that row and 50 to this
    // line, which stops growing at 60.
    HeadingText(column.Child("Header", ContainerSize(), Fill(0.5f).MaxSize(60)), Use(p.m_header))
        .AutoSize()
        .Right()
        .Middle()
        .Uppercase();
    return level;
}

void StartCircle(ElementBuilder path, const SportRankProgressionParams& p) {
    // At 2.25 times the height of its parent, the circle stands out above and below the bar. The
    // paddings make its rings: 8 of black, then 6 of the background colour around a core in the
    // highlight colour.
    auto rim = path.Child("Start", AspectRatio(1.5f), ContainerSize())
                   .Child("Circle", ContainerSize(1.75f), ContainerSize(2.25f))
                   .Padding(8);
    rim.Image("circle").Color("000000");
    auto ring = rim.Child("Element 1").Padding(6);
    ring.Image("circle").Stretch().Color(Use(p.m_sportBackgroundColor));
    ring.Child("Element 1").Image("circle").Stretch().Color(Use(p.m_sportHighlightColor));
}

}  // namespace

SportRankEntryUIA::SportRankEntryUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The card's lower edge lies at 1.17 times the container's height, so 17 percent above its
    // top. The card is twice as wide as the container but never wider than m_size: a container 120
    // wide would give 240, which the default cuts to 200.
    auto base = Base(parent, ContainerSize(2), AspectRatio(0.7f).PivotAndAlignment(0, 1.17f).IgnoreLayout())
                    .H(&ClampSize::SetMaxSize, Use(p.m_size))
                    .Padding(4)
                    .DebugDraw();
    RewardCardSettings settings = RewardCardSettingsOf(p);
    // Has to follow the call above, which makes the whole settings object.
    settings.titleVisible = Use(p.m_titleVisible);
    settings.marksMode = Image::Mode::STRETCH;
    // The exposed members are passed in to be bound there; this constructor does not call As
    // itself.
    RewardCard(base, settings, BaseElementGraphics, BaseElementGraphics1, BaseElementController);
    Initialized(base);
}

SportRankProgressionStepUIA::SportRankProgressionStepUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContainerSize(), List().Alignment(Alignment::MAX));
    auto section = base.Child("Section BG", FixedSize(), ContainerSize().IgnoreLayout())
                       .Active(Use(p.m_barVisible))
                       .Padding(Lbrt(0, 8, 0, 8));
    FlatFill(section).Color(Use(p.m_sportBackgroundColor));
    // The ratio is a share of the section's width, counted from the left: 0.25 fills a quarter. It
    // is not clamped here, so the owner keeps it between 0 and 1.
    FlatFill(section.Child("Progress", ContainerSize().PivotAndAlignment(0), ContainerSize())
                 .H(&ContainerSize::SetRatio, Use(p.m_sectionProgress)))
        .Color(Use(p.m_sportHighlightColor));

    // The height follows the width, so m_rankSize sets both. The lower edge hangs 0.8 of the
    // step's height below it: in a step 44 high, a square of 120 spans about -35 to 85, with its
    // middle near the bar's at 22. As the lower edge is what stays put, another size moves that
    // middle.
    auto rank = base.Child("Sport Rank", FixedSize().PivotAndAlignment(1), AspectRatio().PivotAndAlignment(0, -0.8f))
                    .H(&FixedSize::SetSize, Use(p.m_rankSize))
                    .Padding(10)
                    .As(SportRank);
    FlatFill(rank).Color(Use(p.m_rankColor)).As(SportRankGraphics);
    FlatBorder(rank, 6).As(SportRankGraphics1);
    // The flash is built enabled; m_claim shows or hides it through the parent element.
    rank.Child("Element 3").Active(Use(p.m_claim)).Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});
    auto number = HeadingText(rank.Child("Number"), UseAsText(p.m_rankNumber)).Color(Use(p.m_numberColor));
    number.AutoSize().AutoSizeMax(120).Center().Middle().CharacterSpace(-0.05f);
    // Nested in the rank's square, so the card moves with it and takes its width from it.
    rank.Nest<SportRankEntryUIA>("Sport Rank Entry").As(SportRankEntry);
    Initialized(base);
}

SportRankProgressionUIA::SportRankProgressionUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().ReverseOrder(true).Padding(Lbrt(0, 0, 0, 140)))
                    .ConsumePointer();
    Backdrop(base, p);
    auto content = base.Child("Content", Fill(), ContainerSize().PivotAndAlignment(0),
                              Layout().RelativePadding(Lbrt(0, 0.05f, 0, 0.1f)));
    Headings(content, p).As(SportLevel);

    // The headings take the top 0.25 of the content and the scroller the bottom 0.66, which leaves
    // a gap of 0.09.
    auto scroller =
        content.Child("Scroller", ContainerSize(), ContainerSize(0.66f).PivotAndAlignment(0)).Viewport().As(Scroller);
    scroller.Scroller().Horizontal().AlignH(HorizontalAlignment::RIGHT).As(ScrollerController);
    // The 400 at either end let the first and last ranks be scrolled well in from the edges.
    auto strip = scroller.Child("Content", ContentSize(), ContainerSize()).Padding(Lbrt(400, 0, 400, 0));
    // IgnoreLayout keeps the band out of the strip's measured width, which the band itself takes
    // as its own.
    FlatFill(strip.Child("BG", ContainerSize().IgnoreLayout(), ContainerSize(0.75f).Alignment(0.47f)))
        .Color("00000081");

    auto column = strip.Child("Sport Rank Path", ContentSize(), ContainerSize(0.75f), List(Axle::VERTICAL).Spacing(16));
    auto path = column
                    .Child("Path", ContentSize(), ContainerSize(0.2f).MaxSize(60).PivotAndAlignment(0),
                           List().Padding(Lbrt(0, 8, 0, 8)))
                    .Priority(2)
                    .As(Path);
    FlatFill(path).Seams(8).Color("000000").As(PathGraphics);
    // Called during construction, so the circle comes before the steps that are added to Path
    // later.
    StartCircle(path, p);
    Initialized(base);
}

}  // namespace Scrimlands
