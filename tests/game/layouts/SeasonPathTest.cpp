/*
 * Tests how progress, colours, switches and action keys travel from a season layout's parameters
 * to the images, texts and buttons inside it. The same class is often checked with its own
 * defaults and again as the screen sets it up, because the two can differ. Fill amounts and
 * colours can be read straight after a setter, whereas widths are read after ui.Step(). Taps also
 * follow a Step, and the keys they send are collected by Testing::Listen as one string.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/seasons/SeasonButtonUIA.h"
#include "game/layouts/seasons/path/SeasonProgressionUIA.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/images/Image.h"

// The season path: its screen with the two reward paths, the premium pass button, the milestone steps, the reward
// entries and the compact season button.

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Holder;
using Testing::Part;
using Testing::TextOf;

TEST(SeasonPath, TheScreenAndItsPathsKeepTheirOwnProgressAndColours) {
    Testing::UITestContext ui;
    const auto screen = New<SeasonProgressionUIA>(ui.Screen());
    ui.Step();
    EXPECT_FLOAT_EQ(screen->SeasonProgressGraphics1().GetFillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(screen->Bar1graphics1().GetFillAmount(), 0.5f);
    // The fill's width is the bar's inner width times the progress: at 0.5, an inner width of 400
    // would give 200.
    EXPECT_NEAR(screen->Fill().Width(), screen->Bar1().InnerWidth() / 2, 0.01f);
    // Both paths start at 0.78 while the screen stands at 0.5, so a path that took its value from
    // the screen would be noticed here.
    for (SeasonRewardPathUIA* path : {&screen->PathFree(), &screen->PathSuper()}) {
        EXPECT_FLOAT_EQ(path->BarGraphics1().GetFillAmount(), 0.78f);
        EXPECT_FLOAT_EQ(path->ContainerGraphics1().GetFillAmount(), 0.78f);
        // These images are invisible but still carry a fill amount, and later a gradient, so their
        // values can be checked even though they are not drawn.
        for (Image* hidden : {&path->ContainerGraphics(), &path->ContainerGraphics1(), &path->ContainerGraphics2()}) {
            EXPECT_FALSE(hidden->GetVisibility()) << "the container shows only its entries";
        }
    }

    // The two ends of the range are tested: 0 has to give an empty fill and 1 the full inner
    // width. Each change is followed by a Step because the width comes from the layout.
    screen->SetParameterSeasonProgression(0);
    ui.Step();
    EXPECT_FLOAT_EQ(screen->SeasonProgressGraphics1().GetFillAmount(), 0);
    EXPECT_FLOAT_EQ(screen->Bar1graphics1().GetFillAmount(), 0);
    EXPECT_FLOAT_EQ(screen->Fill().Width(), 0);
    screen->SetParameterSeasonProgression(1);
    ui.Step();
    EXPECT_FLOAT_EQ(screen->SeasonProgressGraphics1().GetFillAmount(), 1);
    EXPECT_FLOAT_EQ(screen->Fill().Width(), screen->Bar1().InnerWidth());
    EXPECT_FLOAT_EQ(screen->PathFree().BarGraphics1().GetFillAmount(), 0.78f) << "the paths keep their own value";

    EXPECT_EQ(screen->PathFree().BarGraphics1().GetGradient()->GetMinColor(), Color("02DEFF"));
    EXPECT_EQ(screen->PathFree().BarGraphics1().GetGradient()->GetMaxColor(), Color("89F0FF"));
    SeasonRewardPathUIA& super = screen->PathSuper();
    EXPECT_EQ(super.FillGraphics1().GetGradient()->GetMinColor(), Color("FF9D15"));
    EXPECT_EQ(super.FillGraphics1().GetGradient()->GetMaxColor(), Color("FFD133"));
    // The fill has a plain colour layer beside its gradient, and that layer uses the gradient's
    // minimum colour.
    EXPECT_EQ(Part<Image>(Descend(super.Fill(), {"Color"})).GetColor(), Color("FF9D15"));

    // The braces hold the minimum colour, the maximum colour and the axis. One call has to reach
    // all four images listed below, the invisible container image among them.
    super.SetParameterPathGradient({"FFFFFF", "000000", Axle::HORIZONTAL});
    for (const Image* image : {&super.BarGraphics1(), &super.FillGraphics1(),
                               &Part<Image>(Descend(super.Fill(), {"Gradient"})), &super.ContainerGraphics1()}) {
        EXPECT_EQ(image->GetGradient()->GetMinColor(), Color("FFFFFF"));
        EXPECT_TRUE(image->GetUsingGradient());
    }
}

// Holds a copy of what one pass button shows and sends, so two buttons can be compared field by
// field. LookOf fills it by position, so the field order has to match the order there;
// neighbouring fields of one type, such as the two bools, would swap without a compile error.
struct PassButtonLook {
    Color plate;
    bool gradientOutline;
    bool flash;
    Color banner;
    bool checkmark;
    std::string state;
    std::string key;
};

// Reads the look from the element tree and the controller instead of the parameters, so a setting
// counts once it has reached the button. The plate carries two images: index 0 gives the plate
// colour and index 1 is the gradient outline, which is judged by its visibility.
PassButtonLook LookOf(SeasonPathPurchaseButtonUIA& button) {
    const UIElement plate = Descend(button.BaseElement(), {"Button Graphic"});
    const UIElement banner = Descend(button.BaseElement(), {"Content", "State", "Element 1"});
    return {Part<Image>(plate, 0).GetColor(),
            Part<Image>(plate, 1).GetVisibility(),
            Descend(plate, {"Element 2"}).Activity(),
            Part<Image>(banner).GetColor(),
            Descend(banner, {"Checkmark"}).Activity(),
            TextOf(Descend(banner, {"Text"})),
            button.BaseElementController().ClickActionKey()};
}

TEST(SeasonPassButton, StartsOwnedAloneAndAsAnOfferInTheScreen) {
    Testing::UITestContext ui;
    const auto alone = New<SeasonPathPurchaseButtonUIA>(Holder(ui, 400, 200));
    // No parameters are passed, so this is the look of the class defaults; the screen below gives
    // the same class a different set.
    const PassButtonLook owned = LookOf(*alone);
    EXPECT_EQ(owned.plate, Color("7C25C9"));
    EXPECT_FALSE(owned.gradientOutline);
    EXPECT_FALSE(owned.flash);
    EXPECT_EQ(owned.banner, Color("FFFFFF"));
    EXPECT_TRUE(owned.checkmark);
    EXPECT_EQ(owned.state, "ACTIVE");
    EXPECT_EQ(owned.key, "purchase_premium");

    const auto screen = New<SeasonProgressionUIA>(ui.Screen());
    const PassButtonLook offer = LookOf(screen->SuperPassPurchaseButton());
    EXPECT_EQ(offer.plate, Color("FFFFFF"));
    EXPECT_TRUE(offer.gradientOutline);
    EXPECT_TRUE(offer.flash);
    EXPECT_EQ(offer.banner, Color("000000"));
    EXPECT_FALSE(offer.checkmark);
    EXPECT_EQ(offer.state, "GET");
    EXPECT_EQ(offer.key, "purchase_super");
    EXPECT_EQ(TextOf(Descend(screen->SuperPassPurchaseButton().BaseElement(), {"Content", "Texts", "Text", "Top"})),
              "Pass le Supreme")
        << "the stored path name does not reach the title";

    // Both keys are listened for before the key changes, so the second tap is heard as well. The
    // string gains each key followed by a space, hence the trailing space in the expected value.
    const auto heard = Testing::Listen(*alone, {"purchase_premium", "purchase_now"});
    ui.Step();
    ui.Tap(alone->BaseElement());
    // Changed between two taps on the same element: the button has to send the key it holds when
    // tapped, not the one it was built with.
    alone->SetParameterPurchasePass("purchase_now");
    ui.Tap(alone->BaseElement());
    EXPECT_EQ(*heard, "purchase_premium purchase_now ");
}

TEST(SeasonProgressionStep, ShowsItsNumberInACyanDiamondUnderItsScore) {
    Testing::UITestContext ui;
    const auto step = New<SeasonProgressionStepUIA>(Holder(ui, 240, 70));
    EXPECT_EQ(TextOf(Descend(step->StepGraphic(), {"Points"})), "1");
    // The diamond is made of layers: this one carries the step colour, while the image on the step
    // graphic itself is black.
    EXPECT_EQ(Part<Image>(Descend(step->StepGraphic(), {"Step Graphic 2"})).GetColor(), Color("02DEFF"));
    EXPECT_EQ(step->StepGraphicGraphics().GetColor(), Color("000000"));
    const UIElement score = Descend(step->BaseElement(), {"Season Score"});
    EXPECT_EQ(TextOf(Descend(score, {"Element 1"})), "150/300");
    EXPECT_FALSE(Descend(step->BaseElement(), {"Divider"}).Activity());

    step->SetParameterStepNumber(12);
    step->SetParameterStepColor("FFFFFF");
    // Hides the score element as a whole; its text is a child and needs no change of its own.
    step->SetParameterScoreVisible(false);
    EXPECT_EQ(TextOf(Descend(step->StepGraphic(), {"Points"})), "12");
    EXPECT_EQ(Part<Image>(Descend(step->StepGraphic(), {"Step Graphic 2"})).GetColor(), Color("FFFFFF"));
    EXPECT_FALSE(score.Activity());
}

TEST(SeasonEntry, StartsLightGreyWithItsGachaAndClaimsUntilItsButtonIsSwitchedOff) {
    Testing::UITestContext ui;
    const auto entry = New<SeasonEntryUIA>(Holder(ui, 400, 300));
    const auto heard = Testing::Listen(*entry, {"claim"});
    const UIElement base = entry->BaseElement();
    ui.Step();
    // The holder is 400 wide, so a width of 240 shows that the entry keeps its own size and does
    // not stretch to its parent.
    EXPECT_FLOAT_EQ(base.Width(), 240);
    EXPECT_EQ(entry->BaseElementGraphics().GetColor(), Color("E2E9E9"));
    EXPECT_EQ(entry->BaseElementGraphics1().GetColor(), Color("000000"));
    EXPECT_EQ(Part<Image>(Descend(base, {"Arrow"})).GetColor(), Color("000000"));
    EXPECT_EQ(Part<Image>(Descend(base, {"Title"})).GetColor(), Color("000000"));
    Text& title = Testing::TextPart(Descend(base, {"Title", "Title"}));
    // The amount is stored as a localization id, so the number is read from there and not from the
    // default content.
    EXPECT_EQ(title.GetLocalizationId(), "2000");
    EXPECT_EQ(title.GetColor(), Color("FFFFFF"));
    EXPECT_EQ(Part<Image>(Descend(base, {"Reward Container"})).GetFrameName(), "reward_gacha");
    for (const char* hidden : {"Claim Flash", "Locked", "Claimed"}) {
        EXPECT_FALSE(Descend(base, {hidden}).Activity()) << hidden;
    }
    EXPECT_FALSE(Descend(base, {"Title", "Icon"}).Activity());

    EXPECT_FALSE(entry->BaseElementGraphics1().GetUsingGradient());
    // The outline switches between plain colour and gradient on the same image, so the flag is
    // checked before, during and after.
    entry->SetParameterOutlineGradient(true);
    EXPECT_TRUE(entry->BaseElementGraphics1().GetUsingGradient());
    EXPECT_EQ(entry->BaseElementGraphics1().GetGradient()->GetMinColor(), Color("FFD133"));
    entry->SetParameterOutlineGradient(false);
    EXPECT_FALSE(entry->BaseElementGraphics1().GetUsingGradient());

    // The two overlays are independent: switching on the second must not switch off the first.
    entry->SetParameterLocked(true);
    entry->SetParameterClaimed(true);
    EXPECT_TRUE(Descend(base, {"Locked"}).Activity());
    EXPECT_TRUE(Descend(base, {"Claimed"}).Activity());

    // Both overlays are still on, and this tap is heard all the same. Disabling the controller is
    // what silences the second tap, so "claim " appears once.
    ui.Tap(base);
    entry->BaseElementController().SetEnabled(false);
    ui.Tap(base);
    EXPECT_EQ(*heard, "claim ");

    const auto empty = New<SeasonEntryEmptyUIA>(Holder(ui, 400, 300));
    ui.Step();
    EXPECT_FLOAT_EQ(empty->BaseElement().Width(), 240);
    const UIElement diamond = Descend(empty->BaseElement(), {"Diamond"});
    // An offset of 50 and a width of 140 leave 50 on the far side of the 240 wide entry, so the
    // diamond stands in the middle.
    EXPECT_FLOAT_EQ(diamond.X() - empty->BaseElement().X(), 50);
    EXPECT_FLOAT_EQ(diamond.Width(), 140);
    EXPECT_FLOAT_EQ(diamond.Height(), 200);
}

TEST(SeasonButton, ItsSwitchesGoInPairsAndItsBarFollowsItsProgressAndGradient) {
    Testing::UITestContext ui;
    const auto button = New<SeasonButtonUIA>(Holder(ui, 600, 300));
    const auto heard = Testing::Listen(*button, {"open_season_progress"});
    const UIElement base = button->BaseElement();
    const UIElement content = Descend(base, {"Content"});
    ui.Step();
    EXPECT_FLOAT_EQ(base.Width(), 400);
    EXPECT_FALSE(Descend(base, {"Claim Flash"}).Activity());
    EXPECT_FALSE(Descend(content, {"Claim"}).Activity());
    EXPECT_FALSE(button->NotificationElement().BaseElement().IsActive());
    // The number is stored although the badge is inactive, so a count of 2 does not by itself show
    // the badge.
    EXPECT_EQ(button->NotificationElement().Parameters().m_number, 2);
    EXPECT_FALSE(button->Reward().Amount().Activity());
    EXPECT_EQ(button->Reward().IconGraphics().GetFrameName(), "reward_gem");

    Text& header = Testing::TextPart(Descend(content, {"Top Row", "Text"}));
    EXPECT_EQ(header.GetLocalizationId(), "season");
    EXPECT_EQ(header.GetDefaultContent(), "Spring Season");
    EXPECT_EQ(TextOf(Descend(content, {"Progress", "Step Graphic", "Points"})), "");

    // Index 1 picks the second image on the element, the one that shows progress. The reference is
    // used again after the setters, so they have to change this image in place.
    Image& fill = Part<Image>(Descend(content, {"Progress", "ProgressBar", "ProgressBar 1"}), 1);
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0.38f);
    button->SetParameterSeasonProgression(0.5f);
    button->SetParameterPathGradient({"FF9D15", "FFD133", Axle::HORIZONTAL});
    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0.5f);
    EXPECT_EQ(fill.GetGradient()->GetMinColor(), Color("FF9D15"));

    // One switch drives two elements in different branches, the flash under the base and the claim
    // mark in the content. The progress switch below pairs the top row with the progress row in
    // the same way.
    button->SetParameterRewardClaim(true);
    EXPECT_TRUE(Descend(base, {"Claim Flash"}).Activity());
    EXPECT_TRUE(Descend(content, {"Claim"}).Activity());
    button->SetParameterProgressVisible(false);
    EXPECT_FALSE(Descend(content, {"Top Row"}).Activity());
    EXPECT_FALSE(Descend(content, {"Progress"}).Activity());

    // Elements were switched on and off above, so a layout pass runs before the tap. The key stays
    // the same even with the claim shown and the progress hidden.
    ui.Step();
    ui.Tap(base);
    EXPECT_EQ(*heard, "open_season_progress ");
}

}  // namespace
}  // namespace Scrimlands
