/*
 * Checks the startup screen, which shows the loading bar, the terms, the download question and the
 * consent step as parts of one layout. The fixture shows the screen and runs two frames before
 * each test. Tests then call the screen, click a button at its place on the screen or trigger a
 * layout action, and read which parts are active and which parameters are set. Where the platform
 * matters, a test builds its own app instead.
 */
#include "engine/Engine.h"
#include "engine/host/Application.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "engine/time/Time.h"
#include "framework/app/managers/ConsentManager.h"
#include "game/layouts/startup/ZVContainerLoadingUIA.h"
#include "game/shell/startup/StartupUIImpl.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

class StartupScreenTest : public ::testing::Test {
protected:
    // The two frames let the layout settle, as Press relies on the positions of its elements.
    StartupScreenTest() {
        screen->ShowUI();
        app.host.Frames(2);
    }

    // The layout is made by ShowUI, which the constructor has called; the pointer is not checked
    // here.
    ZVContainerLoadingUIA& Layout() { return *screen->Layout(); }

    // Clicks through the host at the button's centre, so the press takes the same way as a
    // player's. The frames afterwards let it be handled before the test goes on.
    void Press(Pravix::Button& button) {
        app.host.Click(ToEngine(button.Element().ScreenCenter()));
        app.host.Frames(2);
    }

    // The layout and the engine have vector types of their own. The coordinates are the same, so
    // nothing is scaled.
    static engine::float2 ToEngine(Float2 point) { return {point.x, point.y}; }

    Testing::TestApp app;
    Ptr<StartupUIImpl> screen = New<StartupUIImpl>();
};

TEST_F(StartupScreenTest, ShowingTwiceKeepsOneScreenWithEveryPartHidden) {
    ZVContainerLoadingUIA* first = screen->Layout();
    // Switched on so that the second ShowUI has something to hide: it must keep the layout but
    // reset its parts.
    screen->EnableLoadingBarContainer();
    screen->ShowUI();
    EXPECT_EQ(screen->Layout(), first);
    EXPECT_TRUE(Layout().BaseElement().Activity());
    EXPECT_FALSE(Layout().ZVContentLoadingBar().BaseElement().Activity());
    EXPECT_FALSE(Layout().Parameters().m_logoVisible);

    screen->HideUI();
    EXPECT_FALSE(Layout().BaseElement().Activity());
    EXPECT_FALSE(screen->IsFirstLoad());
}

TEST_F(StartupScreenTest, KeepsAPictureAndATipForFiveSeconds) {
    const std::string first = screen->GetRandomTrickImage(Sport::NONE);
    EXPECT_TRUE(first.starts_with("images/trick_images/bmx/") || first.starts_with("images/trick_images/skate/"))
        << first;
    // Asks for another sport and still gets the first picture, because the choice is held for five
    // seconds whatever is asked.
    EXPECT_EQ(screen->GetRandomTrickImage(Sport::FREERUN), first);
    screen->DisplayTips(false);
    const std::string tip = screen->CurrentTip();
    EXPECT_TRUE(tip.starts_with("tip_generic_")) << tip;
    // True asks for the tips about jams, but the generic one is still being held.
    screen->DisplayTips(true);
    EXPECT_EQ(screen->CurrentTip(), tip);

    // Six seconds are past the five, so the picture and the tip are both chosen anew, now for what
    // is asked.
    app.host.Time().Skip(6);
    EXPECT_TRUE(screen->GetRandomTrickImage(Sport::FREERUN).starts_with("images/trick_images/freerun/"));
    screen->DisplayTips(true);
    EXPECT_TRUE(screen->CurrentTip().starts_with("tip_jam_"));
    EXPECT_EQ(Layout().ZVContentLoadingBar().Parameters().m_textLocaId, screen->CurrentTip());
}

TEST_F(StartupScreenTest, TheTermsBeforeLoginAreAskedUntilTheyAreAccepted) {
    std::vector<bool> answers;
    // True means that the popup is open and the callback will follow. Once accepted, the call
    // returns false and must not run the callback, so the caller has to go on by itself.
    ASSERT_TRUE(screen->DisplayToSPopupBeforeLoginIfNecessary([&](bool consented) { answers.push_back(consented); }));
    EXPECT_TRUE(Layout().ZVContentLoadingToS().BaseElement().Activity());
    Press(Layout().ZVContentLoadingToS().ConsentButtonController());
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(App::ConsentManager().GetToSBeforeLoginConsent());
    EXPECT_FALSE(screen->DisplayToSPopupBeforeLoginIfNecessary([&](bool) { FAIL(); }));
}

TEST_F(StartupScreenTest, TheDownloadQuestionLeadsToTheDownloadOrToQuitting) {
    int downloads = 0;
    screen->DisplayDownloadConfirmationPopup(25'000'000, [&] { ++downloads; });
    ZVContentDownloadCheckUIA& check = Layout().ZVContentLoadingDownloadChec();
    EXPECT_TRUE(check.BaseElement().Activity());

    // The two names are easily mixed up: the one ending in 1 opens the question about cancelling,
    // and the other closes it again. Neither of them may quit the application.
    Press(check.CancelButtonController1());
    EXPECT_TRUE(check.Parameters().m_cancelPopup);
    Press(check.CancelButtonController());
    EXPECT_FALSE(check.Parameters().m_cancelPopup);
    EXPECT_FALSE(app.host.Application().IsQuitRequested());

    Press(check.DownloadButtonController());
    EXPECT_EQ(downloads, 1);
    // Accepting closes the question, so the download cannot be started twice from it.
    EXPECT_FALSE(check.BaseElement().Activity());
}

TEST(StartupScreen, WarnsOnlyAPhoneAboutMobileData) {
    // The platform is given when the app is built, so each case needs an app and a screen of its
    // own. The empty name is the case that is not a phone.
    for (const auto& [platform, warned] : {std::pair{"", false}, {"Android", true}}) {
        Testing::TestApp app({.engine = {.platform = platform}});
        const Ptr<StartupUIImpl> screen = New<StartupUIImpl>();
        screen->ShowUI();
        screen->DisplayDownloadConfirmationPopup(25'000'000, {});
        app.host.Frames(2);
        EXPECT_EQ(screen->Layout()->ZVContentLoadingDownloadChec().FindElement("text 1").IsActive(), warned)
            << platform;
    }
}

TEST_F(StartupScreenTest, TheConsentErrorOffersARetryUntilTheStepIsShownAgain) {
    int retries = 0;
    screen->ShowCmpUI();
    screen->ShowCmpErrorUI([&] { ++retries; });
    ZVContentLoadingCmpUIA& cmp = Layout().ZVContentLoadingCmp();
    EXPECT_TRUE(cmp.Parameters().m_errorPopup);
    // Triggers the layout's action by name, without a click on the button.
    cmp.CallAction("retry_button");
    EXPECT_EQ(retries, 1);
    // Showing the step again has to clear the error, or it would cover the new attempt.
    screen->ShowCmpUI();
    EXPECT_FALSE(cmp.Parameters().m_errorPopup);
}

TEST_F(StartupScreenTest, OpensOnlyAddressesOfTheWeb) {
    engine::LocalLinks& links = app.host.Outside().Local().links;
    // An empty address and other schemes must be dropped before they reach the service, so its
    // count stays at 0 until the https address makes it 1.
    StartupUIImpl::OpenUrl("");
    StartupUIImpl::OpenUrl("file:///etc/passwd");
    StartupUIImpl::OpenUrl("javascript:alert(1)");
    EXPECT_EQ(links.CountCalls("OpenUrl"), 0);
    StartupUIImpl::OpenUrl("https://example.org/store");
    EXPECT_EQ(links.CountCalls("OpenUrl"), 1);
}

TEST_F(StartupScreenTest, ALoadingScreenNeedsItsParameters) {
    // A value of the wrong type and no value at all are both reported as an invalid argument. The
    // exception of a failed any_cast is not derived from that type and would not pass.
    EXPECT_THROW(screen->EnableContentLoadingElement(std::any(42)), std::invalid_argument);
    EXPECT_THROW(screen->EnableContentLoadingElement(std::any()), std::invalid_argument);
}

}  // namespace
}  // namespace Scrimlands
