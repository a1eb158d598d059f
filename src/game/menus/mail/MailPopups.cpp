/*
 * Shows the inbox and single mails, and claims the rewards attached to a mail. The inbox rebuilds
 * its list from the mail manager on entering and whenever the manager reports a change. A mail
 * popup is entered first and then given its mail through ShowMail, which keeps a copy and builds
 * the body block by block. Claim answers through callbacks that hold the popup only weakly, so the
 * outcome is dealt with even after it has closed. Leaving a mail asks the manager for the next
 * forced one.
 */
#include "game/menus/mail/MailPopups.h"

#include "framework/app/Log.h"
#include "framework/services/http/HttpManager.h"
#include "game/layouts/mail/MailBodyBlocks.h"
#include "game/layouts/mail/MailPanels.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/mail/MailEntryUI.h"
#include "game/meta/mail/TXMailManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/rewards/RewardClaim.h"
#include "game/protocol/records/Inventory.h"
#include "game/shell/Game.h"
#include "game/shell/analytics/ZVAdjustManager.h"

namespace Scrimlands {

// The inbox

void MailInboxPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_uia = New<MailInboxUIA>(UIA()->BaseElement());
    m_uia->SetAction("close", Bind(this, &MailInboxPopup::Exit));
    // The empty list is harmless, because the handler does not look at its argument.
    MailListUpdate({});
    Game::MailManager().OnMailListChanged.Add(this, &MailInboxPopup::MailListUpdate);
}

// Asks the manager for the valid mails instead of using the list it is passed, and replaces the
// entries as a whole, so repeated calls leave no duplicates.
void MailInboxPopup::MailListUpdate(const std::vector<MailResponseData>&) {
    if (!m_uia) return;
    const UIElement list = m_uia->MailList();
    list.DestroyChildren();
    for (const MailResponseData& mail : Game::MailManager().GetValidMailList()) New<MailEntryUI>(list, mail);
}

void MailInboxPopup::OnFocus() {
    ZvPopupState::OnFocus();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay())
        overlay->ShowBackButton(Bind(this, &MailInboxPopup::Exit), BackButtonText::MAIN_MENU, false);
}

void MailInboxPopup::OnExit() {
    ZvPopupState::OnExit();
    // Taken off so that the manager does not call a popup that has left.
    Game::MailManager().OnMailListChanged.Remove(this);
    m_uia = nullptr;
}

// One mail

void MailPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_uia = New<MailOpenUIA>(UIA()->BaseElement());
    m_uia->SetAction("close", Bind(this, &MailPopup::OnClose));
}

void MailPopup::OnClose() {
    Game::PlaySound("/UI/os-button-neg");
    OnBack();
}

// Both the close button and the top bar's back button end here, so the mail is confirmed as seen
// either way.
void MailPopup::OnBack() {
    Game::MailManager().ConfirmSeen(m_mail);
    Exit();
}

// Needs OnEnter to have built the layout; before that the mail is kept but nothing is drawn.
void MailPopup::ShowMail(const MailResponseData& _mail) {
    m_mail = _mail;
    if (!m_uia) return;
    // A forced mail comes by itself, over the menu or after the popup before it: a tap as it comes claims nothing.
    if (m_mail.isForced) m_tapGuard.Cover(*this, TapGuard::ARRIVING_SECONDS);
    m_uia->SetAction("claim", Bind(this, &MailPopup::Claim));
    UpdateUI(m_mail);
}

void MailPopup::UpdateUI(const MailResponseData& _mail) {
    if (!m_uia) return;
    // The old blocks go first, so a second call replaces the body instead of adding to it.
    DestroyContent();
    m_uia->SetParameterHeaderText(Localized(_mail.shortHeaderText));
    m_uia->SetParameterMailImage(_mail.mailImage);
    m_uia->SetParameterClaimButtonText(_mail.claimButton ? _mail.claimButton->text : std::string());
    UpdateClaimButtonVisibility(_mail);

    const UIElement content = m_uia->MailContent();
    for (const std::shared_ptr<MailBodyEntry>& entry : _mail.GetValidEntryList()) {
        // Button entries are told by their class, the rest by their type string. An entry that
        // carries no text, or whose type is not listed below, is skipped without a block.
        if (const auto* button = dynamic_cast<const ButtonMailBodyEntryData*>(entry.get())) {
            CreateButtonUI(content, *button);
            continue;
        }
        const auto* withText = dynamic_cast<const MailBodyEntryWithText*>(entry.get());
        if (!withText) continue;
        if (entry->type == "header")
            CreateHeaderUI(content, *withText);
        else if (entry->type == "subheader")
            CreateSubheaderUI(content, *withText);
        else if (entry->type == "sprites")
            CreateSpritesUI(content, *withText);
        else if (entry->type == "copy")
            CreateCopyUI(content, *withText);
        else if (entry->type == "image")
            CreateImageUI(content, *withText);
    }
}

// A mail without resources shows neither mark. One with resources shows the claim button while
// unclaimed, nothing while a claim is on its way, and the claimed mark afterwards.
void MailPopup::UpdateClaimButtonVisibility(const MailResponseData& _mail) {
    if (!m_uia) return;
    m_uia->SetParameterClaimVisible(!_mail.claimed && !m_claiming && !_mail.resources.empty());
    m_uia->SetParameterClaimedVisible(_mail.claimed && !_mail.resources.empty());
}

void MailPopup::DestroyContent() {
    if (m_uia) m_uia->MailContent().DestroyChildren();
}

Ptr<MailBodyHeaderUIA> MailPopup::CreateHeaderUI(UIElement _parent, const MailBodyEntryWithText& _entry) {
    auto block = New<MailBodyHeaderUIA>(_parent);
    block->SetParameterMailHeaderText(Localized(_entry.text));
    return block;
}

Ptr<MailBodySubheaderUIA> MailPopup::CreateSubheaderUI(UIElement _parent, const MailBodyEntryWithText& _entry) {
    auto block = New<MailBodySubheaderUIA>(_parent);
    block->SetParameterMailSubheaderText(Localized(_entry.text));
    return block;
}

Ptr<MailBodySpritesUIA> MailPopup::CreateSpritesUI(UIElement _parent, const MailBodyEntryWithText& _entry) {
    auto block = New<MailBodySpritesUIA>(_parent);
    // Passed on as it stands, without localization, unlike the header, subheader and copy texts.
    block->SetParameterMailSpritesText(_entry.text);
    return block;
}

Ptr<MailBodyCopyUIA> MailPopup::CreateCopyUI(UIElement _parent, const MailBodyEntryWithText& _entry) {
    auto block = New<MailBodyCopyUIA>(_parent);
    block->SetParameterMailCopyText(Localized(_entry.text));
    return block;
}

Ptr<MailBodyImageUIA> MailPopup::CreateImageUI(UIElement _parent, const MailBodyEntryWithText& _entry) {
    auto block = New<MailBodyImageUIA>(_parent);
    // Here the entry's text names the image and is not shown as words.
    block->SetParameterImage(_entry.text);
    return block;
}

Ptr<MailBodyButtonUIA> MailPopup::CreateButtonUI(UIElement _parent, const ButtonMailBodyEntryData& _entry) {
    auto block = New<MailBodyButtonUIA>(_parent);
    Color color;
    // A colour that cannot be parsed leaves the button in the layout's own colour.
    if (Color::TryParse(_entry.color, color)) block->SetParameterButtonColor(color);
    block->SetParameterFlashVisible(_entry.flashVisible);
    block->SetParameterMailButtonText(Localized(_entry.text));
    return block;
}

void MailPopup::Claim() {
    // One claim at a time: the button hides until the answer, and the mail counts as claimed only once the backend
    // has granted it.
    if (m_claiming || m_mail.claimed || m_mail.resources.empty()) return;
    // Set before the visibility update, which reads it to hide the button.
    m_claiming = true;
    Game::MailManager().ConfirmSeen(m_mail);
    UpdateClaimButtonVisibility(m_mail);

    // Opened before the request and shared by both answers: success delivers the resources through
    // it, failure runs its failure handler.
    const Ptr<RewardClaim> claim = RewardClaim::Open();
    // The id and the welcome flag are copied out because the callbacks may run when the popup and
    // its m_mail no longer exist.
    const std::string mailId = m_mail.mailId;
    const bool welcome = m_mail.claimButton && m_mail.claimButton->text == WELCOME_MAIL_CLAIM_TEXT;
    const Weak<MailPopup> popup(this);
    // Not bound to the popup: the grant and the mark must land even when the popup has closed meanwhile.
    Game::MailManager().Claim<ClaimMailResponse>(
        m_mail,
        [claim, mailId, welcome, popup](const ClaimMailResponse& response) {
            TXMailManager& mails = Game::MailManager();
            mails.SetClaimed(mailId, true);
            Game::PlaySound("/UI/os-button-pos");
            if (welcome) ZVAdjustManager::SendAdjustEvent(ZVAdjustManager::AdjustEvent::WELCOME_REWARD_CLAIMED);
            // The popup holds its own copy of the mail, which SetClaimed does not reach, so an
            // open popup is marked separately before its buttons are refreshed.
            if (MailPopup* open = popup.Get()) {
                open->m_claiming = false;
                open->m_mail.claimed = true;
                open->UpdateClaimButtonVisibility(open->m_mail);
            }
            mails.UpdateMailList();
            claim->Deliver(response.resources);
        },
        [popup, failed = claim->Failure()](IHttpRequest& request) {
            // The mail is still unclaimed, so clearing the flag brings the claim button back and
            // the player can try again.
            if (MailPopup* open = popup.Get()) {
                open->m_claiming = false;
                open->UpdateClaimButtonVisibility(open->m_mail);
            }
            failed(request);
        });
}

void MailPopup::OnFocus() {
    ZvPopupState::OnFocus();
    if (ResourceOverlayUI* overlay = Game::ResourceOverlay())
        overlay->ShowBackButton(Bind(this, &MailPopup::OnBack), BackButtonText::MAIN_MENU, false);
}

void MailPopup::OnExit() {
    ZvPopupState::OnExit();
    // Dropped before the next forced mail is asked for, so this popup has let go of its layout by
    // the time another may open.
    m_uia = nullptr;
    // Forced mails follow one another.
    Game::MailManager().ShowForcedMail(Game::Popups());
}

}  // namespace Scrimlands
