#pragma once

#include "game/menus/popups/ZvPopupState.h"

namespace Scrimlands {

class ZVContainerSettingsConfirmationUIA;

/// Asks before gems are spent: what is bought and its price, with a highlighted BUY and a Cancel. BUY runs the
/// purchase once, however often it is pressed; Cancel, like the back button, spends nothing.
class PurchaseConfirmationPopup : public ZvPopupState {
public:
    /// `title` names what is bought as its card does; `gems` is its price.
    PurchaseConfirmationPopup(std::string title, double gems, Action onBuy);

    ZVContainerSettingsConfirmationUIA* Content() const { return m_content.Get(); }
    /// Closes the question and buys; a second press finds nothing left to buy.
    void Buy();

protected:
    void OnEnter() override;
    void OnFocus() override;
    /// Reports leaving before it leaves, as the shop's popups do.
    void OnExit() override;

private:
    std::string m_title;
    double m_gems;
    Action m_onBuy;
    Ptr<ZVContainerSettingsConfirmationUIA> m_content;
};

}  // namespace Scrimlands
