/*
 * Follows the shop from the full screen through its single cards to the button that opens it. The
 * screen test walks the tree by child names and order, then taps one card to see that its key
 * arrives at the screen's listener. The card tests separate parameters that change an element from
 * those that are stored and read back through Parameters(). The button test changes the key and
 * image between two taps, so both have to take effect on a layout that is already built.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/shop/ShopButtonUIA.h"
#include "game/layouts/shop/ShopUIA.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/controllers/Scroller.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/layout/Modifiers.h"

// The shop screen with its sample cards, the two card classes, and the lobby's shop button.

namespace Scrimlands {
namespace {

// The special offer takes its parent only together with a record.
static_assert(!std::is_constructible_v<ShopSpecialOfferUIA, UIElement>);

using Testing::Descend;
using Testing::Holder;
using Testing::TextOf;

// Lists direct children in order and keeps duplicates, so a comparison also notices a repeated or
// moved element, such as the two "Special Offer" cards.
std::vector<std::string> ChildNames(UIElement element) {
    std::vector<std::string> names;
    for (UIElement child : element.Children()) names.push_back(child.Name());
    return names;
}

TEST(Shop, BuildsSeventeenSampleCardsInFourSectionsThatScrollSidewaysOnly) {
    Testing::UITestContext ui;
    const auto shop = New<ShopUIA>(ui.Screen());
    const auto heard = Testing::Listen(*shop, {"offer"});
    // The base element is invisible yet still consumes the pointer, so its visibility does not
    // decide whether it takes input.
    EXPECT_FALSE(shop->BaseElement().Visibility());
    EXPECT_TRUE(shop->BaseElement().ConsumePointer());

    const UIElement scroller = Descend(shop->BaseElement(), {"Content", "Scroller"});
    const auto* scrolling = dynamic_cast<Scroller*>(scroller.GetControllerAt(0));
    // The cast gives null if the first controller is not a Scroller; stopping here protects the
    // two reads below.
    ASSERT_NE(scrolling, nullptr);
    EXPECT_TRUE(scrolling->HorizontalEnabled());
    EXPECT_FALSE(scrolling->VerticalEnabled());

    const UIElement contents = Descend(scroller, {"Contents"});
    EXPECT_EQ(ChildNames(contents), (std::vector<std::string>{"Offers", "Gems", "Skill Points", "Sport Collections"}));
    const UIElement offers = Descend(contents, {"Offers"});
    EXPECT_EQ(ChildNames(offers), (std::vector<std::string>{"Header", "Special Offer", "Special Offer"}));
    // Both cards have the same name, so they are taken by index. Index 0 is the header, which puts
    // the cards at 1 and 2.
    EXPECT_TRUE(Descend(offers.GetChildAt(1), {"BG", "Content", "Offer Value"}).Activity());
    EXPECT_FALSE(Descend(offers.GetChildAt(2), {"BG", "Content", "Offer Value"}).Activity());

    // Each of the three grids has these five cards; 3 times 5 plus the two special offers makes
    // the seventeen of the test's name.
    const std::vector<std::string> grid{"Shop Offer", "Shop Offer 1", "Shop Offer 2", "Shop Offer 3", "Shop Offer 4"};
    for (const auto& [section, titleId] :
         {std::pair{"Gems", "gems"}, {"Skill Points", "skill_points"}, {"Sport Collections", ""}}) {
        // The checks run once for each section, and the trace adds the section's name to a failure
        // message.
        SCOPED_TRACE(section);
        const UIElement column = Descend(contents, {section});
        EXPECT_EQ(Testing::TextPart(Descend(column, {"Header"})).GetLocalizationId(), titleId);
        const UIElement cards = Descend(column, {"Grid"});
        ASSERT_EQ(ChildNames(cards), grid);
        for (UIElement card : cards.Children()) {
            // Just one of the fifteen grid cards has a header. The string_view makes this a
            // comparison of characters, since section is a plain char pointer and == would compare
            // addresses.
            const bool headed = std::string_view(section) == "Gems" && card.Name() == "Shop Offer 1";
            EXPECT_EQ(TextOf(Descend(card, {"BG", "Offer Header"})), headed ? "Header" : "") << card.Name();
        }
    }

    // The tap comes after a layout pass. The handler sits on the shop and not on the card, so the
    // key has to travel up from the nested layout.
    ui.Step();
    ui.Tap(offers.GetChildAt(1));
    EXPECT_EQ(*heard, "offer ");
}

TEST(ShopCards, TheirSwitchesReachTheBadgeAndTheHeaderButTheStoredValuesReachNothing) {
    Testing::UITestContext ui;
    const auto card = New<ShopOfferUIA>(Holder(ui, 240, 300));
    const UIElement price = Descend(card->BaseElement(), {"BG", "Price"});
    EXPECT_EQ(TextOf(card->OfferHeader()), "");
    EXPECT_EQ(TextOf(price), "9,99 €");
    EXPECT_FALSE(card->OfferValue().Activity());
    // The badge's tilt can be read while the badge is inactive, so it does not depend on the value
    // switch.
    EXPECT_FLOAT_EQ(card->OfferValueModifier().Rotation(), 10);

    card->SetParameterValue(true);
    EXPECT_TRUE(card->OfferValue().Activity());
    card->SetParameterValue(false);
    EXPECT_FALSE(card->OfferValue().Activity());
    card->SetParameterHeader("Gems");
    EXPECT_EQ(card->OfferHeaderGraphics().GetDefaultContent(), "Gems");
    // These two values are kept in the parameters alone: after the call m_offerValue is "3x" while
    // the badge text is still "6x", and the background frame stays "default".
    card->SetParameterOfferValue("3x");
    card->SetParameterOfferBackgroundImage("shop_bg");
    EXPECT_EQ(card->Parameters().m_offerValue, "3x");
    EXPECT_EQ(card->Parameters().m_offerBackgroundImage, "shop_bg");
    EXPECT_EQ(card->OfferValueGraphics().GetDefaultContent(), "6x");
    EXPECT_EQ(Testing::Part<Image>(Descend(card->BaseElement(), {"BG"})).GetFrameName(), "default");

    // The parameters are passed explicitly because the class cannot be built from a parent alone.
    // Its badge starts switched on, unlike the one on the ordinary card above.
    const auto special = New<ShopSpecialOfferUIA>(Holder(ui, 800, 360), ShopSpecialOfferUIA::Params{});
    EXPECT_TRUE(special->OfferValue().Activity());
    // The name does reach its text, whereas the offer value set next leaves the badge at "6x".
    special->SetParameterOfferName("Pro Bundle");
    special->SetParameterOfferValue("2x");
    EXPECT_EQ(TextOf(Descend(special->BaseElement(), {"BG", "Offer Header"})), "Pro Bundle");
    EXPECT_EQ(special->OfferValueGraphics().GetDefaultContent(), "6x");
    EXPECT_FLOAT_EQ(special->OfferValueModifier().Rotation(), 10);
}

TEST(ShopButton, SendsTheKeyItHasNowSwapsItsStickerAndKeepsItsBadgeHidden) {
    Testing::UITestContext ui;
    const auto button = New<ShopButtonUIA>(Holder(ui, 300, 300));
    // Both keys are registered up front, so the listener catches the tap before the key changes as
    // well as the one after it.
    const auto heard = Testing::Listen(*button, {"open_shop", "shop_sale"});
    const UIElement content = Descend(button->BaseElement(), {"Content"});
    EXPECT_EQ(Testing::TextPart(Descend(content, {"Header"})).GetLocalizationId(), "shop");
    EXPECT_EQ(TextOf(Descend(content, {"Copy"})), "HOT STUFF!!");
    EXPECT_EQ(Testing::Part<Image>(Descend(content, {"Image"})).GetFrameName(), "sticker_coolbag");
    EXPECT_FALSE(button->NotificationElement().BaseElement().IsActive());
    ui.Step();

    ui.Tap(button->BaseElement());
    // The key is looked up at each tap, so the two taps on one element give "open_shop" and then
    // "shop_sale".
    button->SetParameterActionKey("shop_sale");
    button->SetParameterShopImage("reward_gem");
    ui.Tap(button->BaseElement());
    EXPECT_EQ(*heard, "open_shop shop_sale ");
    EXPECT_EQ(Testing::Part<Image>(Descend(content, {"Image"})).GetFrameName(), "reward_gem");
    // Checked again at the end, because neither the taps nor the new key and image may bring the
    // badge up.
    EXPECT_FALSE(button->NotificationElement().BaseElement().IsActive());
}

}  // namespace
}  // namespace Scrimlands
