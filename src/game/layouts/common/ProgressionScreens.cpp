/*
 * Lays out the parts that progression screens have in common: header, scroll area, rank column,
 * promotion headline and button. Most of the functions make a named child with fixed rulers and
 * nest a ready assembly in it, and where they answer that assembly's builder the caller can go on
 * to set its parameters.
 */
#include "game/layouts/common/ProgressionScreens.h"

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/ranks/ZVContentRankUIA.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

PartBuilder<ZVElementSportHeaderUIA> SportLettering(ElementBuilder holder) {
    // Just the visibility of the text is set here; the other parameters keep the defaults of their
    // record.
    return holder.Nest<ZVElementSportHeaderUIA>("ZV Element Sport Header", {.m_textVisible = false});
}

ElementBuilder SportHeaderSlot(ElementBuilder row) {
    return row.Child("sport_header", ContentSize(), ContainerSize());
}

// Answers the nested rank and not the column around it, so the column's width has to be chosen
// through the argument.
PartBuilder<ZVContentRankUIA> RankColumn(ElementBuilder row, std::string_view name, float width) {
    return row.Child(name, FixedSize(width), ContainerSize(), List(Axle::VERTICAL))
        .Nest<ZVContentRankUIA>("ZV Content Rank");
}

ElementBuilder ProgressionHeader(ElementBuilder screen) {
    // The padding of 200 at the top comes out of the header's own height: at the full 480, 280 are
    // left for its content.
    return screen.Child("header_container", ContainerSize(), Fill().MaxSize(480)).Padding(Lrtb(70, 70, 200, 0));
}

ScrollerBuilder ProgressionScroller(ElementBuilder parent, const Layout& layout) {
    return parent.Child("scroll_area", ContainerSize(), ContainerSize(), layout)
        .Viewport()
        .Scroller()
        .AlignV(VerticalAlignment::BOTTOM);
}

void PromotionHeadline(ElementBuilder holder, const std::string& textId) {
    const ZVTextHeaderAutosizeParams text{
        .m_textLocaId = textId, .m_textFontColor = "FFFFFF", .m_underlayEnabled = true, .m_underlayWeight = 0.12f};
    holder.Nest<ZVTextHeaderAutosizeUIA>("ZV Text Header Autosize", text);
}

PartBuilder<ZVButtonBaseUIA> PromotionButton(ElementBuilder screen) {
    // Pivot and alignment are 1 across and 0 upwards, which puts the 400 by 120 box in the bottom
    // right corner.
    auto corner =
        screen.Child("button_container", FixedSize(400).PivotAndAlignment(1), FixedSize(120).PivotAndAlignment(0));
    return corner.Nest<ZVButtonBaseUIA>("continue_button",
                                        {.m_outerOutlineVisible = true, .m_buttonControllerEnabled = true});
}

}  // namespace Scrimlands
