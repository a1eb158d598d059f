#pragma once

#include "framework/app/Manager.h"
#include "game/shell/auth/ZVAuthInfo.h"

namespace Tolvex {
class IHttpRequest;
struct DeepLinkPart;
}  // namespace Tolvex

namespace Scrimlands {

struct ZelvaneLoginResponse;

/// Signs the player in with the publisher's account: the sign-in page opens in the browser, the tokens come back
/// through a deep link, and are linked to the game account and kept encrypted. While tokens are kept, the backend
/// login carries the id token, which is refreshed at start-up when it is about to expire.
class ZelvaneAuthManager : public Manager {
public:
    static constexpr int GRACE_PERIOD_IN_SECONDS = 10;
    static constexpr std::string_view AUTH_FOLDER = "Accounts";
    static constexpr std::string_view AUTH_FILE = "zv-auth";
    static constexpr std::string_view REFRESH_ROUTE = "/api/v1/account-session/refresh";
    static constexpr std::string_view LOGIN_SUCCESS_PATH = "login_success";

    /// Reads the stored tokens.
    ZelvaneAuthManager(std::string authHost, std::string authApplicationId);

    /// Tokens are held, with an id token.
    bool IsZVAuthInfoAvailable() const;
    /// Empty when no tokens are held.
    std::string GetIdToken() const;
    const std::string& GetAuthHost() const { return m_authHost; }
    /// Whether the id token expires within the grace period. A token that cannot be read counts as expired.
    bool ShouldRefreshCurrentToken() const;
    /// The tokens held, if any.
    const std::optional<ZVAuthInfo>& AuthInfo() const { return m_authInfo; }

    /// Trades the refresh token for new tokens. A refusal sets `TokenRefreshFailed` and shows no prompt; a request that
    /// is not answered is offered to the player to retry, and ends only when it is answered.
    Ptr<IHttpRequest> RefreshTokens(Action onSuccess, Action onFailure);
    bool TokenRefreshFailed() const { return m_tokenRefreshFailed; }

    /// Whether an account service is set up to sign in with: a web address and the game's id there.
    bool IsSignInOffered() const;
    /// Opens the sign-in page. `onSuccess` runs when its tokens arrive, which only a sign-in in progress accepts.
    /// Without an account service the player is told so, and nothing is opened.
    void Login(Action onSuccess);
    void Login() { Login(nullptr); }
    bool IsLoginPending() const { return m_loginPending; }

    /// Holds the tokens and links them to the game account; once linked they are saved. Before the backend login
    /// they are linked by `OnLoginCompleted`.
    void SetAuthInfo(ZVAuthInfo authInfo);
    /// Links the tokens that arrived before the backend login had made a session.
    void OnLoginCompleted();
    /// Raised when a sign-in's tokens are taken, so that what offers to sign in can offer to sign out.
    Event<> OnTokensReceived;
    void SaveAuthInfo(const ZVAuthInfo& authInfo);
    void LoadAuthInfoFromDisk();
    void DeleteAuthFile();
    /// Lets go of the tokens held, so that the backend login no longer carries them; the file stays.
    void ForgetTokens() { m_authInfo.reset(); }
    /// Forgets the tokens and the local account, and restarts.
    void Logout();

protected:
    void OnDispose() override;

private:
    void OnDeepLinkActivated(const DeepLinkPart& link);
    void Link();
    void OnLinked(const ZelvaneLoginResponse& response);
    void OnRefreshed(const ZVAuthInfo& refreshed, const Action& onSuccess, const Action& onFailure);
    void OnRefreshError(IHttpRequest& request, const Action& onFailure);
    void OnRefreshFailed(const Action& onFailure);
    std::filesystem::path AuthFilePath() const;

    std::string m_authHost;
    std::string m_authApplicationId;
    std::optional<ZVAuthInfo> m_authInfo;
    Action m_onManualLoginSuccess;
    bool m_loginPending = false;
    bool m_tokenRefreshFailed = false;
    bool m_linkAfterLogin = false;
};

}  // namespace Scrimlands
