/*
 * Checks the purchase popup, its price button and the season pass variant: the default texts and
 * icons, what the switches hide, and which events the buttons send. The popup holds a price button
 * and the variant holds a popup, each outer layout changing some defaults of the inner one. A tap
 * on an inner button is therefore listened for on the outermost layout.
 */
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
    // The popup gives its button a text and colour of its own; a button built alone shows "1500"
    // on yellow, as the next test checks.
    EXPECT_EQ(popup->PurchasePopupButton().Parameters().m_text, "5,99 €");
    EXPECT_EQ(popup->PurchasePopupButton().BaseElementGraphics().GetColor(), Color("FFFFFF"));

    // One switch covers both header icons.
    popup->SetParameterHeaderIconVisible(false);
    EXPECT_FALSE(Descend(header, {"Icon Left"}).Activity());
    EXPECT_FALSE(Descend(header, {"Icon Right"}).Activity());

    const UIElement info = Descend(base, {"Info"});
    const UIElement infoButton = Descend(info, {"Info Button"});
    // The info button needs two switches: its own, set here, and that of the information around
    // it. Hiding the information makes the button inactive even though its own switch is still on.
    popup->SetParameterExtraInfoVisible(true);
    EXPECT_TRUE(infoButton.IsActive());
    popup->SetParameterInfoVisible(false);
    EXPECT_FALSE(infoButton.IsActive());
}

TEST(PurchasePopupButton, IsAYellowPriceTileWithoutIconOrOutline) {
    Testing::UITestContext ui;
    const auto button = New<PurchasePopupButtonUIA>(Testing::Holder(ui, 600, 160));
    const UIElement text = Descend(button->BaseElement(), {"Text"});
    EXPECT_EQ(button->BaseElementGraphics().GetColor(), Color("FFD133"));
    EXPECT_EQ(Testing::TextOf(text), "1500");
    EXPECT_FALSE(Testing::TextPart(text).GetAutoSizeEnabled());
    EXPECT_FALSE(Descend(button->BaseElement(), {"Icon"}).Activity());
    EXPECT_FALSE(Descend(button->BaseElement(), {"Outline 1"}).Activity());
    ui.Step();
    // The button is 420 wide in a holder of 600, so it does not stretch to fill its parent.
    EXPECT_FLOAT_EQ(button->BaseElement().Width(), 420);

    button->SetParameterTextVisible(false);
    button->SetParameterIconVisible(true);
    EXPECT_FALSE(text.Activity());
    EXPECT_TRUE(Descend(button->BaseElement(), {"Icon"}).Activity());
}

TEST(PurchasePopup, SendsCloseInfoAndPurchaseFromItsButtons) {
    Testing::UITestContext ui;
    const auto variant = New<PurchasePopupSeasonPassUIA>(ui.Screen());
    // A reference to the popup inside the variant, so the variant must be kept for as long as the
    // popup is used.
    PurchasePopupUIA& popup = variant->PurchasePopup();
    // The variant turns on the highlight and the outline, both of which the plain popup leaves
    // off.
    EXPECT_TRUE(Descend(popup.BaseElement(), {"Header", "Highlight"}).Activity());
    EXPECT_TRUE(Descend(popup.BaseElement(), {"Outline"}).Activity());
    EXPECT_EQ(Testing::Part<Image>(Descend(popup.BaseElement(), {"Outline", "Image"})).GetFrameName(), "default");
    for (const char* icon : {"Icon Left", "Icon Right"}) {
        EXPECT_EQ(Testing::Part<Image>(Descend(popup.BaseElement(), {"Header", icon})).GetFrameName(),
                  "flow_star_icon");
    }
    // Collects the listed events in the order they arrive, each followed by a space, hence the
    // trailing space in the expected string. The info button is switched on and laid out before
    // the taps, since a tap needs an active element with a place on the screen.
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
