/*
 * Builds the trick info panel with default parameters, taps three of its elements, then flips two
 * switches and checks which parts stay active.
 */
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/tricks/TrickInfoUIA.h"
#include "support/ui/UITestContext.h"

namespace Scrimlands {
namespace {

TEST(TrickInfo, ItsSwitchesHideTheUpgradeColumnAndThePlaceButtonButNeverTheCloseButton) {
    Testing::UITestContext ui;
    const auto panel = New<TrickInfoUIA>(ui.Screen(), TrickInfoParams{});
    std::vector<std::string> heard;
    for (const char* key : {"place", "close", "upgrade"})
        panel->SetAction(key, [&heard, key] { heard.push_back(key); });
    ui.Step();

    EXPECT_FALSE(panel->UpgradeWithGems().Activity());
    EXPECT_FALSE(panel->ClaimFlash().BaseElement().IsActive());
    ui.Tap(panel->FindElement("Element 1"));
    ui.Tap(panel->FindElement("X"));
    ui.Tap(panel->UpgradeButton());
    // One list gathers all three callbacks, so this also pins that a tap sends one key, and in tap
    // order.
    EXPECT_EQ(heard, (std::vector<std::string>{"place", "close", "upgrade"}));

    // Set false and then true, so that a switch that hides the button but cannot bring it back
    // fails too.
    panel->SetParameterIsNotMaxLevel(false);
    EXPECT_FALSE(panel->UpgradeButton().IsActive());
    panel->SetParameterIsNotMaxLevel(true);
    EXPECT_TRUE(panel->UpgradeButton().IsActive());

    panel->SetParameterShowPlaceButton(false);
    EXPECT_FALSE(panel->FindElement("Place Icon").IsActive());
    EXPECT_TRUE(panel->FindElement("X").IsActive());
}

}  // namespace
}  // namespace Scrimlands
