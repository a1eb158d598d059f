#pragma once

#include "game/menus/popups/TapGuard.h"
#include "game/protocol/gamedata/Items.h"
#include "game/protocol/records/Inventory.h"

namespace Scrimlands {

class ZVContainerPurchaseSuccessUIA;

/// Confirms a purchase, and hands what it granted to the reward popup that reveals it. The shop has applied the grant
/// by then, so closing this popup loses nothing.
class PurchaseSuccessPopup : public ZvPopupState {
public:
    /// The receipt opens a frame or two after the press that paid, where that press's button was: a tap sooner than
    /// this after it came is the rest of a double tap on that button, and does not close it unread.
    static constexpr float TAPS_AFTER_SECONDS = 0.5f;

    /// What was bought, as the player saw it on its card: its title, its price in gems (none when it was free) and
    /// the items that the card showed, drawn again on the receipt.
    struct Receipt {
        std::string title;
        std::optional<double> gems;
        std::vector<std::shared_ptr<ItemResponseData>> items;
    };

    explicit PurchaseSuccessPopup(AddResourceResponseData addedResources, std::optional<Receipt> receipt = {});

    /// Opens the receipt of something bought for gems that grants no box to reveal, such as a wait skipped: the text
    /// of `titleId` names it, and its price is what the gems have dropped by since the player held `gemsBefore`.
    static Ptr<PurchaseSuccessPopup> OpenPaid(const std::string& titleId, int gemsBefore);

    const AddResourceResponseData& AddedResources() const { return m_addedResources; }
    ZVContainerPurchaseSuccessUIA* Content() const { return m_content.Get(); }
    /// How many of the items bought are drawn over the receipt's lines; none when the receipt names no items.
    int ItemsShown() const { return m_itemsShown; }
    /// Whether its button answers taps yet.
    bool TakesTaps() const { return !m_tapGuard.Covers(); }
    /// Exits and opens the reward popup, when there is a grant to reveal.
    void Proceed();

protected:
    void OnEnter() override;
    /// Reports leaving before it leaves, as the shop's popups do; the frame reports the state below once it is gone.
    void OnExit() override;

private:
    void showItems();

    AddResourceResponseData m_addedResources;
    std::optional<Receipt> m_receipt;
    Ptr<ZVContainerPurchaseSuccessUIA> m_content;
    int m_itemsShown = 0;
    TapGuard m_tapGuard;
};

}  // namespace Scrimlands
