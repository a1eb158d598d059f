#pragma once

#include "framework/app/Manager.h"

namespace Scrimlands {

/// Turns in-game events and shop purchases into the social network's standard app events.
class FacebookSDKManager : public Manager {
public:
    FacebookSDKManager();

    /// Lets the service's automatic logging and its collection of the advertiser id follow the player's consent.
    void InitConsent();

protected:
    void OnDispose() override {}

private:
    void InitCallback();
    void ListenToGameEvents();
    void ListenToShop();
};

}  // namespace Scrimlands
