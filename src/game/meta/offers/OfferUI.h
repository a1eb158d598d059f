#pragma once

#include "game/meta/shop/ShopManager.h"

namespace Scrimlands {

class IOfferLayout;
class ZVButtonBaseUIA;
class ZVButtonOfferContentUIA;
class ZVContainerOfferUIA;

/// One offer of a placement as a button: its texts, background, value and discount badges, purchase limit, price and
/// items. A tap buys it, once the player has said yes to the price when it costs gems. It reads the shop's own records,
/// which a purchase answer updates in place, and follows the shop when a fetch replaces it, so that its counts are
/// always the backend's latest.
class OfferUI : public Object {
public:
    OfferUI(UIElement parent, const PlacementResponseData& placement, const OfferResponseData& offer,
            ShopManager::SuccessCallback onSuccess, ShopManager::PurchaseFailureCallback onFailure);

    /// Rebuilds the offer's content from its data.
    void UpdateContent();
    /// The purchase-limit badge, then the buyable or the closed look.
    void HandleOfferAvailability(const std::optional<PlayerOfferPurchaseLimitResponseData>& limit);
    void EnableOffer();
    void DisableOffer();
    void SetCostButtonText(const std::string& text, bool isLocaId, bool hideCurrencyIcon);
    /// Closes the offer and asks the shop to buy it.
    void Purchase();
    void OnPurchaseSuccess(const AddResourceResponseData& resources);
    void OnPurchaseFailure(PurchaseFailType failType);
    /// What the button does: watch an advertisement, ask before paying in gems, or say that the currency is not
    /// supported.
    void OnTap();
    /// The player said yes to paying in gems: buys, unless the offer or the gems have gone meanwhile.
    void BuyConfirmed();
    /// What the offer is called on its card.
    std::string Title() const;

    bool IsDestroyed() const override;
    const OfferResponseData& Offer() const { return *m_offerResponseData; }
    ZVButtonBaseUIA& Button() const { return *m_offerBase; }
    ZVButtonOfferContentUIA* Content() const { return m_offerContent.Get(); }
    IOfferLayout* ItemLayout() const { return m_itemLayout.get(); }

private:
    /// Takes the records of the shop that the manager holds now, when it still has this offer in this placement.
    void FollowShop();
    void OnShopDataUpdated();

    ShopManager::SuccessCallback OnPurchaseSuccessUICallback;
    ShopManager::PurchaseFailureCallback OnPurchaseFailedUICallback;
    /// Keeps the shop that the two records below belong to, should a fetch replace it by one without this offer.
    std::shared_ptr<ShopResponseData> m_shop;
    const PlacementResponseData* m_placementResponseData = nullptr;
    const OfferResponseData* m_offerResponseData = nullptr;
    Ptr<ZVContainerOfferUIA> m_container;
    Ptr<ZVButtonBaseUIA> m_offerBase;
    Ptr<ZVButtonOfferContentUIA> m_offerContent;
    std::unique_ptr<IOfferLayout> m_itemLayout;
    bool m_purchasing = false;
};

}  // namespace Scrimlands
