/*
 * Checks the sample rosters: how the cards are arranged, which parameters each one is given, and
 * that a press on a card arrives at the roster. Positions and presses are tested on one roster
 * after a step; the other two are checked through the stored parameters of their cards alone. A
 * default MentorCardParams serves as the yardstick for values a roster is meant to leave alone or
 * to change.
 */
#include "game/layouts/mentors/MentorRosters.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

TEST(MentorRosters, FourSampleCardsInTwoRowsOfTwoAndAnyPressReachesTheRoster) {
    Testing::UITestContext ui;
    const UIElement stage = UIElement::Create(ui.Screen(), FixedSize(1200), FixedSize(900));
    const auto bmx = New<BMXMentorsUIA>(stage);
    ui.Step();
    MentorCardUIA* cards[] = {&bmx->MentorCard1(), &bmx->MentorCard2(), &bmx->MentorCard3(), &bmx->MentorCard4()};
    for (int i = 0; i < 4; ++i) {
        // Ties three orders together: the accessors, the children of the grid and the numbers in
        // the names. Index 0 must be "Mentor Card 1" and the grid's first child.
        EXPECT_EQ(bmx->Grid().GetChildAt(i), cards[i]->BaseElement());
        EXPECT_EQ(cards[i]->BaseElement().Name(), fmt::format("Mentor Card {}", i + 1));
    }
    const Rect first = cards[0]->BaseElement().Rect();
    EXPECT_NEAR(cards[1]->BaseElement().Rect().y, first.y, 0.01f) << "two columns";
    EXPECT_GT(cards[1]->BaseElement().Rect().x, first.x);
    EXPECT_NEAR(cards[2]->BaseElement().Rect().x, first.x, 0.01f) << "two rows";

    const MentorCardParams defaults;
    EXPECT_EQ(cards[0]->Parameters().m_subtitleText, "Core Mentor");
    EXPECT_EQ(cards[0]->Parameters().m_mentorName, defaults.m_mentorName);
    EXPECT_FALSE(cards[0]->Parameters().m_styleIconVisible);
    EXPECT_EQ(cards[3]->Parameters().m_styleIcon, defaults.m_styleIcon);
    // Only the second card, index 1, offers an upgrade.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cards[i]->Parameters().m_upgradeAvailable, i == 1) << i;

    int presses = 0;
    // The action is set on the roster and not on the cards, so a count of 4 means each tap
    // travelled up from its card exactly once.
    bmx->SetAction("button_action", [&presses] { ++presses; });
    for (MentorCardUIA* card : cards) ui.Tap(card->BaseElement());
    EXPECT_EQ(presses, 4);
}

TEST(MentorRosters, TheSportsDifferOnlyInTheirCards) {
    Testing::UITestContext ui;
    const auto freerun = New<FreerunMentorsUIA>(ui.Screen());
    const auto skate = New<SkateMentorsUIA>(ui.Screen());
    EXPECT_EQ(freerun->MentorCard1().Parameters().m_cardColor, Color("4987C9"));
    EXPECT_NE(freerun->MentorCard1().Parameters().m_mentorName, MentorCardParams().m_mentorName);
    EXPECT_FLOAT_EQ(freerun->MentorCard2().Parameters().m_mentorNameWidth, 0.7f);
    // The third card keeps the default size, and the fourth has its own.
    EXPECT_FLOAT_EQ(freerun->MentorCard3().Parameters().m_mentorNameFontSize, MentorCardParams().m_mentorNameFontSize);
    EXPECT_FLOAT_EQ(freerun->MentorCard4().Parameters().m_mentorNameFontSize, 64);
    EXPECT_EQ(skate->MentorCard4().Parameters().m_cardColor, Color("933DBB"));
    EXPECT_FLOAT_EQ(skate->MentorCard4().Parameters().m_mentorNameFontSize, 74);
    EXPECT_FALSE(skate->MentorCard2().Parameters().m_upgradeAvailable);
    EXPECT_EQ(skate->MentorCard2().Parameters().m_subtitleText, "Wild Mentor");
}

}  // namespace
}  // namespace Scrimlands
