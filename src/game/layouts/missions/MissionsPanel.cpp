/*
 * Builds the missions panel from the inside out: `NewMissionUIA` offers new missions and shows a
 * timer, `MissionsUIA` puts a header and a column for rows above it, and `MissionsContainerUIA`
 * positions the whole. The column starts empty, and the owner fills it through `MissionContainer`.
 * The exposed members lead from the outer widget to the inner ones.
 */
#include "game/layouts/missions/MissionsPanel.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(NewMissionUIA);
REGISTER_LAYOUT(MissionsUIA);
REGISTER_LAYOUT(MissionsContainerUIA);

namespace {

/// Answers the button's price.
PartBuilder<CostElementUIA> PurchaseButton(ElementBuilder button) {
    FlatFill(button).Color("009DB4");
    FlatBorder(button, 4);
    button.Button("button_action");

    auto content =
        button.Child("Content", ContainerSize(), ContainerSize(), List().Spacing(4).Padding(Lbrt(10, 4, 14, 4)));
    auto text = content.Child("Text", Fill(), ContainerSize(), List(Axle::VERTICAL))
                    .Child("Description", ContainerSize().PivotAndAlignment(0), Fill(0.7f))
                    .TextId("get_new_missions");
    text.Font(FontPaths::COND_BOLD).Preset(Presets::HEADING).AutoSize().AutoSizeMax(30).Center().Middle().Uppercase();
    // Returns the nested part, not the button, so that the caller can store it with
    // `As(CostElement)`.
    return content.Child("Prize", FixedSize(80), ContainerSize(), List(Axle::VERTICAL).Padding(Lbrt(2, 0, 2, 2)))
        .Nest<CostElementUIA>("Cost Element");
}

TextBuilder HeaderText(TextBuilder text) {
    return text.Center().Middle().UnderlayOffset(0.05f, -0.04f).UnderlaySoftness(0.1f).UnderlayWeight(-0.02f);
}

}  // namespace

NewMissionUIA::NewMissionUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContentSize(), List(Axle::VERTICAL));
    auto offer =
        base.Child("Get New Mission", ContainerSize().PivotAndAlignment(1), FixedSize(86)).Padding(Lbrt(30, 0, 30, 20));
    FlatFill(offer).Color("4D4D4D");
    // This border has no lower edge and the timer's has no upper one. With the same side padding
    // of 30, the two plates read as a single frame.
    FlatBorder(offer, Lbrt(4, 0, 4, 4));
    PurchaseButton(offer.Child("Button")).As(CostElement);

    auto timer =
        base.Child("Timer", ContainerSize().PivotAndAlignment(1), FixedSize(40)).Padding(Lbrt(30, 0, 30, 0)).As(Timer);
    FlatFill(timer).Color("4D4D4D").As(TimerGraphics);
    FlatBorder(timer, Lbrt(4, 4, 4, 0)).As(TimerGraphics1);
    auto content =
        timer.Child("Content", ContainerSize(), ContainerSize(), List().Spacing(4).Padding(Lbrt(10, 4, 10, 0)));
    // Bound to this widget's own `m_refreshesIn`. The field of the same name in `MissionsUIA` does
    // not reach it, so update the timer through the exposed `NewMission`.
    auto time = content.Child("Description", ContainerSize().PivotAndAlignment(0), Fill())
                    .Text(Use(p.m_refreshesIn))
                    .Color("CDCDCD");
    time.Font(FontPaths::MEDIUM).Preset(Presets::BODY).Size(30).Center().Middle().Uppercase();
    Initialized(base);
}

MissionsUIA::MissionsUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize().MinSize(440), ContentSize(), List(Axle::VERTICAL));
    auto header = base.Child("Missions Header", ContainerSize().PivotAndAlignment(1), FixedSize(36),
                             List().Alignment(Alignment::CENTER));
    FlatFill(header).Color("424242").Gradient("E48E05", "F2BA24", Axle::VERTICAL);
    FlatBorder(header, Lbrt(4, 0, 4, 4));

    auto title = header.Child("Header Container", ContentSize(), ContainerSize())
                     .Padding(Lbrt(0, 2, 0, 6))
                     .Child("Text", GraphicsSize(), ContainerSize());
    HeaderText(title.TextId("missions"))
        .Font(FontPaths::BOLD)
        .Preset(Presets::HEADING)
        .Size(40)
        .AutoSize()
        .AutoSizeMin(0);
    // Takes part in the header only while `m_claim` is true, and is then at least 280 wide.
    auto badge = header.Child("Claim Container", ContentSize().MinSize(280), ContainerSize())
                     .Active(Use(p.m_claim))
                     .Padding(Lbrt(30, 0, 30, 0));
    // `As(Claim)` comes before `Text` because it stores the element; once the text is added, the
    // builder stands for the text, which goes to `ClaimGraphics`.
    auto claim =
        HeaderText(badge.Child("Claim", GraphicsSize(), ContainerSize()).As(Claim).Text("CLAIM!")).TextId("claim");
    WithoutSizeLimits(claim).Font(FontPaths::MEDIUM).Size(70).Weight(0.4f).Underlay().As(ClaimGraphics);

    // The spacing of -4 overlaps neighbouring rows by the width of a `MissionEntryUIA` border, so
    // two borders merge into one line. Three such rows, each 56 high, take 3 * 56 - 2 * 4 = 160.
    base.Child("MissionContainer", ContainerSize(), ContentSize(), List(Axle::VERTICAL, Alignment::MAX).Spacing(-4))
        .As(MissionContainer);
    // The first `As` stores the footer element, the second the widget nested in it.
    base.Child("Missions Footer", ContainerSize(), ContentSize())
        .As(MissionsFooter)
        .Nest<NewMissionUIA>("New Mission")
        .As(NewMission);
    Initialized(base);
}

MissionsContainerUIA::MissionsContainerUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    // Pivot 1 on alignment 0.9 fixes the panel's top at 90% of the parent's height, 972 up in a
    // parent 1080 high, so added rows extend it downwards.
    auto base = Base(parent, FixedSize(500).PivotAndAlignment(0), ContentSize().PivotAndAlignment(1, 0.9f)).Layer(2);
    base.Nest<MissionsUIA>("Missions").As(Missions);
    Initialized(base);
}

}  // namespace Scrimlands
