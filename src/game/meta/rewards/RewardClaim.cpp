#include "game/meta/rewards/RewardClaim.h"

#include "game/menus/popups/PopupManager.h"
#include "game/menus/rewards/RewardClaimPopup.h"
#include "game/protocol/records/Inventory.h"
#include "game/shell/Game.h"

namespace Scrimlands {

Ptr<RewardClaim> RewardClaim::Open(Action onClose) {
    const Ptr<RewardClaim> claim = New<RewardClaim>();
    // It runs once: when the popup closes, or after the grant when the popup has gone or closed first.
    if (onClose) {
        auto pending = std::make_shared<Action>(std::move(onClose));
        claim->m_onClose = [pending] {
            if (Action run = std::exchange(*pending, {})) run();
        };
    }
    const Ptr<RewardClaimPopup> popup = Game::Popups().OpenRewardClaim();
    claim->m_popup = popup;
    if (popup && claim->m_onClose) popup->OnClose.Add(popup, claim->m_onClose);
    return claim;
}

void RewardClaim::Deliver(const AddResourceResponseData& resources) {
    if (m_delivered) return;
    m_delivered = true;
    const Ptr<RewardClaimPopup> popup(m_popup.Get());
    const bool revealed = popup && !popup->HasClosed();
    // The popup applies and reveals the grant; without one the popup manager applies it and flies it to the counters.
    Game::Popups().DeliverReward(popup, resources);
    if (!revealed && m_onClose) m_onClose();
}

void RewardClaim::Fail() {
    if (m_delivered) return;
    const Ptr<RewardClaimPopup> popup(m_popup.Get());
    if (popup && !popup->HasClosed()) {
        popup->Cancel();  // its closing runs onClose
    } else if (m_onClose) {
        m_onClose();
    }
}

FailureCallback RewardClaim::Failure() {
    return [claim = Ptr<RewardClaim>(this)](IHttpRequest& request) {
        claim->Fail();
        HttpManager::HandleError(request);
    };
}

}  // namespace Scrimlands
