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

    /// What the player is told when signing in cannot go on.
    static constexpr std::string_view NOT_POSSIBLE_TITLE = "SIGN IN";
    static constexpr std::string_view NO_SERVICE_TEXT = "Signing in is not available: no account service is set up.";
    static constexpr std::string_view NO_ANSWER_TEXT =
        "The account service does not answer, so you cannot sign in now. Try again later.";
    /// What the player is told when another page on this machine cannot be shown.
    static constexpr std::string_view PAGE_FAILED_TITLE = "PAGE NOT SHOWN";
    static constexpr std::string_view PAGE_FAILED_TEXT = "The page could not be opened. Try again later.";

    /// Lets the pages that the game opens on this machine ask with this popup, and tell the player when they cannot
    /// be shown, until `Uninstall`.
    static void Install();
    static void Uninstall();

    /// Tells the player, in place of a sign-in that would do nothing. Nothing without a game.
    static void TellNotPossible(std::string_view text);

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
