/*
 * Builds the mail entry, the opened mail, its body blocks and the messaging button, then changes
 * parameters and taps to see that the right part answers. Sizes and taps follow a step of the
 * context, while visibility and colours are read directly after their setter. Keys are heard by
 * listening on the layout itself, which collects them in one string with a space after each.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/mail/MailBodyBlocks.h"
#include "game/layouts/mail/MailEntryUIA.h"
#include "game/layouts/mail/MailPanels.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Listen;
using Testing::Part;

TEST(MailEntry, StartsPlainAndItsBadgeOutlineAndHeightFollowTheirParameters) {
    Testing::UITestContext ui;
    // The holder is 600 high and stacks its children in a vertical list, so the 240 measured below
    // is the entry's own height and not the holder's.
    const auto entry = New<MailEntryUIA>(Testing::Holder(ui, 1200, 600, List(Axle::VERTICAL)));
    ui.Step();
    const UIElement base = entry->BaseElement();
    const UIElement outline = Descend(base, {"Outline"});
    const UIElement badge = Descend(base, {"Notification"});
    const UIElement tick = Descend(base, {"Content", "Reward Container", "Claimed"});
    EXPECT_FLOAT_EQ(base.Rect().height, 240);
    EXPECT_EQ(entry->BaseElementGraphics().GetColor(), Color("FFFFFF"));
    EXPECT_FALSE(outline.Activity());
    EXPECT_FALSE(badge.Activity());
    EXPECT_FALSE(tick.Activity());

    // The new height needs the step below to reach the rectangle. The badge and the outline are
    // then switched in turn, so that one showing up with the other would be caught.
    entry->SetParameterEntryHeight(120);
    entry->SetParameterNotification(true);
    ui.Step();
    EXPECT_FLOAT_EQ(base.Rect().height, 120);
    EXPECT_TRUE(badge.Activity());
    EXPECT_FALSE(outline.Activity()) << "the badge and the outline are independent";
    entry->SetParameterNotification(false);
    entry->SetParameterOutlineHighlight(true);
    EXPECT_TRUE(outline.Activity());
    EXPECT_FALSE(badge.Activity());
    EXPECT_EQ(Part<Image>(outline).GetColor(), Color("FFC50E"));

    // A reward picture made transparent keeps its frame.
    entry->SetParameterRewardImageColor("FFFFFF00");
    EXPECT_EQ(entry->RewardGraphics().GetColor().a, 0);
    EXPECT_EQ(entry->RewardGraphics().GetFrameName(), "reward_gacha");

    const auto heard = Listen(*entry, {"open_mail"});
    ui.Tap(base);
    EXPECT_EQ(*heard, "open_mail ");
}

TEST(MailOpen, ShowsItsClaimStripOnlyWhenAskedWithTheCaptionClearOfTheFrame) {
    Testing::UITestContext ui;
    const auto mail = New<MailOpenUIA>(ui.Screen());
    ui.Step();
    const UIElement title = Descend(mail->BaseElement(), {"Header", "Text"});
    EXPECT_EQ(Testing::TextOf(Descend(title, {"Big Header"})), "New Season");
    EXPECT_TRUE(Descend(title, {"Icon Left"}).Activity());
    EXPECT_EQ(Testing::TextPart(Descend(mail->MailContent(), {"Time"})).GetLocalizationId(), "2 hours ago");
    EXPECT_FALSE(mail->Buttons().Activity());
    // The flash is a layout nested in the claim button. The cast gives null if something else
    // stands there, and the assertion ends the test before it is read.
    auto* flash = dynamic_cast<ClaimFlashUIA*>(Descend(mail->ClaimButton(), {"Claim Flash"}).Assembly());
    ASSERT_TRUE(flash);
    EXPECT_FALSE(flash->Parameters().m_enabled) << "the claim button's flash is built with its defaults";

    mail->SetParameterClaimVisible(true);
    ui.Step();
    EXPECT_TRUE(mail->Buttons().Activity());
    EXPECT_EQ(mail->ClaimButtonGraphics().GetColor(), Color("FFCC00"));
    // The caption grows to fill its element, which keeps clear of the button's 8 wide border on every side.
    const Rect button = Testing::ScreenRect(mail->ClaimButton());
    const Rect caption = Testing::ScreenRect(Descend(mail->ClaimButton(), {"Text"}));
    ASSERT_GT(caption.width, 0);
    // The border of 8 plus 2 to spare: for a button that starts at x 100, the caption may start at
    // 110 or later.
    constexpr float CLEAR = 8 + 2;
    EXPECT_GE(caption.x, button.x + CLEAR) << caption.ToString() << button.ToString();
    EXPECT_LE(caption.x + caption.width, button.x + button.width - CLEAR);
    EXPECT_GE(caption.y, button.y + CLEAR) << caption.ToString() << button.ToString();
    EXPECT_LE(caption.y + caption.height, button.y + button.height - CLEAR);

    mail->SetParameterClaimVisible(false);
    EXPECT_FALSE(mail->Buttons().Activity());

    // Once claimed, the place of the button says so, and takes no tap.
    EXPECT_FALSE(mail->ClaimedMark().Activity());
    // The claim strip is hidden by now, and the mark does not depend on it: it has its own switch
    // and shows by itself.
    mail->SetParameterClaimedVisible(true);
    ui.Step();
    EXPECT_TRUE(mail->ClaimedMark().Activity());
    const UIElement claimed = Descend(mail->ClaimedMark(), {"Claimed Text"});
    EXPECT_EQ(Testing::TextPart(claimed).GetLocalizationId(), "mail_claimed");
    const Rect mark = Testing::ScreenRect(claimed);
    // The mark's text has to end at the right edge where the button ended, and at the same y, each
    // within one unit.
    EXPECT_NEAR(mark.x + mark.width, button.x + button.width, 1) << mark.ToString() << button.ToString();
    EXPECT_NEAR(mark.y, button.y, 1) << mark.ToString() << button.ToString();
}

TEST(MailBodyBlocks, StackInTheMailAndShowWhatTheyAreGiven) {
    Testing::UITestContext ui;
    const auto mail = New<MailOpenUIA>(ui.Screen());
    const UIElement sheet = mail->MailContent();
    // The opened mail comes with sample content. It is removed first, so that the four blocks are
    // the only children and their indices start at 0.
    sheet.DestroyChildren();
    const auto header = New<MailBodyHeaderUIA>(sheet);
    const auto copy = New<MailBodyCopyUIA>(sheet);
    const auto sprites = New<MailBodySpritesUIA>(sheet);
    const auto button = New<MailBodyButtonUIA>(sheet);
    ui.Step();
    ASSERT_EQ(sheet.ChildCount(), 4);
    EXPECT_EQ(sheet.GetChildAt(0), header->BaseElement());
    const Rect upper = Testing::ScreenRect(header->BaseElement());
    const Rect lower = Testing::ScreenRect(copy->BaseElement());
    ASSERT_GT(upper.height, 0);
    // The distance is measured between the facing edges and works whichever block is the higher
    // one. With one block from y 100 and another from 40 that is 50 high, it is 100 - 90 = 10.
    const float gap = lower.y > upper.y ? lower.y - (upper.y + upper.height) : upper.y - (lower.y + lower.height);
    EXPECT_NEAR(gap, 10, 0.5f) << "the blocks stack 10 apart";

    // A text that is no id shows as it is, except in the sprites block, which falls back to its sample sprites.
    copy->SetParameterMailCopyText("See you on the track");
    EXPECT_EQ(copy->BaseElementGraphics().ContentString(), "See you on the track");
    sprites->SetParameterMailSpritesText("no such id");
    // The expected text is taken from freshly built default parameters, so the check follows the
    // sample if that changes.
    EXPECT_EQ(Testing::TextPart(Descend(sprites->BaseElement(), {"Sprites"})).ContentString(),
              MailBodySpritesParams().m_mailSpritesText);

    const UIElement press = Descend(button->BaseElement(), {"Button"});
    EXPECT_FALSE(Descend(press, {"Flash"}).Activity());
    // The first key is the one the button sends by default. It is bound next to the new one, so
    // that the string shows both taps and which key each of them sent.
    const auto heard = Listen(*button, {"asdasdasd", "season_pass"});
    ui.Tap(press);
    button->SetParameterButtonAction("season_pass");
    ui.Tap(press);
    EXPECT_EQ(*heard, "asdasdasd season_pass ");
}

// The button is tapped without any parameter set, so the key it sends is its default.
TEST(MessagingButton, SendsOpenMessaging) {
    Testing::UITestContext ui;
    const auto button = New<MessagingButtonUIA>(Testing::Holder(ui, 400, 120));
    const auto heard = Listen(*button, {"open_messaging"});
    ui.Step();
    ui.Tap(button->BaseElement());
    EXPECT_EQ(*heard, "open_messaging ");
}

}  // namespace
}  // namespace Scrimlands
