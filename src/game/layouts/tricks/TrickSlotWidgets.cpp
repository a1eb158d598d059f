/*
 * Builds the small pieces around a trick card: a sideways slot tab and its holder, a timer made of
 * segments, and the card holder that joins timer and button. The tab holder and the card holder
 * nest their parts with fixed names and keep no handles to them. The timer exposes an empty
 * segment column, so its segments have to be added after construction.
 */
#include "game/layouts/tricks/TrickSlotWidgets.h"

#include "game/layouts/buttons/ZVButtonBaseUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonContentTrickSlotUIA);

ZVButtonContentTrickSlotUIA::ZVButtonContentTrickSlotUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The tab is wider than its holder on purpose of layout: inside the 70 wide holder below it
    // measures 98, and being pinned at one edge it reaches 28 past the other.
    auto base = Base(parent, ContainerSize(1.4f).PivotAndAlignment(1), ContainerSize());
    base.Child("background", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Image(Solids::RECT)
        .Stretch(4)
        .Color(Use(p.m_styleColor));
    auto name = base.Child("slot_name", ContainerSize().Offset(-1), AspectRatio().PivotAndAlignment(1));
    name.Text(Use(p.m_spotName)).Size(26).Underlay().Font(FontPaths::BOLD).UnderlayWeight(0.4f);
    // The turn is a transform on the finished text, so the layout sizes above still describe the
    // element before rotation.
    name.Transform().Rotation(90).Shear(6, 0);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerTrickSlotUIA);

ZVContainerTrickSlotUIA::ZVContainerTrickSlotUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, FixedSize(70).PivotAndAlignment(0), ContainerSize()).Active(Use(m_parameters.m_inSpot));
    // No parameters are passed, so the tab starts with its own default name and colour.
    base.Nest<ZVButtonContentTrickSlotUIA>("ZV Button Content Trick Slot");
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentTrickTimerSegmentUIA);

ZVContentTrickTimerSegmentUIA::ZVContentTrickTimerSegmentUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // The padding is what makes the black frame: the bar fills only the inside. The bottom padding
    // is 0, so the dark line between two stacked bars comes from the next segment's top padding of
    // 3.
    auto base = Base(parent, ContainerSize(), Fill().MaxSize(30)).Padding(Lrtb(4, 4, 3, 0));
    base.Image(Solids::RECT).Stretch().Color("000000").As(BaseElementGraphics);
    base.Child("Element 1").Image(Solids::RECT).Stretch(4).Color(Use(m_parameters.m_segmentColor));
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerTrickTimerUIA);

ZVContainerTrickTimerUIA::ZVContainerTrickTimerUIA(UIElement parent) {
    // Pivot 0 against alignment 1 puts the timer just outside the parent's far edge, and the
    // offset pulls it back to overlap by 4.
    auto base = Base(parent, FixedSize(32).Pivot(0).Alignment(1).Offset(-4), ContainerSize(),
                     List(Axle::VERTICAL).Spacing(-4).RelativePadding(Lrtb(0, 0, 0.18f, 0.02f)))
                    .Layer(5);
    // Fill gives the segments the height that the clock icon leaves over. The spacing of -2 makes
    // neighbouring segments overlap.
    base.Child("timer_segments", ContainerSize(), Fill(), List(Axle::VERTICAL).Spacing(-2).Padding(Lrtb(4, 4, 0, 0)))
        .As(TimerSegments);
    auto icon = base.Child("timer_icon", ContainerSize(), AspectRatio()).Padding(2);
    icon.Image(Solids::ROUNDED_RECT).Stretch(6).Color("000000");
    icon.Child("timer_icon 1", ContainerSize(), GraphicsSize()).Image("images/status/timer_40");
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerTrickCardUIA);

ZVContainerTrickCardUIA::ZVContainerTrickCardUIA(UIElement parent) {
    auto base = Base(parent, AspectRatio(1.69f), ContainerSize());
    base.Nest<ZVContainerTrickTimerUIA>("ZV Container Trick Timer");
    base.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_shearEnabled = true});
    Initialized(base);
}

}  // namespace Scrimlands
