/*
 * Checks the bars along the top of the screen: the resource overlay's size, stacking and back
 * action, and the room that the back button and the season's countdown have on screens of
 * different shapes. The first test drives the overlay through its parameters and a tap. The other
 * two build a top bar in the game layer, fill its left container, and compare screen rectangles
 * after one step.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/mail/MailPanels.h"
#include "game/layouts/menu/ResourceOverlay.h"
#include "game/layouts/menu/ZVMenuTopBarUIA.h"
#include "game/layouts/seasons/ZVButtonSeasonContentUIA.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/images/Image.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

TEST(ResourceOverlay, StaysWithinItsHeightAndPassesOnBackWhateverItsCornerShows) {
    Testing::UITestContext ui;
    const auto bar = New<ResourceOverlayUIA>(ui.Screen());
    // The action captures by copy, so the count sits behind a shared pointer: the lambda's copy of
    // the pointer and this one lead to the same number.
    const auto backs = std::make_shared<int>(0);
    bar->SetAction("back", [=] { ++*backs; });
    bar->TopLeftButton().SetParameterText("Menu");
    bar->TopLeftButton().SetParameterImage("reward_gem");
    const UIElement corner = bar->TopLeftButton().BaseElement();
    EXPECT_EQ(Testing::TextOf(Descend(corner, {"Text"})), "Menu");
    EXPECT_EQ(Testing::Part<Image>(Descend(corner, {"Image", "Settings"})).GetFrameName(), "reward_gem");
    // A new text and image change only how the corner button looks. Its click still carries the
    // "back" key, and the tap below must count exactly once.
    EXPECT_EQ(bar->TopLeftButton().BaseElementController().ClickActionKey(), "back");
    ui.Step();

    EXPECT_LE(bar->BaseElement().Rect().height, 140);
    EXPECT_GT(bar->BaseElement().Rect().height, 0);
    ui.Tap(bar->TopLeftButton().BaseElement());
    EXPECT_EQ(*backs, 1);

    // The resource bars stack from the top in the order they were built: skill points and gems, building resources,
    // tickets.
    const float top = bar->Resources().BaseElement().Rect().y;
    const float middle = bar->BuildResources().BaseElement().Rect().y;
    const float bottom = bar->ResourceBarTickets().BaseElement().Rect().y;
    // Since y grows upwards, the bar built first has the largest y.
    EXPECT_GT(top, middle);
    EXPECT_GT(middle, bottom);
}

// A mail opens under the top bar, whose back button stays free to press beside it.
TEST(ResourceOverlay, ItsBackButtonStaysClearOfAnOpenMail) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1280, 720}, {1024, 768}}) {
        Testing::UITestContext ui({.width = width, .height = height});
        const UIElement layer = Testing::GameLayer(ui);
        const auto bar = New<ZVMenuTopBarUIA>(layer);
        // The back button lives in the bar's left container while the inbox and the open mail are
        // siblings of the bar, so no common layout keeps them apart and their screen rectangles
        // have to be compared.
        const auto back = New<ZVButtonBackUIA>(bar->LeftContainer());
        const auto inbox = New<MailInboxUIA>(layer);
        const auto mail = New<MailOpenUIA>(layer);
        ui.Step();
        const Kandrel::Rect button = Testing::ScreenRect(back->BaseElement());
        EXPECT_FALSE(Testing::Overlap(button, Testing::ScreenRect(inbox->BaseElement())))
            << width << button.ToString() << Testing::ScreenRect(inbox->BaseElement()).ToString();
        EXPECT_FALSE(Testing::Overlap(button, Testing::ScreenRect(mail->BaseElement()))) << width;
    }
}

// The season's countdown rides on its button in the top bar, whole, with the screen's edge above it.
TEST(ResourceOverlay, TheSeasonsCountdownStandsWholeBelowTheTopOfTheScreen) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1280, 720}, {1024, 768}}) {
        Testing::UITestContext ui({.width = width, .height = height});
        const auto bar = New<ZVMenuTopBarUIA>(Testing::GameLayer(ui));
        const auto frame = New<ZVButtonSeasonUIA>(bar->LeftContainer());
        // The content goes into the container inside the frame's base button, so the countdown's
        // place follows from the bar, the frame and the content together.
        const auto content = New<ZVButtonSeasonContentUIA>(frame->ZVButtonBase().ContentContainer());
        ui.Step();
        const Kandrel::Rect tab = Testing::ScreenRect(Descend(content->BaseElement(), {"timer"}));
        const Kandrel::Rect button = Testing::ScreenRect(frame->BaseElement());
        // Distance from the tab's upper edge to the top of the screen. On a screen 1080 high the
        // tab may reach 1076 at most.
        EXPECT_GE(height - (tab.y + tab.height), 4) << width << " " << tab.ToString();
        // The tab rises above its button, so keeping the button on the screen would not be enough
        // to keep the countdown whole.
        EXPECT_GT(tab.y + tab.height, button.y + button.height) << "the tab stands out over the button's edge";
    }
}

}  // namespace
}  // namespace Scrimlands
