/*
 * Builds the scrolling trick list and the pieces that go with it: a two-column grid of slots, a
 * vertical list of items, a header and a row for choosing the sorting. TrickList makes only the
 * backdrop and an empty scroller, which it hands out through its handles. The header and the
 * sorting row take their content from parameters, while the two inner lists each start with one
 * nested entry.
 */
#include "game/layouts/tricks/TrickList.h"

#include "game/layouts/common/ListHeader.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/track/TrackPieceList.h"
#include "game/layouts/tricks/TrickSlots.h"

namespace Scrimlands {

REGISTER_LAYOUT(TrickList);
REGISTER_LAYOUT(TrickListUIA);
REGISTER_LAYOUT(NewTrickListUIA);
REGISTER_LAYOUT(TrickListHeaderUIA);
REGISTER_LAYOUT(SortingListingUIA);

TrickList::TrickList(UIElement parent) {
    auto base = Base(parent, ContainerSize().PivotAndAlignment(0), ContainerSize()).Viewport().ConsumePointer();
    // The backdrop ignores the layout, so it takes no room from the scroller. Its gradient runs
    // from alpha DD, 221 of 255 or about 0.87, to fully clear.
    auto background = FlatFill(base.Child("Background", ContainerSize(), Anchored().MarginMax(40).IgnoreLayout()));
    background.Color("000077").Gradient("000000DD", "00000000", Axle::VERTICAL).UseGradient();
    // As high as its contents. Scroller hands out the element itself and ScrollerController its
    // scrolling part.
    auto scroller =
        base.Child("Scroller", ContainerSize(), ContentSize(), List(Axle::VERTICAL)).Viewport().As(Scroller);
    scroller.Scroller().AlignH(HorizontalAlignment::LEFT).AlignV(VerticalAlignment::TOP).As(ScrollerController);
    Initialized(base);
}

TrickListUIA::TrickListUIA(UIElement parent) {
    // Minimum and maximum both fix two columns, so the width decides the cell size: 1000 less a
    // gap of 20 gives cells 490 wide and, at 1.4, 350 high.
    const auto cells = Grid()
                           .Spacing(20, 20)
                           .CellAspectRatio(1.4f)
                           .MinCellSize(0, 0)
                           .MaxCellSize(1000, 1000)
                           .MinCellCount(2, 1)
                           .MaxCellCount(2, 0);
    auto base = Base(parent, ContainerSize(), ContentSize(), cells);
    base.Nest<SpotTrickSlotUIA>("Spot Trick Slot");
    Initialized(base);
}

NewTrickListUIA::NewTrickListUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), ContentSize(), List(Axle::VERTICAL, Alignment::MAX));
    base.Nest<TrackPieceListItemUIA>("Track Piece List Item");
    Initialized(base);
}

TrickListHeaderUIA::TrickListHeaderUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize().IgnoreLayout(), FixedSize(50)).Padding(Lbrt(10, 0, 10, 0));
    // Designated initializers have to follow the order in which the struct declares its fields, so
    // keep that order when adding one.
    ListHeader(base, {.bannerColor = Use(p.m_bannerColor),
                      .lineColor = Use(p.m_lineColor),
                      .styleIcon = Use(p.m_styleIcon),
                      .headerText = Use(p.m_headerText),
                      .count = Use(p.m_tricksFound),
                      .preset = "default"})
        .As(BaseElementGraphics);
    Initialized(base);
}

SortingListingUIA::SortingListingUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(40), List().Padding(Lbrt(6, 8, 6, 8)));
    // m_selected also shows the checkmark below, so one setting marks the row in both places.
    FlatFill(base).Visible(Use(p.m_selected)).As(BaseElementGraphics);
    FlatBorder(base, Lbrt(2, 1, 2, 1)).Clipping().As(BaseElementGraphics1);
    base.Child("Text", Fill(), ContainerSize())
        .Text(Use(p.m_sorting))
        .Preset("default")
        .Color("000000")
        .AutoSize()
        .Middle()
        .Uppercase();
    base.Child("Checkmark", Fill().LayoutWeight(0.2f), ContainerSize())
        .Image("checkmark")
        .Color("646767")
        .Visible(Use(p.m_selected));
    Initialized(base);
}

}  // namespace Scrimlands
