/*
 * Hooks the game's popups into the platform layer's local links: a request for credentials opens
 * the prompt, and a page that fails to load becomes a notice. The prompt holds the reply callback
 * from its construction until Confirm, Cancel or OnExit spends it. All three go through Answer, so
 * the page gets at most one reply.
 */
#include "game/shell/auth/SignInPopup.h"

#include "engine/Engine.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "foundation/text/Strings.h"
#include "game/layouts/popups/InputPopups.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/menus/popups/OverlayPopups.h"
#include "game/menus/popups/PopupManager.h"
#include "game/shell/Game.h"
#include "game/shell/auth/ZelvaneAuthManager.h"
#include "ui/elements/controllers/InputField.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {

namespace {

/// A refusal stands out from the grey panel, as the name prompt's rules do.
const Color REFUSAL_COLOR = "000000";

}  // namespace

SignInPopup::SignInPopup(engine::CredentialsRequest request, engine::LocalLinks::CredentialsAnswer answer)
    : ZvPopupState(std::string(ANALYTICS_ID)), m_request(std::move(request)), m_answer(std::move(answer)) {}

void SignInPopup::Install() {
    engine::Engine::Current().Outside().Local().links.askForCredentials =
        [](const engine::CredentialsRequest& request, engine::LocalLinks::CredentialsAnswer answer) {
            // Without a game there are no popups to open, so the page gets an empty answer at once
            // instead of waiting for one.
            if (!Game::TryInstance()) return answer(std::nullopt);
            Game::Popups().Open(New<SignInPopup>(request, std::move(answer)));
        };
    engine::Engine::Current().Outside().Local().links.onPageFailed = [](const std::string& url, const std::string&) {
        if (!Game::TryInstance()) return;
        const std::string& accountHost = Game::ZelvaneAuthManager().GetAuthHost();
        // The added slash keeps a longer address from matching: with abc:80 as the host,
        // abc:8080/x is not taken for the account service.
        if (!accountHost.empty() && url.starts_with(accountHost + "/")) return TellNotPossible(NO_ANSWER_TEXT);
        New<GenericPopup>(std::string(PAGE_FAILED_TITLE), std::string(PAGE_FAILED_TEXT), "OK");
    };
}

void SignInPopup::Uninstall() {
    engine::LocalLinks& links = engine::Engine::Current().Outside().Local().links;
    links.askForCredentials = nullptr;
    links.onPageFailed = nullptr;
}

void SignInPopup::TellNotPossible(std::string_view text) {
    if (!Game::TryInstance()) return;
    New<GenericPopup>(std::string(NOT_POSSIBLE_TITLE), std::string(text), "OK");
}

void SignInPopup::OnEnter() {
    ZvPopupState::OnEnter();
    m_content = New<SignInPromptUIA>(UIA()->BaseElement());
    m_content->SetParameterTitle(m_request.realm.empty() ? "Sign in" : "Sign in to " + m_request.realm);
    m_content->SetParameterMessage(m_request.message);
    // Asked again after a refusal, the prompt keeps the name that was given; only the password is typed anew. The
    // page's reason then reads as a refusal, not as the hint of the first asking.
    if (!m_request.name.empty()) {
        m_content->MessageGraphics().SetUseGradient(false);
        m_content->MessageGraphics().SetColor(REFUSAL_COLOR);
    }
    m_content->NameController().SetText(m_request.name);
    m_content->PasswordController().SetText({});
    m_content->PasswordController().SetMasked(true);
    m_content->SetAction("sign_in_confirm", Bind(this, &SignInPopup::Confirm));
    m_content->SetAction("sign_in_cancel", Bind(this, &SignInPopup::Cancel));
}

void SignInPopup::OnExit() {
    // Does nothing after Confirm or Cancel, which have spent the callback. It replies only when
    // the popup is left in another way.
    Answer(std::nullopt);
    ZvPopupState::OnExit();
}

void SignInPopup::Confirm() {
    if (!m_content) return;
    const std::string name = Trim(m_content->NameController().GetValue());
    // A name of blanks alone leaves the prompt open and the callback unspent. The password is
    // passed on untrimmed.
    if (name.empty()) return;
    // Must come before Exit: OnExit would otherwise find the callback unspent and answer with no
    // credentials.
    Answer(engine::Credentials{name, m_content->PasswordController().GetValue()});
    Exit();
}

void SignInPopup::Cancel() {
    Answer(std::nullopt);
    Exit();
}

void SignInPopup::Answer(std::optional<engine::Credentials> given) {
    // The member is emptied before the call, so a callback that leads back here finds null and
    // does not run twice.
    if (const engine::LocalLinks::CredentialsAnswer answer = std::exchange(m_answer, nullptr)) answer(std::move(given));
}

}  // namespace Scrimlands
