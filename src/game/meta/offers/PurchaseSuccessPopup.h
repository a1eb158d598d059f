#pragma once

#include "game/menus/popups/ZvPopupState.h"
#include "game/protocol/records/Inventory.h"

namespace Scrimlands {

class ZVContainerPurchaseSuccessUIA;

/// Confirms a purchase, and hands what it granted to the reward popup that reveals it. The shop has applied the grant
/// by then, so closing this popup loses nothing.
class PurchaseSuccessPopup : public ZvPopupState {
public:
    explicit PurchaseSuccessPopup(AddResourceResponseData addedResources);

    const AddResourceResponseData& AddedResources() const { return m_addedResources; }
    /// Exits and opens the reward popup.
    void Proceed();

protected:
    void OnEnter() override;

private:
    AddResourceResponseData m_addedResources;
    Ptr<ZVContainerPurchaseSuccessUIA> m_content;
};

}  // namespace Scrimlands
