#include "engine/log/Log.h"
#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/states/State.h"
#include "framework/app/utilities/CoroutineHost.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/shop/ShopManager.h"
#include "game/protocol/messages/Login.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"
#include "game/shell/events/TimerUI.h"
#include "game/shell/routes/Routes.h"

// The shop's traffic with the backend and the menus: fetching it when it is renewed, buying offers, and offering one
// at the main menu.

namespace Scrimlands {

namespace {

ShopPurchaseEvent EventOf(const OfferResponseData& offer) {
    return ShopPurchaseEvent(offer.id, offer.currency, "virtual", offer.price);
}

std::string Localized(const std::string& id) {
    return App::LocalizationManager().GetString(id).value_or(id);
}

}  // namespace

void ShopManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const auto* login = dynamic_cast<const TXLoginResponse*>(&loginResponse);
    if (!login) throw InvalidOperationError("Invalid login data");
    ApplyShop(login->shop);
}

void ShopManager::ApplyShop(ShopResponseData shop) {
    m_shop = std::make_shared<ShopResponseData>(std::move(shop));
    StartRefreshTimer();
}

void ShopManager::StartRefreshTimer() {
    if (m_shopDataRefreshTimer) m_shopDataRefreshTimer->Dispose();
    m_shopDataRefreshTimer = nullptr;
    const engine::DateTime now = App::ServerTimeNow();
    engine::DateTime refreshAt = m_shop->nextRefreshAt;
    // A renewal time that has passed already still fetches the shop, but no sooner than a while after the last fetch,
    // lest a backend that keeps answering with a past time be asked in every frame.
    if (refreshAt <= now) refreshAt = m_earliestOverdueRefresh;
    if (refreshAt <= now) {
        RefreshShopData();
        return;
    }
    m_shopDataRefreshTimer = New<TimerUI>(refreshAt, 0);
    m_shopDataRefreshTimer->OnEnded.Add(this, &ShopManager::RefreshShopData);
}

void ShopManager::RefreshShopData() {
    engine::LogInfo("ShopManager: UpdateShopData");
    if (m_updatingShopData) return;
    m_updatingShopData = true;
    m_earliestOverdueRefresh = App::ServerTimeNow() + OVERDUE_REFRESH_DELAY;
    Routes::GetShop(Bind(this, [this](const GetShopResponseData& response) {
        m_updatingShopData = false;
        ApplyShop(response.shop);
        OnShopDataUpdated.Raise();
    }));
}

void ShopManager::Purchase(const PlacementResponseData& placement, const OfferResponseData& offer,
                           SuccessCallback onSuccess, PurchaseFailureCallback onFailure) {
    if (OnShopPurchaseInitiated.HasListeners()) OnShopPurchaseInitiated.Raise(EventOf(offer));
    // The answer may come after a fetch has replaced the shop: keep a copy of what was bought.
    auto bought = std::make_shared<OfferResponseData>(offer);
    Routes::PurchaseWithVirtualCurrency(
        {.offerId = offer.id, .placementId = placement.placementId},
        Bind(this,
             [this, bought, onSuccess](const PurchaseWithVirtualCurrencyResponse& response) {
                 OnPurchaseSuccess(*bought, response, onSuccess);
             }),
        Bind(this, [this, bought, onFailure](IHttpRequest& request) {
            OnPurchaseFailed(*bought, PurchaseFailType::SERVER_ERROR, &request, onFailure);
        }));
}

void ShopManager::OnPurchaseSuccess(const OfferResponseData& offer, const PurchaseWithVirtualCurrencyResponse& response,
                                    const SuccessCallback& onSuccess) {
    OnShopPurchaseFinished.Raise(true, EventOf(offer));
    UpdateOffers(offer.id, response.purchaseLimit, response.purchased, response.owned);
    // The grant is the player's whatever became of the screen that bought it, so it is applied here, once. The
    // views only show it.
    if (Game* game = Game::TryInstance()) game->ApplyResources(&response.resources);
    if (onSuccess) onSuccess(response.resources);
}

void ShopManager::OnPurchaseFailed(const OfferResponseData& offer, PurchaseFailType failType,
                                   const IHttpRequest* request, const PurchaseFailureCallback& onFailure) {
    OnShopPurchaseFinished.Raise(false, EventOf(offer));
    if (request) {
        engine::LogError("ShopManager: Purchase error, " + std::to_string(request->StatusCode()) + ", " +
                         request->ResponseContentAsString());
    }
    if (onFailure) onFailure(failType);
    // A purchase that the backend refused (an offer sold out elsewhere, say) leaves the counts shown in doubt: ask
    // for the backend's. A backend that could not be reached has told nothing new.
    const int status = request ? request->StatusCode() : 0;
    if (status >= 400 && status < 500) RefreshShopData();
}

void ShopManager::OpenPurchaseError() {
    Game::Popups().OpenGenericError(Localized("purchase_failed_header"), Localized("purchase_failed_body"));
}

void ShopManager::OfferAtMainMenuIfPossible() {
    if (!m_coroutineHost) CreateCoroutineHost();
    m_coroutineHost->StartCoroutine(OfferAtMainMenuRoutine());
}

engine::Routine ShopManager::OfferAtMainMenuRoutine() {
    if (CanOfferAtMainMenu()) OfferAtMainMenu();
    co_return;
}

bool ShopManager::CanOfferAtMainMenu() {
    // While the coach speaks, the tutorial's popup is the screen and no step names it: the lesson is no less under
    // way, and an offer over it would hide the coach's words.
    const Tolvex::State* coach = FTUE::TutorialPopup();
    const bool tutorialPending = FTUE::HasFTUESteps() || (coach && coach->IsEntered());
    return CanOfferAtMainMenu(tutorialPending, App::ServerTimeNow());
}

void ShopManager::OfferAtMainMenu() {
    const std::string location = "mainMenu." + engine::EnumName(Game::SelectedSport());
    if (GetPlacementsByLocation(location).empty()) return;
    Game::Popups().OpenMainMenuOffer(location);
}

void ShopManager::OnDispose() {
    if (m_shopDataRefreshTimer) m_shopDataRefreshTimer->Dispose();
    m_shopDataRefreshTimer = nullptr;
    // Its scene object would outlive the application.
    if (m_coroutineHost) m_coroutineHost->Destroy();
}

}  // namespace Scrimlands
