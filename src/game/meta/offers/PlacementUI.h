#pragma once

#include "game/meta/shop/ShopManager.h"

namespace Scrimlands {

class IPlacementLayoutUI;
class TimerUI;
class ZVContainerOfferPlacementUIA;
class ZVTextTimerUIA;

/// One placement of the shop: its title, a countdown to its end when it has one, and its offers in the grid that
/// its layout code names. When the countdown ends the offers stay on screen, closed.
class PlacementUI : public Object {
public:
    PlacementUI(UIElement parent, const PlacementResponseData& placement, ShopManager::SuccessCallback onSuccess = {},
                ShopManager::PurchaseFailureCallback onFailure = {});

    ZVContainerOfferPlacementUIA& UIA() const { return *m_uia; }
    void Destroy();
    bool IsDestroyed() const override;
    IPlacementLayoutUI& PlacementLayout() const { return *m_placementLayoutUI; }

    /// Shows the countdown's text.
    void UpdateTimer(const std::string& countdownText);
    /// Closes every offer.
    void TimerEnd();

private:
    void OnDestroy();

    Ptr<ZVContainerOfferPlacementUIA> m_uia;
    UIElement m_parent;
    std::string m_placementId;
    std::unique_ptr<IPlacementLayoutUI> m_placementLayoutUI;
    Ptr<TimerUI> m_timer;
    ShopManager::SuccessCallback OnPurchaseSuccess;
    ShopManager::PurchaseFailureCallback OnPurchaseFailure;
};

}  // namespace Scrimlands
