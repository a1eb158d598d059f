#pragma once

#include "framework/app/Manager.h"

namespace engine {
class RewardedAd;
struct AdImpression;
}  // namespace engine

namespace Scrimlands {

/// Shows rewarded videos, keeps the next one loaded, and reports what each earned.
class AdManager : public Manager {
public:
    AdManager(std::string appKey, std::string rewardedAdUnit);

    /// Hands the consent to the ad service, which the first call also starts.
    void Init(bool hasConsented);

    /// Neither callback runs when the player closes the ad early. A later request replaces `onRewarded`.
    void ShowRewardedAd(const std::string& placementName, Action onRewarded, Action onNoAdAvailable);
    void ShowRewardedAd(const std::string& placementName, Action onRewardedOrNoAd) {
        ShowRewardedAd(placementName, onRewardedOrNoAd, onRewardedOrNoAd);
    }

    void Pause(bool isPaused);
    /// The mediation service's own test screens are not part of this build.
    void LaunchIronSourceTestSuite() {}
    bool HasConsented() const { return m_hasConsented; }

protected:
    void OnDispose() override;

private:
    void LoadAd();
    void SdkInitializationCompletedEvent();
    void RewardedVideoOnAdOpenedEvent();
    void RewardedVideoOnAdClosedEvent();
    void RewardedVideoOnAdClickedEvent();
    void RewardedVideoOnAdRewardedEvent();
    void ImpressionDataReadyEvent(const engine::AdImpression& impression);

    std::string m_appKey;
    std::string m_rewardedAdUnit;
    Ptr<engine::RewardedAd> m_rewardedAd;
    Action m_adRewarded;
    bool m_hasConsented = false;
    bool m_initialized = false;
};

}  // namespace Scrimlands
