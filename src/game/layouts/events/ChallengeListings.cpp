/*
 * Builds the rows and panels that show challenges and run modifiers. Each constructor creates its
 * element tree once, binds texts, pictures and visibility to its parameters through Use, and ends
 * with Initialized. The helpers give the score row and the track row a common look, and all but
 * RowBacking return a builder, so that each row can add its own sizes and weights.
 */
#include "game/layouts/events/ChallengeListings.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(ScoreChallengeIndicatorUIA);
REGISTER_LAYOUT(ScoreChallengeListingUIA);
REGISTER_LAYOUT(TrackChallengeListingUIA);
REGISTER_LAYOUT(ModifierListingUIA);

namespace {

/// The challenges' icon picture, under an orange gradient.
ImageBuilder OrangePicture(ElementBuilder element, Setting<std::string> frame) {
    // Sets the colours without turning them on: callers add UseGradient, except the track row's
    // claim button, which takes a flat Color.
    return element.Image(frame).Gradient("FF8C02", "FFC602", Axle::VERTICAL);
}

TextBuilder ClaimText(ElementBuilder element) {
    return element.Text("CLAIM").TextId("claim").Font("Arial").AutoSize().Center();
}

/// The bar behind a row's name and score, reaching out behind the icon.
void RowBacking(ElementBuilder row, Setting<bool> expanded, Setting<LinearGradient> gradient) {
    auto backing = row.Child("BG", ContainerSize().Offset(-40).IgnoreLayout(), ContainerSize(0.6f)).Active(expanded);
    FlatFill(backing.Child("gfx")).Color("333333").Gradient(gradient).UseGradient();
}

TextBuilder RowText(ElementBuilder row, std::string_view name, const Ruler& width, Setting<bool> expanded,
                    Setting<std::string> content, float size) {
    // Callers pass Fill for the name and GraphicsSize for the score, so a long score takes its
    // room from the name.
    return row.Child(name, width, ContainerSize()).Active(expanded).Text(content).Font("Arial").Size(size).Middle();
}

ImageBuilder EdgeBox(ElementBuilder element, Setting<Color> color) {
    // The box has no ticked state of its own; the colour handed in is what tells cleared from not
    // cleared.
    return FlatFill(element).Seams(4).OnlyEdges().Color(color);
}

}  // namespace

ScoreChallengeIndicatorUIA::ScoreChallengeIndicatorUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(80), List(Axle::VERTICAL));
    FlatFill(base).Color("1E1F1F").As(BaseElementGraphics);
    base.Child("Challenge Name", ContainerSize(), Fill()).Text(Use(p.m_challengeName)).Center().Bottom();
    // The two Fill shares split the height of 80 as 1 to 1.5, so about 32 for the name and 48 for
    // the score.
    base.Child("Score", ContainerSize(), Fill(1.5f)).Text(Use(p.m_score)).AutoSize().Weight(0.3f).Center().Middle();

    auto mark = base.Child("Checkmark", AspectRatio().PivotAndAlignment(1), ContainerSize().IgnoreLayout());
    FlatFill(mark.Child("Checkbox", ContainerSize(0.7f), ContainerSize(0.7f))).Seams(6).OnlyEdges().Color("CCCCCC");
    // The box above is there either way; the flag switches this tick. The first As exposes the
    // element, the second its picture.
    mark.Child("Cleared", AspectRatio().PivotAndAlignment(1), ContainerSize().IgnoreLayout())
        .Active(Use(p.m_challengeCleared))
        .As(Cleared)
        .Image("checkmark_green")
        .As(ClearedGraphics);
    Initialized(base);
}

ScoreChallengeListingUIA::ScoreChallengeListingUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // ReverseOrder lays out the last child first: icon, folding part, claim button.
    auto base = Base(parent, ContentSize().PivotAndAlignment(0), Fill(), List().Spacing(10).ReverseOrder(true))
                    .V(&Fill::SetMaxSize, Use(p.m_scoreContainerSize));

    // One and a half times the row's height, held between 30 and 50: a row of 30 gives 45, while a
    // row of 40 gives 60 and is cut to 50.
    auto claim = base.Child("Claim Button", ContainerSize().SizeLimit(120, 120), ContainerSize(1.5f).SizeLimit(30, 50))
                     .Active(Use(p.m_claimButtton));
    OrangePicture(claim, "default").Stretch().UseGradient();
    claim.Button("claim");
    ClaimText(claim.Child("Text", GraphicsSize(), ContainerSize(0.7f))).Bottom();
    claim.Child("Icon", GraphicsSize().Offset(20), ContainerSize(1.6f)).Image(Use(p.m_rewardIcon));

    // One setting switches the container and the parts in it together. The icon and the claim
    // button do not use it, so folding the row leaves them as they are.
    const Setting<bool> expanded = Use(p.m_expanded);
    auto part = base.Child("Collapsable container", FixedSize(500), ContainerSize(), List()).Active(expanded);
    RowBacking(part, expanded, Use(p.m_scoreChallengeClearedBg));
    part.Child("Spacer", ContainerSize().SizeLimit(20, 50), ContainerSize()).Active(expanded);
    RowText(part, "Challenge Name", Fill(), expanded, Use(p.m_listingText), 28).TextId("");
    RowText(part, "Score", GraphicsSize(), expanded, Use(p.m_score), 28).Weight(0.2f);
    EdgeBox(part.Child("Checkbox", ContainerSize().MaxSize(50), ContainerSize().MaxSize(20)).Active(expanded),
            Use(p.m_checkboxCleared));

    OrangePicture(base.Child("Icon", FixedSize(80), ContainerSize()), Use(p.m_scoreChallengeIcon)).UseGradient();
    Initialized(base);
}

TrackChallengeListingUIA::TrackChallengeListingUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(40), List().Spacing(12).ReverseOrder(true));
    FlatFill(base).Color("2A2A2A").As(BaseElementGraphics);
    FlatBorder(base, 4).As(BaseElementGraphics1);

    const Setting<bool> expanded = Use(p.m_expanded);
    // Sits beside the container and not in it, so it needs the expanded setting itself to fold
    // along.
    EdgeBox(base.Child("Prize", ContainerSize().MaxSize(60).PivotAndAlignment(1), ContainerSize().MaxSize(30))
                .Active(expanded),
            Use(p.m_checkboxCleared));
    auto row = base.Child("Container", FixedSize(500), ContainerSize(), List()).Active(expanded);
    RowBacking(row, expanded, Use(p.m_scoreChallengeClearedBg));
    RowText(row, "Challenge Name", Fill(), expanded, Use(p.m_listingText), 26).TextId("").Color(Use(p.m_textColor));
    RowText(row, "Score", GraphicsSize(), expanded, Use(p.m_score), 28).Weight(0.2f);
    OrangePicture(base.Child("Icon", FixedSize(50), ContainerSize().MaxSize(24)), Use(p.m_scoreChallengeIcon))
        .UseGradient();

    // Being out of the list, the button covers the row's right end without moving the other parts.
    // At 1.5 times the row's 40 it is 60 high, so it reaches beyond the row.
    auto claim = base.Child("Claim Button", ContainerSize().SizeLimit(120, 220).PivotAndAlignment(1).IgnoreLayout(),
                            ContainerSize(1.5f).SizeLimit(50, 60), List())
                     .Layer(1)
                     .Active(Use(p.m_claimButtton))
                     .As(ClaimButton);
    OrangePicture(claim, "default").Stretch().Color("FFB70B").As(ClaimButtonGraphics);
    FlatBorder(claim, 4).As(ClaimButtonGraphics1);
    claim.Button("claim").As(ClaimButtonController);
    ClaimText(claim.Child("Text", Fill(), ContainerSize(0.7f))).Middle();
    claim.Child("Icon", FixedSize(64), Fill()).Image(Use(p.m_rewardIcon));
    Initialized(base);
}

// The strings are moved into the fields, so the body has to bind the fields and not the moved-from
// arguments.
ModifierListingUIA::ModifierListingUIA(UIElement parent, std::string description, std::string icon)
    : m_parameterModifierDescription(std::move(description)), m_parameterModifierIcon(std::move(icon)) {
    auto base = Base(parent, ContainerSize(), ContentSize().PivotAndAlignment(1), List().Spacing(8));
    base.Child("Icon", AspectRatio(), FixedSize(50)).Image(Use(m_parameterModifierIcon));
    // Wrapped text sets its own height, and the row's ContentSize lets the row grow with it past
    // the icon's 50.
    base.Child("Description", Fill(), GraphicsSize()).Text(Use(m_parameterModifierDescription)).Size(24).Wrap();
    Initialized(base);
}

}  // namespace Scrimlands
