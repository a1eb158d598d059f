/*
 * Builds the layouts for picking a sport: the body of the starter popup, a slanted sport card and
 * a menu column. The popup body exposes CardContainer and the column is a bare list; neither
 * constructor makes sport cards or buttons itself. In the card, the height and the selected flag
 * go through Use, while the status parameters play no part in the tree.
 */
#include "game/layouts/sports/SportSelection.h"

#include "game/layouts/common/SelectionCards.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerStarterSportSelectionUIA);
REGISTER_LAYOUT(ZVContainerSportCardUIA);
REGISTER_LAYOUT(ZVMenuSportSelectionUIA);

ZVContainerStarterSportSelectionUIA::ZVContainerStarterSportSelectionUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    auto header = SelectionHeader(base, 60);
    const ZVTextHeaderParams title{.m_textString = "STARTER SPORT",
                                   .m_textFontColor = "FFFFFF",
                                   .m_textAlignH = Text::HorizontalAlignment::LEFT,
                                   .m_underlayEnabled = true,
                                   .m_underlayWeight = 0.2f};
    header.Child("Header", Fill(), ContainerSize())
        .As(Header)
        .Nest<ZVTextHeaderUIA>("ZV Text Header", title)
        .As(ZVTextHeader);
    // One chain fills two members: first the plate's button, then the element that carries it.
    SelectionInfoPlate(header).As(ZVButtonBase).Element().As(InfoBox);
    SelectionCardRow(base).As(CardContainer);
    Initialized(base);
}

ZVContainerSportCardUIA::ZVContainerSportCardUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), Anchored(), List(Axle::VERTICAL).Spacing(20));
    base.Shear(6, 0).As(BaseElementModifier);
    auto face = SelectionCardFace(base, "sport_card", Use(p.m_sportCardHeight)).As(SportCard);
    face.Nest<ZVButtonBaseUIA>("ZV Button Base").As(ZVButtonBase);

    auto details = SelectionDetails(base, Use(p.m_selected));
    auto choose =
        details.Child("choose_button_container", ContainerSize(), ContainerSize().MaxSize(100).PivotAndAlignment(1));
    // The card is sheared by 6 and its children lean with it, so -6 here brings the choose button
    // back upright (6 - 6 = 0). Change both values together.
    choose.Padding(Lrtb(40, 40, 0, 0)).Layer(3).Shear(-6, 0);
    choose.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_outerOutlineVisible = true}).As(ZVButtonBase1);
    SelectionCardFoot(base);
    Initialized(base);
}

ZVMenuSportSelectionUIA::ZVMenuSportSelectionUIA(UIElement parent) {
    Initialized(Base(parent, FixedSize(300).PivotAndAlignment(0), ContainerSize(),
                     List(Axle::VERTICAL).Spacing(1).Padding(Lrtb(124, 0, 200, 60))));
}

}  // namespace Scrimlands
