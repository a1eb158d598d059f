#include "game/layouts/modes/GameModesColumn.h"

#include "game/layouts/jams/PlacementText.h"

namespace Scrimlands {

namespace {

/// How far the name row stops short of the content's right edge, before its offset of 10. The place box stands 37.5
/// into the content and its slant takes its foot about 3.5 further in; the slanted name reaches about 1.5 past its
/// row. Eight more leave a gap that reads as one between the name and the place, at the cost of a new account's
/// "RiderNNNN's" drawn a point smaller than the row's full size.
constexpr float NAME_CLEAR_OF_PLACE = 62;

PartBuilder<ZVTextHeaderAutosizeUIA> NameLine(ElementBuilder row, const std::string& text, float maxSize,
                                              float underlay) {
    const ZVTextHeaderAutosizeParams line{.m_textString = text,
                                          .m_textFontColor = "F4F9FA",
                                          .m_textAlignH = Text::HorizontalAlignment::RIGHT,
                                          .m_underlayEnabled = true,
                                          .m_underlayWeight = underlay,
                                          .m_maxSize = maxSize};
    return row.Nest<ZVTextHeaderAutosizeUIA>("ZV Text Header Autosize", line);
}

}  // namespace

REGISTER_LAYOUT(ZVContainerGameModesUIA);

ZVContainerGameModesUIA::ZVContainerGameModesUIA(UIElement parent) {
    auto base = Base(parent, ContentSize().PivotAndAlignment(1), ContainerSize(),
                     List(Axle::VERTICAL, Alignment::CENTER).Spacing(38))
                    .Padding(Lrtb(0, 124, 150, 250));
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerGameModeEventsUIA);

ZVContainerGameModeEventsUIA::ZVContainerGameModeEventsUIA(UIElement parent) {
    Initialized(Base(parent, ContentSize().PivotAndAlignment(1), FixedSize(146), List().Spacing(38)));
}

REGISTER_LAYOUT(ZVContainerGameModesOngoingUIA);

ZVContainerGameModesOngoingUIA::ZVContainerGameModesOngoingUIA(UIElement parent) {
    auto base = Base(parent, AspectRatio(), ContainerSize());
    base.Nest<ZVButtonBaseCircleUIA>("ZV Button Base Circle").As(ZVButtonBaseCircle);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentGameModesOngoingUIA);

ZVButtonContentGameModesOngoingUIA::ZVButtonContentGameModesOngoingUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image(Use(p.m_eventImage)).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    base.Child("extra_graphic", ContainerSize(1.2f), ContainerSize(1.2f))
        .Active(Use(p.m_extraGraphicVisible))
        .Image(Use(p.m_extraGraphic));

    auto place = base.Child("placement_container", FixedSize(50).PivotAndAlignment(0.75f, 1),
                            ContainerSize(0.5f).PivotAndAlignment(0, 0.28f));
    place.Active(Use(p.m_placementVisible)).Image(Solids::RECT).Stretch().Color(Use(p.m_placementColor));
    place.Shear(6, 0);
    PlacementText(place.Child("placement_number").Padding(Lrtb(6, 6, 0, 24)).As(PlacementNumber), 26).As(ZVTextHeader);

    auto timer =
        base.Child("timer 1", ContentSize().PivotAndAlignment(1).Offset(6), FixedSize(30).PivotAndAlignment(1, 0));
    timer.Padding(Lrtb(10, 10, 2, 2)).Active(Use(p.m_timerVisible));
    timer.Image("images/solids/rounded_top_rect_6").Stretch(8).Color("000000").PixelScale(1, -1);
    timer.Nest<ZVTextTimerUIA>("ZV Text Timer", {.m_text = "2h 37m"}).As(ZVTextTimer);
    BuildName(base);
    Initialized(base);
}

void ZVButtonContentGameModesOngoingUIA::BuildName(ElementBuilder base) {
    auto lower =
        base.Child("Row 2 container", Anchored().MarginMin(-40), FixedSize(46).PivotAndAlignment(0).Offset(-6));
    NameLine(lower.As(Row2Container), "EVENT", 36, 0.4f).As(ZVTextHeaderAutosize);
    // The host's name is as high as the place box, so it ends a few units short of the box's slanted left edge:
    // written on to the box, a name's last letters would be white on white.
    auto upper = base.Child("Row 1 container", Anchored().Margins(-34, NAME_CLEAR_OF_PLACE).Offset(10),
                            FixedSize(40).PivotAndAlignment(0, 0.22f));
    NameLine(upper.As(Row1Container), "Port Ellery BMX", 26, 0.8f).As(ZVTextHeaderAutosize1);
}

REGISTER_LAYOUT(ZVContainerGameModeEventUIA);

ZVContainerGameModeEventUIA::ZVContainerGameModeEventUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(150), ContainerSize());
    base.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_outerOutlineVisible = true, .m_shearEnabled = true})
        .As(ZVButtonBase);
    Initialized(base);
}

}  // namespace Scrimlands
