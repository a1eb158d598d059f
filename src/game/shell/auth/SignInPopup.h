#pragma once

#include "engine/platform/local/LocalServices.h"
#include "game/menus/popups/ZvPopupState.h"

namespace Scrimlands {

class SignInPromptUIA;

/// The game's own prompt in front of the account service's sign-in page on this machine, which asks for a name and a
/// password as a browser's sign-in does: the player enters them here, and they go to the page. Cancelling, or leaving
/// the popup, leaves the page.
class SignInPopup : public ZvPopupState {
public:
    static constexpr std::string_view ANALYTICS_ID = "SignInPopup";

    SignInPopup(engine::CredentialsRequest request, engine::LocalLinks::CredentialsAnswer answer);

    /// Lets the pages that the game opens on this machine ask with this popup, until `Uninstall`.
    static void Install();
    static void Uninstall();

    /// Gives the name and the password to the page, unless the name is empty.
    void Confirm();
    void Cancel();
    /// Null before entering.
    SignInPromptUIA* Content() const { return m_content.Get(); }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void Answer(std::optional<engine::Credentials> given);

    engine::CredentialsRequest m_request;
    engine::LocalLinks::CredentialsAnswer m_answer;
    Ptr<SignInPromptUIA> m_content;
};

}  // namespace Scrimlands
