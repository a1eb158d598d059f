/*
 * Asks the player to confirm spending gems and runs the purchase only from the confirm button. A
 * caller builds the sentence with one of the question helpers and passes it to Ask with the action
 * to run. OnEnter fills the popup and wires its two buttons, and OnFocus ties the overlay's back
 * button to the same exit as Cancel. The pending action is the state that matters: Buy takes it
 * out before doing anything else.
 */
#include "game/meta/offers/PurchaseConfirmationPopup.h"

#include "foundation/text/Strings.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/layouts/popups/ZVContainerSettingsConfirmationUIA.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

constexpr Color BUY_COLOR = DialogColors::INVITING;
constexpr Color BUY_TEXT_COLOR = "000000";

// Shows text that is already put together, so the line's localisation id is cleared before the
// content is set.
void Say(Text& line, const std::string& text) {
    line.SetLocalizationId("");
    line.SetContent(text);
}

}  // namespace

PurchaseConfirmationPopup::PurchaseConfirmationPopup(std::string question, Action onBuy)
    : ZvPopupState("PurchaseConfirmationPopup"), m_question(std::move(question)), m_onBuy(std::move(onBuy)) {}

Ptr<PurchaseConfirmationPopup> PurchaseConfirmationPopup::Ask(std::string question, Action onBuy) {
    return Game::Popups().Open(New<PurchaseConfirmationPopup>(std::move(question), std::move(onBuy)));
}

std::string PurchaseConfirmationPopup::BuyQuestion(const std::string& title, double gems) {
    // The price is a double here and keeps at most two decimals, so 40 reads "40" and 2.5 reads
    // "2.5"; the other two questions take whole gems.
    const std::string price = FormatNumber(gems, "0.##");
    return LocalizedFormat("purchase_confirm_question", title, price, "Buy " + title + " for " + price + " gems?");
}

std::string PurchaseConfirmationPopup::SkipQuestion(int gems) {
    const std::string price = std::to_string(gems);
    return LocalizedFormat("purchase_confirm_skip", price, "Skip the wait for " + price + " gems?");
}

std::string PurchaseConfirmationPopup::MissionsQuestion(int gems) {
    const std::string price = std::to_string(gems);
    return LocalizedFormat("purchase_confirm_missions", price, "New missions for " + price + " gems?");
}

void PurchaseConfirmationPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_content = New<ZVContainerSettingsConfirmationUIA>(UIA()->StaticContentContainer());
    ZVContainerSettingsConfirmationUIA& content = *m_content;
    // The button is given a text id, unlike the two lines below, which get finished sentences
    // through Say.
    content.SetParameterSettingsConfirmationConfirmButtonText("purchase_confirm_buy");
    content.SetParameterSettingsConfirmationButtonColor(BUY_COLOR);
    content.SetParameterSettingsConfirmationButtonTextColor(BUY_TEXT_COLOR);
    // What is bought and its price, and the gems that it comes out of.
    Say(content.ConfirmationHeaderTextGraphics(), m_question);
    // Read once on entering; nothing in this class refreshes the line if the balance changes while
    // the popup is open.
    const std::string gems = std::to_string(Game::PlayerData().Gems());
    Say(content.Text1Graphics(), LocalizedFormat("purchase_confirm_balance", gems, "You have " + gems + " gems."));
    // The layout is a settings confirmation used again here, and its delete button plays the part
    // of BUY.
    content.DeleteButtonController().SetClickAction(Bind(this, &PurchaseConfirmationPopup::Buy));
    content.CancelButtonController().SetClickAction(Bind(this, &PurchaseConfirmationPopup::Exit));
}

void PurchaseConfirmationPopup::OnFocus() {
    ZvPopupState::OnFocus();
    // The gems that the price comes out of stay in sight; going back is the same as Cancel.
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay()) {
        overlay->ShowBackButton(Bind(this, &PurchaseConfirmationPopup::Exit));
        overlay->ShowBaseAndTicketResources();
        overlay->ShowMentors(false);
    }
}

void PurchaseConfirmationPopup::Buy() {
    // Emptying the member first is what makes the purchase run once: a second press gets an empty
    // action and returns on the next line, without a second Exit.
    Action buy = std::exchange(m_onBuy, {});
    if (!buy) return;
    // Exit may drop the last other reference to this popup, so one is held until the method
    // returns. The action is a local by now and does not depend on the member.
    const Ptr<Object> keepAlive(this);
    // The question is gone before the purchase opens anything of its own over the screen it was asked on.
    Exit();
    buy();
}

void PurchaseConfirmationPopup::OnExit() {
    if (AnalyticsManager* analytics = App::TryAnalyticsManager()) analytics->CreateExitPopupStateChangeEvent();
    ZvPopupState::OnExit();
}

}  // namespace Scrimlands
