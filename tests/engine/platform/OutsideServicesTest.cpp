#include "engine/files/Files.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "engine/web/WebRequest.h"
#include "support/common/TempFolder.h"
#include "support/engine/LoopbackServer.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class Outside : public testing::Test {
protected:
    /// What was heard during some frames. Nothing may have been heard before them.
    Lines Frames(int count = 1) {
        EXPECT_EQ(m_heard, Lines()) << "an answer came from inside its call";
        while (count-- > 0) {
            m_web.WaitForAnswers();
            // The web client is pumped before the dispatcher, and each round advances the
            // dispatcher by a tenth of a second.
            m_web.Update();
            m_outside.MainThread().Update(0.1f);
        }
        // Leaves the list empty, which the check at the top of the next call relies on.
        return std::exchange(m_heard, {});
    }

    auto Hear(std::string label) {
        // The default argument lets one handler serve callbacks that pass a string and callbacks
        // that pass nothing. It captures this, so it must not be called after the fixture is gone.
        return [this, label](const std::string& text = {}) { m_heard.push_back(label + text); };
    }

    Testing::TempFolder m_folder;
    WebClient m_web;
    // Takes the web client and the folder, so both are declared earlier and outlive it.
    OutsideServices m_outside{m_web, m_folder.Path()};
    StandIns& m_local = m_outside.Local();
    Ptr<Object> m_listener = New<Object>();
    Lines m_heard;
};

TEST_F(Outside, TheDispatcherKeepsOrderAndDelays) {
    m_outside.MainThread().Post(Hear("late"), 0.25f);
    // A post made while the dispatcher is running waits for its next update, so "nested" misses
    // the first frame.
    m_outside.MainThread().Post([&] { m_outside.MainThread().Post(Hear("nested")); });
    m_outside.MainThread().Post(Hear("first"));
    EXPECT_EQ(Frames(), Lines{"first"});
    // The delay of 0.25 runs out in the third update, at 0.3 seconds, one frame after "nested".
    EXPECT_EQ(Frames(2), (Lines{"nested", "late"}));
}

TEST_F(Outside, AnAdMustBeLoadedAndRewardsOnlyWhenWatched) {
    const auto ad = m_outside.Ads().CreateRewardedAd("unit");
    ad->OnRewarded.Add(m_listener, Hear("rewarded"));
    ad->OnClosed.Add(m_listener, Hear("closed"));
    for (const bool watches : {true, false}) {
        m_local.ads.playerWatchesToTheEnd = watches;
        // Loaded anew for each showing. The ad is not ready until a frame has passed, even in the
        // second round.
        ad->Load();
        EXPECT_FALSE(ad->IsReady());
        Frames();
        ad->Show("shop");
        // The reward comes before the closing, and an ad that is broken off still reports that it
        // closed.
        EXPECT_EQ(Frames(), watches ? (Lines{"rewarded", "closed"}) : Lines{"closed"});
    }
    EXPECT_EQ(m_local.ads.CountCalls(R"(ShowAd("shop"))"), 2);
}

TEST_F(Outside, PushSocialPermissionAndReviewAnswerInALaterFrame) {
    m_local.permissions.grants = false;
    m_outside.Push().OnToken.Add(m_listener, Hear("token "));
    m_outside.Push().SetTokenRegistration(true);
    m_outside.SocialEvents().Initialize(Hear("social"));
    // The callback gets a bool, so the handler is made and called on the spot.
    m_outside.Permissions().Request("notify", [&](bool granted) { Hear(granted ? "granted" : "denied")(); });
    const auto request = m_outside.StoreReview().RequestFlow();
    EXPECT_FALSE(request->isDone);

    // Answers arrive in the order in which they were asked for.
    EXPECT_EQ(Frames(), (Lines{"token local-push-token", "social", "denied"}));
    // The info is read from the request only now, after the frame that completes it.
    const auto launch = m_outside.StoreReview().LaunchFlow(request->info);
    Frames();
    EXPECT_TRUE(launch->isDone && launch->error == ReviewError::NONE);
}

TEST_F(Outside, ALocalSignInPageReturnsAsADeepLink) {
    Testing::LoopbackServer server;
    server.On("/", {.status = 302, .headers = {{"Location", "/done"}}});
    server.On("/done", {.status = 302, .headers = {{"Location", "game://login_success?uid=7"}}});
    m_outside.Links().OnDeepLink.Add(m_listener, Hear(""));

    m_outside.Links().OpenUrl("https://support.invalid/");
    // An address on another machine is not fetched by the engine's own web client.
    EXPECT_EQ(m_web.InFlightCount(), 0u);
    m_outside.Links().OpenUrl(server.Url("/?application=a"));
    // Both redirects are followed, and the one that leaves http ends the chain as a deep link.
    EXPECT_EQ(Frames(3), Lines{"game://login_success?uid=7"});
}

TEST_F(Outside, ALocalPageThatChallengesIsAskedAgainWithTheNameAndPasswordThatThePlayerGives) {
    Testing::LoopbackServer server;
    // Any request without the right header is challenged, including the first, which carries none.
    // The realm and the body become the prompt's text.
    server.Handle("/", [](const Testing::LoopbackServer::Request& request) {
        if (request.Header("Authorization") == "Basic am86c2VjcmV0IHdvcmQ=") {  // "jo:secret word"
            return Testing::LoopbackServer::Answer{.status = 302, .headers = {{"Location", "game://login_success"}}};
        }
        return Testing::LoopbackServer::Answer{
            .status = 401, .body = "Try again", .headers = {{"WWW-Authenticate", R"(Basic realm="Accounts")"}}};
    });
    m_outside.Links().OnDeepLink.Add(m_listener, Hear(""));
    // One entry for each prompt in order: a wrong password, a cancel, then the right one. Every
    // prompt uses one up, so a test that prompts more often needs more entries.
    std::vector<std::optional<Credentials>> answers{Credentials{"jo", "wrong"}, std::nullopt,
                                                    Credentials{"jo", "secret word"}};
    m_local.links.askForCredentials = [&](const CredentialsRequest& request, LocalLinks::CredentialsAnswer answer) {
        Hear("asked ")(request.realm + ": " + request.message + " [" + request.name + "]");
        answer(answers.front());
        answers.erase(answers.begin());
    };

    // The first request is challenged and "wrong" is refused, which prompts again. The empty
    // answer then ends the attempt without a third request or a link.
    m_outside.Links().OpenUrl(server.Url("/?application=a"));
    // Asked again, the name that was refused is offered back.
    EXPECT_EQ(Frames(3), (Lines{"asked Accounts: Try again []", "asked Accounts: Try again [jo]"}))
        << "the player cancels";
    m_outside.Links().OpenUrl(server.Url("/?application=a"));
    // Opening the page afresh forgets the refused name, so the prompt is blank again.
    EXPECT_EQ(Frames(4), (Lines{"asked Accounts: Try again []", "game://login_success"}));
    EXPECT_EQ(server.Requests("/").front().Header("Authorization"), std::nullopt);
}

TEST_F(Outside, ALocalPageThatCannotBeShownIsToldWithItsAddress) {
    Testing::LoopbackServer server;
    server.On("/missing", {.status = 404});
    server.On("/shown", {.status = 200, .body = "a page"});
    // A redirect that names no target.
    server.On("/nowhere", {.status = 302});
    server.On("/token", {.status = 401, .headers = {{"WWW-Authenticate", "Bearer"}}});
    m_outside.Links().OnDeepLink.Add(m_listener, Hear("link "));
    m_local.links.onPageFailed = [&](const std::string& url, const std::string&) { Hear("failed ")(url); };
    // Asked for a name and a password, the player would hear of the page from the prompt instead.
    server.On("/", {.status = 401, .headers = {{"WWW-Authenticate", R"(Basic realm="Accounts")"}}});
    // The prompt is deliberately left unanswered: only whether it appears matters here.
    m_local.links.askForCredentials = [&](const CredentialsRequest&, LocalLinks::CredentialsAnswer) {
        Hear("asked")();
    };

    Lines expected;
    // Even a page that loads with status 200 counts as failed, since there is nowhere to show it.
    // A Bearer challenge fails too, as a name and a password cannot answer it. The last address
    // refuses the connection.
    for (const std::string& url : {server.Url("/missing"), server.Url("/shown"), server.Url("/nowhere"),
                                   server.Url("/token"), Testing::LoopbackServer::RefusingUrl("/?application=a")}) {
        m_outside.Links().OpenUrl(url);
        expected.push_back("failed " + url);
    }
    Lines heard = Frames(3);
    // All five requests are under way together and may finish in any order, so both lists are
    // sorted before they are compared.
    std::ranges::sort(heard);
    std::ranges::sort(expected);
    EXPECT_EQ(heard, expected);
    m_outside.Links().OpenUrl(server.Url("/?application=a"));
    // The Basic challenge leads to the prompt alone, with no failure reported beside it.
    EXPECT_EQ(Frames(3), Lines{"asked"});
}

TEST_F(Outside, WebLinksOfOtherMachinesGoToTheSystemBrowserAndNoOtherSchemeGoesAnywhere) {
    // Called while no browser handler is set, which must do no harm and start no request.
    m_outside.Links().OpenUrl("https://support.invalid/");
    Lines opened;
    m_local.links.openInBrowser = [&](const std::string& url) { opened.push_back(url); };
    // Only the http and https addresses may reach the handler. The others, the empty text among
    // them, are dropped without an error.
    for (const char* url : {"https://support.invalid/help?topic=1", "http://community.invalid/", "file:///etc/passwd",
                            "javascript:alert(1)", "mailto:a@b.invalid", "ftp://files.invalid/", "", "not a link"}) {
        m_outside.Links().OpenUrl(url);
    }
    EXPECT_EQ(opened, (Lines{"https://support.invalid/help?topic=1", "http://community.invalid/"}));
    EXPECT_EQ(m_web.InFlightCount(), 0u);
}

TEST_F(Outside, ConsentCountsOnceSavedAndOutlivesARestartUntilCleared) {
    LocalConsent& consent = m_local.consent;
    consent.asksForConsent = true;
    consent.sdks = {{"a", "A", "analytics"}, {"b", "B", "ads"}};
    // Keeps only the status event and records one line for each SDK in it, in the order of the
    // list above.
    consent.OnEvent.Add(m_listener, [&](ConsentEvent event, const Json& properties) {
        if (event != ConsentEvent::SDK_CONSENT_VALUES_CHANGED) return;
        for (const Json& sdk : properties["sdk_status_changes"].AsArray()) Hear(sdk["sdk_status"].AsString())();
    });
    // Stands for a launch of the game: starting again on the same object reports the statuses
    // anew.
    const auto start = [&] {
        consent.Start({}, [&](const std::optional<std::string>& error) { Hear(error.value_or("started"))(); });
        return Frames();
    };

    consent.startError = "offline";
    // A failed start reports its error and no statuses.
    EXPECT_EQ(start(), Lines{"offline"});
    consent.startError.reset();
    EXPECT_EQ(start(), (Lines{"started", "inactive", "inactive"}));
    EXPECT_TRUE(consent.IsBannerRequired());

    consent.SetConsent(ConsentSubject::SDK, "a,b", true);
    // Throws away the pending grant for both SDKs. If it did not, "a" would be active after the
    // save below, which grants only the "ads" category and thereby "b".
    consent.DiscardPendingChanges();
    consent.SetCategoryConsent("ads", true, true);
    consent.Decide(ConsentDecision::SAVE_PENDING_CHANGES);
    EXPECT_EQ(Frames(), (Lines{"inactive", "active"}));
    EXPECT_EQ(start(), (Lines{"started", "inactive", "active"}));
    EXPECT_FALSE(consent.IsBannerRequired());

    // The statuses and the banner are checked after another start, when nothing saved is left to
    // read.
    consent.ClearSavedConsent();
    EXPECT_EQ(start(), (Lines{"started", "inactive", "inactive"}));
    EXPECT_TRUE(consent.IsBannerRequired());
}

TEST_F(Outside, AWebViewLoadsFilesPostsTheirMessagesAndHooksAddresses) {
    WriteTextFile(m_folder / "a.html", R"(<head><meta name="post" content="ready"></head>)");
    const std::string page = "file://" + (m_folder / "a.html").string();
    auto view = m_outside.WebViews().Create(
        {.onMessage = Hear("says "), .onError = [&](auto&) { Hear("error")(); }, .onHooked = Hear("hooked ")});
    view->SetHookPattern("^app://*");

    view->LoadUrl(page);
    view->LoadUrl("app://x");
    // A loaded page is told by its address first, then by its own message. The hooked address is
    // only reported.
    EXPECT_EQ(Frames(), (Lines{"says " + page, "says ready", "hooked app://x"}));
    // The hooked address has left no entry in the history.
    EXPECT_FALSE(view->CanGoBack());
    view->LoadUrl(page + ".missing");
    EXPECT_EQ(Frames(), Lines{"error"});

    view->GoBack();
    EXPECT_EQ(m_local.webViews.Latest()->CurrentUrl(), page);
    // Dropped before the next frame, so anything GoBack might still have to report must go with
    // the view.
    view.Reset();
    EXPECT_EQ(Frames(), Lines());
}

}  // namespace
}  // namespace engine
