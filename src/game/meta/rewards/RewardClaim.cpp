#include "game/meta/rewards/RewardClaim.h"

#include "game/menus/popups/PopupManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/protocol/records/Inventory.h"
#include "game/shell/Game.h"

#if __has_include("game/menus/rewards/RewardClaimPopup.h")
#include "game/menus/rewards/RewardClaimPopup.h"
#define SCRIMLANDS_HAS_REWARD_POPUP 1
#endif

namespace Scrimlands {

Ptr<RewardClaim> RewardClaim::Open(Action onClose) {
    const Ptr<RewardClaim> claim = New<RewardClaim>();
    // It runs once: when the popup closes, or after the grant when the popup has gone without closing first.
    if (onClose) {
        auto pending = std::make_shared<Action>(std::move(onClose));
        claim->m_onClose = [pending] {
            if (Action run = std::exchange(*pending, {})) run();
        };
    }
    const Ptr<RewardClaimPopup> popup = Game::Popups().OpenRewardClaim();
    claim->m_popup = popup;
#ifdef SCRIMLANDS_HAS_REWARD_POPUP
    if (popup && claim->m_onClose) popup->OnClose.Add(popup, claim->m_onClose);
#endif
    return claim;
}

void RewardClaim::Deliver(const AddResourceResponseData& resources) {
    if (m_delivered) return;
    m_delivered = true;
#ifdef SCRIMLANDS_HAS_REWARD_POPUP
    if (RewardClaimPopup* popup = m_popup.Get()) {
        popup->Proceed(resources);
        return;
    }
#endif
    // Without a popup to reveal it, the grant is applied and flown to the counters here.
    Game::Instance().ApplyResources(&resources);
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) overlay->GiveResources(resources.addedResourceGroups);
    if (m_onClose) m_onClose();
}

}  // namespace Scrimlands
