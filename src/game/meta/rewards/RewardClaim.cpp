#include "game/meta/rewards/RewardClaim.h"

#include "game/menus/popups/PopupManager.h"
#include "game/menus/rewards/RewardClaimPopup.h"
#include "game/protocol/records/Inventory.h"
#include "game/shell/Game.h"

namespace Scrimlands {

struct RewardClaim::Closing {
    Action onClose;
    /// The claim failed and no grant has come since: the popup's close is not the claim's end.
    bool failed = false;

    void Run() {
        if (Action run = std::exchange(onClose, {})) run();
    }
};

Ptr<RewardClaim> RewardClaim::Open(Action onClose) {
    const Ptr<RewardClaim> claim = New<RewardClaim>();
    claim->m_closing = std::make_shared<Closing>(Closing{.onClose = std::move(onClose)});
    claim->OpenPopup();
    return claim;
}

void RewardClaim::OpenPopup() {
    const Ptr<RewardClaimPopup> popup = Game::Popups().OpenRewardClaim();
    m_popup = popup;
    if (!popup) return;
    if (m_mentorUnlockByOpener) popup->LeaveMentorUnlockToOpener();
    if (m_closing->onClose) {
        popup->OnClose.Add(popup, [closing = m_closing] {
            if (!closing->failed) closing->Run();
        });
    }
}

void RewardClaim::Deliver(const AddResourceResponseData& resources) {
    if (m_delivered) return;
    m_delivered = true;
    // The popup of a claim that failed has closed for the prompt: the grant that the prompt's retry brings is revealed
    // in a popup of its own, as it would have been without the failure.
    const bool failed = std::exchange(m_closing->failed, false);
    if (const RewardClaimPopup* popup = m_popup.Get(); failed && (!popup || popup->HasClosed())) OpenPopup();
    const Ptr<RewardClaimPopup> popup(m_popup.Get());
    const bool revealed = popup && !popup->HasClosed();
    // The popup applies and reveals the grant; without one the popup manager applies it and flies it to the counters.
    Game::Popups().DeliverReward(popup, resources);
    if (!revealed) m_closing->Run();
}

void RewardClaim::Fail() {
    if (m_delivered) return;
    // The prompt that follows offers only a retry, or a restart: the claim ends with the retry's grant.
    m_closing->failed = true;
    if (RewardClaimPopup* popup = m_popup.Get(); popup && !popup->HasClosed()) {
        m_mentorUnlockByOpener = popup->MentorUnlockLeftToOpener();
        popup->Cancel();
    }
}

FailureCallback RewardClaim::Failure() {
    return [claim = Ptr<RewardClaim>(this)](IHttpRequest& request) {
        claim->Fail();
        HttpManager::HandleError(request);
    };
}

}  // namespace Scrimlands
