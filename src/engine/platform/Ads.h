#pragma once

namespace engine {

struct AdImpression {
    std::string adNetwork;
    std::string instanceName;
    std::string adFormat;
    /// In US dollars.
    std::optional<double> revenue;
};

/// The rewarded videos of one ad unit. Each must be loaded before it is shown.
class RewardedAd : public Object {
public:
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placement) = 0;

    Event<> OnDisplayed;
    Event<> OnClicked;
    Event<> OnRewarded;
    Event<> OnClosed;
};

/// The ad-mediation service.
class IAds {
public:
    virtual ~IAds() = default;

    virtual void ValidateIntegration() = 0;
    virtual void Initialize(const std::string& appKey, const std::string& userId) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetPaused(bool paused) = 0;
    /// Empty when the device has none.
    virtual std::string AdvertiserId() const = 0;
    virtual Ptr<RewardedAd> CreateRewardedAd(const std::string& adUnit) = 0;

    Event<> OnInitialized;
    Event<const AdImpression&> OnImpression;
};

}  // namespace engine
