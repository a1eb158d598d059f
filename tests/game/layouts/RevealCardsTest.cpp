/*
 * Builds the three reward cards on a test screen, drives them by taps and parameter setters, and
 * reads the effect back from named elements below the card's base. The typed suite runs one button
 * check against each card type, and the plain test then looks at the switches that differ from
 * card to card. Each test declares its UITestContext first, so the card handles are destroyed
 * before the screen they were built on.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/rewards/RevealCards.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Part;

// The three cards are buttons whose frame is not drawn.
template <class Card>
class RevealCard : public testing::Test {};

using RevealCards =
    testing::Types<ZVContainerRewardNewCosmeticUIA, ZVContainerRewardNewTrackUIA, ZVContainerRewardNewTrickUIA>;
TYPED_TEST_SUITE(RevealCard, RevealCards);

TYPED_TEST(RevealCard, ReactsAsAButtonWithoutDrawingItsFrame) {
    Testing::UITestContext ui;
    const auto card = New<TypeParam>(ui.Screen());
    // The listener has to be attached before the tap. All three card types must raise the same
    // key, and the recorded text holds each key followed by a space.
    const auto heard = Testing::Listen(*card, {"trick_card"});
    ui.Step();
    EXPECT_FALSE(card->BaseElementGraphics().GetVisibility());
    EXPECT_FALSE(card->ModifierList().Activity());
    // The tap lands on a child, so the press must still count for the card as a whole.
    ui.Tap(Descend(card->BaseElement(), {"Left"}));
    EXPECT_EQ(*heard, "trick_card ");
}

TEST(RevealCards, HideOnlyWhatTheirSwitchesName) {
    Testing::UITestContext ui;
    const auto cosmetic = New<ZVContainerRewardNewCosmeticUIA>(ui.Screen());
    const UIElement logo = Descend(cosmetic->BaseElement(), {"Right", "Points BG", "Left", "Brand Logo"});
    cosmetic->SetParameterBrandLogoVisible(false);
    EXPECT_FALSE(Part<Image>(logo).GetVisibility());
    EXPECT_TRUE(logo.Activity()) << "the logo keeps its place in the panel";
    cosmetic->SetParameterBrandLogoVisible(true);
    EXPECT_TRUE(Part<Image>(logo).GetVisibility());

    const auto track = New<ZVContainerRewardNewTrackUIA>(ui.Screen());
    const UIElement hint = Descend(track->BaseElement(), {"Right", "Subtitle Container", "Subtitle 1"});
    EXPECT_FALSE(hint.Activity());
    track->SetParameterSubtitleVisible(true);
    track->SetParameterPointsVisible(false);
    EXPECT_TRUE(hint.Activity());
    EXPECT_FALSE(track->Right().Activity());
    EXPECT_TRUE(Descend(track->BaseElement(), {"Right", "Points BG", "Left", "Sport Icon"}).Activity());

    const auto trick = New<ZVContainerRewardNewTrickUIA>(ui.Screen());
    // The reference is held across the setter, so the new number must appear in this same Text. It
    // is written without a separator: 2500 becomes "2500".
    const Text& points = Part<Text>(Descend(trick->BaseElement(), {"Right", "Points BG", "Right", "Points"}));
    EXPECT_EQ(points.GetDefaultContent(), "1200");
    trick->SetParameterTrickPoints(2500);
    EXPECT_EQ(points.GetDefaultContent(), "2500");
    // The check goes by position, so a modifier inserted ahead of index 0 on that parent would
    // change what is tested here.
    EXPECT_FALSE(trick->TimeIndicator().BaseElement().Parent().GetModifierAt(0)->Enabled());
}

}  // namespace
}  // namespace Scrimlands
