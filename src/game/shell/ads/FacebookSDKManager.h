#pragma once

#include "engine/serialization/Json.h"
#include "framework/app/Manager.h"

namespace Scrimlands {

struct ShopPurchaseEvent;

/// Turns in-game events and shop purchases into the social network's standard app events.
class FacebookSDKManager : public Manager {
public:
    FacebookSDKManager();

    /// Lets the service's automatic logging and its collection of the advertiser id follow the player's consent.
    void InitConsent();

    // What each in-game event becomes; each is given the event's name, which it ignores.
    void ParticipatedInJam(const std::string& eventName);
    void JamHosted(const std::string& eventName);
    void AppRateFlowStarted(const std::string& eventName);
    void AdClicked(const std::string& eventName);
    void AdViewed(const std::string& eventName);
    void FTUECompleted(const std::string& eventName);
    void ZVAccountRegistered(const std::string& eventName);
    void DeviceAccountRegistered(const std::string& eventName);
    void PurchaseInitiated(const ShopPurchaseEvent& purchaseEvent);
    void PurchaseFinished(bool success, const ShopPurchaseEvent& purchaseEvent);

protected:
    void OnDispose() override;

private:
    void InitCallback();
    void ListenToGameEvents();
    void ListenToShop();
    void LogAppEvent(const std::string& name, const std::string& description, engine::Json::Members parameters = {});
};

}  // namespace Scrimlands
