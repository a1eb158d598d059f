/*
 * Exercises the reward claim screen, the play cards, a rank step, the new season popup and the
 * freerun popup. Widgets are created in a fresh UITestContext, switched through their setters and
 * then read back as activity flags, images or rectangles. Taps are followed through a string that
 * Testing::Listen fills with the reported keys, so both the keys and their order can be compared.
 * The host card tests repeat the same build for each entry of SCREENS, because the icon and the
 * buttons must stay apart at every shape of screen.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/CostButtonContents.h"
#include "game/layouts/buttons/TextButtonContents.h"
#include "game/layouts/jams/JamPlayCards.h"
#include "game/layouts/jams/ZVContainerJamsPlayPopupUIA.h"
#include "game/layouts/modes/ZVContainerGameModesFreerunPopupUIA.h"
#include "game/layouts/ranks/PlayCards.h"
#include "game/layouts/rewards/RewardClaimScreen.h"
#include "game/layouts/seasons/SeasonContainers.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/images/Image.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Part;

TEST(RewardClaimScreen, ShowsOneRewardWithoutItsRowsAndClaimsFromItsButton) {
    Testing::UITestContext ui;
    const auto screen = New<ZVContainerRewardClaimUIA>(ui.Screen());
    // Each key that is heard is added to this string followed by a space, so one tap on claim
    // reads "claim " and two would read "claim claim ".
    const auto heard = Testing::Listen(*screen, {"claim"});
    const UIElement title = Descend(screen->BaseElement(), {"Content", "Title Bar", "Title"});
    ui.Step();
    EXPECT_FALSE(screen->BaseElement().GetChildAt(1).Activity()) << "no dark overlay";
    // The touch area takes the pointer itself, so a press there does not go on to what lies behind
    // it.
    EXPECT_TRUE(screen->ClaimTouchArea().ConsumePointer());

    screen->SetParameterMultipleRewards(false);
    EXPECT_FALSE(screen->RewardIndicatorList().IsActive());
    EXPECT_FALSE(screen->Rewards().IsActive());
    // With a single reward the indicator list and the rewards row go, but the title and both ways
    // to claim have to remain.
    for (UIElement kept : {title, screen->ClaimTouchArea(), screen->ClaimButton()}) {
        EXPECT_TRUE(kept.IsActive()) << kept.Name();
    }
    ui.Step();
    ui.Tap(screen->ClaimButton());
    EXPECT_EQ(*heard, "claim ");
}

TEST(RewardClaimScreen, FillsItsBannerAndItsFrameAlikeAndShowsALootBoxTwice) {
    Testing::UITestContext ui;
    const auto card = New<ZVSingleRewardContainerUIA>(ui.Screen());
    const UIElement banner = Descend(card->BaseElement(), {"Title"});
    EXPECT_FLOAT_EQ(Part<Image>(banner).GetFillAmount(), 1);
    // One value drives two images, the banner and the frame inside it. If only one followed, the
    // frame would no longer match the visible part of the banner.
    card->SetParameterTitleFill(0.5f);
    EXPECT_FLOAT_EQ(Part<Image>(banner).GetFillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Part<Image>(Descend(banner, {"Frame"})).GetFillAmount(), 0.5f);
    // Siblings are drawn in child order, so index 1 leaves one child, the flash, to be drawn
    // before the text.
    EXPECT_EQ(Descend(banner, {"Text"}).Index(), 1) << "the flash is drawn under the text";

    const auto icon = New<ZVContentMiniRewardIconUIA>(ui.Screen());
    // The loot box consists of an image and a second one nested in it, and a single setter has to
    // give both the same frame name.
    icon->SetParameterRewardIcon("images/rewards/lootbox_fresh");
    const UIElement box = Descend(icon->BaseElement(), {"lootbox"});
    EXPECT_EQ(Part<Image>(box).GetFrameName(), "images/rewards/lootbox_fresh");
    EXPECT_EQ(Part<Image>(Descend(box, {"lootbox 1"})).GetFrameName(), "images/rewards/lootbox_fresh");
}

TEST(PlayCard, KeepsItsRoundButtonInPlaceWhenTheRectangularOneGoes) {
    Testing::UITestContext ui;
    const UIElement holder = UIElement::Create(ui.Screen(), FixedSize(800), FixedSize(700));
    const auto card = New<ZVContainerPlayCardUIA>(holder);
    const UIElement row = Descend(card->BaseElement(), {"buttons_container"});
    const UIElement rect = Descend(row, {"rect_button_container"});
    const UIElement round = Descend(row, {"round_button_container"});
    ui.Step();
    // The card starts with its rectangular button shown and its round button and progress bar
    // hidden.
    EXPECT_TRUE(rect.IsActive());
    EXPECT_FALSE(round.IsActive());
    EXPECT_FALSE(Descend(card->BaseElement(), {"container", "progress_bar"}).IsActive());

    card->SetParameterRoundButtonVisible(true);
    ui.Step();
    // The position is taken with both buttons showing. After the rectangular one is hidden and the
    // row laid out again, the round one must be at exactly this place, so the row may not close up
    // over the gap.
    const Float2 place = round.ScreenPosition();
    card->SetParameterRectButtonVisible(false);
    ui.Step();
    EXPECT_FALSE(rect.IsActive());
    EXPECT_EQ(round.ScreenPosition(), place);
    EXPECT_FALSE(Descend(card->BaseElement(), {"container"}).GetModifierAt(0)->Enabled()) << "drawn unsheared";
}

using Testing::SCREENS;

/// A host card of the jam list, whose corner icon marks the player's own level, on the list's first button.
Ptr<ZVContainerPlayCardUIA> HostCard(Testing::UITestContext& ui, Ptr<ZVContainerJamsPlayPopupUIA>& popup) {
    // The popup is handed back through the reference, so the caller holds it beside the card that
    // lies inside its first button.
    popup = New<ZVContainerJamsPlayPopupUIA>(Testing::GameLayer(ui));
    auto card = New<ZVContainerPlayCardUIA>(popup->ZVButtonBase().ContentContainer());
    card->SetParameterOwnLevel(true);
    return card;
}

TEST(PlayCard, ItsOwnLevelIconStandsOnTheClaimButtonInsteadOfUnderIt) {
    // Each size gets a context of its own, so no layout is carried over from one screen to the
    // next.
    for (const auto& [width, height] : SCREENS) {
        Testing::UITestContext ui({.width = width, .height = height});
        Ptr<ZVContainerJamsPlayPopupUIA> popup;
        const auto card = HostCard(ui, popup);
        // Gives the claim button its text content, so that the button is measured filled.
        New<ZVButtonContentTextUIA>(card->ZVButtonBase().ContentContainer());
        const UIElement icon = Descend(card->BaseElement(), {"container", "background_container", "own_level_icon"});
        ui.Step(2);
        const Kandrel::Rect claim = Testing::ScreenRect(card->ZVButtonBase().BaseElement());
        const Kandrel::Rect lifted = Testing::ScreenRect(icon);
        EXPECT_FALSE(Testing::Overlap(claim, lifted)) << width << " " << claim.ToString() << lifted.ToString();
        // This is the gap from the far edge of the button to the near edge of the icon. The
        // overlap check alone would accept an icon far away; the limit of one percent of the
        // screen height, 7.2 pixels at 720, keeps it next to the button.
        EXPECT_LT(lifted.y - (claim.y + claim.height), 0.01f * height) << width << ": it stays by the corner";

        // Once the button is hidden the icon has to come back down, so its lift depends on the
        // button being shown and is not a fixed offset.
        card->SetParameterRectButtonVisible(false);
        ui.Step(2);
        EXPECT_FLOAT_EQ(icon.ScreenPosition().y, card->BaseElement().ScreenPosition().y)
            << width << ": without the button it sits in the corner";
    }
}

// A host card with no jam yet shows its round button over the card's bottom and, at its bottom left, the icon that
// marks the player's own level: at any shape of screen the two stand apart.
TEST(PlayCard, ItsOwnLevelIconKeepsClearOfTheRoundButton) {
    for (const auto& [width, height] : SCREENS) {
        Testing::UITestContext ui({.width = width, .height = height});
        Ptr<ZVContainerJamsPlayPopupUIA> popup;
        const auto card = HostCard(ui, popup);
        // This is the state opposite to the test above: the rectangular button is off, so the icon
        // sits in the corner, and the round button is the one it could collide with.
        card->SetParameterRectButtonVisible(false);
        card->SetParameterRoundButtonVisible(true);
        New<ZVButtonContentPlayCircleUIA>(card->ZVButtonBaseCircle().ContentContainer());
        ui.Step(2);
        const Kandrel::Rect icon =
            Testing::ScreenRect(Descend(card->BaseElement(), {"container", "background_container", "own_level_icon"}));
        const Kandrel::Rect circle = Testing::ScreenRect(card->ZVButtonBaseCircle().BaseElement());
        // The gap is measured sideways, from the icon's right edge to the circle's left edge, and
        // must be at least one percent of the screen width, 10 pixels on a screen 1000 wide.
        EXPECT_GE(circle.x - (icon.x + icon.width), 0.01f * width)
            << width << "x" << height << ": " << icon.ToString() << circle.ToString();
    }
}

TEST(RankStep, ShortensOnlyItsBarToItsStepLength) {
    Testing::UITestContext ui;
    const UIElement row = Testing::Holder(ui, 600, 800, List());
    const auto step = New<ZVContainerRankStepUIA>(row);
    const UIElement column = Descend(step->BaseElement(), {"Element 2", "Element 1"});
    // The bar is fetched by its position as the second child, so changing the order of the step's
    // children would make this test measure something else.
    const UIElement bar = step->BaseElement().GetChildAt(1);
    ui.Step();
    EXPECT_FLOAT_EQ(bar.Width(), 600);
    EXPECT_FLOAT_EQ(bar.Height(), 40);
    // The column's width is remembered at full length, to show below that the step length does not
    // reach it.
    const float columnWidth = column.Width();

    step->SetParameterStepLength(0.5f);
    ui.Step();
    // A step length of 0.5 gives 0.5 * 600 = 300. The shortened bar keeps its right edge on the
    // row's right edge, so the free space opens on the left.
    EXPECT_FLOAT_EQ(bar.Width(), 300);
    const Kandrel::Rect barRect = Testing::ScreenRect(bar), rowRect = Testing::ScreenRect(row);
    EXPECT_FLOAT_EQ(barRect.x + barRect.width, rowRect.x + rowRect.width) << "at the step's far end";
    EXPECT_FLOAT_EQ(column.Width(), columnWidth);
}

TEST(JamPlayCard, ShowsItsTextsUnlessItIsTheLevelVariant) {
    Testing::UITestContext ui;
    const auto jam = New<ZVContentPlayCardJamUIA>(ui.Screen());
    const auto level = New<NewZVContentPlayEditLevelUIA>(ui.Screen());
    // Returns four flags in a fixed order: rewards, leaderboard, texts, and the info container
    // inside the texts. Comparing them as one vector shows the whole pattern of a card at once.
    const auto parts = [](UIElement base) {
        const UIElement row = Descend(base, {"horizontal_list"});
        return std::vector<bool>{Descend(row, {"rewards_container"}).Activity(),
                                 Descend(row, {"leaderboard_container"}).Activity(),
                                 Descend(row, {"texts_container"}).Activity(),
                                 Descend(row, {"texts_container", "info_container"}).Activity()};
    };
    // The two variants differ in the third flag only: the jam card shows its texts and the level
    // card does not. They also differ in their button, which is sheared on the jam card and
    // straight on the level card.
    EXPECT_EQ(parts(jam->BaseElement()), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(parts(level->BaseElement()), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(jam->ZVButtonBase().Parameters().m_shearEnabled);
    EXPECT_FALSE(level->ZVButtonBase().Parameters().m_shearEnabled);
}

TEST(NewSeasonPopup, OffersThePremiumPassOnlyWhenAsked) {
    Testing::UITestContext ui;
    const auto popup = New<ZVContainerNewSeasonPopupUIA>(ui.Screen());
    const UIElement lines = Descend(popup->BaseElement(), {"container", "content_container", "text_container"});
    // The offer consists of three parts, a spacer, the premium pass and its button. The spacer has
    // to follow the other two, or an empty gap would stay between the lines.
    const std::vector<UIElement> offer{Descend(lines, {"spacer"}), popup->PremiumPass(), popup->GetSeasonPass()};
    for (UIElement part : offer) EXPECT_FALSE(part.Activity()) << part.Name();
    EXPECT_TRUE(popup->RestartButton().Activity());
    EXPECT_FALSE(popup->ErrorPopup().Activity());

    popup->SetParameterPremiumPassVisible(true);
    for (UIElement part : offer) EXPECT_TRUE(part.Activity()) << part.Name();
    // The restart button is independent of the offer: it is on before the switch and must still be
    // on after it.
    EXPECT_TRUE(popup->RestartButton().Activity());
}

TEST(FreerunPopup, RunsItsButtonsActionBeforeReportingItsKey) {
    Testing::UITestContext ui;
    const auto popup = New<ZVContainerGameModesFreerunPopupUIA>(ui.Screen());
    const auto heard = Testing::Listen(*popup, {"open_discord"});
    // The button's own action writes into the same string as the listener, which makes the order
    // visible: "link " must come before "open_discord ".
    popup->ButtonController().SetClickAction([=] { *heard += "link "; });
    ui.Step();
    ui.Tap(popup->Button());
    EXPECT_EQ(*heard, "link open_discord ");
}

}  // namespace
}  // namespace Scrimlands
