#include "game/meta/offers/PurchaseSuccessPopup.h"

#include "game/layouts/containers/OfferContainers.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/rewards/RewardClaimPopup.h"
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
    // The reward popup shows nothing until it has the grant, and then reveals it (applying it again changes nothing:
    // it holds the whole inventory). Without a reward popup to reveal it, it flies to the counters.
    const Ptr<RewardClaimPopup> reveal = Game::Popups().OpenRewardClaim();
    if (reveal) {
        Game::Popups().DeliverReward(reveal, m_addedResources);
    } else if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        overlay->GiveResources(m_addedResources.addedResourceGroups);
    }
}

}  // namespace Scrimlands
