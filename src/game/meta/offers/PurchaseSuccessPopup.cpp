#include "game/meta/offers/PurchaseSuccessPopup.h"

#include "game/layouts/containers/OfferContainers.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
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
    // The shop has applied the grant; what is left is to show it. Without a reward popup to reveal it, it flies to
    // the counters.
    if (!Game::Popups().OpenRewardClaim()) {
        if (ResourceOverlayUI* overlay = Game::ResourceOverlay())
            overlay->GiveResources(m_addedResources.addedResourceGroups);
    }
}

}  // namespace Scrimlands
