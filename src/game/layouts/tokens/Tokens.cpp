/*
 * Builds a slanted price tag, a resource counter with a countdown, and the two rows that hold
 * counters. The tag and the counter share a scheme: a list with negative spacing slides the icon
 * over the end of a pill, and room inside the pill keeps the amount clear of it. That spacing and
 * that room depend on each other and have to be changed together. PillShadow adds the dark shape
 * behind both pills.
 */
#include "game/layouts/tokens/Tokens.h"

namespace Scrimlands {

namespace {

// The caller passes the horizontal ruler because the two pills need different extents. Layer -1
// puts the shadow behind the pill although it is the pill's child.
void PillShadow(ElementBuilder pill, const Ruler& horizontal) {
    pill.Child("shadow", horizontal, ContainerSize().Offset(-10))
        .Layer(-1)
        .Image(Solids::ROUNDED_RECT)
        .Stretch(8)
        .Color("000000");
}

// Alignment::MAX gathers the counters at the right end.
ElementBuilder CounterRow(ElementBuilder rows, std::string_view name) {
    return rows.Child(name, ContentSize().PivotAndAlignment(1), FixedSize(65),
                      List().Alignment(Alignment::MAX).Spacing(12));
}

}  // namespace

REGISTER_LAYOUT(ZVTokenCostUIA, "QKoX08dUI022rBf");

ZVTokenCostUIA::ZVTokenCostUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContainerSize());
    // The flag switches the slant on or off; the angle stays -6 either way.
    base.Shear(-6, 0).Enabled(Use(p.m_shearReverse)).As(BaseElementModifier);
    // The icon covers the pill's last 37 units. The filler of 28 and the right padding of 12
    // reserve 40, which leaves 3 to spare; a filler of 20 would give 32, 5 too few.
    auto row = base.Child("list_h", ContentSize(), ContainerSize(), List().Spacing(-37));
    auto pill =
        row.Child("background", ContentSize(), ContainerSize(0.7f), List().Padding(Lbrt(12, 0, 12, 0))).Layer(1);
    pill.Image(Solids::RECT).Stretch(8);
    // This pill is a list, so the shadow has to ignore the layout or it would take a place in
    // front of the amount.
    PillShadow(pill, Anchored().Offset(5).IgnoreLayout());
    pill.Nest<ZVTextCostUIA>("ZV Text Cost", {.m_textString = "250"}).As(ZVTextCost);
    // Wider than the icon's overlap needs by a margin: at 20 the icon's edge fell on the amount's last figure.
    pill.Child("token_filler", FixedSize(28), ContainerSize()).Active(Use(p.m_tokenVisible));
    // Bound to the same flag as the filler, so without a token the pill closes up around the
    // amount.
    row.Child("icon", GraphicsSize(), ContainerSize(0.95f).Offset(-2))
        .Active(Use(p.m_tokenVisible))
        .Layer(1)
        .Image(Use(p.m_tokenImage))
        .Fill();
    Initialized(base);
}

REGISTER_LAYOUT(ZVTokenUIA, "Uxm-6vJ2mES1xHH");

ZVTokenUIA::ZVTokenUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContainerSize());
    // The top edge sits 10 above the counter's bottom edge, so 18 of the 28 hang below.
    auto timer = base.Child("timer", ContentSize().PivotAndAlignment(1).Offset(6),
                            FixedSize(28).PivotAndAlignment(1, 0).Offset(10));
    timer.Active(Use(p.m_timerVisible))
        .Padding(Lbrt(8, 2, 8, 2))
        .Image(Solids::ROUNDED_RECT)
        .Stretch(8)
        .Color("000000");
    timer
        .Nest<ZVTextTimerUIA>(
            "ZV Text Timer",
            {.m_textFontSize = 19, .m_textAlignH = Text::HorizontalAlignment::CENTER, .m_text = "12m 30s"})
        .As(ZVTextTimer);

    // The overlap of 30 equals the pill's left padding, so the amount starts where the icon ends.
    auto row = base.Child("list_h", ContentSize().PivotAndAlignment(1), ContainerSize(), List().Spacing(-30));
    row.Child("icon", GraphicsSize(), ContainerSize()).Layer(1).Image(Use(p.m_tokenImage));
    auto pill = row.Child("background", ContentSize(), ContainerSize(0.7f)).Padding(Lbrt(30, 0, 8, 0));
    pill.Image(Solids::RECT).Stretch(8);
    PillShadow(pill, Anchored().MarginMax(-48).Offset(-30));
    auto amount = pill.Nest<ZVTextCostUIA>("ZV Text Cost", {.m_textString = "1250"}).As(ZVTextCost);
    // The amount has room for four figures, so that a growing amount does not push the counters beside it aside.
    constexpr float FOUR_FIGURES = 63;
    // A minimum, not a fixed width: a fifth figure can still widen the pill.
    amount->BaseElement().RulerH<ContentSize>().SetMinSize(FOUR_FIGURES);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerTokensUIA, "D5b2SAa4ckih3YG");

ZVContainerTokensUIA::ZVContainerTokensUIA(UIElement parent) {
    auto base = Base(parent, ContentSize().PivotAndAlignment(1), FixedSize().PivotAndAlignment(1));
    auto rows = base.Child("list_v", ContentSize(), ContentSize(), List(Axle::VERTICAL));
    // The rows have a fixed height of 65, so an empty top row still holds the bottom one in place.
    CounterRow(rows, "top_container").As(TopContainer);
    CounterRow(rows, "bottom_container").As(BottomContainer);
    Initialized(base);
}

}  // namespace Scrimlands
