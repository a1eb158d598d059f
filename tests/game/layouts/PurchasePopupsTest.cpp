#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/popups/PurchasePopups.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

TEST(PurchasePopup, ShowsItsDefaultsAndHidesTheInformationWithItsButton) {
    Testing::UITestContext ui;
    const auto popup = New<PurchasePopupUIA>(ui.Screen());
    const UIElement base = popup->BaseElement();
    const UIElement header = Descend(base, {"Header"});
    EXPECT_EQ(Testing::Part<Text>(Descend(header, {"Text", "Small Header"})).GetDefaultContent(), "Purchase");
    EXPECT_EQ(Testing::Part<Text>(Descend(header, {"Text", "Big Header"})).GetDefaultContent(), "Super Pass");
    EXPECT_EQ(Testing::Part<Image>(Descend(header, {"Icon Left"})).GetFrameName(), "resource_jam_token");
    EXPECT_FALSE(Descend(header, {"Highlight"}).Activity());
    EXPECT_FALSE(Descend(base, {"Outline"}).Activity());
    EXPECT_EQ(popup->PurchasePopupButton().Parameters().m_text, "5,99 €");
    EXPECT_EQ(popup->PurchasePopupButton().BaseElementGraphics().GetColor(), Color("FFFFFF"));

    popup->SetParameterHeaderIconVisible(false);
    EXPECT_FALSE(Descend(header, {"Icon Left"}).Activity());
    EXPECT_FALSE(Descend(header, {"Icon Right"}).Activity());

    const UIElement info = Descend(base, {"Info"});
    const UIElement infoButton = Descend(info, {"Info Button"});
    popup->SetParameterExtraInfoVisible(true);
    EXPECT_TRUE(infoButton.IsActive());
    popup->SetParameterInfoVisible(false);
    EXPECT_FALSE(infoButton.IsActive());
}

TEST(PurchasePopup, SendsCloseInfoAndPurchaseFromItsButtons) {
    Testing::UITestContext ui;
    const auto variant = New<PurchasePopupSeasonPassUIA>(ui.Screen());
    PurchasePopupUIA& popup = variant->PurchasePopup();
    EXPECT_TRUE(Descend(popup.BaseElement(), {"Header", "Highlight"}).Activity());
    EXPECT_TRUE(Descend(popup.BaseElement(), {"Outline"}).Activity());
    const auto heard = Testing::Listen(*variant, {"close", "info", "purchase"});
    popup.SetParameterExtraInfoVisible(true);
    ui.Step();

    ui.Tap(Descend(popup.BaseElement(), {"Close Button"}));
    ui.Tap(Descend(popup.BaseElement(), {"Info", "Info Button"}));
    ui.Tap(popup.PurchasePopupButton().BaseElement());
    EXPECT_EQ(*heard, "close info purchase ");
}

}  // namespace
}  // namespace Scrimlands
