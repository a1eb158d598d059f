#include "game/meta/offers/PurchaseSuccessPopup.h"

#include "game/layouts/containers/OfferContainers.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/menus/popups/PopupManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

PurchaseSuccessPopup::PurchaseSuccessPopup(AddResourceResponseData addedResources)
    : ZvPopupState("PurchaseSuccessPopup"), m_addedResources(std::move(addedResources)) {}

void PurchaseSuccessPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_content = New<ZVContainerPurchaseSuccessUIA>(UIA()->StaticContentContainer());
    m_content->SetAction("yes_button", Bind(this, &PurchaseSuccessPopup::Proceed));
    Game::PlaySound("/UI/os-claim");
}

void PurchaseSuccessPopup::Proceed() {
    const Ptr<Object> keepAlive(this);
    Exit();
    // The reward popup reveals the grant (it waits for the popup to have entered); without one it flies to the
    // counters. The shop has applied the same blocks already, and applying them again changes nothing.
    PopupManager& popups = Game::Popups();
    popups.DeliverReward(popups.OpenRewardClaim(), m_addedResources);
}

}  // namespace Scrimlands
