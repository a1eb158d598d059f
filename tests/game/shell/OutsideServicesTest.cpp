/*
 * Checks how the managers for ads and push notifications use the outside services. Local services
 * take the place of the real ones: a test sets how they behave, calls a manager, runs some frames
 * so the answers arrive, and then counts the recorded calls. The fixture owns the app, and with it
 * those services.
 */
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "framework/app/managers/ConsentManager.h"
#include "game/shell/ads/AdManager.h"
#include "game/shell/ads/ExternalNotificationManager.h"
#include "game/shell/events/InGameEventManager.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

/// Counts what it hears.
class Counter : public Object {
public:
    // Registered as an object and a member function, which is why the class derives from Object.
    void Heard(const std::string& name) { heard.push_back(name); }
    std::vector<std::string> heard;
};

class OutsideServicesTest : public ::testing::Test {
protected:
    engine::StandIns& Services() { return app.host.Outside().Local(); }

    Testing::TestApp app;
};

TEST_F(OutsideServicesTest, AnAdRewardsOnlyTheLatestRequestAndTellsTheEventHub) {
    const auto events = New<InGameEventManager>();
    const auto counter = New<Counter>();
    events->RegisterHandler(PossibleEvent::AD_VIEWED, counter.Get(), &Counter::Heard);
    const auto ads = New<AdManager>("key", "unit");
    ads->Init(false);
    ads->Init(true);
    // The service is initialised once however often Init is called, while the consent is passed on
    // each time because it may have changed.
    EXPECT_EQ(Services().ads.CountCalls("Initialize"), 1);
    EXPECT_EQ(Services().ads.CountCalls("SetConsent"), 2);
    app.host.Frames(3);  // initialised, and the first ad loaded

    int first = 0;
    int second = 0;
    // This call uses up the loaded ad. The next one finds none, so its callback runs at once, and
    // when the ad ends the reward goes to that latest callback too: second reaches 2 and first
    // stays 0.
    ads->ShowRewardedAd("shop", [&] { ++first; });
    ads->ShowRewardedAd("shop", [&] { ++second; });  // none is ready any more: at once
    EXPECT_EQ(second, 1);
    app.host.Frames(3);
    EXPECT_EQ(first, 0);  // the reward went to the latest request
    EXPECT_EQ(second, 2);
    // The callbacks ran twice but a single ad was watched, so the event is raised once.
    EXPECT_EQ(counter->heard, std::vector<std::string>{"AD_VIEWED"});
    EXPECT_EQ(Services().push.CountCalls("LogEvent(\"ad_impression\""), 0);  // the local impression has no revenue
}

TEST_F(OutsideServicesTest, AnAdClosedEarlyRewardsNothingAndLoadsTheNext) {
    Services().ads.playerWatchesToTheEnd = false;
    const auto ads = New<AdManager>("key", "unit");
    ads->Init(true);
    app.host.Frames(3);
    int rewards = 0;
    ads->ShowRewardedAd("shop", [&] { ++rewards; });
    app.host.Frames(3);
    EXPECT_EQ(rewards, 0);
    // One load after Init and one after the ad was closed: an ad is used up even when it gives no
    // reward.
    EXPECT_EQ(Services().ads.CountCalls("LoadAd"), 2);
}

TEST_F(OutsideServicesTest, ThePermissionIsAskedOnceAndRemembered) {
    const auto push = New<ExternalNotificationManager>();
    Services().permissions.grants = false;
    EXPECT_FALSE(push->HasNotificationPermissionBeenAnswered());
    std::vector<bool> answers;
    push->UpdatePushNotificationStatus([&](bool allowed) { answers.push_back(allowed); });
    app.host.Frames(4);
    push->UpdatePushNotificationStatus([&](bool allowed) { answers.push_back(allowed); });
    app.host.Frames(4);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(Services().permissions.CountCalls("Request"), 1);
    // Answered is not the same as allowed: the refusal is remembered, which is why the second
    // update reports no without asking again, while the consent itself stays false.
    EXPECT_TRUE(push->HasNotificationPermissionBeenAnswered());
    EXPECT_FALSE(App::ConsentManager().GetConsent(ExternalNotificationManager::PUSH_NOTIFICATION_PERMISSION));
    EXPECT_EQ(Services().push.CountCalls("SetTokenRegistration(true)"), 1);

    push->Dispose();
    // Disposing has to undo the registration that the update switched on.
    EXPECT_EQ(Services().push.CountCalls("SetTokenRegistration(false)"), 1);
}

TEST_F(OutsideServicesTest, WithoutThePushServiceTheCallerIsToldNo) {
    Services().push.dependencies = engine::PushDependencies::UNAVAILABLE;
    const auto push = New<ExternalNotificationManager>();
    std::vector<bool> answers;
    push->UpdatePushNotificationStatus([&](bool allowed) { answers.push_back(allowed); });
    app.host.Frames(4);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Services().permissions.CountCalls("Request"), 0);
    // The player was never asked, so the question has to stay open for a later start on which the
    // service is available.
    EXPECT_FALSE(push->HasNotificationPermissionBeenAnswered());
}

}  // namespace
}  // namespace Scrimlands
