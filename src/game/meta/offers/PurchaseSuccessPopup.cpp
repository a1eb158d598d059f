#include "game/meta/offers/PurchaseSuccessPopup.h"

#include "game/layouts/containers/OfferContainers.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/menus/popups/PopupManager.h"
#include "game/shell/Game.h"

// The reward popup is another screen's; until it exists the grant, which the shop has applied, is not revealed.
#if __has_include("game/menus/popups/RewardClaimPopup.h")
#include "game/menus/popups/RewardClaimPopup.h"
#define SCRIMLANDS_HAS_REWARD_POPUP 1
#endif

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
#ifdef SCRIMLANDS_HAS_REWARD_POPUP
    Game::Popups().OpenRewardClaim(
        [resources = m_addedResources](RewardClaimPopup& popup) { popup.Proceed(resources); });
#else
    Game::Popups().OpenRewardClaim();
#endif
}

}  // namespace Scrimlands
