/*
 * Builds four cards for jams: one to host, one to join, one for a running jam and one to claim a
 * finished one. Each starts from RoundCard's black rim and adds coloured discs and plates from the
 * shared helpers, later children lying over earlier ones. Hosting and joining show a header over a
 * price; the other two show the jam's icon and the player's place. Values given as a Setting come
 * from the stored parameters, while plain literals stay as they are built.
 */
#include "game/layouts/jams/CompetitionCards.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/timers/TimerUIA.h"
#include "game/layouts/tokens/CostElementUIA.h"

namespace Scrimlands {

namespace {

constexpr char DISC[] = "circle";
constexpr char TRIANGLE[] = "pointer_triangle_up";
constexpr char JAM_ICON[] = "jam_icon";

/// The black rim of every round card, 120 across.
ElementBuilder RoundCard(ElementBuilder base, Exposed<Image>& rim) {
    // The black disc is the card's own image, and the padding of 6 leaves its edge showing:
    // content in a card of 120 gets 120 - 2 * 6 = 108.
    base.Padding(6).Image(DISC).Stretch().Color("000000").As(rim);
    return base;
}

/// The header in the upper half of a disc.
TextBuilder DiscHeader(ElementBuilder disc, Setting<std::string> header) {
    // The header and DiscPrice share the limit 0.45 but measure it in different parents. On the
    // host card the disc is 108 - 2 * 4 = 100 high, so the header starts at 4 + 45 = 49, and the
    // price ends at 0.45 * 108 = 48.6. Change one limit and the other has to follow.
    return HeadingText(disc.Child("Text", ContainerSize(0.85f), Anchored(0.45f, 0.75f)), header)
        .AutoSize()
        .Center()
        .Middle();
}

/// The price in the lower half of a disc, on a white plate.
PartBuilder<CostElementUIA> DiscPrice(ElementBuilder base, const char* icon) {
    // This hangs from the base and not from the coloured disc, so the disc's padding does not
    // narrow it.
    auto cost = base.Child("Cost Container", ContainerSize(0.85f), Anchored(0.05f, 0.45f));
    auto plate = cost.Child("BG", ContainerSize(), ContainerSize(0.75f));
    FlatFill(plate);
    FlatBorder(plate, 2).Clipping();
    // The amount is a starting value; the cards expose this part as CostElement for the real
    // price.
    return cost.Nest<CostElementUIA>("Cost Element", {.m_amount = "12", .m_icon = icon, .m_textColor = "000000"});
}

/// The jam's icon on a disc of its colour.
void JamDisc(ElementBuilder disc, Setting<Color> color) {
    disc.Image(DISC).Color(color);
    disc.Child("Element 2").Image(JAM_ICON);
}

/// The player's place on a triangle with a black edge, which turns upside down about a point low in its middle.
void Placement(ElementBuilder position, Setting<Color> color, Setting<bool> down, Setting<std::string> place) {
    // The relative padding insets the coloured triangle, and what stays visible of the black one
    // is the edge.
    auto triangle = position.Child("Triangle", ContainerSize(), AspectRatio(0.8f),
                                   Layout().RelativePadding(Lbrt(0.1f, 0.06f, 0.1f, 0.1f)));
    triangle.Image(TRIANGLE).Stretch().Color("000000");
    // The flip mirrors heights about 0.35: the tip at 1 goes to 2 * 0.35 - 1 = -0.3 and the base
    // at 0 goes to 0.7. The coloured triangle is a child and turns along.
    triangle.Transform().Pivot(0.5f, 0.35f).Scale(1, -1).Enabled(down);
    triangle.Child("Element 1").Image(TRIANGLE).Stretch().Color(color);

    // The text is a sibling of the triangle, so it stays upright when that flips. Its height of
    // 0.38 is close to the turning point, which keeps it within the triangle both ways.
    HeadingText(position.Child("Text", ContainerSize(0.64f).Alignment(0.53f), ContainerSize(0.5f).Alignment(0.38f)),
                place)
        .Center()
        .Middle()
        .Underlay()
        .UnderlayOffset(0, -0.04f)
        .UnderlayScale(1, 1.05f)
        .UnderlayWeight(0.3f);
}

/// One rounded end of the claim bar: a black half disc with a half disc of the claim colour in it.
void BarEnd(ElementBuilder round, std::string_view name, std::string_view fillName, Bounds padding, float side,
            Setting<Color> color) {
    // The element is half as wide as it is high and clips a whole disc: 100 high, it shows 50 of a
    // disc 100 across. A `side` of 0 keeps the left half, 1 the right. The padding leaves out the
    // inner side, so that the end meets the filler without a gap.
    auto end = round.Child(name, AspectRatio(0.5f), ContainerSize().PivotAndAlignment(1)).Padding(padding).DebugDraw();
    end.Image(DISC).Fill().Clipping().Pivot(side, 0.5f).Alignment(side, 0.5f).Color("000000");
    end.Child(fillName, AspectRatio(0.5f), ContainerSize().PivotAndAlignment(1))
        .Padding(6)
        .DebugDraw()
        .Image(DISC)
        .Fill()
        .Clipping()
        .Pivot(side, 0.5f)
        .Alignment(side, 0.5f)
        .Color(color);
}

}  // namespace

REGISTER_LAYOUT(HostCompetitionUIA);

HostCompetitionUIA::HostCompetitionUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = RoundCard(Base(parent, FixedSize(120), FixedSize(120)), BaseElementGraphics);
    base.Button("host_jam").As(BaseElementController);

    auto content = base.Child("Content").Padding(4);
    content.Image(DISC).Color("FFE929");
    content.Child("Ring 2").Padding(Lbrt(8, 0, 8, 0)).Image(DISC).Color("FFAF25");
    DiscHeader(content, Use(p.m_header)).Color("A14300").Weight(0.2f);
    DiscPrice(base, "resource_jam_token").As(CostElement);
    Initialized(base);
}

REGISTER_LAYOUT(JoinCompetitionUIA);

JoinCompetitionUIA::JoinCompetitionUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = RoundCard(Base(parent, FixedSize(120), FixedSize(120)), BaseElementGraphics);
    base.Button("join_jam").As(BaseElementController);

    auto content = base.Child("Content").Padding(Lbrt(8, 0, 8, 0));
    content.Image(DISC).Color(Use(p.m_sportColor));
    DiscHeader(content, Use(p.m_header));
    DiscPrice(base, "resource_entry_ticket").As(CostElement);
    Initialized(base);
}

REGISTER_LAYOUT(OngoingCompetitionUIA);

OngoingCompetitionUIA::OngoingCompetitionUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = RoundCard(Base(parent, FixedSize(120), FixedSize(120)), BaseElementGraphics);
    base.Button("enter_jam").As(BaseElementController);

    JamDisc(base.Child("Content"), Use(p.m_jamColor));
    // The place takes 0.65 of the width, about 70 of the 108 inside the rim, in the upper left
    // over the icon.
    Placement(base.Child("Position", ContainerSize(0.65f).Alignment(0), AspectRatio().Pivot(0.7f).Alignment(1)),
              Use(p.m_triangleColor), Use(p.m_triangleDown), Use(p.m_position));

    // The stack hangs by its top edge from 0.2 of the card's height and ignores the layout, so it
    // can grow down past the card, and its parts, 240 and 160 wide, may be wider than the card.
    auto timers = base.Child("Timer Container", ContentSize(), ContentSize().Pivot(1).Alignment(0.2f).IgnoreLayout(),
                             List(Axle::VERTICAL));
    auto copy = timers.Child("Copy", FixedSize(240), ContentSize()).Padding(Lbrt(8, 4, 8, 4));
    copy.Active(Use(p.m_timerCopyVisible));
    FlatFill(copy).Color("000000");
    BodyText(copy.Child("Text", ContainerSize(), GraphicsSize()), Use(p.m_timerCopy)).AutoSize().Uppercase();
    timers.Child("Timer", FixedSize(160), FixedSize(30)).Nest<TimerUIA>("Timer").As(Timer);
    Initialized(base);
}

REGISTER_LAYOUT(ClaimJamUIA);

ClaimJamUIA::ClaimJamUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = RoundCard(Base(parent, FixedSize(344).PivotAndAlignment(1), FixedSize(120)), BaseElementGraphics);
    // The bar has to come first: the jam's disc and the place are added to the same base
    // afterwards and cover its ends.
    BuildClaimBar(base);

    JamDisc(base.Child("Content", GraphicsSize().PivotAndAlignment(1).Offset(5).IgnoreLayout(), ContainerSize()),
            Use(p.m_jamColor));
    Placement(base.Child("Position", AspectRatio().Alignment(0), ContainerSize(0.7f).Pivot(0.75f).Alignment(1)),
              Use(p.m_triangleColor), Use(p.m_triangleDown), Use(p.m_position));
    Initialized(base);
}

void ClaimJamUIA::BuildClaimBar(ElementBuilder base) {
    auto& p = m_parameters;
    auto bar = base.Child("Progress Bar 1", ContentSize(), ContainerSize().IgnoreLayout(),
                          List().Alignment(Alignment::CENTER));
    // The button is on the bar here, while the other cards have theirs on the base.
    bar.Button("claim_jam");
    auto round =
        bar.Child("Round", ContentSize().PivotAndAlignment(0), ContainerSize(), List().Alignment(Alignment::CENTER));
    BarEnd(round, "L", "Fill L", Lbrt(8, 8, 0, 8), 0, Use(p.m_claimColor));

    // The word alone sets the width, as the other children ignore the layout: 60 + 176 + 12 = 248.
    auto filler =
        round.Child("Filler", ContentSize().PivotAndAlignment(0), ContainerSize()).Padding(Lbrt(60, 8, 12, 8));
    FlatFill(filler).Color("000000");
    // Ignoring the layout lets the colour run past the side padding to both ends, while the
    // padding of 8 above and below leaves black stripes.
    FlatFill(filler.Child("Filler", Fill().IgnoreLayout(), ContainerSize())).Color(Use(p.m_claimColor));
    auto flash = filler.Child("Flash", Anchored().Margins(-20, 10).IgnoreLayout(), ContainerSize(0.55f));
    flash.Transform();
    flash.Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true}).As(ClaimFlash);
    // The offset takes back most of the left padding: the word starts at 60 - 55 = 5 and ends at
    // 181, which leaves 67 of the 248 free towards the jam's disc. It comes after the flash so
    // that it lies over it.
    HeadingText(filler.Child("Claim", FixedSize(176).Offset(-55), ContainerSize()), "CLAIM")
        .TextId("claim")
        .Color("000000")
        .AutoSize()
        .AutoSizeMax(55)
        .Center()
        .Middle()
        .Uppercase();

    // The right end is added last because the row places its parts in order: left end, filler,
    // right end.
    BarEnd(round, "R", "Fill R", Lbrt(0, 8, 8, 8), 1, Use(p.m_claimColor));
}

}  // namespace Scrimlands
