#pragma once

#include "engine/platform/Ads.h"
#include "engine/platform/Measurement.h"
#include "engine/platform/Push.h"
#include "engine/platform/SystemServices.h"
#include "engine/platform/local/StandIn.h"
#include "engine/web/Http.h"

namespace engine {

class WebClient;
class WebRequest;

/// Its ads show nothing and are over in the next frame.
class LocalAds : public IAds, public StandIn {
public:
    explicit LocalAds(Dispatcher& dispatcher) : StandIn(dispatcher) {}

    void ValidateIntegration() override { Record("ValidateIntegration"); }
    void Initialize(const std::string& appKey, const std::string& userId) override;
    void SetConsent(bool consent) override { Record("SetConsent", {consent}); }
    void SetUserId(const std::string& userId) override { Record("SetUserId", {userId}); }
    void SetPaused(bool paused) override { Record("SetPaused", {paused}); }
    std::string AdvertiserId() const override { return advertiserId; }
    Ptr<RewardedAd> CreateRewardedAd(const std::string& adUnit) override;

    bool hasAds = true;
    bool playerClicks = false;
    bool playerWatchesToTheEnd = true;
    AdImpression impression{"local", "default", "rewarded_video"};
    std::string advertiserId;

private:
    class Ad;
};

class LocalAttribution : public IAttribution, public StandIn {
public:
    explicit LocalAttribution(Dispatcher& dispatcher) : StandIn(dispatcher) {}

    void Start(const AttributionConfig& config) override;
    void SetMeasurementConsent(bool consent) override { Record("SetMeasurementConsent", {consent}); }
    void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue = {}) override;
    void ForgetMe() override { Record("ForgetMe"); }

    /// That of the last start.
    const std::optional<AttributionConfig>& Config() const { return m_config; }

private:
    std::optional<AttributionConfig> m_config;
};

class LocalSocialEvents : public ISocialEvents, public StandIn {
public:
    explicit LocalSocialEvents(Dispatcher& dispatcher) : StandIn(dispatcher) {}

    bool IsInitialized() const override { return m_initialized; }
    void Initialize(Action done) override;
    void ActivateApp() override { Record("ActivateApp"); }
    void SetAutoLogAppEvents(bool enabled) override { Record("SetAutoLogAppEvents", {enabled}); }
    void SetAdvertiserIdCollection(bool enabled) override { Record("SetAdvertiserIdCollection", {enabled}); }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Json::Members& parameters) override;

    bool failsToInitialize = false;

private:
    bool m_initialized = false;
};

class LocalPush : public IPush, public StandIn {
public:
    explicit LocalPush(Dispatcher& dispatcher) : StandIn(dispatcher) {}

    void CheckDependencies(std::function<void(PushDependencies)> done) override;
    void SetTokenRegistration(bool enabled) override;
    void SetAnalyticsCollection(bool enabled) override { Record("SetAnalyticsCollection", {enabled}); }
    void LogEvent(const std::string& name, const Json::Members& parameters) override;
    void RequestAppInstanceId(std::function<void(const AppInstanceIdAnswer&)> done) override;

    PushDependencies dependencies = PushDependencies::AVAILABLE;
    std::string token = "local-push-token";
    AppInstanceIdAnswer appInstanceId{.id = "local-app-instance"};
};

class LocalPermissions : public IPermissions, public StandIn {
public:
    explicit LocalPermissions(Dispatcher& dispatcher) : StandIn(dispatcher) {}

    void Request(const std::string& permission, std::function<void(bool granted)> done) override;

    bool grants = true;
};

class LocalStoreReview : public IStoreReview, public StandIn {
public:
    explicit LocalStoreReview(Dispatcher& dispatcher) : StandIn(dispatcher) {}

    Ptr<ReviewOperation> RequestFlow() override;
    Ptr<ReviewOperation> LaunchFlow(const ReviewInfo& info) override;

    ReviewError requestError = ReviewError::NONE;
    ReviewError launchError = ReviewError::NONE;

private:
    Ptr<ReviewOperation> Begin(ReviewError error, ReviewInfo info);
};

/// A name and a password, as a sign-in page asks for them.
struct Credentials {
    std::string name, password;
};

/// A page's challenge for a name and a password.
struct CredentialsRequest {
    /// Whose they are, as the page names it.
    std::string realm;
    /// What the page says, such as why the last pair was refused.
    std::string message;
    /// The name of that refused pair, which the asker offers again; empty at the first asking.
    std::string name;
};

/// Visits an address on this machine as a browser would, and delivers a redirect to another scheme as a deep link,
/// which is how a local sign-in page returns to the game. Other web addresses go to the system browser, when there is
/// one; addresses of any other scheme are refused.
class LocalLinks : public ILinks, public StandIn {
public:
    using CredentialsAnswer = std::function<void(std::optional<Credentials>)>;

    LocalLinks(Dispatcher& dispatcher, WebClient& web) : StandIn(dispatcher), m_web(web) {}

    void OpenUrl(const std::string& url) override;
    std::string StartUrl() const override { return startUrl; }

    /// Raises `OnDeepLink` in the next frame.
    void DeliverDeepLink(std::string url);

    std::string startUrl;
    /// Opens a web address of another machine. None opens nothing, as in a test.
    std::function<void(const std::string& url)> openInBrowser;
    /// Asked when a page on this machine challenges for a name and a password, as a browser asks its user. The page
    /// is visited again with the pair that it is answered, and left when it is answered none. Without it, such a page
    /// goes no further.
    std::function<void(const CredentialsRequest& request, CredentialsAnswer answer)> askForCredentials;
    /// Told, with the address and why, when a page on this machine cannot be reached or leads nowhere: where a
    /// browser would show its error page, the player must hear of it. Without it, such a page is only logged.
    std::function<void(const std::string& url, const std::string& why)> onPageFailed;

private:
    /// `triedName` is the name of the credentials that the visit carries, if any.
    void Visit(const std::string& url, int redirectsLeft, HttpHeaders headers = {}, std::string triedName = {});
    void OnAnswer(const WebRequest& visit, int redirectsLeft, const std::string& triedName);
    void AskForCredentials(const WebRequest& visit, int redirectsLeft, const std::string& triedName);
    void Fail(const std::string& url, const std::string& why);

    WebClient& m_web;
    std::vector<Ptr<WebRequest>> m_visits;
};

}  // namespace engine
