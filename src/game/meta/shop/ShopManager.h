#pragma once

#include "engine/scene/Routine.h"
#include "framework/app/Manager.h"
#include "framework/services/http/IHttpRequest.h"
#include "game/meta/player/IPlayerInventoryManager.h"
#include "game/protocol/messages/Shop.h"

namespace Tolvex {
class CoroutineHost;
}

namespace Scrimlands {

class TimerUI;

/// What a view's failure callback learns of a failed purchase.
enum class PurchaseFailType { SERVER_ERROR = 0 };

/// The start or the end of a purchase, as the purchase listeners receive it.
struct ShopPurchaseEvent {
    ShopPurchaseEvent(std::string purchaseId, std::string currency, std::string purchaseType, double price)
        : m_purchaseId(std::move(purchaseId)),
          m_purchaseType(std::move(purchaseType)),
          m_currency(std::move(currency)),
          m_price(price) {}

    std::string m_purchaseId;
    /// Always "virtual" here.
    std::string m_purchaseType;
    std::string m_currency;
    double m_price = 0;
};

/// Keeps the backend's shop: its placements of offers and when it is renewed. A fetch replaces the whole shop; a
/// purchase changes its offers in place. It fetches the shop again whenever the renewal time passes, buys offers for
/// gems or for a watched advertisement, applies what a purchase grants exactly once, and decides when the main menu may
/// push an offer.
class ShopManager : public MetaManager, public IPlayerInventoryManager {
public:
    using SuccessCallback = std::function<void(const AddResourceResponseData&)>;
    using PurchaseFailureCallback = std::function<void(PurchaseFailType)>;

    /// The advertisement placement of the offers that cost one watched advertisement.
    static constexpr std::string_view SHOP_REWARDED_AD_PLACEMENT_NAME = "Shop_Free_Gift";
    /// The least time between two fetches when the backend names a renewal time that has passed already.
    static constexpr engine::TimeSpan OVERDUE_REFRESH_DELAY = std::chrono::seconds(30);
    /// The scene object that runs the main-menu offer's routine, kept across scene loads.
    static constexpr std::string_view COROUTINE_HOST_NAME = "ShopCoroutineHost";

    ShopManager();

    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    /// Fetches the shop, unless a fetch is in flight.
    void RefreshShopData();

    const ShopResponseData& Shop() const { return *m_shop; }
    /// The current shop, kept alive by the views that show it after a fetch has replaced it.
    const std::shared_ptr<ShopResponseData>& SharedShop() const { return m_shop; }
    bool IsUpdatingShopData() const { return m_updatingShopData; }

    /// Buys the offer. What it grants is applied to the player's data here, when the answer arrives, whether or not
    /// the view that asked is still there; the success callback then only shows it.
    void Purchase(const PlacementResponseData& placement, const OfferResponseData& offer,
                  SuccessCallback onSuccess = {}, PurchaseFailureCallback onFailure = {});
    void OnPurchaseSuccess(const OfferResponseData& offer, const PurchaseWithVirtualCurrencyResponse& response,
                           const SuccessCallback& onSuccess);
    /// The request is null when there is none to report.
    void OnPurchaseFailed(const OfferResponseData& offer, PurchaseFailType failType, const IHttpRequest* request,
                          const PurchaseFailureCallback& onFailure);
    /// Every offer with that id, in every placement, takes the three values.
    void UpdateOffers(const std::string& offerId, const std::optional<PlayerOfferPurchaseLimitResponseData>& limit,
                      bool purchased, bool owned);
    /// A reward or a gift can bring the player what an offer sells: every offer whose one-of-a-kind contents the
    /// inventory now holds counts as owned, as the backend will count it, until the next fetch of the shop.
    void ApplyInventoryData(const PlayerInventoryResponseData& inventory) override;
    /// The generic popup of a failed purchase.
    void OpenPurchaseError();

    /// True when the placement is gone, has no offers, or all its offers are owned or bought.
    bool CheckIfPlacementIsEmptyOrOfferUniqueContentsAreOwned(const PlacementResponseData& placement) const;
    static bool CheckIfOfferContentsAreOwnedOrPurchased(const OfferResponseData& offer);

    // Lookups; none throws for an id or a location that matches nothing.
    const PlacementResponseData* GetPlacementById(const std::string& placementId) const;
    /// Sorted by display order.
    std::vector<const PlacementResponseData*> GetPlacementsByLocation(const std::string& location) const;
    /// The first in the backend's order.
    const PlacementResponseData* GetFirstPlacementByLocation(const std::string& location) const;
    /// The last offer with that id.
    const OfferResponseData* GetOfferById(const std::string& offerId) const;

    /// Logs the text of the countdown to the shop's renewal.
    void UpdateShopDataRefreshTimer(const std::string& countdownText);

    /// Starts the routine that pushes an offer at the main menu when it may.
    void OfferAtMainMenuIfPossible();
    void ClearOfferAtMainMenuCoroutines();
    /// False while tutorial steps are pending, and within 5 minutes of the last offer; true stores the time.
    bool CanOfferAtMainMenu();
    bool CanOfferAtMainMenu(bool tutorialPending, engine::DateTime now);
    /// Opens the main-menu offer popup for the selected sport's placements.
    void OfferAtMainMenu();

    /// Raised after every completed fetch.
    Event<> OnShopDataUpdated;
    /// Raised when offers of the shop kept came to count as owned in place, without a fetch: the cards on show
    /// update what they offer, and nothing is rebuilt.
    Event<> OnOffersOwned;
    Event<const ShopPurchaseEvent&> OnShopPurchaseInitiated;
    /// With whether the purchase succeeded.
    Event<bool, const ShopPurchaseEvent&> OnShopPurchaseFinished;

protected:
    void OnDispose() override;

private:
    void ApplyShop(ShopResponseData shop);
    void StartRefreshTimer();
    void OnShopDataUpdatedLog();
    void CreateCoroutineHost();
    engine::Routine OfferAtMainMenuRoutine();

    std::shared_ptr<ShopResponseData> m_shop = std::make_shared<ShopResponseData>();
    engine::DateTime m_prevMainMenuOfferTime = engine::MIN_DATE_TIME;
    engine::TimeSpan m_mainMenuOfferInterval = std::chrono::minutes(5);
    Ptr<TimerUI> m_shopDataRefreshTimer;
    Weak<Tolvex::CoroutineHost> m_coroutineHost;
    bool m_updatingShopData = false;
    /// A fetch waits for this time, so that an overdue renewal time does not fetch in every frame.
    engine::DateTime m_earliestOverdueRefresh = engine::MIN_DATE_TIME;
};

}  // namespace Scrimlands
