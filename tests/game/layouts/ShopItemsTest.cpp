#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/shop/ShopItems.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

TEST(ShopItem, WritesItsAmountIntoBothAmountTextsAndSwitchesBetweenThem) {
    Testing::UITestContext ui;
    const auto item = New<ShopItemUIA>(ui.Screen());
    const UIElement bar = Descend(item->BaseElement(), {"Amount"});
    const UIElement floating = Descend(item->BaseElement(), {"Floating Amount"});
    Text& barText = Testing::Part<Text>(Descend(bar, {"Container", "Amount"}));
    Text& floatingText = Testing::Part<Text>(Descend(floating, {"Floating Amount"}));
    EXPECT_EQ(barText.GetDefaultContent(), "400");
    EXPECT_TRUE(bar.Activity());
    EXPECT_FALSE(floating.Activity());

    item->SetParameterAmount(2500);
    item->SetParameterAmountVisible(false);
    item->SetParameterFloatingAmount(true);
    EXPECT_EQ(barText.GetDefaultContent(), "2500");
    EXPECT_EQ(floatingText.GetDefaultContent(), "2500");
    EXPECT_FALSE(bar.Activity());
    EXPECT_TRUE(floating.Activity());
}

TEST(ShopCategoryHeader, SendsItsOwnKeyWhateverActionIsStored) {
    Testing::UITestContext ui;
    const auto header = New<ShopCategoryHeaderUIA>(ui.Screen(), ShopCategoryHeaderParams{.m_buttonVisible = true});
    const auto heard = std::make_shared<int>(0);
    header->SetAction("button_action", [=] { ++*heard; });
    header->SetParameterButtonAction("refresh_offers");
    ui.Step();

    ui.Tap(Descend(header->BaseElement(), {"Content", "Button"}));
    EXPECT_EQ(*heard, 1);
}

TEST(ContentFull1, StaysHiddenUntilTheOfferAsksForASingleItem) {
    Testing::UITestContext ui;
    const auto content = New<Content_full_1UIA>(ui.Screen());
    EXPECT_FALSE(content->BaseElement().Activity());
    content->SetParameterContent04Horiz(true);
    EXPECT_FALSE(content->BaseElement().Activity());
    content->SetParameterContentFull1(true);
    EXPECT_TRUE(content->BaseElement().Activity());
    EXPECT_EQ(Descend(content->BaseElement(), {"Shop Item"}).Name(), "Shop Item");
}

}  // namespace
}  // namespace Scrimlands
