/*
 * Checks the offer card, a sheet of such cards and the popup that frames an offer. PartsOf looks
 * up the card's inner elements once, and the card tests then call setters and read the effect
 * through those handles. The sheet and popup tests work on laid-out rectangles and on the actions
 * that taps send, so they Step the context before measuring or tapping.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/offers/OfferCards.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

// Handles into one card, gathered so that the tests need not repeat its paths. The Text pointers
// own nothing and point at components of that card, so the card has to outlive this struct.
struct CardParts {
    UIElement bottom, bottomContent, topBanner, topContent, sizer, topStrip, bigHeader, flash, glow;
    Text *topText, *stripText, *bottomText, *smallHeader, *bigHeaderText;
    UIElement images[3];
};

CardParts PartsOf(const OfferItemUIA& card) {
    const UIElement base = card.BaseElement();
    const UIElement texts = Descend(base, {"Header Container", "Header Texts"});
    const UIElement row = Descend(texts, {"Small Header"});
    const UIElement topContent = Descend(row, {"Special Banner TOP", "Special Banner TOP Content"});
    const UIElement big = Descend(texts, {"Big Header"});
    const UIElement strip = Descend(big, {"Special Banner TOP 1"});
    const UIElement bottom = Descend(base, {"Special Banner BOTTOM"});
    // The name has two spaces before its last word, and the path here has to repeat them.
    const UIElement bottomContent = Descend(bottom, {"Special Banner BOTTOM  Content"});
    const UIElement content = card.ContentContainer();
    // The values fill the struct by position. Most neighbours share a type, so swapping two of
    // them, or reordering the fields, would still compile and quietly make the tests read the
    // wrong element.
    return {bottom,
            bottomContent,
            Descend(row, {"Special Banner TOP"}),
            topContent,
            Descend(row, {"Sizer"}),
            strip,
            big,
            Descend(base, {"Flash"}),
            Descend(content, {"Background Glow Container"}),
            &Testing::Part<Text>(Descend(topContent, {"Special Banner Text"})),
            &Testing::Part<Text>(Descend(strip, {"Special Banner Text"})),
            &Testing::Part<Text>(Descend(bottomContent, {"Special Banner Text"})),
            &Testing::Part<Text>(Descend(row, {"Small Header", "Header"})),
            &Testing::Part<Text>(Descend(big, {"Text"})),
            {Descend(content, {"Image Left"}), Descend(content, {"Image Middle"}), Descend(content, {"Image Right"})}};
}

TEST(OfferItem, ShowsItsBannersOnlyWhereBothTheirFlagsAllowIt) {
    Testing::UITestContext ui;
    const auto card = New<OfferItemUIA>(ui.Screen());
    const CardParts parts = PartsOf(*card);
    ui.Step();

    // The bottom banner's content is on by default, yet nothing shows until the banner itself is switched on.
    EXPECT_TRUE(parts.bottomContent.Activity());
    EXPECT_FALSE(parts.bottom.Activity());
    // The bottom flag alone changes nothing visible; the banner turns on only when the general
    // flag joins it on the next setter.
    card->SetParameterSpecialBannerBottom(true);
    EXPECT_FALSE(parts.bottom.Activity());
    card->SetParameterSpecialBannerVisible(true);
    EXPECT_TRUE(parts.bottom.Activity());

    card->SetParameterSpecialBannerTop(true);
    // The general flag is already on here, so the top flag is enough to switch on all four
    // elements together.
    for (UIElement element : {parts.topBanner, parts.topContent, parts.sizer, parts.topStrip}) {
        EXPECT_TRUE(element.Activity()) << element.Name();
    }
    // The strip sits inside the big header and hides with it.
    EXPECT_FALSE(parts.bigHeader.Activity());
    // Activity is the element's own switch, while IsActive also needs its ancestors to be on. The
    // strip's own switch is on here, yet it counts as inactive until the big header is shown.
    EXPECT_FALSE(parts.topStrip.IsActive());
    card->SetParameterBigHeaderVisible(true);
    EXPECT_TRUE(parts.topStrip.IsActive());
    card->SetParameterSpecialBannerTop(false);
    for (UIElement element : {parts.topBanner, parts.topContent, parts.sizer, parts.topStrip}) {
        EXPECT_FALSE(element.Activity()) << element.Name();
    }
}

TEST(OfferItem, SharesItsTextsColoursAndPictureBetweenTheElementsThatShowThem) {
    Testing::UITestContext ui;
    const auto card = New<OfferItemUIA>(ui.Screen());
    const CardParts parts = PartsOf(*card);
    // The strip's colour is saved before the change because the banner colour must reach the top
    // and bottom texts but leave this one as it was, although all three share the same wording.
    const Color stripColor = parts.stripText->GetColor();

    card->SetParameterSpecialBannerTextColor("FF0000");
    EXPECT_EQ(parts.topText->GetColor(), Color("FF0000"));
    EXPECT_EQ(parts.bottomText->GetColor(), Color("FF0000"));
    EXPECT_EQ(parts.stripText->GetColor(), stripColor);

    card->SetParameterSpecialBannerText("Last chance");
    for (Text* text : {parts.topText, parts.stripText, parts.bottomText}) {
        EXPECT_EQ(text->GetDefaultContent(), "Last chance");
    }
    card->SetParameterHeaderText("Big deal");
    card->SetParameterHeaderAlignment(Text::HorizontalAlignment::RIGHT);
    for (Text* text : {parts.smallHeader, parts.bigHeaderText}) {
        EXPECT_EQ(text->GetDefaultContent(), "Big deal");
        EXPECT_EQ(text->GetHorizontalAlignment(), Text::HorizontalAlignment::RIGHT);
    }

    card->SetParameterBgGlowColor("12345678");
    EXPECT_EQ(parts.flash.Color(), Color("12345678"));
    EXPECT_EQ(parts.glow.Color(), Color("12345678"));

    // One setter hands the picture to all three images, shown or not: the middle one gets the
    // frame as well but stays off, because only left and right are switched on.
    card->SetParameterOfferImage("sport_image_skate");
    card->SetParameterOfferImageLeft(true);
    card->SetParameterOfferImageRight(true);
    for (UIElement image : parts.images) EXPECT_EQ(Testing::Part<Image>(image).GetFrameName(), "sport_image_skate");
    EXPECT_TRUE(parts.images[0].Activity());
    EXPECT_FALSE(parts.images[1].Activity());
    EXPECT_TRUE(parts.images[2].Activity());
}

TEST(OfferItemExport, KeepsItsCardsWithinTheirCellLimitsAndPassesOnTheirKeys) {
    Testing::UITestContext ui;
    const auto sheet = New<OfferItemExport>(ui.Screen());
    const auto heard = std::make_shared<std::string>();
    sheet->SetAction("click_offer", [=] { *heard += "offer "; });
    sheet->SetAction("info_button", [=] { *heard += "info"; });
    ui.Step();

    // The limits are checked after layout, so they hold for the size the cards really get in their
    // cells and not just for a requested one.
    for (const OfferItemUIA* card : {&sheet->OfferItemGems(), &sheet->OfferItemTickets()}) {
        const Rect rect = card->BaseElement().Rect();
        EXPECT_GE(rect.width, 160);
        EXPECT_LE(rect.width, 326);
        EXPECT_GE(rect.height, 120);
        EXPECT_LE(rect.height, 611);
    }
    EXPECT_EQ(sheet->OfferItemTricksSeasonPass().BaseElement().Name(), "Offer Item Tricks Season Pass");
    // The actions are set on the sheet while the taps land inside two different cards, so each key
    // has to travel up from its card. An info tap that also counted as an offer tap would add a
    // second "offer ".
    ui.Tap(sheet->OfferItemGems().ContentContainer());
    ui.Tap(Descend(sheet->OfferItemTricksSeasonPass().BaseElement(), {"Header Container", "Info button"}));
    EXPECT_EQ(*heard, "offer info");
}

TEST(OfferPopup, SizesItsWindowByTheContainersHeightAndSendsClose) {
    Testing::UITestContext ui;
    const auto popup = New<OfferPopupUIA>(ui.Screen());
    const auto closed = std::make_shared<int>(0);
    popup->SetAction("close", [=] { ++*closed; });
    ui.Step();

    const UIElement window = Descend(popup->BaseElement(), {"Window"});
    const float screenHeight = ui.Screen().Rect().height;
    // The height comes first and the width follows from it. A screen 1000 high gives a window 600
    // high and 1020 wide; one 1200 high would ask for 720, is held at 700 and gets a width of
    // 1190.
    EXPECT_NEAR(window.Rect().height, std::min(0.6f * screenHeight, 700.f), 1);
    EXPECT_NEAR(window.Rect().width, std::min(1.7f * window.Rect().height, 1200.f), 1);
    EXPECT_TRUE(popup->Content().IsActive());
    // The content slot starts switched on but without children.
    EXPECT_EQ(popup->Content().ChildCount(), 0);

    ui.Tap(Descend(window, {"Close Button"}));
    EXPECT_EQ(*closed, 1);
}

}  // namespace
}  // namespace Scrimlands
