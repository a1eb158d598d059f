/*
 * Turns the player's answers in the consent dialog into settings of the outside services. The
 * constructor starts attribution without consent, LoadCmp runs the dialog, and each accepted
 * report comes back through ConsentChanged, which hands every service its current answer again.
 * GetConsent is the common source of these answers and refuses until data has loaded. Deletion is
 * a chain of requests, each step started by the answer to the one before, and ends in a restart.
 */
#include "game/shell/consent/ZVCmpConsentManager.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/platform/Ads.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/Push.h"
#include "framework/app/Log.h"
#include "framework/app/config/DeploymentSettings.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/managers/ConsentManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/protocol/messages/Account.h"
#include "game/shell/Game.h"
#include "game/shell/ads/AdManager.h"
#include "game/shell/ads/FacebookSDKManager.h"
#include "game/shell/analytics/ZVAnalyticsStackwellManager.h"
#include "game/shell/auth/ZelvaneAuthManager.h"
#include "game/shell/consent/CustomCmpContentViewController.h"
#include "game/shell/routes/Routes.h"
#include "game/shell/states/StartupStates.h"

namespace Scrimlands {

namespace {

constexpr std::string_view API_VERSION = "202505.2.0";

engine::OutsideServices& Outside() {
    return engine::Engine::Current().Outside();
}

/// The name of a service in the settings of its consent identifiers, "consentId.NAME.PLATFORM".
std::string_view SettingName(ConsentSDK sdk) {
    switch (sdk) {
        case ConsentSDK::Adjust: return "attribution";
        case ConsentSDK::Firebase: return "push";
        case ConsentSDK::ZelvaneAnalytics: return "analytics";
        case ConsentSDK::IronSource: return "ads";
        case ConsentSDK::Facebook: return "social";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

/// The consent service's identifier of an outside service on this platform; empty where there is none.
std::string ConsentIdOf(ConsentSDK sdk) {
    // Ads on Android are looked up as "consentId.ads.android". Other platforms leave the suffix
    // empty, so GetConsent refuses there.
    const std::string& platform = App::Platform();
    std::string_view suffix;
    if (platform == engine::PLATFORM_ANDROID) suffix = "android";
    if (platform == engine::PLATFORM_IOS) suffix = "ios";
    if (suffix.empty()) return {};
    return App::Deployment().Get(fmt::format("consentId.{}.{}", SettingName(sdk), suffix));
}

}  // namespace

ZVCmpConsentManager::ZVCmpConsentManager(std::string attributionAppToken,
                                         engine::AttributionEnvironment attributionEnvironment)
    : m_cmpContentViewController(New<CustomCmpContentViewController>()) {
    m_adjustConfig.appToken = std::move(attributionAppToken);
    m_adjustConfig.environment = attributionEnvironment;
    // Has to be set before LoadCmp, because ManuallyLoad copies it into the stored parameters.
    m_cmpContentViewController->SetDomainDataUrl(App::Deployment().Get("consentDataUrl"));
    m_cmpContentViewController->OnConsentChanged.Add(this, &ZVCmpConsentManager::ConsentChanged);
    // No consent data has loaded yet, so attribution starts here with measurement consent and the
    // advertising options off.
    InitAdjust();
}

// Missing data, a missing identifier and a refusal all give false, so callers cannot tell them
// apart.
bool ZVCmpConsentManager::GetConsent(ConsentSDK sdk) const {
    if (!m_cmpContentViewController || !m_cmpContentViewController->DataLoaded()) return false;
    const std::string id = ConsentIdOf(sdk);
    return !id.empty() && m_cmpContentViewController->GetSDKConsent(id);
}

// Each call reads the consent anew, so this may be repeated after every change. It does not itself
// check whether the start-up is done; ConsentChanged does.
void ZVCmpConsentManager::SetConsentInfo() {
    InitAdjust();
    InitFirebaseConsent();
    InitAdManager();
    InitZVStackwellAnalyticsManager();
    Game::FacebookSDK().InitConsent();
    Log::Info("[ZVCmpConsentManager] Consent info set");
}

void ZVCmpConsentManager::ConsentChanged() {
    // Until the start-up has handed out the first answers, there is nothing to change.
    if (!InitZVSdksWithConsentState::InitialInitDone()) return;
    SetConsentInfo();
}

void ZVCmpConsentManager::InitFirebaseConsent() {
    Outside().Push().SetAnalyticsCollection(GetConsent(ConsentSDK::Firebase));
}

void ZVCmpConsentManager::InitAdManager() {
    Game::Ads().Init(GetConsent(ConsentSDK::IronSource));
}

void ZVCmpConsentManager::InitZVStackwellAnalyticsManager() {
    Game::ZvAnalytics().InitWithConsent(GetConsent(ConsentSDK::ZelvaneAnalytics));
}

// The first call fills in the whole configuration and starts attribution. Later calls compare the
// options with the new answer and start it again only if one differs. When consent goes from false
// to true, all three advertising options become true and one new start follows; a repeated true
// only passes on the measurement consent.
void ZVCmpConsentManager::InitAdjust() {
    const bool consent = GetConsent(ConsentSDK::Adjust);
    engine::IAttribution& attribution = Outside().Attribution();
    engine::AttributionConfig& config = m_adjustConfig;
    if (!m_adjustInitialized) {
        config.allowSuppressLogLevel = true;
        config.logLevel = engine::AttributionLogLevel::SUPPRESS;
        config.sendInBackground = false;
        config.deferredDeepLinkOpening = false;
        config.coppaCompliance = false;
        config.costDataInAttribution = false;
        config.clipboardLinks = false;
        config.preinstallTracking = false;
        config.adServicesAttribution = false;
        config.advertisingIdReading = false;
        config.adNetworkAttribution = false;
        // Measurement consent is set before Start here and in the later branches, so that each
        // start already runs under the current answer.
        attribution.SetMeasurementConsent(false);
        if (consent) {
            config.advertisingIdReading = true;
            config.adNetworkAttribution = true;
            config.adServicesAttribution = true;
            attribution.SetMeasurementConsent(true);
        }
        attribution.Start(config);
        m_adjustInitialized = true;
        return;
    }
    bool changed = false;
    for (std::optional<bool>* option : {&config.advertisingIdReading, &config.adNetworkAttribution}) {
        // An option that was never set counts as different, as does an unset adServicesAttribution
        // below.
        if (!*option || **option != consent) {
            *option = consent;
            changed = true;
        }
    }
    // This option is compared apart from the other two: if it differs, a start is due whatever
    // `changed` says.
    if (config.adServicesAttribution && *config.adServicesAttribution == consent) {
        attribution.SetMeasurementConsent(consent);
        if (changed) attribution.Start(config);
    } else {
        config.adServicesAttribution = consent;
        attribution.SetMeasurementConsent(consent);
        attribution.Start(config);
    }
}

// The consent host and domain come from the deployment settings, the language from the player's
// desired locale. Either action may come long after this returns, as the service answers by
// events.
void ZVCmpConsentManager::LoadCmp(Action onSuccess, Action onError) {
    const std::string locale = App::LocalizationManager().GetDesiredLocale();
    Log::Info("[DeviceLocale] User device locale " + locale);
    m_cmpContentViewController->ManuallyLoad(App::Deployment().Get("consentHost"),
                                             App::Deployment().Get("consentDomainId"), locale, std::string(API_VERSION),
                                             std::move(onSuccess), std::move(onError));
}

void ZVCmpConsentManager::ShowCmp() {
    m_cmpContentViewController->LoadBanner();
}

// Acts on return to the game, not on leaving it. The flag is cleared first, so one request shows
// the banner once.
void ZVCmpConsentManager::OnPause(bool pause) {
    if (pause || !m_changeConsentInvoked) return;
    m_changeConsentInvoked = false;
    Game::Cmp().m_cmpContentViewController->LoadBanner();
}

// Also ends the listening to the service, so reports do not arrive again until LoadCmp subscribes
// anew.
void ZVCmpConsentManager::RevokeAllConsent() {
    m_cmpContentViewController->ClearData();
}

// Deletion

void ZVCmpConsentManager::GDPRDeleteMeRequest() {
    // The deletion request needs this identifier, which arrives in a callback; nothing has been
    // deleted up to then.
    Outside().Push().RequestAppInstanceId(
        Bind(this, [this](const engine::AppInstanceIdAnswer& answer) { StartDeletion(answer); }));
}

void ZVCmpConsentManager::StartDeletion(const engine::AppInstanceIdAnswer& instance) {
    using Status = engine::AppInstanceIdAnswer::Status;
    // A canceled or failed fetch ends the chain here, with the account, consents and services
    // untouched.
    if (instance.status == Status::CANCELED) {
        Log::Info("App instance ID fetch was canceled.");
        return;
    }
    if (instance.status == Status::FAILED) {
        Log::Error(fmt::format("Encounted an error fetching app instance ID {}", instance.error));
        return;
    }
    std::string adId = Outside().Ads().AdvertiserId();
    // Stands in for a missing advertiser identifier, so the request always carries some text in
    // that place.
    if (adId.empty()) adId = "empty";
    Routes::GDPRDeleteMeStart(instance.id, adId, Bind(this, [this](const DeleteMeResponse& response) {
                                  ConfirmDeletion(response.deletionId);
                              }));
}

// Runs once the server has given the deletion an id. The services are told to stop and forget
// first, then the finish request returns the same id. The local account stays until that request
// is answered.
void ZVCmpConsentManager::ConfirmDeletion(const std::string& deletionId) {
    Outside().Attribution().SetMeasurementConsent(false);
    Outside().Attribution().ForgetMe();
    // Ending the listening here also keeps a late report from switching the services on again
    // through ConsentChanged.
    m_cmpContentViewController->ClearData();
    Outside().Ads().SetConsent(false);
    Outside().Ads().SetUserId("gdprDeleteMe");
    Routes::GDPRDeleteMeFinish(deletionId, Bind(this, [this](const EmptyResponse&) { ForgetPlayer(); }));
}

// The restart comes last, so the game starts again with the stored consents, the auth file and the
// account already removed.
void ZVCmpConsentManager::ForgetPlayer() {
    App::ConsentManager().ClearConsents();
    Game::ZelvaneAuthManager().DeleteAuthFile();
    App::AccountManager().RemoveAccount();
    App::Instance().Restart();
}

void ZVCmpConsentManager::OnDispose() {
    // Also ends the view's coroutine host, whose scene object would outlive the application.
    m_cmpContentViewController->Dispose();
}

}  // namespace Scrimlands
