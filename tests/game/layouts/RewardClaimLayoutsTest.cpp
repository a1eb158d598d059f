/*
 * Builds the claim screen, its indicator, the trick reveal and the overview cards, changes their
 * parameters and compares the elements with the expected state. Colours, texts and activity are
 * read straight after a setter, while sizes and positions are read after ui.Step(), which brings
 * the layout up to date. Holder supplies a parent of known size, so expected sizes can be worked
 * out from it. Some parameters have no effect checked on an element; for those the test reads the
 * value back from Parameters(). Y grows upwards, so an element's top edge is its y plus its
 * height.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/modes/PlayMenuUIA.h"
#include "game/layouts/rewards/RewardUIA.h"
#include "game/layouts/rewards/claim/RewardClaim_newTrickUIA.h"
#include "game/layouts/rewards/claim/RewardOverviewCards.h"
#include "game/layouts/rewards/claim/RewardOverviewContainers.h"
#include "game/layouts/rewards/claim/RewardsClaimUIA.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/skeletal/SpineSkeleton.h"

// The reward claim screen with its indicators and its trick reveal, and the cards of its overview.

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Holder;
using Testing::Part;

// The small reward icon and the play menu take their parent only together with a record.
static_assert(!std::is_constructible_v<RewardClaimMiniIconUIA, UIElement> &&
              !std::is_constructible_v<PlayMenuUIA, UIElement>);
using Testing::TextOf;

TEST(RewardsClaim, ClaimsFromItsCornerButtonAndSwitchesItsTwoRowsTogether) {
    Testing::UITestContext ui;
    const auto screen = New<RewardsClaimUIA>(ui.Screen());
    const auto heard = Testing::Listen(*screen, {"claim"});
    EXPECT_EQ(screen->BaseElementGraphics().GetColor(), Color("0000009F"));
    // The title is checked by its localization id and its case conversion, so the test does not
    // depend on the wording of a translation.
    Text& title = Testing::TextPart(Descend(screen->BaseElement(), {"Content", "Title Bar", "Title"}));
    EXPECT_EQ(title.GetLocalizationId(), "rewards");
    EXPECT_EQ(title.GetCaseConversion(), CaseConversion::UPPERCASE);

    auto& glow = Part<SpineSkeleton>(Descend(screen->BaseElement(), {"BG", "Middle", "Glow"}));
    EXPECT_EQ(glow.GetAnimationName(), "clip_bottom");
    EXPECT_EQ(glow.GetAnimationName1(), "orange");
    // The colour goes into the second animation name. The first one must survive the change, or
    // the glow would lose its clip along with its old colour.
    screen->SetParameterGlowColor("blue");
    EXPECT_EQ(glow.GetAnimationName(), "clip_bottom");
    EXPECT_EQ(glow.GetAnimationName1(), "blue");

    const UIElement picture = Descend(screen->BaseElement(), {"BG", "Middle", "BG Image"});
    // Colour and frame are written to the picture while it is inactive and not drawn. The setters
    // must store both without switching the picture on, which the two checks on activity and
    // visibility confirm.
    screen->SetParameterBgColor("FFFFFF");
    screen->SetParameterBgImage("season_bg");
    EXPECT_EQ(Part<Image>(picture).GetColor(), Color("FFFFFF"));
    EXPECT_EQ(Part<Image>(picture).GetFrameName(), "season_bg");
    EXPECT_FALSE(picture.Activity());
    EXPECT_FALSE(Part<Image>(picture).GetVisibility());

    // Positions and widths below depend on the layout, so a step has to run first.
    ui.Step();
    const UIElement button = screen->ClaimButton();
    EXPECT_LE(button.Width(), 340);
    // The right edge must stand at 1920 - 70 = 1850, whatever width the button takes up to its
    // limit of 340. The y of 20 is counted from the bottom of the screen.
    EXPECT_NEAR(button.ScreenPosition().x + button.Width(), 1920 - 70, 0.5f) << "at the lower right";
    EXPECT_NEAR(button.ScreenPosition().y, 20, 0.5f);
    const UIElement shadow = Descend(button, {"shadow"});
    // Relative to the button, the shadow lies 5 to the right and, as y grows upwards, 10 lower.
    EXPECT_FLOAT_EQ(shadow.X() - button.X(), 5);
    EXPECT_FLOAT_EQ(shadow.Y() - button.Y(), -10);
    EXPECT_EQ(Part<Image>(shadow).GetColor(), Color("000000"));
    EXPECT_FLOAT_EQ(Descend(button, {"selection_outline"}).X() - button.X(), -5);
    EXPECT_EQ(Part<Image>(Descend(screen->ContentContainer(), {"background"})).GetColor(), Color("FFCC00"));

    // One flag drives both the indicators and the rewards. It is turned off and then on again, so
    // a row that stayed behind in either direction would show.
    screen->SetParameterMultipleRewards(false);
    EXPECT_FALSE(screen->RewardIndicatorList().IsActive());
    EXPECT_FALSE(screen->Rewards().IsActive());
    screen->SetParameterMultipleRewards(true);
    EXPECT_TRUE(screen->RewardIndicatorList().IsActive());
    EXPECT_TRUE(screen->Rewards().IsActive());

    // The area takes the pointer at the middle of the 1920 by 1080 screen. Nothing may be recorded
    // until the button is tapped, and the final text "claim " shows that the first tap added no
    // key later either.
    EXPECT_TRUE(screen->ClaimTouchArea().ConsumePointer());
    ui.Tap(Kandrel::Float2(960, 540));
    EXPECT_EQ(*heard, "") << "the touch area raises nothing by itself";
    ui.Tap(button);
    EXPECT_EQ(*heard, "claim ");
}

TEST(RewardsClaim, TheIndicatorIsAGreyBoxAtMost90Square) {
    Testing::UITestContext ui;
    // The holder is larger than 90 in both directions, so it is the indicator's own limit that
    // decides its size. A holder of 90 or less could not show that limit.
    const auto indicator = New<RewardClaimIndicatorUIA>(Holder(ui, 300, 300));
    ui.Step();
    EXPECT_EQ(indicator->BaseElementGraphics().GetColor(), Color("888888"));
    EXPECT_EQ(indicator->BaseElementGraphics().GetFrameName(), "images/rewards/lootbox_mystery");
    EXPECT_EQ(indicator->BaseElementGraphics().GetMode(), Image::Mode::FILL);
    EXPECT_FLOAT_EQ(indicator->BaseElement().Width(), 90);
    EXPECT_FLOAT_EQ(indicator->BaseElement().Height(), 90);
    indicator->SetParameterImageColor("FFFFFF");
    EXPECT_EQ(indicator->BaseElementGraphics().GetColor(), Color("FFFFFF"));
}

TEST(NewTrickReveal, ShowsTheTrickAndItsPointsAndBuildsItsExtrasPutAway) {
    Testing::UITestContext ui;
    const auto card = New<RewardClaim_newTrickUIA>(Holder(ui, 1600, 800));
    const UIElement details = Descend(card->BaseElement(), {"Right"});
    const UIElement points = Descend(details, {"Points BG", "Right", "Points"});
    EXPECT_EQ(TextOf(points), "1200");
    card->SetParameterTrickPoints(950);
    EXPECT_EQ(TextOf(points), "950");
    EXPECT_EQ(TextOf(Descend(details, {"Trick Name"})), "Trick Name");
    EXPECT_EQ(TextOf(Descend(details, {"Trick Title"})), "Common BMX Air Trick");
    EXPECT_EQ(TextOf(Descend(details, {"Points BG", "Left", "Subtitle"})), "Wild");
    EXPECT_EQ(TextOf(Descend(details, {"Points BG", "Right", "Subtitle"})), "Level 1 points");

    // These extras exist in the tree from the start and are merely inactive, so the lookups by
    // name must succeed. On a failure the element's name tells which one was left on.
    for (UIElement away : {Descend(details, {"Subtitle Container", "Subtitle 1"}), Descend(details, {"Time Title"}),
                           Descend(details, {"Time Icons"}), card->ModifierList()}) {
        EXPECT_FALSE(away.Activity()) << away.Name();
    }
    const UIElement frame = Descend(card->BaseElement(), {"Left", "Trick Image Container", "Container"});
    // Visibility belongs to each graphic. The card, the frame, the TEMP BG and the info box are
    // not drawn, yet the trick image nested inside the frame keeps its own flag and does show.
    EXPECT_FALSE(card->BaseElementGraphics().GetVisibility());
    EXPECT_FALSE(Part<Image>(frame).GetVisibility());
    EXPECT_FALSE(Part<Image>(Descend(frame, {"TEMP BG"})).GetVisibility());
    EXPECT_FALSE(Part<Image>(Descend(details, {"Info Box"})).GetVisibility());
    EXPECT_TRUE(Part<Image>(Descend(frame, {"TEMP BG", "Trick Image 1"})).GetVisibility());

    // Style colour and level are checked in the parameter record alone; the test expects no change
    // on an element from them.
    card->SetParameterStyleColor("FFFFFF");
    card->SetParameterLevel(3);
    EXPECT_EQ(card->Parameters().m_styleColor, Color("FFFFFF"));
    EXPECT_FLOAT_EQ(card->Parameters().m_level, 3);
}

TEST(RewardOverview, ItsContainersKeepWhatNothingShows) {
    Testing::UITestContext ui;
    const auto column = New<RewardContainerVerticalListUIA>(ui.Screen());
    column->SetParameterHeaderText("Loot");
    column->SetParameterBgColor("000000");
    EXPECT_EQ(column->Parameters().m_headerText, "Loot");
    EXPECT_EQ(column->Parameters().m_bgColor, Color("000000"));

    // The two rows are built below the column's base element, as they also are in the tall screen
    // test.
    const auto main = New<RewardsContainerUIA>(column->BaseElement());
    const UIElement frame = Descend(main->BaseElement(), {"Container"});
    // The card colour reaches the frame's image although that image is not drawn, whereas the
    // title fill is looked up in the parameters.
    main->SetParameterCardColor("FFCC00");
    main->SetParameterTitleFill(0.5f);
    EXPECT_EQ(Part<Image>(frame).GetColor(), Color("FFCC00"));
    EXPECT_FALSE(Part<Image>(frame).GetVisibility());
    EXPECT_FLOAT_EQ(main->Parameters().m_titleFill, 0.5f);

    const auto resources = New<RewardsContainerResourcesUIA>(column->BaseElement());
    resources->SetParameterRewardDescription("Bonus");
    EXPECT_EQ(resources->Parameters().m_rewardDescription, "Bonus");
    // The row starts without children; its items are added from outside by building them on
    // Rewards(), as the next test does.
    EXPECT_EQ(resources->Rewards().ChildCount(), 0);
}

// The resources' row is 0.6 of the main row's height on any screen, also where the main row has reached its limit.
TEST(RewardOverview, TheResourcesRowKeepsItsShareOfTheMainRowOnATallScreen) {
    // The taller column is there to bring the main row to its limit of 500. There the resources
    // row must come to 0.6 * 500 = 300, so its height has to follow the main row and not the
    // column alone.
    for (const float height : {700.0f, 1400.0f}) {
        SCOPED_TRACE(height);
        Testing::UITestContext ui;
        const auto column = New<RewardContainerVerticalListUIA>(Holder(ui, 800, height));
        const auto main = New<RewardsContainerUIA>(column->BaseElement());
        const auto resources = New<RewardsContainerResourcesUIA>(column->BaseElement());
        // Each row gets one item before the step, so the heights are compared with content in both
        // rows.
        New<RewardItemClaimStateUIA>(main->Rewards());
        New<RewardItem_resourceUIA>(resources->Rewards());
        ui.Step();
        const float mainHeight = main->BaseElement().Height(), resourceHeight = resources->BaseElement().Height();
        EXPECT_GT(mainHeight, 0);
        // The extra 0.01 leaves room for rounding when the row stands exactly at 500.
        EXPECT_LE(mainHeight, 500.01f);
        EXPECT_NEAR(resourceHeight, 0.6f * mainHeight, 0.5f);
    }
}

TEST(RewardItemClaimState, StartsAsAPlainCardThreeQuartersAsWideAsHigh) {
    Testing::UITestContext ui;
    const auto card = New<RewardItemClaimStateUIA>(Holder(ui, 1000, 800));
    const UIElement base = card->BaseElement();
    // Everything optional starts switched off: the three kinds of content, the flash, the badge
    // and both icons.
    for (UIElement hidden :
         {card->TrickCardContainer(), card->TrackContainer(), card->CosmeticItemContainer(), Descend(base, {"Flash"}),
          Descend(base, {"NEW"}), Descend(card->RewardContainer(), {"Image"}),
          Descend(base, {"Amount", "Amount", "Icon"})}) {
        EXPECT_FALSE(hidden.Activity()) << hidden.Name();
    }
    EXPECT_EQ(TextOf(Descend(base, {"Amount", "Amount", "Text"})), "50");
    Text& header = Testing::TextPart(Descend(base, {"Texts", "Header"}));
    EXPECT_EQ(header.GetDefaultContent(), "Track Piece");
    EXPECT_EQ(header.GetCaseConversion(), CaseConversion::UPPERCASE);
    EXPECT_EQ(TextOf(Descend(base, {"Texts", "Copy"})), "Wild Air");
    ui.Step();
    // The width follows from the height through the aspect: 540 * 0.75 = 405.
    EXPECT_FLOAT_EQ(base.Height(), 540);
    EXPECT_FLOAT_EQ(base.Width(), 405);

    // The height stays at 540 and the width becomes 540 * 1.25 = 675, which still fits the
    // holder's 1000.
    card->SetParameterWidthAspect(1.25f);
    // On this card one switch turns on the reward picture and the small icon beside the amount
    // together. The resource card further down treats the same switch differently.
    card->SetParameterRewardIconVisible(true);
    card->SetParameterHeaderVisible(false);
    ui.Step();
    EXPECT_FLOAT_EQ(base.Width(), 675);
    EXPECT_TRUE(Descend(card->RewardContainer(), {"Image"}).Activity());
    EXPECT_TRUE(Descend(base, {"Amount", "Amount", "Icon"}).Activity());
    EXPECT_FALSE(Descend(base, {"Texts"}).Activity());

    card->SetParameterTrickCard(true);
    card->SetParameterTrackPiece(true);
    EXPECT_TRUE(card->TrickCardContainer().Activity());
    EXPECT_TRUE(card->TrackContainer().Activity()) << "the containers are independent";

    // Here the picture is on from the start, so the switch is expected to change the icon beside
    // the amount and leave the picture active.
    const auto resource = New<RewardItem_resourceUIA>(Holder(ui, 400, 400));
    const UIElement picture = Descend(resource->RewardContainer(), {"Image"});
    const UIElement icon = Descend(resource->BaseElement(), {"Amount", "Amount", "Icon"});
    EXPECT_TRUE(picture.Activity());
    EXPECT_FALSE(icon.Activity());
    resource->SetParameterRewardIconVisible(true);
    EXPECT_TRUE(icon.Activity());
    EXPECT_TRUE(picture.Activity());
}

TEST(Reward, TheCheckmarkAndTheScaleLeaveTheRunAsItIs) {
    Testing::UITestContext ui;
    const auto reward = New<RewardUIA>(Holder(ui, 200, 200));
    const UIElement icon = reward->Icon();
    ui.Step();
    // The rectangle is copied before the checkmark and the scale are set, as the reference for
    // both the unchanged and the enlarged icon below.
    const Kandrel::Rect before = icon.Rect();
    EXPECT_EQ(TextOf(Descend(reward->Amount(), {"Text"})), "20 000");

    reward->SetParameterClaimed(true);
    // The scale is held by the modifier and leaves the layout alone: the modifier reports 2 by 2
    // while the width stays at the holder's 200.
    reward->SetParameterScale({2, 2});
    ui.Step();
    const UIElement mark = Descend(reward->BaseElement(), {"Checkmark"});
    EXPECT_TRUE(mark.Activity());
    const Kandrel::Rect whole = reward->BaseElement().Rect();
    // The mark shares its right and top edges with the whole reward and is half as wide, so with a
    // width of 200 it covers the right-hand 100.
    EXPECT_FLOAT_EQ(mark.X() + mark.Width(), whole.x + whole.width) << "over the upper right quarter";
    EXPECT_FLOAT_EQ(mark.Y() + mark.Height(), whole.y + whole.height);
    EXPECT_FLOAT_EQ(mark.Width(), whole.width / 2);
    EXPECT_EQ(icon.Rect().ToString(), before.ToString());
    EXPECT_EQ(reward->BaseElementModifier().Scale(), Float2(2, 2));
    EXPECT_FLOAT_EQ(reward->BaseElement().Width(), 200);

    // This comes last because it does move the layout; before it, the icon must still match the
    // saved rectangle.
    reward->SetParameterRewardHasAmount(false);
    ui.Step();
    EXPECT_GT(icon.Height(), before.height) << "the icon takes the amount's place";

    const auto mini = New<RewardClaimMiniIconUIA>(Holder(ui, 200, 200), RewardClaimMiniIconUIA::Params{});
    ui.Step();
    EXPECT_EQ(mini->BaseElementGraphics().GetColor(), Color("FFCC00"));
    // The mini icon keeps 50 by 60 and does not stretch to its 200 by 200 holder.
    EXPECT_FLOAT_EQ(mini->BaseElement().Width(), 50);
    EXPECT_FLOAT_EQ(mini->BaseElement().Height(), 60);
}

TEST(SingleRewardContainer, FillsItsBannerAndItsFrameAlikeAroundACosmeticCard) {
    Testing::UITestContext ui;
    const auto card = New<SingleRewardContainerUIA>(Holder(ui, 1200, 900));
    const UIElement banner = Descend(card->BaseElement(), {"Title"});
    EXPECT_EQ(Part<Image>(banner).GetColor(), Color("FFCC00"));
    EXPECT_FALSE(card->TitleClaimFlash().BaseElement().IsActive());
    // One value fills two images. Were the banner and its frame to differ, the frame would run
    // ahead of the colour it surrounds or lag behind it.
    card->SetParameterTitleFill(0.5f);
    EXPECT_FLOAT_EQ(Part<Image>(banner).GetFillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Part<Image>(Descend(banner, {"Frame"})).GetFillAmount(), 0.5f);

    // No setter touches the nested item in this test, so its cosmetic look comes from the way the
    // container builds it.
    const UIElement item = Descend(card->Rewards(), {"Reward Item"});
    EXPECT_TRUE(Descend(item, {"Reward Container", "Cosmetic Item container"}).Activity());
    EXPECT_FALSE(Descend(item, {"Amount"}).Activity());
    EXPECT_EQ(TextOf(Descend(item, {"Texts", "Header"})), "Cosmetic Item");
}

}  // namespace
}  // namespace Scrimlands
