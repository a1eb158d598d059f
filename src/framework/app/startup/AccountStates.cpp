/*
 * Loads the stored accounts, logs in, shows the terms of service and later checks the session
 * again. The account and login states start asynchronous work in `OnEnter` and finish from a bound
 * callback, so until it comes the stage stays open. The login sends the id that `AccountManager`
 * holds, so the accounts must be loaded first.
 */
#include "framework/app/startup/AccountStates.h"

#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/http/CoreRoutes.h"

namespace Tolvex {

namespace {

constexpr std::string_view LOGIN_CHANNEL = "LOGIN";
constexpr std::string_view RELOGIN_CHANNEL = "RELOGIN";

// Both terms states call this as they exit, even when no popup was shown, so it must do no harm in
// that case.
void PutAwayTerms() {
    StartupUI().HideTOSPopup();
    StartupUI().EnableLoadingBar();
}

}  // namespace

void LoadLocalAccountState::OnEnter() {
    StartupStage::OnEnter();
    StartupUI().SetLoadingBarText("Checking for local account");
    App::AccountManager().LoadAccounts(Bind(this, &LoadLocalAccountState::OnAccountsLoaded));
}

void LoadLocalAccountState::OnAccountsLoaded() {
    Log::AppInfo(App::AccountManager().LoginId() ? "LoadAccountsState: Existing account found."
                                                 : "LoadAccountsState: No existing account.");
    Finish();
}

void RefreshThirdPartyLoginState::OnEnter() {
    StartupStage::OnEnter();
    StartupUI().SetLoadingBarText("Logging in...");
}

void LoginState::OnEnter() {
    StartupStage::OnEnter();
    Log::Info(LOGIN_CHANNEL, "Start");
    Send();
}

// A failed request no longer moves the progress, which stays where it was until a retry puts a new
// request in `m_request`.
void LoginState::OnExecute() {
    if (m_request && !m_request->HasErrors()) SetProgress(m_request->DownloadProgress());
}

void LoginState::OnExit() {
    m_request.Reset();
    StartupStage::OnExit();
}

// Runs once on entry and again for each retry. The login id and locale are read afresh each time,
// and the new request replaces the old one in `m_request`.
void LoginState::Send() {
    const LoginRequest request{.loginId = App::AccountManager().LoginId(),
                               .locale = App::LocalizationManager().GetCurrentLocale(),
                               .background = false,
                               .platform = App::Platform()};
    App& app = App::Instance();
    const auto handler = std::make_shared<CompressedJsonResponseHandler<ILoginResponse>>(
        Bind(this, &LoginState::OnSuccess), Bind(this, &LoginState::OnFailure), app.CreateLoginResponse());
    m_request = CoreRoutes::Login(request, app.GetLoginHeaders(), handler);
}

void LoginState::OnSuccess(const ILoginResponse& response) {
    // The player would otherwise wait for ever at an answer that the game cannot take.
    if (RunGuarded("applying the login", [&] { App::Instance().OnCompleteLogin(response); })) {
        Finish();
    } else {
        App::Instance().PromptFatalError("Invalid login data");
    }
}

// Leaves the stage unfinished: only a retry whose answer is applied gets past it.
void LoginState::OnFailure() {
    Log::Info(LOGIN_CHANNEL, "Failed");
    App::Instance().PromptConnectionError(Bind(this, [this] {
        Log::Info(LOGIN_CHANNEL, "Retry");
        Send();
    }));
}

// With no popup to show, no consent callback will come, so the stage has to finish itself here.
// Otherwise `FinishIf` receives the player's answer, and a refusal keeps the stage open.
void ToSState::OnEnter() {
    if (!StartupUI().DisplayToSPopupBeforeLoginIfNecessary(Bind(this, &ToSState::FinishIf))) Finish();
    StartupStage::OnEnter();
}

void ToSState::OnExit() {
    PutAwayTerms();
    StartupStage::OnExit();
}

void ToSRequiredAfterLoginState::OnEnter() {
    if (StartupUI().DisplayToSPopupAfterLoginIfNecessary(Bind(this, &ToSRequiredAfterLoginState::FinishIf))) {
        StartupUI().DisableGameLogoSplash();
    } else {
        Finish();
    }
    StartupStage::OnEnter();
}

void ToSRequiredAfterLoginState::OnExit() {
    PutAwayTerms();
    StartupStage::OnExit();
}

void ReloginState::OnEnter() {
    const AccountManager& account = App::AccountManager();
    CoreRoutes::ReloginCheck(account.PlayerId(), account.SessionId(), Bind(this, &ReloginState::OnAnswer));
}

// A required relogin returns before the answer is applied or the state left, as the restart takes
// over from there.
void ReloginState::OnAnswer(const ReloginCheckResponse& response) {
    if (response.relogin) {
        Log::Error(RELOGIN_CHANNEL, "Relogin required.");
        App::Instance().Restart();
        return;
    }
    Log::Info(RELOGIN_CHANNEL, "No need for relogin.");
    App::AccountManager().ApplyReloginCheck(response);
    Exit();
}

}  // namespace Tolvex
