/*
 * Checks what the player meets at startup: the loading bar, the splash and its status lines, and
 * the dialogs with a card and buttons. The bar tests compare laid-out widths and positions after a
 * step, and the splash tests cover nested visibility and the contrast of the text. One typed test
 * runs the same tint check over seven dialog types. The last test follows taps on the download
 * dialog with its exit question open and closed.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/popups/ZVContainerSettingsConfirmationUIA.h"
#include "game/layouts/seasons/SeasonContainers.h"
#include "game/layouts/startup/ConsentSteps.h"
#include "game/layouts/startup/LoadingProgress.h"
#include "game/layouts/startup/StartupChecks.h"
#include "game/layouts/startup/ZVContainerLoadingUIA.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

TEST(LoadingBar, FillsFromTheLeftAndKeepsItsAmountInTheMiddle) {
    Testing::UITestContext ui;
    const auto progress = New<ZVContentLoadingBarUIA>(ui.Screen());
    const UIElement bar = Descend(progress->BaseElement(), {"Loading Status 1", "Loading Bar"});
    const UIElement fill = Descend(bar, {"Fill"});
    const UIElement empty = Descend(bar, {"Empty"});
    const UIElement amount = Descend(bar, {"Text"});

    // The two ends and an uneven share between them. With an inner width of 200, a share of 0.35
    // needs a fill of 70 and an empty part of 130.
    for (const float share : {0.0f, 0.35f, 1.0f}) {
        progress->SetParameterLoadingFill(share);
        ui.Step();
        const float inner = bar.InnerWidth();
        // On a bar with no width the comparisons below would pass without proving anything, so the
        // test stops here unless there is real room.
        ASSERT_GT(inner, 100);
        EXPECT_NEAR(fill.Width(), share * inner, 0.5f) << share;
        EXPECT_NEAR(empty.Width(), (1 - share) * inner, 0.5f) << share;
        // The inner left edge is turned from the bar's own space into screen space, because the
        // fill's position is read on the screen.
        EXPECT_NEAR(fill.ScreenPosition().x, bar.ToScreenPosition({bar.InnerBounds().left, 0}).x, 0.5f) << share;
        // The amount is centred on the whole bar, so it must not move as the fill grows.
        EXPECT_NEAR(amount.ScreenCenter().x, bar.ScreenCenter().x, 0.5f) << share;
    }
}

TEST(LoadingBar, HidesTheBarWithItsAmountButKeepsTheTip) {
    Testing::UITestContext ui;
    const auto progress = New<ZVContentLoadingBarUIA>(ui.Screen());
    const UIElement amount = Descend(progress->BaseElement(), {"Loading Status 1", "Loading Bar", "Text"});
    const UIElement tip = Descend(progress->BaseElement(), {"text_container", "text"});
    ui.Step();
    EXPECT_TRUE(amount.IsActive());

    progress->SetParameterBarVisible(false);
    // The amount lies inside the bar and goes with it. The tip is in a separate container and
    // stays.
    EXPECT_FALSE(amount.IsActive());
    EXPECT_TRUE(tip.IsActive());
    // The pointer must be checked before it is used below. A modifier that is present but disabled
    // is what the test wants.
    const Modifier* shear = Descend(progress->BaseElement(), {"Loading Status 1", "Loading Bar"}).GetModifierAt(0);
    ASSERT_NE(shear, nullptr);
    EXPECT_FALSE(shear->Enabled()) << "the bar is drawn upright";
}

TEST(LoadingSplash, HidesTheRankWithTheSportWhateverTheRankSays) {
    Testing::UITestContext ui;
    const auto splash = New<ZVContentLoadingScreenUIA>(ui.Screen());
    const UIElement rank = Descend(splash->BaseElement(), {"sport_container", "rank_container"});
    ui.Step();
    EXPECT_FALSE(rank.IsActive()) << "no rank ribbon by default";
    EXPECT_TRUE(splash->ZVElementSportHeader().BaseElement().IsActive());

    // The rank needs both its own switch and the sport container's. Hiding the container does not
    // clear the rank's switch, so the rank returns with the container and needs no second call.
    splash->SetParameterRankVisible(true);
    EXPECT_TRUE(rank.IsActive());
    splash->SetParameterSportContainerVisible(false);
    EXPECT_FALSE(rank.IsActive());
    EXPECT_FALSE(splash->ZVElementSportHeader().BaseElement().IsActive());
    splash->SetParameterSportContainerVisible(true);
    EXPECT_TRUE(rank.IsActive());
}

TEST(LoadingSplash, ItsLinesStandOutFromTheBlackBehindThem) {
    Testing::UITestContext ui;
    const auto loading = New<ZVContainerLoadingUIA>(ui.Screen());
    ui.Step();
    // The relative luminance of the WCAG contrast formula: each sRGB channel is made linear, then
    // weighted by how bright it looks. The weights add up to 1, so white gives 1 and black 0.
    const auto luminance = [](Color c) {
        const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const Color black =
        Testing::Part<Pravix::Geometry>(Descend(loading->BaseElement(), {"BlackBackground"})).GetColor();
    for (const char* row : {"row_1", "row_2", "row_3"}) {
        const UIElement text =
            Descend(loading->ZVContentLoadingScreen().BaseElement(), {"status_texts", row, "ZV Text Header", "text"});
        // The text is divided by the background, so only text lighter than the background can
        // pass. White on pure black gives 1.05 / 0.05 = 21, and on pure black the limit of 4.5
        // needs a luminance of at least 0.175. The added 0.05 also keeps the divisor above zero.
        const float contrast = (luminance(Testing::TextPart(text).GetColor()) + 0.05f) / (luminance(black) + 0.05f);
        EXPECT_GE(contrast, 4.5f) << row << " is hard to read";
    }
}

// Every dialog whose card can be tinted while a popup covers it: the tint reaches the card and what is drawn on it,
// never the popup or the row of buttons beside it.
template <class Dialog>
class TintedDialog : public testing::Test {};

using TintedDialogs = testing::Types<ZVContentLoadingTrackingInfoUIA, ZVContentLoadingCmpUIA,
                                     ZVContentLoadingVersionCheckUIA, ZVContentDownloadCheckUIA, ZVVersionCheckUIA,
                                     ZVContainerSettingsConfirmationUIA, ZVContainerNewSeasonPopupUIA>;
// Each listed type runs the body below as a test of its own. A dialog added to the list must have
// the tint setter and the element names that the body looks up.
TYPED_TEST_SUITE(TintedDialog, TintedDialogs);

TYPED_TEST(TintedDialog, TintsItsCardAndNothingBesideIt) {
    Testing::UITestContext ui;
    const auto dialog = New<TypeParam>(ui.Screen());
    const UIElement base = dialog->BaseElement();
    const UIElement background = Descend(base, {"container", "content_container", "background"});
    ui.Step();
    // White is the neutral tint. Checking it first shows that the red found later comes from the
    // setter.
    EXPECT_EQ(background.RenderColor(), Color("FFFFFF"));

    dialog->SetParameterContainerColorWithPopup("FF0000");
    EXPECT_EQ(background.RenderColor(), Color("FF0000"));
    EXPECT_EQ(Descend(base, {"container", "shadow"}).RenderColor(), Color("FF0000"));
    // The button row hangs directly under the base and not under "container", so a tint put on the
    // container does not reach it.
    EXPECT_EQ(Descend(base, {"button_container"}).RenderColor(), Color("FFFFFF"));
    // The popup is looked up for every listed type but this one. The condition is settled
    // separately for each type at compile time.
    if constexpr (!std::is_same_v<TypeParam, ZVContentLoadingTrackingInfoUIA>) {
        EXPECT_EQ(Descend(base, {"error_popup"}).RenderColor(), Color("FFFFFF"));
    }
}

TEST(DownloadCheck, ItsExitQuestionCoversTheRowBelowIt) {
    Testing::UITestContext ui;
    const auto check = New<ZVContentDownloadCheckUIA>(ui.Screen());
    // The listener gathers the keys in one string, each followed by a space, so a single
    // comparison checks both which taps were heard and their order.
    const auto heard = Testing::Listen(*check, {"download_button", "exit_button"});
    ui.Step();
    const UIElement number =
        Descend(check->BaseElement(), {"container", "content_container", "text_container", "download_size", "number"});
    EXPECT_EQ(Testing::Part<Text>(number).GetDefaultContent(), "258 Mb");
    EXPECT_FALSE(check->ErrorPopup().IsActive());

    check->SetParameterCancelPopup(true);
    ui.Step();
    EXPECT_TRUE(Testing::Within(Testing::ScreenRect(check->ErrorPopup()), Testing::ScreenRect(check->Container())));
    // Both buttons are tapped while the question is open. The tap on the download button is lost
    // and the one on the exit button still gets through.
    ui.Tap(check->DownloadButton());
    ui.Tap(check->ExitButton());
    EXPECT_EQ(*heard, "exit_button ");

    check->SetParameterCancelPopup(false);
    ui.Step();
    // The same tap is heard once the question is closed, so it was the question that held it back.
    // The string keeps its earlier key.
    ui.Tap(check->DownloadButton());
    EXPECT_EQ(*heard, "exit_button download_button ");
}

}  // namespace
}  // namespace Scrimlands
