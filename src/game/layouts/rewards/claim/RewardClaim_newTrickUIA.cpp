/*
 * Builds the reveal of a new trick as a row of two halves: the picture on the left, and a vertical
 * list of badge, type, name and points on the right. The constructor makes the halves and passes
 * the right-hand list to two helpers, which append to it in turn. Some of what they add starts
 * inactive or undrawn, yet it is still built, so its handles are bound by the time Initialized is
 * called.
 */
#include "game/layouts/rewards/claim/RewardClaim_newTrickUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(RewardClaim_newTrickUIA);

RewardClaim_newTrickUIA::RewardClaim_newTrickUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(0.8f), List().Spacing(40));
    base.Image("").Stretch(20).OnlyEdges().Clipping().PixelScale(0.4f, 0.4f).Visible(false).As(BaseElementGraphics);
    base.Button("trick_card").As(BaseElementController);

    // Child answers the new element, so this chain goes down three levels and card is the
    // innermost "Container", not "Left".
    auto card = base.Child("Left", Fill(), ContainerSize())
                    .Child("Trick Image Container", AspectRatio(0.75f).PivotAndAlignment(1),
                           ContainerSize().PivotAndAlignment(1))
                    .Child("Container");
    // The border is not drawn itself; it stays on the card for its clipping.
    FlatBorder(card, 8).Clipping().Visible(false);
    auto backdrop = card.Child("TEMP BG", ContainerSize(), ContainerSize().PivotAndAlignment(1));
    // Visible(false) applies to the backdrop's image. The trick picture is a child with an image
    // of its own, so it still shows, while a new m_styleCardBackground changes nothing on screen.
    backdrop.Image(Use(p.m_styleCardBackground)).Stretch().Visible(false);
    backdrop.Child("Trick Image 1", ContainerSize().PivotAndAlignment(0), ContainerSize().PivotAndAlignment(1))
        .Image(Use(p.m_trickIcon))
        .Color(Use(p.m_trickIconColor))
        .Clipping();

    auto details = base.Child("Right", Fill(), ContainerSize(),
                              List(Axle::VERTICAL).Alignment(Alignment::MAX).Spacing(-4).Padding(Lbrt(0, 0, 120, 0)));
    auto badge = details.Child("NEW 1", FixedSize(250).PivotAndAlignment(0), FixedSize(51).PivotAndAlignment(1),
                               List().Alignment(Alignment::CENTER).Padding(8));
    FlatFill(badge).Color("19D5A7");
    badge.Child("Star", GraphicsSize(), ContainerSize().Alignment(0.55f)).Image("flow_star_icon");
    HeadingText(badge.Child("NEW Text", Fill(), Fill()), "NEW").TextId("new").AutoSize().Center().Middle().Uppercase();
    details.Child("Spacer", ContainerSize(), FixedSize(20));

    auto kind = details.Child("Trick Title", Anchored(), GraphicsSize());
    // AutoSizeMax caps the type at 50 and the name below at 140, so the name is the larger of the
    // two wherever both have room.
    BodyText(kind, Use(p.m_trickType)).AutoSize().AutoSizeMax(50).Middle().Uppercase();
    auto name = details.Child("Trick Name", Anchored(), GraphicsSize());
    HeadingText(name, Use(p.m_trickName)).AutoSize().AutoSizeMax(140).Middle().Uppercase();
    // Both helpers append to the same vertical list, so the order of these calls is the order of
    // their parts in the column.
    BuildPoints(details);
    BuildHiddenDetails(details);
    // Comes after the helpers because BuildHiddenDetails binds TimeIndicator and ModifierList.
    Initialized(base);
}

void RewardClaim_newTrickUIA::BuildPoints(ElementBuilder details) {
    auto& p = m_parameters;
    auto plate = details.Child("Points BG", FixedSize(600).PivotAndAlignment(0), FixedSize(), List().Padding(4));
    FlatFill(plate).Color("1D1D1D");
    auto style = plate.Child("Left", FixedSize(), ContainerSize());
    // At 1.3 times its parent's height the icon overhangs the dark plate: beside a parent 100 high
    // it is 130.
    style.Child("Style Icon", GraphicsSize().PivotAndAlignment(0, -0.25f), ContainerSize(1.3f))
        .Image(Use(p.m_styleCard));
    HeadingText(style.Child("Subtitle", GraphicsSize().PivotAndAlignment(0, 0.8f), ContainerSize(0.5f)), Use(p.m_style))
        .AutoSize()
        .Middle()
        .Uppercase();

    auto score = plate.Child("Right", Fill(), ContainerSize(), List(Axle::VERTICAL));
    // m_trickPoints is a float, so it goes through UseAsText rather than Use, which serves the
    // string settings.
    auto points = HeadingText(score.Child("Points", Fill(), Fill()), UseAsText(p.m_trickPoints));
    points.AutoSize().AutoSizeMax(150).Right().Bottom().CharacterSpace(-0.1f);
    // The weights 1 and 0.3 share out the column's height: spacing aside, 130 units give 100 to
    // the number and 30 to this line.
    BodyText(score.Child("Subtitle", Fill(), Fill(0.3f)), "Level 1 points").AutoSize().Right().Middle().Uppercase();
}

void RewardClaim_newTrickUIA::BuildHiddenDetails(ElementBuilder details) {
    auto hint = details.Child("Subtitle Container", ContainerSize(), FixedSize(50))
                    .Child("Subtitle 1", GraphicsSize().PivotAndAlignment(0), FixedSize(24));
    // Only the inner "Subtitle 1" is inactive; its container stays active and keeps its fixed
    // height of 50 in the list.
    FlatFill(hint.Active(false)).Color("00000082").Visible(false);
    BodyText(hint, "Match style in Jumps and Grinds for 2x points").AutoSize().Middle().Uppercase();
    details.Child("Spacer 1", ContainerSize(), FixedSize(50));

    auto timeTitle = details.Child("Time Title", Anchored(), GraphicsSize()).Active(false);
    HeadingText(timeTitle, Use(m_parameters.m_timeCopy)).AutoSize().AutoSizeMax(40).Middle().Uppercase();
    auto clocks = details.Child("Time Icons", FixedSize(400).PivotAndAlignment(0), FixedSize(80)).Active(false);
    clocks.Transform().Rotation(90).Enabled(false);
    // Nested and bound even though its row is inactive, so the handle can be used before the row
    // is shown.
    clocks.Nest<TimeIndicatorUIA>("Time Indicator", {.m_orientation = Axle::HORIZONTAL}).As(TimeIndicator);

    auto info =
        details.Child("Info Box", ContainerSize(), ContainerSize(0.3f).PivotAndAlignment(0), List(Axle::VERTICAL));
    // The plate's fill is not drawn, but the box remains active and holds its 0.3 share of the
    // container's height. The list inside it is switched off separately.
    FlatFill(info).Color("1D1D1D").Gradient("000000", "00000088", Axle::VERTICAL).Visible(false);
    info.Child("Modifier List", ContainerSize(), ContainerSize(0.5f),
               List().Alignment(Alignment::MAX).Spacing(4).Padding(Lbrt(2, 2, 2, 0)))
        .Active(false)
        .As(ModifierList);
}

}  // namespace Scrimlands
