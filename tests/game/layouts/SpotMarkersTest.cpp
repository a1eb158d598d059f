#include "game/layouts/timers/TimeIndicators.h"
#include "game/layouts/track/SpotMarkers.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

Image& ImageOf(UIElement element) {
    return dynamic_cast<Image&>(*element.GetGraphicAt(0));
}

Text& TextOf(UIElement element) {
    return dynamic_cast<Text&>(*element.GetGraphicAt(0));
}

TEST(SpotMarkers, ASpotShowsItsDefaultsAndIgnoresTheStyleItOnlyStores) {
    Testing::UITestContext ui;
    const auto spot = New<SpotUIA>(ui.Screen());
    EXPECT_FALSE(spot->BaseElement().IsInteractable());
    EXPECT_FALSE(spot->List().IsInteractable());
    EXPECT_EQ(TextOf(spot->FindElement("Text")).GetDefaultContent(), "Spot 0");
    EXPECT_EQ(TextOf(spot->FindElement("Text")).GetCaseConversion(), CaseConversion::UPPERCASE);
    EXPECT_EQ(spot->BannerGraphics().GetColor(), Color("622695"));
    EXPECT_EQ(ImageOf(spot->FindElement("Line")).GetColor(), Color("8C5FFF"));
    EXPECT_EQ(spot->TimeSlots().BaseElement().Name(), "Time Slots");

    spot->SetParameterStyleBackground("trick_card_bg_wild");
    spot->SetParameterStyleFrame("frame");
    spot->SetParameterStyleBackgoundColor(LinearGradient("000000", "FFFFFF", Axle::VERTICAL));
    EXPECT_EQ(ImageOf(spot->FindElement("Icon")).GetFrameName(), "dark_icon");
    spot->SetParameterStyleIcon("wild_icon");
    spot->SetParameterName("Spot 3");
    EXPECT_EQ(ImageOf(spot->FindElement("Icon")).GetFrameName(), "wild_icon");
    EXPECT_EQ(TextOf(spot->FindElement("Text")).GetDefaultContent(), "Spot 3");
}

TEST(SpotMarkers, AnEmptySlotTakesItsPictureAndCornerIconApartAndItsButtonSendsNothing) {
    Testing::UITestContext ui;
    const auto slot = New<TrickSlotUIA>(ui.Screen());
    std::vector<std::string> sent;
    const auto token = slot->OnActionCall.Subscribe([&sent](const std::string& key) { sent.push_back(key); });
    int clicks = 0;
    slot->BaseElementController().SetClickAction([&clicks] { ++clicks; });
    ui.Step();
    ui.Tap(slot->BaseElement());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(sent.empty());

    slot->SetParameterStyle("empty_slot_wild");
    slot->SetParameterStyleIcon("wild_icon");
    slot->SetParameterOutlineColor("FF0000");
    EXPECT_EQ(ImageOf(slot->FindElement("Icon")).GetFrameName(), "empty_slot_wild");
    EXPECT_EQ(ImageOf(slot->FindElement("Style Icon")).GetFrameName(), "wild_icon");
    EXPECT_EQ(ImageOf(slot->FindElement("Frame")).GetColor(), Color("FF0000"));
}

}  // namespace
}  // namespace Scrimlands
