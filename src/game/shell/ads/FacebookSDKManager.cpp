/*
 * Reports gameplay milestones, ad activity and shop purchases to the Facebook SDK as app events.
 * Construction activates or starts the SDK and subscribes to the shop's signals and to the in-game
 * event manager. From then on each handler picks an event name and parameters and passes them to
 * LogAppEvent, which adds the description and sends them. Consent is applied separately, through
 * InitConsent. The subscriptions name this object, so OnDispose has to take back exactly what the
 * two ListenTo methods added.
 */
#include "game/shell/ads/FacebookSDKManager.h"

#include "engine/Engine.h"
#include "engine/platform/Measurement.h"
#include "engine/platform/OutsideServices.h"
#include "framework/app/Log.h"
#include "game/meta/shop/ShopManager.h"
#include "game/shell/Game.h"
#include "game/shell/consent/ZVCmpConsentManager.h"
#include "game/shell/events/InGameEventManager.h"

namespace Scrimlands {

namespace {

engine::ISocialEvents& Social() {
    return engine::Engine::Current().Outside().SocialEvents();
}

}  // namespace

// An SDK that is already running is only activated, because InitCallback, which does it otherwise,
// runs just after an Initialize made here. The listeners are attached in both cases, without
// waiting for that callback.
FacebookSDKManager::FacebookSDKManager() {
    if (Social().IsInitialized()) {
        Social().ActivateApp();
    } else {
        Social().Initialize(Bind(this, &FacebookSDKManager::InitCallback));
    }
    ListenToShop();
    ListenToGameEvents();
}

// The callback carries no result, so success is read back from the SDK itself. A failure is logged
// and not retried here.
void FacebookSDKManager::InitCallback() {
    if (Social().IsInitialized()) {
        Social().ActivateApp();
    } else {
        Log::Error("Failed to initialize the Facebook SDK");
    }
}

void FacebookSDKManager::ListenToShop() {
    Game::Shop().OnShopPurchaseInitiated.Add(this, &FacebookSDKManager::PurchaseInitiated);
    Game::Shop().OnShopPurchaseFinished.Add(this, &FacebookSDKManager::PurchaseFinished);
}

// Every registration here needs its counterpart in OnDispose, with the same event and the same
// method. A new event means a line in both places.
void FacebookSDKManager::ListenToGameEvents() {
    InGameEventManager& events = Game::InGameEvents();
    events.RegisterHandler(PossibleEvent::PARTICIPATED_IN_JAM, this, &FacebookSDKManager::ParticipatedInJam);
    events.RegisterHandler(PossibleEvent::JAM_HOSTED, this, &FacebookSDKManager::JamHosted);
    events.RegisterHandler(PossibleEvent::APP_RATE_FLOW_STARTED, this, &FacebookSDKManager::AppRateFlowStarted);
    events.RegisterHandler(PossibleEvent::AD_CLICKED, this, &FacebookSDKManager::AdClicked);
    events.RegisterHandler(PossibleEvent::AD_VIEWED, this, &FacebookSDKManager::AdViewed);
    events.RegisterHandler(PossibleEvent::FTUE_COMPLETED, this, &FacebookSDKManager::FTUECompleted);
    events.RegisterHandler(PossibleEvent::ZV_ACCOUNT_REGISTERED, this, &FacebookSDKManager::ZVAccountRegistered);
    events.RegisterHandler(PossibleEvent::DEVICE_ACCOUNT_REGISTERED, this,
                           &FacebookSDKManager::DeviceAccountRegistered);
}

// The consent is read once and pushed into the SDK as two switches that share one value. Nothing
// here watches for a change, so this has to be called again when the player's choice changes.
void FacebookSDKManager::InitConsent() {
    const bool consent = Game::Cmp().GetFacebookSDKConsent();
    Log::Info(fmt::format("Facebook consent: {}", consent));
    Social().SetAutoLogAppEvents(consent);
    Social().SetAdvertiserIdCollection(consent);
}

// The parameters are taken by value, since the description is inserted ahead of the caller's own.
// A handler without parameters therefore still sends one, "fb_description".
void FacebookSDKManager::LogAppEvent(const std::string& name, const std::string& description,
                                     engine::Json::Members parameters) {
    Log::Info(fmt::format("Facebook app event {}: {}", name, description));
    parameters.insert(parameters.begin(), {"fb_description", description});
    // The second argument is left empty, so amounts such as the price in PurchaseFinished travel
    // as ordinary parameters.
    Social().LogAppEvent(name, std::nullopt, parameters);
}

void FacebookSDKManager::ParticipatedInJam(const std::string&) {
    LogAppEvent("fb_mobile_level_achieved", "Player participated in a jam");
}

// Hosting a jam counts twice: as a scheduled event, and as the same "fb_mobile_level_achieved"
// that joining one sends. The description is what tells the two sources of that event apart.
void FacebookSDKManager::JamHosted(const std::string&) {
    LogAppEvent("fb_mobile_schedule", "Player hosted jam");
    LogAppEvent("fb_mobile_level_achieved", "Player hosted jam");
}

void FacebookSDKManager::AppRateFlowStarted(const std::string&) {
    LogAppEvent("fb_mobile_rate", "Player rated app");
}

void FacebookSDKManager::AdClicked(const std::string&) {
    LogAppEvent("fb_mobile_ad_click", "Player clicked ad");
}

void FacebookSDKManager::AdViewed(const std::string&) {
    LogAppEvent("fb_mobile_ad_impression", "Player viewed ad");
}

void FacebookSDKManager::FTUECompleted(const std::string&) {
    // The sport is the one selected when the handler runs; it is not taken from the event.
    LogAppEvent("fb_mobile_tutorial_completion", "Player completed FTUE for sport",
                {{"fb_sport", engine::EnumName(Game::SelectedSport())}});
}

// Shares its event name with DeviceAccountRegistered, so "fb_accountType" is what separates the
// two kinds of account.
void FacebookSDKManager::ZVAccountRegistered(const std::string&) {
    LogAppEvent("fb_mobile_complete_registration", "Player registered an ZV account",
                {{"fb_accountType", "ZelvaneAccount"}});
}

void FacebookSDKManager::DeviceAccountRegistered(const std::string&) {
    LogAppEvent("fb_mobile_complete_registration", "Player registered a device account",
                {{"fb_accountType", "DeviceAccount"}});
}

void FacebookSDKManager::PurchaseInitiated(const ShopPurchaseEvent&) {
    LogAppEvent("fb_mobile_add_to_cart", "Player initiated a shop purchase");
}

// Runs for failed purchases as well as successful ones. Both go out under the same event with
// currency and price, and "fb_success" holds the outcome.
void FacebookSDKManager::PurchaseFinished(bool success, const ShopPurchaseEvent& purchaseEvent) {
    LogAppEvent(
        "fb_mobile_spent_credits", "Player shop purchase finished",
        {{"fb_currency", purchaseEvent.m_currency}, {"fb_revenue", purchaseEvent.m_price}, {"fb_success", success}});
}

void FacebookSDKManager::OnDispose() {
    // The managers are looked up as pointers here, because at disposal either may already be gone;
    // a missing shop must not keep the event handlers below from being removed.
    if (ShopManager* shop = App::GetManager<ShopManager>()) {
        shop->OnShopPurchaseInitiated.Remove(this);
        shop->OnShopPurchaseFinished.Remove(this);
    }
    InGameEventManager* events = App::GetManager<InGameEventManager>();
    // The event manager can still be found after its own disposal, hence the second test. In
    // either case there is nothing left to unregister from.
    if (!events || events->IsDisposed()) return;
    events->UnregisterHandler(PossibleEvent::PARTICIPATED_IN_JAM, this, &FacebookSDKManager::ParticipatedInJam);
    events->UnregisterHandler(PossibleEvent::JAM_HOSTED, this, &FacebookSDKManager::JamHosted);
    events->UnregisterHandler(PossibleEvent::APP_RATE_FLOW_STARTED, this, &FacebookSDKManager::AppRateFlowStarted);
    events->UnregisterHandler(PossibleEvent::AD_CLICKED, this, &FacebookSDKManager::AdClicked);
    events->UnregisterHandler(PossibleEvent::AD_VIEWED, this, &FacebookSDKManager::AdViewed);
    events->UnregisterHandler(PossibleEvent::FTUE_COMPLETED, this, &FacebookSDKManager::FTUECompleted);
    events->UnregisterHandler(PossibleEvent::ZV_ACCOUNT_REGISTERED, this, &FacebookSDKManager::ZVAccountRegistered);
    events->UnregisterHandler(PossibleEvent::DEVICE_ACCOUNT_REGISTERED, this,
                              &FacebookSDKManager::DeviceAccountRegistered);
}

}  // namespace Scrimlands
