/*
 * Reads the panel's sample state, hides one arrow and then taps parts deep inside to see that
 * their keys arrive at the panel's own listener. The two sample slots are reached through child
 * positions, so the order of the floating cards is part of what is tested.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/tricks/EarlierIngameCards.h"
#include "game/layouts/tricks/EditTricksVerticalUIA.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

TEST(EditTricksPanel, ShowsAFilledAndAnEmptySlotAndPassesTheirPressesOn) {
    Testing::UITestContext ui;
    const auto panel = New<EditTricksVerticalUIA>(ui.Screen());
    ui.Step();
    EXPECT_FALSE(panel->BaseElement().Visibility()) << "the wireframe is never drawn";
    EXPECT_FALSE(panel->FindElement("Bottom").Activity());
    EXPECT_TRUE(panel->LeftArrowGraphics().GetVisibility());

    const UIElement cards = panel->FindElement("Floating Trick Cards");
    ASSERT_EQ(cards.ChildCount(), 4);
    auto* filled = dynamic_cast<TrickCardSlot*>(cards.GetChildAt(1).Assembly());
    auto* empty = dynamic_cast<TrickCardSlot*>(cards.GetChildAt(2).Assembly());
    // A failed pointer cast gives null, so both slots are asserted before their parameters are
    // read.
    ASSERT_TRUE(filled && empty);
    EXPECT_TRUE(filled->Parameters().m_filledSlot);
    EXPECT_EQ(filled->Parameters().m_maxSize, 260);
    EXPECT_FALSE(empty->Parameters().m_filledSlot);
    EXPECT_EQ(empty->Parameters().m_emptySlotColor, Color("00000055"));

    panel->SetParameterSwapSpotVisible(false);
    EXPECT_FALSE(panel->LeftArrowGraphics().GetVisibility());
    EXPECT_TRUE(panel->RightArrowGraphics().GetVisibility());
    EXPECT_TRUE(panel->LeftArrow().Activity()) << "only the picture goes";

    // The listener is attached to the panel, so a key is heard only if the press travels up from
    // the tapped child.
    const auto heard = Testing::Listen(*panel, {"trick_card", "back", "challenges"});
    ui.Tap(filled->BaseElement());
    ui.Tap(panel->FindElement("Top Bar").GetChildAt(2));
    ui.Tap(panel->FindElement("Challenges Container").GetChildAt(0));
    EXPECT_EQ(*heard, "trick_card back challenges ");
}

}  // namespace
}  // namespace Scrimlands
