/*
 * Carries the account tokens from the disk, a refresh or a sign-in to the backend. Login marks a
 * sign-in as pending, and the deep link that answers it leads through SetAuthInfo to Link, either
 * at once or, without a session, from OnLoginCompleted. Tokens from a sign-in reach the disk only
 * in OnLinked, while refreshed ones are saved as soon as they arrive.
 */
#include "game/shell/auth/ZelvaneAuthManager.h"

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/SystemServices.h"
#include "engine/time/Time.h"
#include "engine/web/Url.h"
#include "framework/app/Log.h"
#include "framework/app/managers/DeepLinkManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/http/HttpManager.h"
#include "framework/services/http/IHttpRequest.h"
#include "framework/services/http/Route.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/protocol/messages/Account.h"
#include "game/shell/auth/SignInPopup.h"
#include "game/shell/player/LocalPlayerData.h"
#include "game/shell/routes/Routes.h"

namespace Scrimlands {

namespace {

constexpr std::string_view CHANNEL = "ZV AUTH";

}  // namespace

ZelvaneAuthManager::ZelvaneAuthManager(std::string authHost, std::string authApplicationId)
    : m_authHost(std::move(authHost)), m_authApplicationId(std::move(authApplicationId)) {
    LoadAuthInfoFromDisk();
    App::DeepLinkManager().OnDeepLinkActivated.Add(this, &ZelvaneAuthManager::OnDeepLinkActivated);
}

bool ZelvaneAuthManager::IsZVAuthInfoAvailable() const {
    // An empty id token counts as none, so an empty string from GetIdToken has a single meaning.
    return m_authInfo && m_authInfo->id_token && !m_authInfo->id_token->empty();
}

std::string ZelvaneAuthManager::GetIdToken() const {
    return IsZVAuthInfoAvailable() ? *m_authInfo->id_token : std::string();
}

bool ZelvaneAuthManager::ShouldRefreshCurrentToken() const {
    const std::optional<JwtPayload> payload = JwtPayload::Decode(GetIdToken());
    if (!payload) {
        Log::Warning(CHANNEL, "The stored id token cannot be read; it counts as expired");
        return true;
    }
    const engine::DateTime now = engine::Engine::Current().Time().UtcNow();
    // The grace period is turned into milliseconds. At 10 seconds, a token with 9 seconds left is
    // due for a refresh and one with 11 is not.
    return payload->getExpiryTime() < now + engine::TimeSpan(GRACE_PERIOD_IN_SECONDS * 1000);
}

Ptr<IHttpRequest> ZelvaneAuthManager::RefreshTokens(Action onSuccess, Action onFailure) {
    // A missing refresh token becomes an empty string and does not hold the request back.
    const ZVAuthRequest body{m_authInfo && m_authInfo->refresh_token ? *m_authInfo->refresh_token : std::string()};
    return Route(std::string(REFRESH_ROUTE))
        .PostUncompressed(body)
        .AddHeader("Authorization", GetIdToken())
        .AddHeader("Content-Type", "application/json")
        .WithUncompressedJsonResponse<ZVAuthInfo>(
            Bind(this,
                 [this, onSuccess, onFailure](const ZVAuthInfo& info) { OnRefreshed(info, onSuccess, onFailure); }),
            Bind(this, [this, onFailure](IHttpRequest& request) { OnRefreshError(request, onFailure); }))
        .SendTo(m_authHost);
}

void ZelvaneAuthManager::OnRefreshed(const ZVAuthInfo& refreshed, const Action& onSuccess, const Action& onFailure) {
    // An answer without an id token would leave nothing to log in with: it counts as a failed refresh.
    if (!refreshed.id_token || refreshed.id_token->empty()) {
        OnRefreshFailed(onFailure);
        return;
    }
    Log::Info(CHANNEL, "Token refresh OK");
    // The answer replaces the whole set; nothing of the old tokens is merged into it.
    m_authInfo = refreshed;
    SaveAuthInfo(*m_authInfo);
    if (onSuccess) onSuccess();
}

void ZelvaneAuthManager::OnRefreshError(IHttpRequest& request, const Action& onFailure) {
    // Without an answer, or with one that asks to come back later, the tokens may well be good: calling them expired
    // would offer to leave the account that they sign in to. The player retries, as with any unanswered request.
    if (!HttpManager::IsConnectionError(request.StatusCode())) return OnRefreshFailed(onFailure);
    Log::Warning(CHANNEL, fmt::format("Token refresh not answered: {}", request.StatusCode()));
    HttpManager* http = &App::HttpManager();
    // Neither callback has run by now, so a caller such as the start-up step goes on waiting. The
    // captured Ptr keeps the request alive for as long as the prompt may resend it.
    App::Instance().PromptConnectionError(
        Bind(http, [http, failed = Ptr<IHttpRequest>(&request)] { http->ResendRequest(*failed); }));
}

void ZelvaneAuthManager::OnRefreshFailed(const Action& onFailure) {
    Log::Error(CHANNEL, "Token refresh failed");
    // Set before the callback, so that the callback already sees the failure.
    m_tokenRefreshFailed = true;
    if (onFailure) onFailure();
}

bool ZelvaneAuthManager::IsSignInOffered() const {
    const std::optional<engine::Url> host = engine::Url::Parse(m_authHost);
    // Login joins the host and the application id into one address, so both are needed.
    return host && host->IsWeb() && !m_authApplicationId.empty();
}

void ZelvaneAuthManager::Login(Action onSuccess) {
    // iOS is let through without a service because Login opens no page there; it only marks the
    // sign-in as pending.
    if (App::Platform() != engine::PLATFORM_IOS && !IsSignInOffered()) {
        // Opening nothing would leave the player pressing a button that does nothing.
        Log::Error(CHANNEL, "No account service is set up: signing in is not possible");
        SignInPopup::TellNotPossible(SignInPopup::NO_SERVICE_TEXT);
        return;
    }
    // The callback and the flag are set before the page opens, so that its answer finds them in
    // place. A second Login replaces the callback of the first.
    m_onManualLoginSuccess = std::move(onSuccess);
    m_loginPending = true;
    if (App::Platform() == engine::PLATFORM_IOS) return;
    engine::Engine::Current().Outside().Links().OpenUrl(m_authHost + "/?application=" + m_authApplicationId);
}

void ZelvaneAuthManager::OnDeepLinkActivated(const DeepLinkPart& link) {
    if (link.path != LOGIN_SUCCESS_PATH) return;
    // Tokens are taken only as the answer to a sign-in that this game started.
    if (!m_loginPending) {
        Log::Warning(CHANNEL, "A sign-in answer arrived without a sign-in; it is ignored");
        return;
    }
    Log::Info(CHANNEL, "Login successful");
    const auto param = [&](std::string_view key) -> std::optional<std::string> {
        const auto found = link.urlParams.find(std::string(key));
        if (found == link.urlParams.end()) return std::nullopt;
        return engine::UnescapeUrl(found->second);
    };
    ZVAuthInfo info{param("uid"), param("id_token"), param("access_token"), param("refresh_token")};
    // All four values are required. An incomplete link leaves the sign-in pending, so a complete
    // one that follows is still taken.
    if (!info.uid || !info.id_token || !info.access_token || !info.refresh_token) return;
    // Cleared as soon as the tokens are accepted, so the same link activated again is ignored.
    m_loginPending = false;
    SetAuthInfo(std::move(info));
    if (m_onManualLoginSuccess) {
        // The callback is moved out and the member cleared before it runs. If it calls Login
        // again, the new callback is not wiped afterwards.
        const Action onSuccess = std::move(m_onManualLoginSuccess);
        m_onManualLoginSuccess = nullptr;
        onSuccess();
    }
}

void ZelvaneAuthManager::SetAuthInfo(ZVAuthInfo authInfo) {
    m_authInfo = std::move(authInfo);
    // Linking needs a session: a sign-in given again at start-up, before the backend login, is linked once the login
    // has made one. Sent without it, the link would be refused and the new tokens never kept.
    m_linkAfterLogin = App::AccountManager().SessionId().empty();
    if (m_linkAfterLogin) {
        Log::Info(CHANNEL, "Linking after the login");
    } else {
        Link();
    }
    // Raised whether or not the link has been sent: listeners can count on the tokens being held,
    // but not on their being linked or saved.
    OnTokensReceived.Raise();
}

void ZelvaneAuthManager::OnLoginCompleted() {
    if (!m_linkAfterLogin) return;
    // Clearing the flag first makes this happen once per sign-in. ForgetTokens may have dropped
    // the tokens in the meantime, hence the check that follows.
    m_linkAfterLogin = false;
    if (IsZVAuthInfoAvailable()) Link();
}

void ZelvaneAuthManager::Link() {
    Routes::LinkZvAuthToAccount(ZelvaneLoginRequest{GetIdToken()}, Bind(this, &ZelvaneAuthManager::OnLinked));
}

void ZelvaneAuthManager::OnLinked(const ZelvaneLoginResponse& response) {
    Log::Info(CHANNEL, "Linking succesful");
    // The tokens may have been let go while the request was under way; the file is then left as it
    // is.
    if (m_authInfo) SaveAuthInfo(*m_authInfo);
    App::AccountManager().StoreAccount(response.loginId);
    if (auto* playerData = App::GetManager<PlayerDataManager>()) playerData->SetZVLoginStatus(ZVLoginStatus::LOGGED_IN);
    // Comes last, so that the tokens and the account are stored before the game starts anew and
    // reads them.
    if (response.relogin) App::Instance().Restart();
}

void ZelvaneAuthManager::SaveAuthInfo(const ZVAuthInfo& authInfo) {
    App::FileManager().SaveText(JsonConversions::ToJson(authInfo, false, nullptr), AUTH_FOLDER, AUTH_FILE, true);
}

void ZelvaneAuthManager::LoadAuthInfoFromDisk() {
    // Without a file the held tokens stay as they are, which during construction means none.
    if (!App::FileManager().FileExists(AUTH_FOLDER, AUTH_FILE)) return;
    m_authInfo = App::FileManager().LoadJson<ZVAuthInfo>(AUTH_FOLDER, AUTH_FILE);
}

void ZelvaneAuthManager::DeleteAuthFile() {
    if (App::FileManager().FileExists(AUTH_FOLDER, AUTH_FILE)) App::FileManager().DeleteFile(AUTH_FOLDER, AUTH_FILE);
}

void ZelvaneAuthManager::Logout() {
    // The file decides, not the tokens in memory, so logging out still works after ForgetTokens.
    if (!App::FileManager().FileExists(AUTH_FOLDER, AUTH_FILE)) return;
    DeleteAuthFile();
    App::AccountManager().RemoveAccount();
    App::Instance().Restart();
}

void ZelvaneAuthManager::OnDispose() {
    // At shutdown the app or the deep link manager may already be gone, and then there is nothing
    // to unsubscribe from.
    if (DeepLinkManager* links = App::TryInstance() ? App::GetManager<DeepLinkManager>() : nullptr) {
        links->OnDeepLinkActivated.Remove(this);
    }
}

}  // namespace Scrimlands
