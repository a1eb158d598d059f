/*
 * Answers calls to outside services from settable fields, and puts the answers off with `Later`,
 * so callers have to cope with a delay as they would with a real service. Links do more: `OpenUrl`
 * starts a visit to a loopback address, and `OnAnswer` turns the result into another visit, a deep
 * link, a request for credentials or a failure. The redirects left and the name tried travel along
 * as arguments, so visits that overlap do not disturb each other.
 */
#include "engine/platform/local/LocalServices.h"

#include "engine/log/Log.h"
#include "engine/web/Url.h"
#include "engine/web/WebRequest.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/text/Strings.h"

namespace engine {

namespace {

// Counts the requests after the first: nine are sent at most, and a redirect in the ninth answer
// fails. A repeat with credentials uses up none.
constexpr int MAX_REDIRECTS = 8;
constexpr float VISIT_TIMEOUT_SECONDS = 10;

/// The address without its query, which may carry what is not for the log.
std::string_view WithoutQuery(std::string_view url) {
    // A fragment is cut as well. When neither mark is found, `npos` keeps the whole address.
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace

// Refers to the `LocalAds` that made it, which must outlive it. Its settings are read when a step
// runs, not when the ad is created.
class LocalAds::Ad : public RewardedAd {
public:
    explicit Ad(LocalAds& ads) : m_ads(ads) {}

    void Load() override {
        m_ads.Record("LoadAd");
        m_ads.Later(Bind(this, [this] { m_ready = m_ads.hasAds; }));
    }

    bool IsReady() const override { return m_ready; }

    void Show(const std::string& placement) override {
        m_ads.Record("ShowAd", {placement});
        // Showing uses the ad up at once, so a second call does nothing until another `Load` has
        // made it ready. An ad that is not ready raises no event.
        if (std::exchange(m_ready, false)) m_ads.Later(Bind(this, &Ad::Play));
    }

private:
    // The reward comes before the closing, so a listener to `OnClosed` already knows whether the
    // player earned it.
    void Play() {
        OnDisplayed.Raise();
        m_ads.OnImpression.Raise(m_ads.impression);
        if (m_ads.playerClicks) OnClicked.Raise();
        if (m_ads.playerWatchesToTheEnd) OnRewarded.Raise();
        OnClosed.Raise();
    }

    LocalAds& m_ads;
    bool m_ready = false;
};

void LocalAds::Initialize(const std::string& appKey, const std::string& userId) {
    Record("Initialize", {appKey, userId});
    Later([this] { OnInitialized.Raise(); });
}

Ptr<RewardedAd> LocalAds::CreateRewardedAd(const std::string& adUnit) {
    Record("CreateRewardedAd", {adUnit});
    return New<Ad>(*this);
}

void LocalAttribution::Start(const AttributionConfig& config) {
    Record("Start", {config.appToken});
    m_config = config;
}

void LocalAttribution::TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) {
    Record("TrackEvent", revenue ? Json::Array{token, revenue->amount, revenue->currency} : Json::Array{token});
}

void LocalSocialEvents::Initialize(Action done) {
    Record("Initialize");
    Later([this, done] {
        // Set before `done` runs. The callback is called on failure too and is not told, so it has
        // to ask `IsInitialized`.
        m_initialized = !failsToInitialize;
        if (done) done();
    });
}

void LocalSocialEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                    const Json::Members& parameters) {
    // A missing value is recorded as an empty `Json`, which keeps the parameters in third place.
    Record("LogAppEvent", {name, valueToSum ? Json(*valueToSum) : Json(), parameters});
}

void LocalPush::CheckDependencies(std::function<void(PushDependencies)> done) {
    Record("CheckDependencies");
    Later([this, done] { done(dependencies); });
}

void LocalPush::SetTokenRegistration(bool enabled) {
    Record("SetTokenRegistration", {enabled});
    // Availability is checked at the call, but the token is read when it is delivered.
    if (enabled && dependencies == PushDependencies::AVAILABLE) Later([this] { OnToken.Raise(token); });
}

void LocalPush::LogEvent(const std::string& name, const Json::Members& parameters) {
    Record("LogEvent", {name, parameters});
}

void LocalPush::RequestAppInstanceId(std::function<void(const AppInstanceIdAnswer&)> done) {
    Record("RequestAppInstanceId");
    Later([this, done] { done(appInstanceId); });
}

void LocalPermissions::Request(const std::string& permission, std::function<void(bool granted)> done) {
    Record("Request", {permission});
    Later([this, done] { done(grants); });
}

// A failed request has an empty ticket, and launching with that gives LAUNCH_FAILED whatever
// `launchError` says.
Ptr<ReviewOperation> LocalStoreReview::RequestFlow() {
    Record("RequestFlow");
    return Begin(requestError, {requestError == ReviewError::NONE ? "local-review" : ""});
}

Ptr<ReviewOperation> LocalStoreReview::LaunchFlow(const ReviewInfo& info) {
    Record("LaunchFlow", {info.ticket});
    return Begin(info.ticket.empty() ? ReviewError::LAUNCH_FAILED : launchError, {});
}

Ptr<ReviewOperation> LocalStoreReview::Begin(ReviewError error, ReviewInfo info) {
    auto operation = New<ReviewOperation>();
    // The copy of the `Ptr` keeps the operation alive until it is filled in, even if the caller
    // drops it. `error` is fixed at the call, so a later change of the settings does not reach it.
    Later([=] {
        operation->isDone = true;
        operation->error = error;
        operation->info = info;
    });
    return operation;
}

void LocalLinks::OpenUrl(const std::string& url) {
    Record("OpenUrl", {url});
    const auto parsed = Url::Parse(url);
    if (!parsed || !parsed->IsWeb()) return;
    if (parsed->IsLoopback()) {
        Visit(url, MAX_REDIRECTS);
    } else if (openInBrowser) {
        openInBrowser(url);
    }
}

void LocalLinks::DeliverDeepLink(std::string url) {
    Later([this, url = std::move(url)] { OnDeepLink.Raise(url); });
}

void LocalLinks::Visit(const std::string& url, int redirectsLeft, HttpHeaders headers, std::string triedName) {
    const auto parsed = Url::Parse(url);
    // Checked again because redirects arrive here without passing `OpenUrl`. One that leads to
    // another machine, or cannot be parsed, ends the visit without a report.
    if (!parsed || !parsed->IsWeb() || !parsed->IsLoopback()) return;
    // Finished visits are released when the next begins, so the list does not grow with every
    // page.
    std::erase_if(m_visits, [](const Ptr<WebRequest>& visit) { return visit->IsDone(); });
    // Redirects must come back as answers, because `OnAnswer` has to see the scheme of each
    // target: one that is not a web address becomes a deep link and cannot be fetched.
    const auto visit = m_web.Send(
        {.url = url, .headers = std::move(headers), .timeoutSeconds = VISIT_TIMEOUT_SECONDS, .followRedirects = false});
    // The request is its own listener: it ends no later than this stand-in, which owns it.
    visit->OnCompleted.Add(visit, [this, redirectsLeft, triedName = std::move(triedName)](WebRequest& done) {
        OnAnswer(done, redirectsLeft, triedName);
    });
    m_visits.push_back(visit);
}

void LocalLinks::OnAnswer(const WebRequest& visit, int redirectsLeft, const std::string& triedName) {
    const HttpAnswer& answer = visit.Answer();
    const std::string& from = visit.Call().url;
    // Has to come before the test for redirects, which would report a sign-in challenge as leading
    // nowhere.
    if (answer.status == 401) return AskForCredentials(visit, redirectsLeft, triedName);
    auto location = FindHeader(answer.headers, "Location");
    if (answer.result == WebResult::CONNECTION_ERROR) return Fail(from, "it does not answer: " + answer.error);
    // Integer division gives the class of the status: 302 / 100 is 3, while 200 / 100 is 2. A page
    // that loads well thus fails too, as does a redirect without a target.
    if (answer.status / 100 != 3 || !location) {
        return Fail(
            from, answer.error.empty() ? fmt::format("it answers {} and leads nowhere", answer.status) : answer.error);
    }
    if (redirectsLeft == 0) return Fail(from, "it redirects too often");
    if (location->starts_with('/')) {
        // Puts scheme and host before a path. With "://" at 4 the search starts at 7, past the
        // slashes of the scheme, and stops at the first mark after the host; without one the whole
        // address is used.
        location->insert(0, from.substr(0, from.find_first_of("/?#", from.find("://") + 3)));
    }
    const auto target = Url::Parse(*location);
    if (target && !target->IsWeb()) {
        DeliverDeepLink(*location);
    } else {
        Visit(*location, redirectsLeft - 1);
    }
}

// A refused pair brings another 401 and so leads back here with `triedName` set. The asking goes
// on until a pair is accepted or none is given.
void LocalLinks::AskForCredentials(const WebRequest& visit, int redirectsLeft, const std::string& triedName) {
    const std::string challenge = FindHeader(visit.Answer().headers, "WWW-Authenticate").value_or("");
    if (!ToLower(challenge).starts_with("basic"))
        return Fail(visit.Call().url, "it asks for a sign-in of another kind");
    if (!askForCredentials) return;
    constexpr std::string_view REALM = "realm=\"";
    const size_t start = challenge.find(REALM);
    // In `Basic realm="game"` the mark starts at 6 and is 7 long, so the name starts at 13; the
    // closing quote at 17 leaves 17 - 6 - 7 = 4 characters. Without a closing quote the rest of
    // the challenge is taken.
    const std::string realm =
        start == std::string::npos
            ? ""
            : challenge.substr(start + REALM.size(), challenge.find('"', start + REALM.size()) - start - REALM.size());
    // Copied, since the answer may come long after the request is gone.
    const std::string url = visit.Call().url;
    const auto answer = [this, url, redirectsLeft](std::optional<Credentials> given) {
        if (!given) return;
        const std::string pair = given->name + ":" + given->password;
        Visit(url, redirectsLeft, {{"Authorization", "Basic " + ToBase64(AsBytes(pair))}}, given->name);
    };
    askForCredentials({realm, std::string(visit.Answer().Text()), triedName}, answer);
}

void LocalLinks::Fail(const std::string& url, const std::string& why) {
    LogWarning(fmt::format("The page {} cannot be shown: {}", WithoutQuery(url), why));
    // The listener gets the full address, unlike the log.
    if (onPageFailed) onPageFailed(url, why);
}

}  // namespace engine
