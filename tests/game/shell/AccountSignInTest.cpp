/*
 * Drives the sign-in manager inside a test app whose server answers from prepared replies and
 * whose platform links are recorded instead of opened. Tokens reach a manager either from the auth
 * file, which the tests write first, or from a login_success link delivered while a sign-in is
 * pending. That file is the state managers share, so making a second one shows what the next start
 * would find. Server answers arrive while frames run, which is why the tests set a reply first,
 * act, then run the app until the result shows.
 */
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "engine/time/Time.h"
#include "foundation/crypto/BaseEncodings.h"
#include "framework/app/managers/DeepLinkManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/serialization/JsonConversions.h"
#include "game/protocol/messages/Account.h"
#include "game/shell/auth/ZelvaneAuthManager.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

/// An id token that expires so many seconds after the engine's clock.
std::string IdToken(engine::Engine& engine, int64_t secondsLeft) {
    // The exp claim of a JWT counts whole Unix seconds, so the clock's milliseconds are divided
    // down first.
    const int64_t now = engine::ToUnixMilliseconds(engine.Time().UtcNow()) / 1000;
    // Doubled braces are fmt's escape for single ones: with now at 1000 and 10 seconds left the
    // payload is {"exp":1010}. The signature is plain text, so these tokens work just for code
    // that reads the expiry without verifying.
    return ToBase64Url(AsBytes(R"({"alg":"none"})")) + "." +
           ToBase64Url(AsBytes(fmt::format(R"({{"exp":{}}})", now + secondsLeft))) + ".sig";
}

class AccountSignInTest : public ::testing::Test {
protected:
    // The platform has to be chosen here because the app is built with it; derived fixtures pass
    // their own.
    explicit AccountSignInTest(std::string platform = std::string(engine::PLATFORM_LINUX))
        : app({.engine = {.platform = std::move(platform)}}) {}

    // Writes to the folder and file named by the manager's own constants, so a manager made
    // afterwards finds the token. The other three values are fixed, which lets tests tell them
    // from refreshed ones.
    void Store(const std::string& idToken) {
        const ZVAuthInfo info{"uid-1", idToken, "access-1", "refresh-1"};
        App::FileManager().SaveText(JsonConversions::ToJson(info), ZelvaneAuthManager::AUTH_FOLDER,
                                    ZelvaneAuthManager::AUTH_FILE, true);
    }

    // Each call builds a new manager that shares nothing with earlier ones but the app and its
    // files.
    Ptr<ZelvaneAuthManager> Make() { return New<ZelvaneAuthManager>(app.server.Url(), "scrimland"); }

    // The frames give the link time to reach its listeners, so callers can check the outcome right
    // after this returns.
    void DeliverLink(const std::string& link) {
        app.host.Outside().Local().links.DeliverDeepLink(link);
        app.host.Frames(3);
    }

    Testing::TestApp app;
};

// The grace period is pinned from both sides: 10 seconds left is still enough, 9 is not.
TEST_F(AccountSignInTest, RefreshesATokenThatExpiresWithinTheGracePeriod) {
    // The last two cases are about 9.2e16 seconds away. Adding the current time still fits into 64
    // bits, but turning the sum into milliseconds would not.
    const struct {
        int64_t secondsLeft;
        bool refresh;
    } cases[] = {{10, false},
                 {9, true},
                 {-100, true},
                 {3600, false},
                 // Expiries that are too far off for milliseconds count as the farthest there are.
                 {INT64_MAX / 100, false},
                 {-INT64_MAX / 100, true}};
    for (const auto& c : cases) {
        Store(IdToken(app.host, c.secondsLeft));
        EXPECT_EQ(Make()->ShouldRefreshCurrentToken(), c.refresh) << c.secondsLeft;
    }
    // Without the dots of a token there is no expiry to read, and that counts as expired.
    Store("not-a-token");
    EXPECT_TRUE(Make()->ShouldRefreshCurrentToken());
}

// One second left puts the old token inside the grace period. The failure action fails the test at
// once, so a wrong outcome does not have to wait for the time limit.
TEST_F(AccountSignInTest, ARefreshReplacesTheTokensAndSavesThem) {
    const std::string old = IdToken(app.host, 1);
    Store(old);
    const auto auth = Make();
    const std::string fresh = IdToken(app.host, 3600);
    app.server.On("/api/v1/account-session/refresh",
                  {.body = JsonConversions::ToJson(ZVAuthInfo{"uid-1", fresh, "access-2", "refresh-2"})});
    int successes = 0;
    auth->RefreshTokens([&] { ++successes; }, [] { FAIL(); });
    ASSERT_TRUE(app.host.RunUntil([&] { return successes == 1; }, 5));

    const auto sent = app.server.Requests("/api/v1/account-session/refresh");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Header("Authorization"), old);  // the bare token, without a scheme
    EXPECT_NE(sent[0].body.find("refresh-1"), std::string::npos);
    EXPECT_EQ(auth->GetIdToken(), fresh);
    // Read through a new manager, so the value must have come from the file and not from the
    // memory of the one that refreshed.
    EXPECT_EQ(Make()->AuthInfo()->refresh_token, "refresh-2");
}

// The request itself succeeds here, but its body has a uid and no tokens. That has to count as a
// failure, or the stored token would be replaced by nothing.
TEST_F(AccountSignInTest, ARefreshWithoutATokenFailsAndKeepsTheStoredOne) {
    const std::string old = IdToken(app.host, 1);
    Store(old);
    const auto auth = Make();
    app.server.On("/api/v1/account-session/refresh", {.body = R"({"uid":"uid-1"})"});
    int failures = 0;
    auth->RefreshTokens([] { FAIL(); }, [&] { ++failures; });
    ASSERT_TRUE(app.host.RunUntil([&] { return failures == 1; }, 5));
    EXPECT_TRUE(auth->TokenRefreshFailed());
    EXPECT_EQ(auth->GetIdToken(), old);
    EXPECT_EQ(Make()->GetIdToken(), old);
    // A failed refresh is reported through its action and the flag, without a fatal error for the
    // player.
    EXPECT_TRUE(app.fatalErrors.empty());
}

// The same link is delivered before, during and after a sign-in, and counts just once, during it.
TEST_F(AccountSignInTest, TakesTokensOnlyAsTheAnswerToItsOwnSignIn) {
    const auto auth = Make();
    const std::string link = "scrimlands://login_success?uid=u&id_token=i&access_token=a&refresh_token=r";
    DeliverLink(link);
    EXPECT_FALSE(auth->IsZVAuthInfoAvailable());

    app.server.On("/v1/login/zv", Testing::TestApp::JsonAnswer(ZelvaneLoginResponse{"login-2", false}));
    app.LogIn();
    int signedIn = 0;
    auth->Login([&] { ++signedIn; });
    EXPECT_EQ(app.host.Outside().Local().links.CountCalls("OpenUrl"), 1);
    // Besides being ignored, it must leave the sign-in pending, since the complete link after it
    // still has to be accepted.
    DeliverLink("scrimlands://login_success?uid=u&id_token=i");  // incomplete: ignored
    EXPECT_EQ(signedIn, 0);
    DeliverLink(link);
    EXPECT_EQ(signedIn, 1);
    EXPECT_EQ(auth->GetIdToken(), "i");
    // The action has already run by now, but the file is written after the server's answer, so it
    // needs its own wait.
    ASSERT_TRUE(app.host.RunUntil([] { return App::FileManager().FileExists("Accounts", "zv-auth"); }, 5));
    EXPECT_EQ(App::AccountManager().LoginId(), "login-2");

    DeliverLink(link);  // the sign-in is over: a second answer changes nothing
    EXPECT_EQ(signedIn, 1);
}

// Covers an empty host, text that is no URL, a scheme other than HTTP and an empty application id.
TEST_F(AccountSignInTest, WithoutAnAccountServiceTheSignInOpensNothingAndSaysSo) {
    const struct {
        const char* host;
        const char* applicationId;
    } cases[] = {{"", "scrimland"}, {"not a host", "scrimland"}, {"file:///tmp", "scrimland"}, {"http://x", ""}};
    for (const auto& c : cases) {
        const auto auth = New<ZelvaneAuthManager>(c.host, c.applicationId);
        // Has to exist before Login so that it catches the error logged there.
        const Testing::LogCapture log;
        auth->Login({});
        EXPECT_FALSE(auth->IsSignInOffered()) << c.host;
        EXPECT_FALSE(auth->IsLoginPending()) << c.host;
        EXPECT_TRUE(log.Contains("signing in is not possible", engine::LogLevel::ERROR)) << c.host;
    }
    EXPECT_EQ(app.host.Outside().Local().links.CountCalls("OpenUrl"), 0);
    // The counterpart with a usable host and id, so that a manager refusing everything would not
    // pass.
    EXPECT_TRUE(Make()->IsSignInOffered());
}

// Two outcomes are kept apart: the player is signed in for this run, while nothing reaches the
// file because the server did not confirm the link.
TEST_F(AccountSignInTest, ALinkThatFailsKeepsTheTokensInMemoryAndStoresNothing) {
    const auto auth = Make();
    app.server.On("/v1/login/zv", {.status = 500});
    app.LogIn();
    // Taken after the login and before the link, to show later that the failure left the game
    // account alone.
    const std::optional<std::string> loginId = App::AccountManager().LoginId();
    int signedIn = 0;
    auth->Login([&] { ++signedIn; });
    DeliverLink("scrimlands://login_success?uid=u&id_token=i&access_token=a&refresh_token=r");
    // The sign-in's own action does not wait for the link.
    EXPECT_EQ(signedIn, 1);
    // Either kind of report ends the wait. The number of requests made until then is left open,
    // hence the check for at least one.
    ASSERT_TRUE(app.host.RunUntil([&] { return !app.connectionPrompts.empty() || !app.fatalErrors.empty(); }, 60));
    EXPECT_GE(app.server.Requests("/v1/login/zv").size(), 1u);
    EXPECT_EQ(auth->GetIdToken(), "i");
    EXPECT_FALSE(App::FileManager().FileExists("Accounts", "zv-auth"));
    EXPECT_EQ(App::AccountManager().LoginId(), loginId);
    EXPECT_FALSE(Make()->IsZVAuthInfoAvailable()) << "nothing was saved for the next start";
}

// The server's relogin flag decides whether the app restarts; the tokens and the new login id must
// be stored in both cases.
TEST_F(AccountSignInTest, ALinkToAnotherGameAccountRestartsOnceTheTokensAndTheAccountAreStored) {
    for (const bool relogin : {false, true}) {
        const auto auth = Make();
        app.server.On("/v1/login/zv", Testing::TestApp::JsonAnswer(ZelvaneLoginResponse{"login-2", relogin}));
        app.LogIn();
        // Kept for comparing addresses and never dereferenced, as a restart replaces the app
        // behind it.
        const App* before = &App::Instance();
        auth->Login({});
        DeliverLink("scrimlands://login_success?uid=u&id_token=i&access_token=a&refresh_token=r");
        // The restart follows the answer within its frame.
        ASSERT_TRUE(app.host.RunUntil(
            [&] { return App::TryInstance() != before || App::AccountManager().LoginId() == "login-2"; }, 5));
        // The wait above can end while there is no app at all, since null also differs from the
        // old address. These frames let a restart finish before the app is used again.
        app.host.Frames(5);
        ASSERT_TRUE(App::TryInstance());
        EXPECT_EQ(App::TryInstance() != before, relogin) << "restarted: " << relogin;
        // What the next start logs in with.
        App::AccountManager().LoadAccounts([] {});
        EXPECT_EQ(App::AccountManager().LoginId(), "login-2") << relogin;
        EXPECT_EQ(Make()->GetIdToken(), "i") << relogin;
        // Clears the file so that the second round does not begin with the tokens of the first.
        auth->DeleteAuthFile();
    }
}

/// On an iPhone, which has no system browser to open.
class PhoneSignInTest : public AccountSignInTest {
protected:
    // Same fixture and helpers, with the platform as the one difference.
    PhoneSignInTest() : AccountSignInTest(std::string(engine::PLATFORM_IOS)) {}
};

// With no browser opened, the sign-in must stay pending over several frames and then accept a link
// just as on other platforms.
TEST_F(PhoneSignInTest, TheSignInOpensNothingAndWaitsForItsAnswer) {
    const auto auth = Make();
    app.server.On("/v1/login/zv", Testing::TestApp::JsonAnswer(ZelvaneLoginResponse{"login-2", false}));
    app.LogIn();
    int signedIn = 0;
    auth->Login([&] { ++signedIn; });
    app.host.Frames(3);
    EXPECT_EQ(app.host.Outside().Local().links.CountCalls("OpenUrl"), 0);
    EXPECT_EQ(signedIn, 0);
    EXPECT_FALSE(auth->IsZVAuthInfoAvailable());
    DeliverLink("scrimlands://login_success?uid=u&id_token=i&access_token=a&refresh_token=r");
    EXPECT_EQ(signedIn, 1);
    ASSERT_TRUE(app.host.RunUntil([] { return App::FileManager().FileExists("Accounts", "zv-auth"); }, 5));
    EXPECT_EQ(App::AccountManager().LoginId(), "login-2");
}

}  // namespace
}  // namespace Scrimlands
