/*
 * Builds the rows that hold mentor buttons, the body for choosing a mentor to unlock, and a
 * mentor's card. The two rows and the unlock body's CardContainer are created empty, for other
 * code to fill. The unlock body and the card are put together from shared selection helpers, and
 * the card then hangs its own buttons and status line into the elements these return. Selection,
 * status text and check mark each follow a separate parameter.
 */
#include "game/layouts/mentors/MentorContainers.h"

#include "game/layouts/common/ProgressionScreens.h"
#include "game/layouts/common/SelectionCards.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerMentorsUIA);
REGISTER_LAYOUT(ZVContainerMentorsTopBarUIA);
REGISTER_LAYOUT(ZVContainerMentorUnlockUIA);
REGISTER_LAYOUT(ZVContainerMentorCardUIA);

ZVContainerMentorsUIA::ZVContainerMentorsUIA(UIElement parent) {
    // Lrtb gives left, right, top, bottom: the buttons gather at the far end of the row, yet stop
    // 600 short of the right edge.
    Initialized(Base(parent, ContainerSize(), FixedSize(250).PivotAndAlignment(0),
                     List().Alignment(Alignment::MAX).Spacing(40).Padding(Lrtb(0, 600, 0, 24))));
}

ZVContainerMentorsTopBarUIA::ZVContainerMentorsTopBarUIA(UIElement parent) {
    Initialized(Base(parent, ContentSize(), FixedSize(150).PivotAndAlignment(1),
                     List().Alignment(Alignment::CENTER).Spacing(30)));
}

ZVContainerMentorUnlockUIA::ZVContainerMentorUnlockUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    // The body is a vertical list, so building the header before the card row puts it above the
    // cards.
    auto header = SelectionHeader(base, 0);
    SportHeaderSlot(header).Nest<ZVElementSportHeaderUIA>("ZV Element Sport Header").As(ZVElementSportHeader);
    RankColumn(header).As(ZVContentRank);
    SelectionInfoPlate(header).As(ZVButtonBase);
    SelectionCardRow(base).As(CardContainer);
    Initialized(base);
}

ZVContainerMentorCardUIA::ZVContainerMentorCardUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), Anchored(), List(Axle::VERTICAL).Spacing(20));
    base.Shear(6, 0).As(BaseElementModifier);
    SelectionCardFace(base, "mentor_card", Use(p.m_mentorCardHeight))
        .Nest<ZVButtonBaseUIA>("ZV Button Base")
        .As(ZVButtonBase);

    auto details = SelectionDetails(base, Use(p.m_selected));
    details.Nest<ZVButtonBaseUIA>("ZV Button Base").As(ZVButtonBase1);
    auto choose = details.Child("choose_button_container", ContainerSize(),
                                ContainerSize().MaxSize(80).PivotAndAlignment(1, 0.05f));
    choose.Padding(Lrtb(40, 40, 0, 0)).Layer(3);
    choose.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_outerOutlineVisible = true}).As(ZVButtonBase2);

    auto status = SelectionCardFoot(base).Child("text_container", ContentSize(), FixedSize(50).PivotAndAlignment(1),
                                                List().Alignment(Alignment::CENTER));
    // Follows m_statusTextVisible alone; selecting the card does not hide it, so the caller
    // switches both.
    status.Active(Use(p.m_statusTextVisible));
    // Nested in the status line, so it needs m_statusTextVisible as well as m_unlocked to show.
    auto check = status.Child("icon_check", GraphicsSize(), FixedSize(50).Offset(5)).Active(Use(p.m_unlocked));
    check.Image("images/status/check");
    // Cancels the card's shear of 6 (6 - 6 = 0), so the mark stands upright on the slanted card.
    check.Shear(-6, 0);
    auto text = status.Child("status_text", GraphicsSize(), GraphicsSize())
                    .Text(Use(p.m_statusText))
                    .TextId(Use(p.m_statusTextLocaId));
    text.Font(FontPaths::COND_BOLD).Color(Use(p.m_statusTextColor)).Size(24).Center().Underlay().UnderlayWeight(0.6f);
    Initialized(base);
}

}  // namespace Scrimlands
