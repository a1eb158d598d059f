#pragma once

#include "engine/platform/Measurement.h"
#include "framework/app/Manager.h"

namespace engine {
struct AppInstanceIdAnswer;
}

namespace Scrimlands {

class CustomCmpContentViewController;

/// The outside services that run with personal data only when the player allows it.
enum class ConsentSDK { Adjust, Firebase, ZelvaneAnalytics, IronSource, Facebook };

/// Asks the player for consent, hands each outside service its answer, and deletes the account on request.
class ZVCmpConsentManager : public Manager {
public:
    /// Starts the attribution service, without consent.
    ZVCmpConsentManager(std::string attributionAppToken, engine::AttributionEnvironment attributionEnvironment);

    /// `onSuccess` runs when the data is there and the player has nothing left to answer.
    void LoadCmp(Action onSuccess, Action onError);
    /// Opens the banner again.
    void ShowCmp();

    /// False before the data is loaded, and anywhere but on a phone.
    bool GetConsent(ConsentSDK sdk) const;
    bool GetFacebookSDKConsent() const { return GetConsent(ConsentSDK::Facebook); }

    /// Hands every service its answer. From then on, each change of the answers is handed on too.
    void SetConsentInfo();
    /// What the dialog calls when the player's answers have changed.
    void ConsentChanged();
    /// Each hands one service its answer.
    void InitAdjust();
    void InitFirebaseConsent();
    void InitAdManager();
    void InitZVStackwellAnalyticsManager();
    void RevokeAllConsent();

    /// With the flag set, the next resume opens the banner.
    void SetChangeConsentInvoked(bool invoked) { m_changeConsentInvoked = invoked; }
    void OnPause(bool pause);

    /// Has the backend and the services forget the player, forgets them here, and restarts.
    void GDPRDeleteMeRequest();

protected:
    void OnDispose() override;

private:
    void StartDeletion(const engine::AppInstanceIdAnswer& instance);
    void ConfirmDeletion(const std::string& deletionId);
    void ForgetPlayer();

    Ptr<CustomCmpContentViewController> m_cmpContentViewController;
    engine::AttributionConfig m_adjustConfig;
    bool m_adjustInitialized = false;
    bool m_changeConsentInvoked = false;
};

}  // namespace Scrimlands
