#pragma once

#include "framework/services/http/HttpManager.h"

namespace Scrimlands {

class RewardClaimPopup;
struct AddResourceResponseData;

/// The reward popup of a claim. It opens as the claim is sent, and reveals the grant when the answer arrives. The
/// grant is applied exactly once, also when the popup has gone meanwhile.
class RewardClaim : public Object {
public:
    /// Opens the popup at once. `onClose` runs once, when the claim is over: when the popup closes, or after the grant
    /// when the popup is gone. After a failure it waits for the grant that the prompt's retry brings, which a new
    /// popup reveals, so that the screen below shows what was granted, and not what stood before the claim.
    static Ptr<RewardClaim> Open(Action onClose = {});

    /// Hands the grant to the popup, which applies and reveals it; applies it here when the popup is gone.
    void Deliver(const AddResourceResponseData& resources);
    /// The claim's request failed: the waiting popup closes, so that the prompt stands over the screen below. A grant
    /// that a retry brings later is applied once and revealed in a new popup, whose close runs `onClose`.
    void Fail();
    /// The failure callback of the claim's request: `Fail`, then the shared prompts, whose retry may still deliver.
    FailureCallback Failure();
    /// Null once the popup is gone.
    RewardClaimPopup* Popup() const { return m_popup.Get(); }
    bool Delivered() const { return m_delivered; }

private:
    struct Closing;

    void OpenPopup();

    Weak<RewardClaimPopup> m_popup;
    /// Shared with the popup's close, which may come after this claim has gone.
    std::shared_ptr<Closing> m_closing;
    bool m_delivered = false;
    /// Whether the opener offers a mentor's unlock itself, kept for the popup that reveals a retry's grant.
    bool m_mentorUnlockByOpener = false;
};

}  // namespace Scrimlands
