/*
 * Sets two layers on one base: the cards in the lower four fifths, and a list that holds the
 * leagues' header at the top. The constructor fills a handle for each button plate, the content
 * box and the header, through which callers supply the rest.
 */
#include "game/layouts/jams/ZVContainerJamsPlayPopupUIA.h"

namespace Scrimlands {

namespace {

// Returns the part's builder so that the caller can bind each plate to a handle of its own.
PartBuilder<ZVButtonBaseUIA> CardPlate(ElementBuilder row, std::string_view name) {
    return row.Child("jam_card_container", Fill(), ContainerSize())
        .Nest<ZVButtonBaseUIA>(name, {.m_shearEnabled = true});
}

}  // namespace

REGISTER_LAYOUT(ZVContainerJamsPlayPopupUIA);

ZVContainerJamsPlayPopupUIA::ZVContainerJamsPlayPopupUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent);
    auto cards = base.Child("cards_container", ContainerSize(), ContainerSize(0.8f).PivotAndAlignment(0))
                     .Padding(Lrtb(0, 80, 0, 100));
    // In a container 1840 wide the row gets 1012, and after the gap of 50 the two plates share
    // 962, so 481 each.
    auto row = cards.Child("horizontal_list", ContainerSize(0.55f).PivotAndAlignment(1),
                           ContainerSize().MaxSize(1000).PivotAndAlignment(0), List().Spacing(50));
    CardPlate(row, "ZV Button Base").As(ZVButtonBase);
    CardPlate(row, "ZV Button Base 1").As(ZVButtonBase1);
    auto area =
        cards.Child("scroll_area", ContainerSize(), ContainerSize(), List(Axle::VERTICAL)).Padding(Lrtb(0, 0, 0, 100));
    area.Child("content_container", ContainerSize(), Fill()).Padding(Lrtb(80, 80, 40, 0)).As(ContentContainer);

    auto list = base.Child("list", ContainerSize(), ContainerSize(), List(Axle::VERTICAL).Spacing(10));
    auto header = list.Child("header_container", ContainerSize(), Fill().MaxSize(480)).Padding(Lrtb(70, 70, 200, 0));
    header.Nest<ZVContainerLeaguesHeaderUIA>("ZV Container Leagues Header").As(ZVContainerLeaguesHeader);
    // Holds the header up by taking the space below it. On a height of 1080 it takes 648, and with
    // the spacing of 10 the header is left 422, under its limit of 480.
    list.Child("spacer", ContainerSize(), ContainerSize(0.6f).PivotAndAlignment(0));
    Initialized(base);
}

}  // namespace Scrimlands
