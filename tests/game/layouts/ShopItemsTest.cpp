/*
 * Checks the shop's item tile, the sheet of preset tiles, the category header and a content block
 * that starts hidden. Most tests first pin down the state a layout starts in, then call setters
 * and look at which elements became active or changed their text, colour or animation. Tiles from
 * the sheet are judged by name, so a preset's name and its switches have to agree. Texts and
 * frames are read from inactive elements as well, since being hidden does not keep a setter from
 * writing to them.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/shop/ShopItems.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/skeletal/SpineSkeleton.h"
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

    // One amount goes to both texts whichever of them is shown. Their visibility is held in two
    // separate flags, so moving from the bar to the floating text takes both calls below.
    item->SetParameterAmount(2500);
    item->SetParameterAmountVisible(false);
    item->SetParameterFloatingAmount(true);
    EXPECT_EQ(barText.GetDefaultContent(), "2500");
    EXPECT_EQ(floatingText.GetDefaultContent(), "2500");
    EXPECT_FALSE(bar.Activity());
    EXPECT_TRUE(floating.Activity());
}

TEST(ShopItem, DrawsNoBackgroundUntilAskedAndSwitchesItsGlowByName) {
    Testing::UITestContext ui;
    const auto item = New<ShopItemUIA>(Testing::Holder(ui, 200, 200));
    const UIElement base = item->BaseElement();
    EXPECT_EQ(Testing::Part<Image>(Descend(base, {"Image Container", "Image"})).GetFrameName(), "shop_gacha_1");
    for (const char* hidden : {"Flash", "Outline", "Outline Highlight", "Floating Amount", "Header Container"}) {
        EXPECT_FALSE(Descend(base, {hidden}).Activity()) << hidden;
    }
    EXPECT_FALSE(Descend(base, {"Image Container", "Glow"}).Activity());
    // The background is an image on the base element itself, so it is hidden by its visibility;
    // switching the base element off would affect the whole tile.
    EXPECT_FALSE(item->BaseElementGraphics().GetVisibility());
    EXPECT_EQ(Testing::Part<Image>(Descend(base, {"Outline"})).GetColor(), Color("27DADA"));

    item->SetParameterBgVisible(true);
    EXPECT_TRUE(item->BaseElementGraphics().GetVisibility());
    EXPECT_EQ(item->BaseElementGraphics().GetGradient()->GetMinColor(), Color("FFFFFF"));
    // The gradient can be replaced while the background is shown: its minimum goes from FFFFFF to
    // FFCC00 on the same image.
    item->SetParameterBgColor({"FFCC00", "FF8C02", Axle::VERTICAL});
    EXPECT_EQ(item->BaseElementGraphics().GetGradient()->GetMinColor(), Color("FFCC00"));
    EXPECT_TRUE(item->BaseElementGraphics().GetUsingGradient());

    auto& glow = Testing::Part<SpineSkeleton>(Descend(base, {"Image Container", "Glow"}));
    EXPECT_EQ(glow.GetAnimationName(), "yellow");
    // The skeleton holds two animation names. The glow colour sets the first, and the second has
    // to stay at "clip_none" when the colour changes.
    EXPECT_EQ(glow.GetAnimationName1(), "clip_none");
    item->SetParameterGlowColor("purple");
    EXPECT_EQ(glow.GetAnimationName(), "purple");
    EXPECT_EQ(glow.GetAnimationName1(), "clip_none");
}

TEST(ShopItemSheet, HoldsSixteenPresetsAndOnlyTheBoxIsNamed) {
    Testing::UITestContext ui;
    const auto sheet = New<ShopItemExport>(ui.Screen());
    // An ASSERT, because the loop below would pass without checking anything if the sheet had no
    // children.
    ASSERT_EQ(sheet->BaseElement().ChildCount(), 16);
    for (UIElement tile : sheet->BaseElement().Children()) {
        const std::string& name = tile.Name();
        // The expected switches are worked out from the tile's name: the box has header and glow,
        // the jam token has the glow alone, the illustration has the floating amount, and the
        // other tiles have none of the three.
        const bool box = name == "Shop Item Gacha", illustration = name == "Shop Item Gems Illustration";
        EXPECT_EQ(Descend(tile, {"Header Container"}).Activity(), box) << name;
        EXPECT_EQ(Descend(tile, {"Image Container", "Glow"}).Activity(), box || name == "Shop Item Jam Token") << name;
        EXPECT_EQ(Descend(tile, {"Floating Amount"}).Activity(), illustration) << name;
    }
    EXPECT_EQ(Testing::TextOf(Descend(sheet->ShopItemGacha().BaseElement(), {"Header Container", "Text"})),
              "Small Box");
    EXPECT_EQ(sheet->ShopItemGacha().Parameters().m_image, "shop_gacha_1");
    // The illustration shows its floating amount in place of the bar; the season pass shows
    // neither, and the stat points use the bar.
    EXPECT_FALSE(Descend(sheet->ShopItemGemsIllustration().BaseElement(), {"Amount"}).Activity());
    EXPECT_FALSE(Descend(sheet->ShopItemSeasonPass().BaseElement(), {"Amount"}).Activity());
    EXPECT_TRUE(Descend(sheet->ShopItemStatPoints().BaseElement(), {"Amount"}).Activity());
}

TEST(ShopCategoryHeader, SendsItsOwnKeyWhateverActionIsStored) {
    Testing::UITestContext ui;
    // The designated initializer turns the button on and leaves the other fields at their
    // defaults, which supply the "Refresh" text and the cost of 40.
    const auto header = New<ShopCategoryHeaderUIA>(ui.Screen(), ShopCategoryHeaderParams{.m_buttonVisible = true});
    // The handler copies the shared pointer, so the counter lives for as long as the handler does.
    const auto heard = std::make_shared<int>(0);
    header->SetAction("button_action", [=] { ++*heard; });
    const UIElement button = Descend(header->BaseElement(), {"Content", "Button"});
    EXPECT_EQ(Testing::TextOf(Descend(button, {"Text"})), "Refresh");
    EXPECT_EQ(Testing::TextOf(Descend(button, {"Cost Container", "Cost Element", "Amount"})), "40");
    EXPECT_EQ(Testing::TextPart(Descend(header->BaseElement(), {"Content", "Header", "Text"})).GetCaseConversion(),
              CaseConversion::UPPERCASE);
    EXPECT_FALSE(Descend(header->BaseElement(), {"Content", "Header", "Icon"}).Activity());
    // The stored action changes before the tap, yet the handler for "button_action" is the one
    // expected to count it.
    header->SetParameterButtonAction("refresh_offers");
    ui.Step();

    ui.Tap(button);
    EXPECT_EQ(*heard, 1);
    header->SetParameterButtonVisible(false);
    EXPECT_FALSE(button.Activity());
}

TEST(ContentFull1, StaysHiddenUntilTheOfferAsksForASingleItem) {
    Testing::UITestContext ui;
    const auto content = New<Content_full_1UIA>(ui.Screen());
    EXPECT_FALSE(content->BaseElement().Activity());
    // A flag for a different arrangement is set first, to show that this block reacts to its own
    // flag and not to that one.
    content->SetParameterContent04Horiz(true);
    EXPECT_FALSE(content->BaseElement().Activity());
    content->SetParameterContentFull1(true);
    EXPECT_TRUE(content->BaseElement().Activity());
    EXPECT_EQ(Descend(content->BaseElement(), {"Shop Item"}).Name(), "Shop Item");
}

}  // namespace
}  // namespace Scrimlands
