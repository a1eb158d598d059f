/*
 * Checks how the consent manager ties the player's answer in the dialog to the attribution
 * service. The manager starts that service when it is constructed, LoadCmp shows the dialog, and a
 * later InitAdjust passes the consent on and restarts the service if the consent has changed. The
 * local services record their calls as text, and the tests count these.
 */
#include "engine/platform/Measurement.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "foundation/text/Strings.h"
#include "framework/app/config/DeploymentSettings.h"
#include "game/shell/consent/ZVCmpConsentManager.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

TEST(ConsentManagerTest, RestartsTheAttributionServiceOnlyWhenItsConsentChanges) {
    Testing::TestApp app({.engine = {.platform = "Android"}});
    engine::StandIns& services = app.host.Outside().Local();
    services.consent.asksForConsent = true;
    // The ids come from the deployment settings, so that the SDKs the service knows match the ones
    // the manager asks about.
    services.consent.sdks = {{App::Deployment().Get("consentId.attribution.android"), "Attribution", "ads"},
                             {App::Deployment().Get("consentId.ads.android"), "Ads", "ads"}};
    const auto cmp = New<ZVCmpConsentManager>("apptoken1234", engine::AttributionEnvironment::PRODUCTION);
    engine::LocalAttribution& attribution = services.attribution;
    EXPECT_EQ(attribution.CountCalls("Start"), 1);
    // An unset option would read as true here and fail: the setting must be explicitly off. The
    // check after the consent uses false for the same reason.
    EXPECT_FALSE(attribution.Config()->advertisingIdReading.value_or(true));
    EXPECT_FALSE(cmp->GetConsent(ConsentSDK::Adjust));  // nothing is loaded yet

    cmp->InitAdjust();
    // Nothing has changed since the constructor, so InitAdjust sends the consent a second time but
    // does not start the service again.
    EXPECT_EQ(attribution.CountCalls("Start"), 1);
    EXPECT_EQ(attribution.CountCalls("SetMeasurementConsent(false)"), 2);

    int loaded = 0;
    cmp->LoadCmp([&] { ++loaded; }, [] { FAIL() << "the consent service did not start"; });
    ASSERT_TRUE(app.host.RunUntil(
        [&] {
            // There is no view until the dialog has made one, so the weak pointer is tested before
            // its address is read.
            const Weak<engine::LocalWebView> view = services.webViews.Latest();
            return view && view->CurrentUrl().ends_with("banner.html");
        },
        10));
    services.webViews.Latest()->Post("https://cmsdk/Banner%7CACCEPT");
    ASSERT_TRUE(app.host.RunUntil([&] { return loaded == 1; }, 10));
    // The service starts with the address of its application data, which it loads the dialog's texts from.
    const engine::LocalConsent& consent = services.consent;
    // Has to be an assertion that ends the test, since the iterator found next is dereferenced
    // without a check.
    ASSERT_EQ(consent.CountCalls("Start"), 1);
    const auto start =
        std::ranges::find_if(consent.Calls(), [](const std::string& call) { return call.starts_with("Start"); });
    EXPECT_TRUE(Contains(*start, fmt::format(R"("domaindata_url":"{}")", App::Deployment().Get("consentDataUrl"))))
        << *start;
    EXPECT_TRUE(cmp->GetConsent(ConsentSDK::Adjust));
    EXPECT_TRUE(cmp->GetConsent(ConsentSDK::IronSource));
    EXPECT_FALSE(cmp->GetConsent(ConsentSDK::Facebook));  // not among the service's SDKs

    // The consent went from no to yes, so this call restarts the service with the advertising id
    // allowed. The next call finds no change: starts stay at 2, while the consent has been sent
    // twice.
    cmp->InitAdjust();
    EXPECT_EQ(attribution.CountCalls("Start"), 2);
    EXPECT_TRUE(attribution.Config()->advertisingIdReading.value_or(false));
    cmp->InitAdjust();
    EXPECT_EQ(attribution.CountCalls("Start"), 2);
    EXPECT_EQ(attribution.CountCalls("SetMeasurementConsent(true)"), 2);
}

TEST(ConsentManagerTest, OffAPhoneNothingIsConsented) {
    Testing::TestApp app;
    const auto cmp = New<ZVCmpConsentManager>("apptoken1234", engine::AttributionEnvironment::SANDBOX);
    for (ConsentSDK sdk : {ConsentSDK::Adjust, ConsentSDK::Firebase, ConsentSDK::ZelvaneAnalytics,
                           ConsentSDK::IronSource, ConsentSDK::Facebook}) {
        EXPECT_FALSE(cmp->GetConsent(sdk));
    }
    cmp->OnPause(false);  // resuming without a pending change does nothing
    // No web view was ever made, so the dialog did not open behind the player's back on resuming.
    EXPECT_EQ(app.host.Outside().Local().webViews.Latest().Get(), nullptr);
}

}  // namespace
}  // namespace Scrimlands
