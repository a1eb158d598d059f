#pragma once

#include "framework/services/mail/MailMessages.h"
#include "game/menus/popups/TapGuard.h"
#include "game/menus/popups/ZvPopupState.h"
#include "ui/elements/tree/UIElement.h"

namespace Scrimlands {

class MailInboxUIA;
class MailOpenUIA;
class MailBodyHeaderUIA;
class MailBodySubheaderUIA;
class MailBodySpritesUIA;
class MailBodyCopyUIA;
class MailBodyImageUIA;
class MailBodyButtonUIA;
class RewardClaim;

/// The inbox: a row for each mail that is valid now, rebuilt whenever the mail list changes.
class MailInboxPopup : public ZvPopupState {
public:
    MailInboxPopup() : ZvPopupState("MailInboxPopup") {}

    MailInboxUIA* InboxUIA() const { return m_uia.Get(); }

    /// Rebuilds the rows from the mail manager; the list given is not read.
    void MailListUpdate(const std::vector<MailResponseData>& _mails);

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    Ptr<MailInboxUIA> m_uia;
};

/// One opened mail: its body, block by block, and the button that claims what it carries.
class MailPopup : public ZvPopupState {
public:
    static constexpr char WELCOME_MAIL_CLAIM_TEXT[] = "welcome_mail_button_claim";

    MailPopup() : ZvPopupState("MailPopup") {}

    MailOpenUIA* OpenUIA() const { return m_uia.Get(); }
    const MailResponseData& Mail() const { return m_mail; }
    /// Whether a claim has been sent and not answered yet.
    bool IsClaiming() const { return m_claiming; }
    /// Whether it answers taps yet: a forced mail comes by itself, and holds them off as it comes.
    bool TakesTaps() const { return !m_tapGuard.Covers(); }

    /// Shows the mail; call it once the popup has entered.
    void ShowMail(const MailResponseData& _mail);
    void UpdateUI(const MailResponseData& _mail);
    void UpdateClaimButtonVisibility(const MailResponseData& _mail);
    void DestroyContent();

    Ptr<MailBodyHeaderUIA> CreateHeaderUI(UIElement _parent, const MailBodyEntryWithText& _entry);
    Ptr<MailBodySubheaderUIA> CreateSubheaderUI(UIElement _parent, const MailBodyEntryWithText& _entry);
    Ptr<MailBodySpritesUIA> CreateSpritesUI(UIElement _parent, const MailBodyEntryWithText& _entry);
    Ptr<MailBodyCopyUIA> CreateCopyUI(UIElement _parent, const MailBodyEntryWithText& _entry);
    Ptr<MailBodyImageUIA> CreateImageUI(UIElement _parent, const MailBodyEntryWithText& _entry);
    Ptr<MailBodyButtonUIA> CreateButtonUI(UIElement _parent, const ButtonMailBodyEntryData& _entry);

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    void Claim();
    void OnClose();
    /// Closed by the player, with the X or the top bar's back button.
    void OnBack();

    Ptr<MailOpenUIA> m_uia;
    MailResponseData m_mail;
    bool m_claiming = false;
    TapGuard m_tapGuard;
};

}  // namespace Scrimlands
