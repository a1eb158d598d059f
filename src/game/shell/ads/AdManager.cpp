/*
 * Runs rewarded videos through a single ad object that is loaded again for each showing. `Init`
 * passes on the consent, subscribes to the ad service and creates the ad; the service's
 * initialised event then requests the first load, and the closed and rewarded events request the
 * following ones. `ShowRewardedAd` leaves the reward callback in `m_adRewarded`, where the
 * rewarded event picks it up. Openings and clicks become in-game events, while impressions that
 * carry revenue are reported to two outside services.
 */
#include "game/shell/ads/AdManager.h"

#include "engine/Engine.h"
#include "engine/platform/Ads.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/Push.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/shell/analytics/ZVAdjustManager.h"
#include "game/shell/events/InGameEventManager.h"

namespace Scrimlands {

namespace {

engine::IAds& Ads() {
    return engine::Engine::Current().Outside().Ads();
}

void Broadcast(PossibleEvent event) {
    // The manager is looked up for each event, and the event is dropped when there is none.
    if (auto* events = App::GetManager<InGameEventManager>()) events->BroadcastEvent(event);
}

void Info(std::string_view message) {
    Log::Info(fmt::format("AdManager: {}", message));
}

}  // namespace

AdManager::AdManager(std::string appKey, std::string rewardedAdUnit)
    : m_appKey(std::move(appKey)), m_rewardedAdUnit(std::move(rewardedAdUnit)) {}

void AdManager::Init(bool hasConsented) {
    m_hasConsented = hasConsented;
    Ads().SetConsent(hasConsented);
    Info(fmt::format("consent {}", hasConsented));
    // A changed consent reaches the service on every call, but the steps below must run once:
    // repeating them would subscribe the handlers again and replace the ad object.
    if (m_initialized) return;
    m_initialized = true;
    Info("validating the integration");
    Ads().ValidateIntegration();
    Info("initialising");
    Ads().OnInitialized.Add(this, &AdManager::SdkInitializationCompletedEvent);
    Ads().OnImpression.Add(this, &AdManager::ImpressionDataReadyEvent);
    Ads().Initialize(m_appKey, App::AccountManager().PlayerId());
    Info("creating the rewarded ad");
    m_rewardedAd = Ads().CreateRewardedAd(m_rewardedAdUnit);
    m_rewardedAd->OnDisplayed.Add(this, &AdManager::RewardedVideoOnAdOpenedEvent);
    m_rewardedAd->OnClosed.Add(this, &AdManager::RewardedVideoOnAdClosedEvent);
    m_rewardedAd->OnRewarded.Add(this, &AdManager::RewardedVideoOnAdRewardedEvent);
    m_rewardedAd->OnClicked.Add(this, &AdManager::RewardedVideoOnAdClickedEvent);
}

void AdManager::ShowRewardedAd(const std::string& placementName, Action onRewarded, Action onNoAdAvailable) {
    // Kept in a member because the reward arrives through a separate event, not as a result of
    // `Show`.
    m_adRewarded = std::move(onRewarded);
    if (m_rewardedAd && m_rewardedAd->IsReady()) {
        Info("Showing advertisement");
        m_rewardedAd->Show(placementName);
        return;
    }
    Info("No ad available");
    if (onNoAdAvailable) onNoAdAvailable();
}

void AdManager::Pause(bool isPaused) {
    Info(fmt::format("pause {}", isPaused));
    Ads().SetPaused(isPaused);
}

void AdManager::LoadAd() {
    if (m_rewardedAd) m_rewardedAd->Load();
}

void AdManager::SdkInitializationCompletedEvent() {
    LoadAd();
}

void AdManager::RewardedVideoOnAdOpenedEvent() {
    Broadcast(PossibleEvent::AD_VIEWED);
}

void AdManager::RewardedVideoOnAdClosedEvent() {
    LoadAd();
}

void AdManager::RewardedVideoOnAdRewardedEvent() {
    // The closed event requests a load too, so the next video is asked for whichever of the two
    // arrives first.
    LoadAd();
    if (m_adRewarded) m_adRewarded();
}

void AdManager::RewardedVideoOnAdClickedEvent() {
    Broadcast(PossibleEvent::AD_CLICKED);
}

void AdManager::ImpressionDataReadyEvent(const engine::AdImpression& impression) {
    // The revenue is optional. Without it neither service gets a report, and the dereferences
    // below rely on this check.
    if (!impression.revenue) return;
    engine::Engine::Current().Outside().Push().LogEvent("ad_impression", {{"ad_platform", "ironSource"},
                                                                          {"ad_source", impression.adNetwork},
                                                                          {"ad_unit_name", impression.instanceName},
                                                                          {"ad_format", impression.adFormat},
                                                                          {"currency", "USD"},
                                                                          {"value", *impression.revenue}});
    ZVAdjustManager::SendAdjustEventWithRevenue(ZVAdjustManager::AdjustEvent::AD_IMPRESSION, "USD",
                                                *impression.revenue);
}

void AdManager::OnDispose() {
    // Before `Init` there are no handlers to remove. Afterwards they must go, because the service
    // belongs to the engine and would go on calling this manager.
    if (!m_initialized) return;
    Ads().OnInitialized.Remove(this);
    Ads().OnImpression.Remove(this);
}

}  // namespace Scrimlands
