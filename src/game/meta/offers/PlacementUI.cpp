/*
 * Builds one shop placement on screen: its title, an offer view for each entry of the placement,
 * and a countdown when the placement has an expiry. The constructor does the building and wires
 * the timer, whose change and end events come back to UpdateTimer and TimerEnd. The placement's
 * data is not copied, so the shared shop is held beside the pointer to it. OnDestroy disposes the
 * timer, which calls into this object.
 */
#include "game/meta/offers/PlacementUI.h"

#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/menus/MenuTexts.h"
#include "game/meta/offers/OfferLayouts.h"
#include "game/meta/offers/OfferUI.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/shell/Game.h"
#include "game/shell/events/TimerUI.h"

namespace Scrimlands {

PlacementUI::PlacementUI(UIElement parent, const PlacementResponseData& placement,
                         ShopManager::SuccessCallback onSuccess, ShopManager::PurchaseFailureCallback onFailure)
    : BaseUI(parent),
      m_parent(parent),
      m_placementResponseData(&placement),
      OnPurchaseSuccess(std::move(onSuccess)),
      OnPurchaseFailure(std::move(onFailure)) {
    if (Game::TryInstance()) m_shop = Game::Shop().SharedShop();
    ZVContainerOfferPlacementUIA& uia = *UIA();
    uia.SetParameterTitleLocaId(Localized(placement.placementId));
    // The refresh button is never shown.
    uia.SetParameterRefreshButtonVisible(false);
    uia.SetParameterRefreshTimerVisible(placement.expiresAt.has_value());
    if (placement.expiresAt) {
        m_timerUI = &uia.RefreshTimer();
        m_timer = New<TimerUI>(*placement.expiresAt, 0);
        m_timer->OnChange.Add(this, &PlacementUI::UpdateTimer);
        m_timer->OnEnded.Add(this, &PlacementUI::TimerEnd);
    }
    // Made before the loop below and before TimerEnd can be called here, since both go through
    // this layout.
    m_placementLayoutUI = CreatePlacementLayout(placement.layout, uia.BaseElement());
    for (const OfferResponseData& offer : placement.offers) {
        // The constructor's parameters were moved from in the initialiser list, so the members are
        // passed on instead.
        m_placementLayoutUI->AddOffer(placement, offer, OnPurchaseSuccess, OnPurchaseFailure);
    }
    // A placement that has ended already shows its offers closed; its countdown would never end.
    if (placement.expiresAt && *placement.expiresAt <= App::ServerTimeNow()) TimerEnd();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->ShowBaseAndTicketResources();
}

void PlacementUI::UpdateTimer(const std::string& countdownText) {
    // A missing text and an empty one both end as an empty pattern, which the next line swaps for
    // the placeholder.
    const std::string pattern = App::LocalizationManager().GetString("timer_refresh_in").value_or("");
    const std::string text = WithCountdown(pattern.empty() ? "Timer refresh placeholder in: " : pattern, countdownText);
    // The countdown's element is held weakly, so a change that arrives after it has gone skips the
    // text.
    if (ZVTextTimerUIA* timer = m_timerUI.Get()) timer->SetParameterText(text);
    if (UIA()) UIA()->SetParameterRefreshButtonVisible(false);
}

void PlacementUI::TimerEnd() {
    for (const Ptr<OfferUI>& offer : m_placementLayoutUI->GetOffers()) {
        if (!offer->IsDestroyed()) offer->DisableOffer();
    }
}

void PlacementUI::OnDestroy() {
    if (m_timer) m_timer->Dispose();
    m_timer = nullptr;
}

}  // namespace Scrimlands
