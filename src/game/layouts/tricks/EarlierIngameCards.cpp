/*
 * Builds two trick cards with similar contents in different ways. The first lays out its whole
 * face here: picture above, info box below, then a frame, a style icon and a multiplier on top.
 * The second leaves the face to the shared BuildSlotCardFace, passing its parameters as bindings
 * and its exposed members as targets, and adds only its own info box. Both bind name, points and
 * multiplier to parameters and call Initialized once the tree is complete.
 */
#include "game/layouts/tricks/EarlierIngameCards.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/timers/TimeIndicators.h"
#include "game/layouts/tricks/SlotCardParts.h"

namespace Scrimlands {

REGISTER_LAYOUT(TrickCardIngameOLDUIA);
REGISTER_LAYOUT(TrickCardSlot);

TrickCardIngameOLDUIA::TrickCardIngameOLDUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The height is a fixed size taken from m_maxSize, and the width follows at a ratio of 0.65,
    // so a size of 200 gives a card 130 units wide. The container's size does not enter into it.
    auto base = Base(parent, AspectRatio(0.65f), FixedSize()).V(&FixedSize::SetSize, Use(p.m_maxSize)).Padding(4);
    base.Image(Use(p.m_cardImage)).Stretch().Gradient("5630A4", "8B5FE6", Axle::VERTICAL).As(BaseElementGraphics);
    base.Button("trick_card").As(BaseElementController);

    // The picture takes the upper 60 percent and the info box the lower 40, so the two meet
    // without overlapping; change 0.6 and 0.4 together. Lbrt counts left, bottom, right, top,
    // which makes the 12 the top padding.
    base.Child("Trick Image Container", ContainerSize().IgnoreLayout(), ContainerSize(0.6f).PivotAndAlignment(1))
        .Padding(Lbrt(10, 0, 10, 12))
        .Child("Trick Image", ContainerSize().PivotAndAlignment(0), GraphicsSize().PivotAndAlignment(1))
        .Image(Use(p.m_trickIcon));
    base.Child("Trick Type", ContainerSize(0.75f), ContainerSize(0.1f).PivotAndAlignment(1))
        .Active(false)
        .Text()
        .Font("Arial")
        .AutoSize()
        .AutoSizeMax(26)
        .Center()
        .Middle();
    BuildInfoBox(base);

    // Uses the same image as the background but draws only its edges. It comes after the picture
    // and the info box so that the border lies over both, and one parameter keeps the two shapes
    // matched.
    base.Child("Frame", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Image(Use(p.m_cardImage))
        .Stretch(2)
        .OnlyEdges()
        .Clipping()
        .PixelScale(3, 3)
        .Gradient("8945F6", "D4A3F7", Axle::VERTICAL);
    base.Child("Style Icon", ContainerSize(0.3f).MaxSize(50).PivotAndAlignment(0), GraphicsSize().PivotAndAlignment(1))
        .Image(Use(p.m_styleIcon))
        .Pivot(0, 0.5f)
        .Alignment(0, 0.5f)
        .Gradient("000000", "888888", Axle::VERTICAL);
    // The negative offsets pull the badge inwards from the top right corner, by 2 units sideways
    // and 4 down.
    auto multiplier = base.Child("Multiplier", ContainerSize(0.35f).PivotAndAlignment(1).Offset(-2).IgnoreLayout(),
                                 ContainerSize(0.2f).PivotAndAlignment(1).Offset(-4).IgnoreLayout())
                          .Active(Use(p.m_multiplier));
    MultiplierBadgeText(multiplier).Size(40).AutoSize();
    Initialized(base);
}

void TrickCardIngameOLDUIA::BuildInfoBox(ElementBuilder base) {
    auto& p = m_parameters;
    auto box = base.Child("Info Box", ContainerSize(), ContainerSize(0.4f).PivotAndAlignment(0),
                          List(Axle::VERTICAL, Alignment::CENTER).Spacing(6));
    // Black with alpha 9A, 154 of 255 or about 60 percent, so the card's gradient still shines
    // through behind the text.
    box.Image("default").Stretch().Color("0000009A");
    box.Child("Trick Name", Anchored(), ContainerSize(0.29f))
        .Text(Use(p.m_trickName))
        .Font("Arial")
        .Size(18)
        .Weight(0.5f)
        .Center()
        .Bottom()
        .LineSpace(-0.2f)
        .OutlineWidth(0.14f)
        .Underlay()
        .UnderlayScale(1.11f, 1.1f)
        .UnderlaySoftness(1)
        .UnderlayWeight(1)
        .Wrap()
        .TextId("")
        .Uppercase();
    box.Child("Score Container", ContainerSize(), ContainerSize(0.4f), List())
        .Child("Score", Fill(), ContainerSize(1.72f))
        .Text(UseAsText(p.m_trickPoints))
        .Font(FontPaths::INPUT)
        .AutoSize()
        .Center()
        .Middle()
        .TextId("");
}

TrickCardSlot::TrickCardSlot(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(0.65f), ContainerSize().PivotAndAlignment(0));
    // The face comes first so that the info box is drawn over it. The named settings must stay in
    // the order in which the struct declares them, or this stops compiling. The last argument
    // lists the exposed members by position, so their order matters too.
    BuildSlotCardFace(base,
                      {.maxSize = Use(p.m_maxSize),
                       .styleBackground = Use(p.m_styleBackground),
                       .backgroundGradient = Use(p.m_backgroundColor),
                       .borderColor = Use(p.m_affinityBorderColor),
                       .trickIcon = Use(p.m_trickIcon),
                       .trickIconColor = Use(p.m_trickImageColor),
                       .filledSlot = Use(p.m_filledSlot),
                       .styleName = Use(p.m_styleName),
                       .styleFrame = Use(p.m_styleFrame),
                       .noStyle = Use(p.m_noStyle),
                       .styleIcon = Use(p.m_styleIcon)},
                      {BaseElementGraphics, BaseElementGraphics1, BaseElementController, TimeIndicator});
    BuildInfoBox(base);
    Initialized(base);
}

void TrickCardSlot::BuildInfoBox(ElementBuilder base) {
    auto& p = m_parameters;
    auto box = base.Child("Info Box", ContainerSize(), ContainerSize(0.5f).PivotAndAlignment(0),
                          List(Axle::VERTICAL).Spacing(5).Padding(Lbrt(6, 6, 6, 0)));
    box.Child("Trick Name", ContainerSize(0.9f), ContainerSize(0.3f))
        .Active(Use(p.m_filledSlot))
        .Text(Use(p.m_trickTitle))
        .Font("Arial")
        .Size(24)
        .Center()
        .Bottom()
        .LineSpace(-0.2f)
        .Wrap()
        .TextId("");

    auto score =
        box.Child("Score Container", ContainerSize(), ContainerSize(0.3f).PivotAndAlignment(0), List().Spacing(4));
    // Takes the width that the 40-unit multiplier holder and the gap of 4 leave free in the row.
    score.Child("Score", Fill(), ContainerSize(1.72f))
        .Active(Use(p.m_filledSlot))
        .Text(UseAsText(p.m_trickPoints))
        .Font(FontPaths::INPUT)
        .AutoSize()
        .Center()
        .Middle()
        .TextId("");
    auto multiplier = score.Child("Syle Multiplier", FixedSize(40), FixedSize(36))
                          .Active(Use(p.m_multiplier))
                          .Child("Multiplier", GraphicsSize().Offset(5), FixedSize(33).PivotAndAlignment(1));
    MultiplierBadgeText(multiplier).Size(40);
    // Enlarges the badge after layout: it is placed as 33 units high and drawn at about 39.6, a
    // little over its 36-unit holder, without pushing the score aside.
    multiplier.Transform().Scale(1.2f, 1.2f);
}

}  // namespace Scrimlands
