/*
 * Builds the slot views of a spot: the full slot with its buttons, the compact spot overview, the
 * small card in it and the detailed trick card. Each constructor moves its parameters into the
 * base class and then binds fields of m_parameters to the tree with Use, so the moved-from
 * argument must not be read in the body. Longer trees are split into helpers that take a builder
 * and add children to it, which makes the order of the helper calls part of the layout. Handles go
 * out through Exposed fields, and Initialized comes last, once the tree is complete. The card face
 * is driven by a struct of settings instead of a parameter class, so it does not depend on
 * TrickCardSlotUIA.
 */
#include "game/layouts/tricks/TrickSlots.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/timers/TimeIndicators.h"
#include "game/layouts/tokens/CostElementUIA.h"
#include "game/layouts/tricks/SlotCardParts.h"
#include "game/layouts/tricks/UpgradeParts.h"

namespace Scrimlands {

REGISTER_LAYOUT(SpotTrickSlotUIA);
REGISTER_LAYOUT(SpotOverviewUIA);
REGISTER_LAYOUT(TrickCardOverviewUIA);
REGISTER_LAYOUT(TrickCardSlotUIA);

namespace {

// Gives the text the "default" preset before the caller adds its own settings, so the caller's
// colour, size and alignment come after the preset.
TextBuilder PlainText(ElementBuilder element, Setting<std::string> content) {
    return element.Text(std::move(content)).Preset("default");
}

}  // namespace

SpotTrickSlotUIA::SpotTrickSlotUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize().MinSize(210), ContainerSize()).Interactable(false);
    // IgnoreLayout keeps this column out of the slot's content width, which comes from the card
    // container or the minimum of 210. The side padding of -20 lets the column's children reach
    // out: at 210 they get 250.
    auto column = base.Child("Info Container", ContainerSize().IgnoreLayout(), ContentSize().PivotAndAlignment(1),
                             List(Axle::VERTICAL).Spacing(6).Padding(Lbrt(-20, 0, -20, 0)));
    // Both buttons and the highlight are children of this column, so one flag hides them together.
    // The card container hangs on the base and stays visible when the slot is not selected.
    column.Active(Use(p.m_selected)).Interactable(false);
    // Nothing is drawn here. The inner element only reserves the card's height in the column, so
    // that the upgrade button lands below the card, which is held by a different parent.
    column
        .Child("Card slot", ContainerSize(), ContentSize().PivotAndAlignment(1),
               List(Axle::VERTICAL).Padding(Lbrt(13, 0, 13, 0)))
        .Interactable(false)
        .Child("Card Size", ContainerSize(), AspectRatio(1.333333f))
        .Interactable(false);
    // Left out of the list so that it surrounds the whole column instead of taking a row in it.
    // Its negative margins extend it 10 past the column above and below.
    auto highlight = column.Child("Highlight", Anchored(), Anchored().Margins(-10).IgnoreLayout()).Padding(-5);
    FlatFill(highlight);
    FlatBorder(highlight.Child("Outline"), 5).Color(Use(p.m_highlightColor)).Clipping();
    BuildUpgradeButton(column);
    BuildRemoveButton(column);
    base.Child("Card Container", ContentSize(), ContainerSize()).Interactable(false).As(CardContainer);
    Initialized(base);
}

// Adds a normal row to the column, so the column's height grows with it. Must run after the card
// space is reserved, or the button would come before that space.
void SpotTrickSlotUIA::BuildUpgradeButton(ElementBuilder column) {
    auto& p = m_parameters;
    auto button = column
                      .Child("Upgrade Button", ContainerSize(0.9f),
                             ContainerSize().MinSize(120).MaxSize(180).PivotAndAlignment(1))
                      .Padding(6)
                      .Layer(1)
                      .ConsumePointer()
                      .As(UpgradeButton);
    // Two images come out of one call: one is stored through the handle passed in, the other is
    // the returned image, stored by As. The remove button follows the same scheme.
    RimmedPlate(button, Use(p.m_upgradeButtonColor), UpgradeButtonGraphics, 6).As(UpgradeButtonGraphics1);
    // The action is fixed here, unlike that of the remove button, which is bound to a parameter.
    button.Button("upgrade").As(UpgradeButtonController);
    button.Nest<ClaimFlashUIA>("Claim Flash").As(ClaimFlash);

    // The calls below set the order within the button: heading, then cost, then power. Cost uses
    // Fill and so takes the height that the other two leave.
    auto content = button.Child("Content", ContainerSize(), ContainerSize(),
                                List(Axle::VERTICAL, Alignment::CENTER).Padding(Lbrt(4, 4, 4, 0)));
    content.Interactable(false);
    UpgradeHeading(content).Element().Interactable(false);
    content.Child("Cost", ContainerSize(), Fill(), List().Alignment(Alignment::CENTER))
        .Interactable(false)
        .Nest<CostElementUIA>("Cost Element", {.m_icon = "reward_sp", .m_textColor = "000000"})
        .As(CostElement);

    PowerIncrease(content, 30, 0.66f, Use(p.m_currentPower), Use(p.m_upgradedPower), false);
}

// Adds a 200 by 60 button that ignores the list, so it floats at a relative position in the column
// and does not change the column's height or move the upgrade button.
void SpotTrickSlotUIA::BuildRemoveButton(ElementBuilder column) {
    auto& p = m_parameters;
    auto button =
        column.Child("Remove Button", FixedSize(200).Alignment(0.7f), FixedSize(60).Alignment(0.8f).IgnoreLayout())
            .Padding(6)
            .Layer(1)
            .ConsumePointer()
            .As(RemoveButton);
    RimmedPlate(button, Color("E6E6E6"), RemoveButtonGraphics, 6).As(RemoveButtonGraphics1);
    button.Button(Use(p.m_buttonAction)).As(RemoveButtonController);
    auto content = button.Child("Content", ContainerSize(), ContainerSize(),
                                List().Alignment(Alignment::CENTER).Spacing(6).Padding(6));
    content.Interactable(false);
    // The words are picked by text id from m_placeText, so callers supply an id and not finished
    // text. The label takes the width beside the icon and sizes itself up to 41.
    PlainText(content.Child("Text", Fill(), GraphicsSize()).Interactable(false), "")
        .TextId(Use(p.m_placeText))
        .Color("000000")
        .AutoSize()
        .AutoSizeMax(41)
        .Weight(0.4f)
        .Center()
        .Middle()
        .Uppercase();
    content.Child("Element 2", GraphicsSize(), ContainerSize()).Interactable(false).Image(Use(p.m_placeIcon));
}

SpotOverviewUIA::SpotOverviewUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize().MinSize(40), ContainerSize()).Padding(Lbrt(2, 0, 2, 0));
    base.Button("spot").As(BaseElementController);
    // The margins mirror the stretch borders of the image below: 8 at the sides, 6 at the bottom
    // and 26 at the top. With only the edges drawn, the frame lies around the spot and its thick
    // top edge has room for the name. Change both sets of numbers together.
    auto outline = base.Child("Outline", Anchored().Margins(-8), Anchored().Margins(-6, -26)).Active(Use(p.m_isSpot));
    outline.Image("default").Stretch(Lbrt(8, 6, 8, 26)).OnlyEdges().Color(Use(p.m_selectionColor));
    // A child of the outline, so the name shows only while m_isSpot is true.
    HeadingText(
        outline.Child("Spot Name", ContainerSize(), ContainerSize(0.2f).PivotAndAlignment(1)).Interactable(false),
        Use(p.m_name))
        .Color("000000")
        .Size(24)
        .Weight(-0.1f)
        .Center()
        .Middle()
        .Uppercase();

    auto container = base.Child("Container", ContentSize(), ContainerSize(), List(Axle::VERTICAL, Alignment::CENTER));
    // Starts empty and is filled through the exposed handle. Its width follows the cards put in
    // it, and with it the width of the overview, down to the minimum of 40. The 0.8 here and the
    // 0.2 of the symbol share out the full height.
    auto cards =
        container.Child("Cards", ContentSize(), ContainerSize(0.8f), List().Spacing(4).Padding(4)).Interactable(false);
    FlatFill(cards.As(Cards)).Color("000000").As(CardsGraphics);
    auto symbol = container.Child("Symbol", Fill(), ContainerSize(0.2f)).Padding(Lbrt(0, 0, 0, 4));
    symbol.Geometry().Color(Use(p.m_spotColor));
    // The multiplier arrives as finished text such as "1x"; nothing is computed or formatted here.
    PlainText(symbol, Use(p.m_spotMultiplier)).Center().Middle();
    Initialized(base);
}

TrickCardOverviewUIA::TrickCardOverviewUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(0.66f), ContainerSize()).Padding(Lbrt(8, 20, 8, 0)).Interactable(false);
    FlatFill(base).Color(Use(p.m_cardColor)).Gradient("FFFFFF", "FFFFFF", Axle::VERTICAL).As(BaseElementGraphics);
    base.Child("Icon").Image(Use(p.m_cardIcon)).Color(Use(p.m_iconColor));
    // The negative offsets push the arrow 20 and 4 past the card's corner, so it overhangs the
    // card instead of covering the icon's middle.
    base.Child("Upgrade Arrow", GraphicsSize().PivotAndAlignment(0).Offset(-20),
               ContainerSize(0.5f).PivotAndAlignment(0).Offset(-4).IgnoreLayout())
        .Active(Use(p.m_upgradeAvailable))
        .Image("upgrade_arrow_small")
        .Color("FFCC00");
    Initialized(base);
}

// Adds the face to a base that the caller has already sized. The settings in face may be bound to
// the caller's parameters, and the handles in parts receive the background, border, button and
// time indicator.
void BuildSlotCardFace(ElementBuilder base, const SlotCardFace& face, const SlotCardFaceParts& parts) {
    // Set through a member pointer because the limit is a setting and not a plain number. The
    // width follows from the caller's aspect ratio: at 180 high and 0.65 the card is 117 wide.
    base.V(&ClampSize::SetMaxSize, face.maxSize).Padding(10);
    base.Image(face.styleBackground).Stretch().Gradient(face.backgroundGradient).UseGradient().As(parts.background);
    // A second image on the same element. It starts hidden and nothing in this function shows it,
    // so the holder of parts.border decides when it appears.
    base.Image("default").Stretch(6).OnlyEdges().Clipping().Color(face.borderColor).Visible(false).As(parts.border);
    base.Button("trick_card").As(parts.button);

    // The numbers fit together at the default size: 180 less the padding of 10 on both sides
    // leaves 160, and less 40 at the top leaves 120, which is the picture's largest height.
    base.Child("Trick Image Container", ContainerSize(), ContainerSize().PivotAndAlignment(1))
        .Padding(Lbrt(0, 0, 0, 40))
        .Child("Trick Image", ContainerSize().PivotAndAlignment(0), ContainerSize().MaxSize(120).PivotAndAlignment(1))
        .Active(face.filledSlot)
        .Image(face.trickIcon)
        .Color(face.trickIconColor);
    base.Child("Trick Type", ContainerSize(0.75f), ContainerSize(0.1f).PivotAndAlignment(1))
        .Active(false)
        .Text(face.styleName)
        .AutoSize()
        .AutoSizeMax(26)
        .Center()
        .Middle()
        .Font("Arial")
        .Preset("default");

    auto frame = base.Child("Frame", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout());
    frame.Image(face.styleFrame).Stretch(20).OnlyEdges().Clipping().PixelScale(0.4f, 0.4f);
    // The plain edge is a second image on the frame, visible only for a card without a style. The
    // flag does not touch the styled image above, whose picture is set separately.
    frame.Image("default")
        .Stretch(4)
        .OnlyEdges()
        .Clipping()
        .Gradient("29272E", "798D96", Axle::VERTICAL)
        .UseGradient()
        .Visible(face.noStyle);

    base.Child("Style Icon", ContainerSize(0.3f).MinSize(40).MaxSize(50).PivotAndAlignment(0),
               GraphicsSize().MinSize(50).PivotAndAlignment(1))
        .Image(face.styleIcon)
        .Gradient("000000", "888888", Axle::VERTICAL)
        .Pivot(0, 0.5f)
        .Alignment(0, 0.5f);

    auto clocks =
        base.Child("Time Icons", FixedSize(22).PivotAndAlignment(1), FixedSize(30).PivotAndAlignment(1).Offset(-6),
                   List().Alignment(Alignment::MAX).Spacing(3).Padding(3));
    // The scale works around the corner where the clocks are pinned, so they shrink from 22 by 30
    // to 19.8 by 27 without leaving that corner.
    clocks.Active(face.filledSlot).Transform().Pivot(1, 1).Scale(0.9f, 0.9f);
    clocks.Nest<TimeIndicatorUIA>("Time Indicator").As(parts.timeIndicator);
}

// The label is fixed at "x2", so this shows that a bonus applies and not how large it is. The size
// is left to the caller, which sets it on the returned builder.
TextBuilder MultiplierBadgeText(ElementBuilder element) {
    auto text = element.Text("x2")
                    .Font(FontPaths::INPUT)
                    .Preset("default")
                    .Color("F6CC04")
                    .Gradient("FFDD39", "FF6D08", Axle::VERTICAL)
                    .UseGradient()
                    .Weight(1)
                    .Middle()
                    .CharacterSpace(0.26f)
                    .OutlineWidth(0.29f)
                    .OutlineColor("BE3D00")
                    .UnderlayColor("000000AA")
                    .UnderlayWeight(1)
                    .DigitMonospace(0.3f)
                    .OtherMonospace(0.05f)
                    .Set(&Text::SetLetterMonospace, 0.2f);
    return WithoutSizeLimits(text);
}

TrickCardSlotUIA::TrickCardSlotUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(0.65f), ContainerSize().PivotAndAlignment(0));
    // The handles in the last braces are positional. The first two are both images, so exchanging
    // them would still compile and swap what the two fields refer to.
    BuildSlotCardFace(base,
                      {.maxSize = Use(p.m_maxSize),
                       .styleBackground = Use(p.m_styleBackground),
                       .backgroundGradient = Use(p.m_styleBackgroundColor),
                       .borderColor = Use(p.m_styleBorderColor),
                       .trickIcon = Use(p.m_trickIcon),
                       .trickIconColor = Use(p.m_trickIconColor),
                       .filledSlot = Use(p.m_filledSlot),
                       .styleName = Use(p.m_styleName),
                       .styleFrame = Use(p.m_styleFrame),
                       .noStyle = Use(p.m_noStyle),
                       .styleIcon = Use(p.m_styleIcon)},
                      {BaseElementGraphics, BaseElementGraphics1, BaseElementController, TimeIndicator});
    BuildInfoBox(base);
    Initialized(base);
}

// Adds score, bonus badge and name over half of the card's height. Score and name follow
// m_filledSlot like the picture and the clocks, so an empty slot keeps only its background, frame
// and style icon.
void TrickCardSlotUIA::BuildInfoBox(ElementBuilder base) {
    auto& p = m_parameters;
    auto box =
        base.Child("Info Box", ContainerSize(), ContainerSize(0.5f).PivotAndAlignment(0)).Padding(Lbrt(0, 10, 0, 0));
    auto score = box.Child("Score Container", ContainerSize(), ContainerSize(0.3f).PivotAndAlignment(0), List());
    // The text is taller than its row so that digits can be large. In a 180 high card the box has
    // 80, less 10 of padding, the row gets 21 of it, and 1.72 times that is about 36.
    score.Child("Score", Fill(), ContainerSize(1.72f))
        .Active(Use(p.m_filledSlot))
        .Text(UseAsText(p.m_trickPoints))
        .AutoSize()
        .Center()
        .Middle()
        .Font(FontPaths::INPUT)
        .TextId("")
        .Preset("default");

    // The badge has its own flag and does not look at m_filledSlot, so a caller that empties a
    // slot has to clear m_multiplier as well.
    auto badge = score.Child("Syle Multiplier", FixedSize(40), FixedSize(36)).Active(Use(p.m_multiplier));
    // Larger than the 40 by 36 badge on purpose of size: 1.5 and 2.21 make it 60 by about 80, a
    // backdrop for the "x2".
    badge.Child("Style Icon", ContainerSize(1.5f).Offset(5), ContainerSize(2.21f).Offset(-5)).Image(Use(p.m_styleIcon));
    auto multiplier = badge.Child("Multiplier", GraphicsSize().Offset(5), FixedSize(40).PivotAndAlignment(1));
    MultiplierBadgeText(multiplier).Size(35).AutoSize();
    multiplier.Transform().Scale(1.2f, 1.2f);

    box.Child("Trick Name", ContainerSize(), ContainerSize(0.3f).Alignment(0.6f))
        .Active(Use(p.m_filledSlot))
        .Text(Use(p.m_trickName))
        .Size(24)
        .Center()
        .Bottom()
        .LineSpace(-0.2f)
        .Wrap()
        .Font("Arial")
        .TextId("")
        .Preset("default");
}

}  // namespace Scrimlands
