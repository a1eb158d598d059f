#include "game/shell/states/StartupStates.h"

#include "engine/EngineOptions.h"
#include "framework/app/Log.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/shell/Game.h"
#include "game/shell/ads/ExternalNotificationManager.h"
#include "game/shell/ads/FacebookSDKManager.h"
#include "game/shell/analytics/ZVAdjustManager.h"
#include "game/shell/auth/ZelvaneAuthManager.h"
#include "game/shell/consent/ZVCmpConsentManager.h"
#include "game/shell/dev/DEV.h"
#include "game/shell/events/InGameEventManager.h"
#include "game/shell/player/LocalPlayerData.h"
#include "game/shell/routes/Routes.h"
#include "game/shell/startup/StartupUIImpl.h"

namespace Scrimlands {

namespace {

bool IsPhone() {
    return App::Platform() == engine::PLATFORM_ANDROID || App::Platform() == engine::PLATFORM_IOS;
}

}  // namespace

// After a failed refresh

ZVTokenRefreshFailedReLoginState::ZVTokenRefreshFailedReLoginState(StartupUIImpl& startupUI)
    : m_startupUIImpl(&startupUI) {}

void ZVTokenRefreshFailedReLoginState::OnEnter() {
    StateTree::OnEnter();
    if (!Game::ZelvaneAuthManager().TokenRefreshFailed()) {
        Finish();
        return;
    }
    m_startupUIImpl->ShowZVAuthFailedReLogin(Bind(this, &ZVTokenRefreshFailedReLoginState::Login),
                                             Bind(this, &ZVTokenRefreshFailedReLoginState::Later));
}

void ZVTokenRefreshFailedReLoginState::Login() {
    Game::ZelvaneAuthManager().Login(Bind(this, &ZVTokenRefreshFailedReLoginState::Finish));
}

void ZVTokenRefreshFailedReLoginState::Later() {
    // The prompt stays on screen for a moment after the choice: a second tap would change the account again.
    if (IsDone()) return;
    App::AccountManager().ChangeAccountToAnyOtherThan(App::AccountManager().LoginId());
    // The expired tokens belong to the account that was left: the login must not carry them, and the next start
    // must not offer them again, where going on without them would lead back into the account that was left.
    ZelvaneAuthManager& auth = Game::ZelvaneAuthManager();
    auth.ForgetTokens();
    auth.DeleteAuthFile();
    Finish();
}

// Results of runs that a killed game did not send

void SendUnsentRunResultsState::OnEnter() {
    StateTree::OnEnter();
    const std::vector<UnsentRunResults::Result> results = UnsentRunResults::All();
    m_unanswered = results.size();
    if (results.empty()) return SetDone(true);
    for (const UnsentRunResults::Result& result : results) Send(result);
}

void SendUnsentRunResultsState::Send(const UnsentRunResults::Result& result) {
    Log::Info(fmt::format("Sending the result of a run of an earlier start: {}", result.path));
    const std::string requestId = result.requestId;
    Routes::ResendRunResult(
        result, Bind(this, &SendUnsentRunResultsState::Answered, requestId),
        Bind(this, [this, result](IHttpRequest& request) {
            if (HttpManager::IsConnectionError(request.StatusCode())) {
                App::Instance().PromptConnectionError(Bind(this, &SendUnsentRunResultsState::Send, result));
                return;
            }
            Log::Error(fmt::format("The result of a run of an earlier start was refused: {} {}", request.StatusCode(),
                                   request.ResponseContentAsString()));
            Answered(result.requestId);
        }));
}

void SendUnsentRunResultsState::Answered(const std::string& requestId) {
    UnsentRunResults::Forget(requestId);
    if (--m_unanswered == 0) SetDone(true);
}

// The notification question

void CheckConsentState::OnEnter() {
    StateTree::OnEnter();
    ExternalNotificationManager& notifications = Game::Notifications();
    if (!notifications.HasNotificationPermissionBeenAnswered()) {
        Finish();
        return;
    }
    notifications.UpdatePushNotificationStatus(Bind(this, [this](bool) { Finish(); }));
}

// The consent dialog

CmpState::CmpState(StartupUIImpl& startupUI) : m_startupUIImpl(&startupUI) {}

void CmpState::OnEnter() {
    StateTree::OnEnter();
    m_startupUIImpl->ShowCmpUI();
    if (IsPhone()) LoadCmp();
    if (DEV::IS_DEV() || !IsPhone()) Finish();
}

void CmpState::LoadCmp() {
    Game::Cmp().LoadCmp(Bind(this, &CmpState::Finish), Bind(this, &CmpState::ShowError));
}

void CmpState::ShowError() {
    m_startupUIImpl->ShowCmpErrorUI(Bind(this, &CmpState::LoadCmp));
}

// The offer to sign in

ZVLoginState::ZVLoginState(StartupUIImpl& startupUI) : m_startupUIImpl(&startupUI) {}

void ZVLoginState::OnEnter() {
    StateTree::OnEnter();
    // A player whose expired sign-in was just offered again has answered for this start: an account that they go on
    // with instead is offered its own at the next.
    const bool askedThisStart = Game::ZelvaneAuthManager().TokenRefreshFailed();
    if (Game::PlayerData().GetZVLoginStatus() != ZVLoginStatus::NOT_ASKED || !IsPhone() || askedThisStart) {
        SetDone(true);
        return;
    }
    m_startupUIImpl->ShowZVLogin(Bind(this, &ZVLoginState::Login), Bind(this, &ZVLoginState::Later));
}

void ZVLoginState::Login() {
    ZVAdjustManager::SendAdjustEvent(ZVAdjustManager::AdjustEvent::ZV_LOGIN);
    Game::ZelvaneAuthManager().Login(Bind(this, &ZVLoginState::LoggedIn));
}

void ZVLoginState::LoggedIn() {
    Game::InGameEvents().BroadcastEvent(PossibleEvent::ZV_ACCOUNT_REGISTERED);
    SetDone(true);
}

void ZVLoginState::Later() {
    ZVAdjustManager::SendAdjustEvent(ZVAdjustManager::AdjustEvent::LATER_CLICK);
    Game::PlayerData().SetZVLoginStatus(ZVLoginStatus::REFUSED);
    Game::InGameEvents().BroadcastEvent(PossibleEvent::DEVICE_ACCOUNT_REGISTERED);
    SetDone(true);
}

// The first consent

bool InitZVSdksWithConsentState::InitialInitDone() {
    const Game* game = Game::TryInstance();
    return game && game->InitialConsentInitDone();
}

void InitZVSdksWithConsentState::SetInitialInitDone(bool done) {
    Game::Instance().SetInitialConsentInitDone(done);
}

void InitZVSdksWithConsentState::OnEnter() {
    StateTree::OnEnter();
    Game::Cmp().SetConsentInfo();
    Game::FacebookSDK().InitConsent();
    SetInitialInitDone(true);
    SetDone(true);
}

}  // namespace Scrimlands
