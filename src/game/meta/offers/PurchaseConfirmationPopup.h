#pragma once

#include "game/menus/popups/ZvPopupState.h"

namespace Scrimlands {

class ZVContainerSettingsConfirmationUIA;

/// Asks before gems are spent: what is bought and its price, with a highlighted BUY and a Cancel. BUY runs the
/// purchase once, however often it is pressed; Cancel, like the back button, spends nothing.
class PurchaseConfirmationPopup : public ZvPopupState {
public:
    /// `question` says what is bought and for how many gems, as the player reads it.
    PurchaseConfirmationPopup(std::string question, Action onBuy);

    /// Asks over the active screen.
    static Ptr<PurchaseConfirmationPopup> Ask(std::string question, Action onBuy);
    /// "Buy Street Cred for 40 gems?": `title` names what is bought as its card does.
    static std::string BuyQuestion(const std::string& title, double gems);
    /// "Skip the wait for 20 gems?": a rank trial played now instead of after its wait.
    static std::string SkipQuestion(int gems);
    /// "New missions for 10 gems?": the missions' refresh bought now instead of after its wait.
    static std::string MissionsQuestion(int gems);

    ZVContainerSettingsConfirmationUIA* Content() const { return m_content.Get(); }
    /// Closes the question and buys; a second press finds nothing left to buy.
    void Buy();

protected:
    void OnEnter() override;
    void OnFocus() override;
    /// Reports leaving before it leaves, as the shop's popups do.
    void OnExit() override;

private:
    std::string m_question;
    Action m_onBuy;
    Ptr<ZVContainerSettingsConfirmationUIA> m_content;
};

}  // namespace Scrimlands
