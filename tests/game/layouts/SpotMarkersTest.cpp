/*
 * Checks a spot on the track and one of its empty trick slots: first their defaults, then which
 * drawn part each style setter reaches. The slot test also listens on both ways a tap could be
 * reported, the controller's click action and the OnActionCall event.
 */
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/timers/TimeIndicators.h"
#include "game/layouts/track/SpotMarkers.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

TEST(SpotMarkers, ASpotShowsItsDefaultsAndIgnoresTheStyleItOnlyStores) {
    Testing::UITestContext ui;
    const auto spot = New<SpotUIA>(ui.Screen());
    EXPECT_FALSE(spot->BaseElement().IsInteractable());
    EXPECT_FALSE(spot->List().IsInteractable());
    EXPECT_EQ(Testing::Part<Text>(spot->FindElement("Text")).GetDefaultContent(), "Spot 0");
    // The stored words keep their mixed case. The conversion to capitals is a setting of the text
    // part, so content is compared as "Spot 0".
    EXPECT_EQ(Testing::Part<Text>(spot->FindElement("Text")).GetCaseConversion(), CaseConversion::UPPERCASE);
    EXPECT_EQ(spot->BannerGraphics().GetColor(), Color("622695"));
    EXPECT_EQ(Testing::Part<Image>(spot->FindElement("Line")).GetColor(), Color("8C5FFF"));
    EXPECT_EQ(spot->TimeSlots().BaseElement().Name(), "Time Slots");

    // Background, frame and gradient leave the icon at its default, although they belong to the
    // same style. The icon has a setter of its own.
    spot->SetParameterStyleBackground("trick_card_bg_wild");
    spot->SetParameterStyleFrame("frame");
    spot->SetParameterStyleBackgoundColor(LinearGradient("000000", "FFFFFF", Axle::VERTICAL));
    EXPECT_EQ(Testing::Part<Image>(spot->FindElement("Icon")).GetFrameName(), "dark_icon");
    spot->SetParameterStyleIcon("wild_icon");
    spot->SetParameterName("Spot 3");
    EXPECT_EQ(Testing::Part<Image>(spot->FindElement("Icon")).GetFrameName(), "wild_icon");
    EXPECT_EQ(Testing::Part<Text>(spot->FindElement("Text")).GetDefaultContent(), "Spot 3");
}

TEST(SpotMarkers, AnEmptySlotTakesItsPictureAndCornerIconApartAndItsButtonSendsNothing) {
    Testing::UITestContext ui;
    const auto slot = New<TrickSlotUIA>(ui.Screen());
    // The subscription and the click action capture these locals by reference, so taps may be sent
    // only while the locals are in scope.
    std::vector<std::string> sent;
    const auto token = slot->OnActionCall.Subscribe([&sent](const std::string& key) { sent.push_back(key); });
    int clicks = 0;
    slot->BaseElementController().SetClickAction([&clicks] { ++clicks; });
    ui.Step();
    ui.Tap(slot->BaseElement());
    // The click reaches the controller's handler, yet no key goes out through OnActionCall.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(sent.empty());

    // The style name goes to the large picture as it stands and the style icon to the corner.
    // Neither setter fills in the other, so a caller has to set both.
    slot->SetParameterStyle("empty_slot_wild");
    slot->SetParameterStyleIcon("wild_icon");
    slot->SetParameterOutlineColor("FF0000");
    EXPECT_EQ(Testing::Part<Image>(slot->FindElement("Icon")).GetFrameName(), "empty_slot_wild");
    EXPECT_EQ(Testing::Part<Image>(slot->FindElement("Style Icon")).GetFrameName(), "wild_icon");
    EXPECT_EQ(Testing::Part<Image>(slot->FindElement("Frame")).GetColor(), Color("FF0000"));
}

}  // namespace
}  // namespace Scrimlands
