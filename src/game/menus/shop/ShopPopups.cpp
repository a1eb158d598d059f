/*
 * Runs four popups that sell placements: the whole shop, an offer over the main menu, the premium
 * pass offer and the answer to a shortfall. Entering looks placements up in the shop manager and
 * builds a PlacementUI for them inside the popup's frame, while focus sets up the top bar. The
 * shop and the main-menu offer also listen to OnShopDataUpdated and rebuild on each change, so
 * both must drop that listener on exit. Every popup turns the music's low-pass filter on when
 * entering and off when leaving, and the two calls have to stay paired.
 */
#include "game/menus/shop/ShopPopups.h"

#include "framework/app/Log.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/meta/offers/PlacementUI.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/shop/ShopManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

// Takes the pointer by reference so that the caller's own pointer is cleared too. An empty pointer
// is fine, which lets a first build call this as well.
void DestroyPlacement(Ptr<PlacementUI>& placement) {
    if (placement) placement->Destroy();
    placement = nullptr;
}

// Binds the back button to the popup that has the focus; every OnFocus calls it again, as another
// popup may have bound the button to itself meanwhile.
void ShowBackOnly(ZvPopupState& popup) {
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay())
        overlay->ShowBackButton(Bind(&popup, &ZvPopupState::Exit));
}

/// The shop's popups report leaving before they leave, as the frame reports it again once they are gone.
void ReportExit() {
    if (AnalyticsManager* analytics = App::TryAnalyticsManager()) analytics->CreateExitPopupStateChangeEvent();
}

// Gives a readable name for the log. A reason without a case is logged as its number, so a new
// enumerator still leaves a trace.
std::string FailureName(PurchaseFailType reason) {
    switch (reason) {
        case PurchaseFailType::SERVER_ERROR: return "SERVER_ERROR";
    }
    return std::to_string(static_cast<int>(reason));
}

}  // namespace

// The shop

ShopPopup::ShopPopup() : ZvPopupState("ShopPopup") {
    // Listens from construction on, before there is a frame to build in; OnExit removes the
    // listener.
    Game::Shop().OnShopDataUpdated.Add(this, &ShopPopup::UpdateShopPopup);
}

void ShopPopup::OnEnter() {
    ZvPopupState::OnEnter();
    Game::SetMusicLowPassEnabled(true);
    CreatePlacements();
}

// Rebuilds from nothing: the old cards are destroyed before new ones are made, so calling it
// repeatedly never doubles a card.
void ShopPopup::CreatePlacements() {
    for (Ptr<PlacementUI>& placement : m_placementUIs) DestroyPlacement(placement);
    m_placementUIs.clear();
    // An update may come before the popup has its frame. The list then stays empty, and OnEnter
    // builds it.
    if (!UIA()) return;
    ShopManager& shop = Game::Shop();
    for (const PlacementResponseData* placement : shop.GetPlacementsByLocation(LOCATION)) {
        // Skips placements with nothing left to sell, so the list can be shorter than what the
        // location returns, or empty.
        if (!placement || shop.CheckIfPlacementIsEmptyOrOfferUniqueContentsAreOwned(*placement)) continue;
        m_placementUIs.push_back(New<PlacementUI>(UIA()->ScrollContentContainer(), *placement));
    }
}

void ShopPopup::UpdateShopPopup() {
    CreatePlacements();
}

void ShopPopup::OnFocus() {
    ZvPopupState::OnFocus();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        overlay->ShowBackButton(Bind(this, &ShopPopup::Exit));
        overlay->ShowBaseAndTicketResources();
        overlay->ShowMentors(false);
    }
}

void ShopPopup::OnExit() {
    ReportExit();
    Game::Shop().OnShopDataUpdated.Remove(this);
    Game::SetMusicLowPassEnabled(false);
    ZvPopupState::OnExit();
}

// The main-menu offer

MainMenuOfferPopup::MainMenuOfferPopup(const PlacementResponseData& _placement)
    : ZvPopupState("MainMenuOfferPopup"), m_placementId(_placement.placementId) {}

void MainMenuOfferPopup::OnEnter() {
    ZvPopupState::OnEnter();
    // Looked up by id instead of keeping the constructor's reference, because OnShopUpdate has to
    // find the placement again after each change of the shop's data.
    m_placementResponseData = Game::Shop().GetPlacementById(m_placementId);
    BuildPlacement();
    // Over the placement, whose cards stand layers above the frame, and which a shop update rebuilds beneath it.
    m_tapGuard.Cover(*this, TAPS_AFTER_SECONDS);
    // Added only after the first lookup and build, so an update never meets a half-entered popup.
    Game::Shop().OnShopDataUpdated.Add(this, &MainMenuOfferPopup::OnShopUpdate);
    Game::SetMusicLowPassEnabled(true);
    Game::PlaySound("/UI/os-open-shop");
}

void MainMenuOfferPopup::BuildPlacement() {
    DestroyPlacement(m_placementUI);
    if (!m_placementResponseData || !UIA()) return;
    m_placementUI = New<PlacementUI>(UIA()->ScrollContentContainer(), *m_placementResponseData,
                                     Bind(this, &MainMenuOfferPopup::OnPurchaseSuccess),
                                     Bind(this, &MainMenuOfferPopup::OnPurchaseFailure));
}

void MainMenuOfferPopup::OnShopUpdate() {
    // The pointer is renewed before anything reads it. A null result means that the offer is gone,
    // so the popup leaves without rebuilding.
    m_placementResponseData = Game::Shop().GetPlacementById(m_placementId);
    if (!m_placementResponseData) {
        Exit();
        return;
    }
    BuildPlacement();
}

void MainMenuOfferPopup::OnPurchaseSuccess(const AddResourceResponseData&) {
    Log::Info("Placement: PURCHASE SUCCESS");
    Exit();
}

void MainMenuOfferPopup::OnPurchaseFailure(PurchaseFailType _reason) {
    Log::Info(fmt::format("Placement: PURCHASE FAILURE: {}", FailureName(_reason)));
    Exit();
}

void MainMenuOfferPopup::OnFocus() {
    ZvPopupState::OnFocus();
    ShowBackOnly(*this);
}

void MainMenuOfferPopup::OnExit() {
    // Removed first, so that no shop update can rebuild the placement or call Exit again while the
    // popup is leaving.
    Game::Shop().OnShopDataUpdated.Remove(this);
    ReportExit();
    ZvPopupState::OnExit();
    Game::SetMusicLowPassEnabled(false);
}

// The premium pass offer

PremiumPassOfferPopup::PremiumPassOfferPopup(const PlacementResponseData& _placement, Success _onPurchaseSuccess,
                                             Failure _onPurchaseFailure)
    : ZvPopupState("PremiumPassOfferPopup"), m_placementId(_placement.placementId) {
    // The weak handle lets a purchase outcome arrive after the popup is gone: Get() then gives
    // null, closing is skipped, and the opener's handler still runs. While the popup is there, it
    // closes before the handler runs, so the handler may open something else. An empty handler is
    // skipped.
    OnPurchaseSuccess = [popup = Weak<PremiumPassOfferPopup>(this),
                         then = std::move(_onPurchaseSuccess)](const AddResourceResponseData& added) {
        if (PremiumPassOfferPopup* open = popup.Get()) open->OnPurchaseSuccessPopup(added);
        if (then) then(added);
    };
    OnPurchaseFailure = [popup = Weak<PremiumPassOfferPopup>(this),
                         then = std::move(_onPurchaseFailure)](PurchaseFailType reason) {
        if (PremiumPassOfferPopup* open = popup.Get()) open->OnPurchaseFailurePopup(reason);
        if (then) then(reason);
    };
}

void PremiumPassOfferPopup::OnEnter() {
    ZvPopupState::OnEnter();
    Game::SetMusicLowPassEnabled(true);
    Game::PlaySound("/UI/os-open-shop");
    const PlacementResponseData* placement = Game::Shop().GetPlacementById(m_placementId);
    // Built once and not refreshed, as this popup does not listen to shop updates. If the
    // placement is gone by now, the frame stays empty and the back button still leaves.
    if (placement)
        m_placementUI =
            New<PlacementUI>(UIA()->ScrollContentContainer(), *placement, OnPurchaseSuccess, OnPurchaseFailure);
}

void PremiumPassOfferPopup::OnPurchaseSuccessPopup(const AddResourceResponseData&) {
    Log::Info("Placement: PURCHASE SUCCESS");
    // The outcome can come when the popup has already left by the back button; a second Exit is
    // avoided.
    if (IsEntered()) Exit();
}

void PremiumPassOfferPopup::OnPurchaseFailurePopup(PurchaseFailType _reason) {
    Log::Info(fmt::format("Placement: PURCHASE FAILURE: {}", FailureName(_reason)));
    if (IsEntered()) Exit();
}

void PremiumPassOfferPopup::OnFocus() {
    ZvPopupState::OnFocus();
    ShowBackOnly(*this);
}

void PremiumPassOfferPopup::OnExit() {
    ReportExit();
    ZvPopupState::OnExit();
    Game::SetMusicLowPassEnabled(false);
}

// The shortfall

void OutOfResourcesPopup::OnEnter() {
    ZvPopupState::OnEnter();
    // Switched on before the lookup can return early, so that the switch-off in OnExit matches it
    // on both paths.
    Game::SetMusicLowPassEnabled(true);
    Game::PlaySound("/UI/os-open-shop");
    const PlacementResponseData* placement = Game::Shop().GetFirstPlacementByLocation(m_location);
    if (!placement) {
        Log::Error(fmt::format("Couldn't open placement by location {} as no such placement exists", m_location));
        return;
    }
    m_placementUI = New<PlacementUI>(UIA()->ScrollContentContainer(), *placement);
}

void OutOfResourcesPopup::OnFocus() {
    ZvPopupState::OnFocus();
    ShowBackOnly(*this);
}

void OutOfResourcesPopup::OnExit() {
    ReportExit();
    ZvPopupState::OnExit();
    Game::SetMusicLowPassEnabled(false);
}

}  // namespace Scrimlands
