#pragma once

#include "game/layouts/containers/OfferContainers.h"
#include "game/menus/BaseUI.h"
#include "game/meta/shop/ShopManager.h"

namespace Scrimlands {

class IPlacementLayoutUI;
class TimerUI;
class ZVTextTimerUIA;

/// One placement of the shop: its title, a countdown to its end when it has one, and its offers in the grid that
/// its layout code names. When the countdown ends the offers stay on screen, closed.
class PlacementUI : public BaseUI<ZVContainerOfferPlacementUIA> {
public:
    PlacementUI(UIElement parent, const PlacementResponseData& placement, ShopManager::SuccessCallback onSuccess = {},
                ShopManager::PurchaseFailureCallback onFailure = {});

    IPlacementLayoutUI& PlacementLayout() const { return *m_placementLayoutUI; }
    const PlacementResponseData& Placement() const { return *m_placementResponseData; }

    /// Shows the countdown's text.
    void UpdateTimer(const std::string& countdownText);
    /// Closes every offer.
    void TimerEnd();

protected:
    void OnDestroy() override;

private:
    UIElement m_parent;
    /// Keeps the shop that the placement belongs to, after a fetch has replaced it.
    std::shared_ptr<ShopResponseData> m_shop;
    const PlacementResponseData* m_placementResponseData = nullptr;
    std::unique_ptr<IPlacementLayoutUI> m_placementLayoutUI;
    Ptr<TimerUI> m_timer;
    Weak<ZVTextTimerUIA> m_timerUI;
    ShopManager::SuccessCallback OnPurchaseSuccess;
    ShopManager::PurchaseFailureCallback OnPurchaseFailure;
};

}  // namespace Scrimlands
