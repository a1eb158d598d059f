/*
 * Builds the marker over a trick spot and the face of an empty trick slot. The marker is a banner
 * across the top with a button below it, and the button wraps an initially empty list. Widths
 * there follow the content: what is put into List widens the button, then the slots, then the
 * marker, and the banner stretches along. The slot face is a separate widget whose width follows
 * from its height.
 */
#include "game/layouts/track/SpotMarkers.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/timers/TimeIndicators.h"

namespace Scrimlands {

REGISTER_LAYOUT(SpotUIA);

SpotUIA::SpotUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize().MinSize(340), FixedSize(370)).Interactable(false);
    // The pivot is the middle of the bottom edge, so scaling through BaseElementModifier grows the
    // marker upwards from there.
    base.Transform().Pivot(0.5f, 0).As(BaseElementModifier);

    // Reaches past both sides by 0.04 of the width: at the minimum of 340 that is 13.6 a side,
    // 367.2 in all.
    auto banner = base.Child("Banner", Anchored(-0.04f, 1.04f), ContainerSize().MaxSize(60).PivotAndAlignment(1))
                      .Padding(Lbrt(20, 0, 0, 0))
                      .As(Banner);
    FlatFill(banner).Color(Use(p.m_bannerColor)).As(BannerGraphics);
    FlatFill(banner.Child("Line", ContainerSize().IgnoreLayout(), ContainerSize().MaxSize(8).PivotAndAlignment(0)))
        .Color(Use(p.m_lineColor));
    banner.Child("Icon", AspectRatio().PivotAndAlignment(0), ContainerSize()).Image(Use(p.m_styleIcon));
    // Qualified because the member named List hides the function of that name inside this class.
    // The left padding of 64 clears the icon, which is outside this list and at most 60 wide.
    auto content = banner.Child("Content", Fill(), ContainerSize(),
                                Pravix::List().Alignment(Alignment::CENTER).Spacing(30).Padding(Lbrt(64, 0, 20, 0)));
    content.Child("Text", GraphicsSize().PivotAndAlignment(0), ContainerSize())
        .Text(Use(p.m_name))
        .AutoSize()
        .AutoSizeMax(32)
        .Middle()
        .Uppercase();
    // Nesting needs the complete type, which the header merely forward-declares; TimeIndicators.h
    // is included for this.
    content.Nest<TimeSlotsUIA>("Time Slots", {}).As(TimeSlots);

    auto slots = base.Child("Slots", ContentSize(), ContainerSize()).ConsumePointer();
    auto button = slots.Child("Button", ContentSize(), ContainerSize()).ConsumePointer().As(Button);
    button.Button("").As(ButtonController);
    // Fixed at 300 and lowered by 12, the list ends 288 above the marker's bottom edge. The banner
    // begins at 370 - 60 = 310, so 22 stay free between them.
    button
        .Child("List", ContentSize(), FixedSize(300).PivotAndAlignment(0).Offset(-12),
               Pravix::List().Alignment(Alignment::CENTER).Spacing(40))
        .Interactable(false)
        .As(List);
    Initialized(base);
}

REGISTER_LAYOUT(TrickSlotUIA);

TrickSlotUIA::TrickSlotUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The width is 0.75 of the height: a card 300 high is 225 wide.
    auto base = Base(parent, AspectRatio(0.75f), ContainerSize()).Padding(4);
    FlatFill(base).Color("0A1717").As(BaseElementGraphics);
    base.Button("").As(BaseElementController);

    // Ignores the layout on both axes, so the base's padding does not inset the outline. OnlyEdges
    // leaves the middle open for the card beneath.
    base.Child("Frame", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Padding(4)
        .Image("default")
        .Color(Use(p.m_outlineColor))
        .Gradient(LinearGradient::VerticalBlackWhite())
        .Stretch(4)
        .OnlyEdges()
        .Clipping();
    base.Child("Icon", ContainerSize(0.85f), ContainerSize(0.85f)).Image(Use(p.m_style));
    base.Child("Text", ContainerSize(0.49f), ContainerSize(0.5f).Alignment(0.53f))
        .Text("EMPTY")
        .Color("AAAAAA")
        .AutoSize()
        .AutoSizeMin(0)
        .AutoSizeMax(0)
        .Center()
        .Middle()
        .CharacterSpace(0.04f)
        .Font(FontPaths::INPUT);

    // The width is a share of the card and the height follows the picture, which keeps the badge's
    // proportions in the top left corner.
    auto corner =
        base.Child("Style Corner 1", ContainerSize(0.35f).PivotAndAlignment(0), GraphicsSize().PivotAndAlignment(1))
            .Padding(Lbrt(4, 0, 0, 4));
    corner.Image(Use(p.m_styleCorner));
    corner.Child("Style Icon", ContainerSize(0.6f).PivotAndAlignment(0), GraphicsSize().PivotAndAlignment(1))
        .Image(Use(p.m_styleIcon))
        .Gradient("000000", "888888", Axle::VERTICAL)
        .Pivot(0, 0.5f)
        .Alignment(0, 0.5f);
    Initialized(base);
}

}  // namespace Scrimlands
