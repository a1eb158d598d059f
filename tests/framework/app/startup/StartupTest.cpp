/*
 * Runs the app's startup against a scripted test server, from version check and preload through
 * login, terms and downloads to the catalog. RunStartup() returns false when the flow stops at a
 * question, a failure or an outdated version, and a later call carries on from there once the test
 * has answered. A test changes server answers or the published version, restarts where the app has
 * to read them anew, and then looks at the startup screen, the recorded requests, the prompts and
 * the log.
 */
#include <gmock/gmock.h>

#include "engine/host/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/time/Time.h"
#include "foundation/compression/Deflate.h"
#include "framework/app/Manager.h"
#include "framework/app/entities/PrefabManager.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/managers/AddressableManager.h"
#include "framework/app/startup/AccountStates.h"
#include "framework/app/states/StateManager.h"
#include "framework/app/ui/PopupHandle.h"
#include "framework/app/ui/RenderTextureScene.h"
#include "framework/app/ui/UIManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Tolvex {
namespace {

using Testing::TestApp;

class StartupTest : public testing::Test {
protected:
    void PauseAndResume() {
        app.host.Application().SetPaused(true);
        app.host.Application().SetPaused(false);
    }

    // Declared before the app, so the log is captured from the app's construction until after its
    // destruction.
    Testing::LogCapture log;
    TestApp app{{.runsStartup = true}};
    // Bound once and still read after Restart(), so the screen object has to outlive the App
    // instance that a restart replaces.
    Testing::TestStartupUI& screen = *app.startupUI;
};

TEST_F(StartupTest, GoesThroughCheckPreloadLoginTermsDownloadsAndCatalog) {
    screen.asksForTerms = screen.asksForDownload = true;
    EXPECT_FALSE(app.RunStartup());
    EXPECT_EQ(App::LocalizationManager().GetString("hello"), "Hello");
    EXPECT_EQ(App::AccountManager().PlayerId(), TestApp::PLAYER_ID);
    EXPECT_EQ(app.server.Requests("/v1/login").at(0).Header("Authorization"), "Bearer token-secret");
    // The server clock has to be 1.8 to 2.2 seconds past the published time.
    EXPECT_NEAR(engine::ToUnixMilliseconds(App::ServerTimeNow()) - app.version.serverTime, 2000, 200);

    screen.answerTerms(false);
    EXPECT_FALSE(app.RunStartup());
    // Refusing the terms holds the flow before the download stage, so no size has been shown yet.
    EXPECT_EQ(screen.downloadSize, 0);
    screen.answerTerms(true);
    EXPECT_FALSE(app.RunStartup());
    EXPECT_GT(screen.downloadSize, 0);
    // The size is shown, but nothing of the catalog may be requested before the player confirms.
    EXPECT_TRUE(app.server.Requests("/files/catalog.pack").empty());

    screen.confirmDownload();
    ASSERT_TRUE(app.RunStartup()) << log.Text(engine::LogLevel::ERROR);
    EXPECT_FALSE(screen.visible);
    EXPECT_THAT(screen.barTexts, testing::Contains(testing::MatchesRegex("Downloaded .* 100.0 %")));
    EXPECT_EQ(App::PrefabManager().GetBakedPrefabsCount(), 1);
    EXPECT_TRUE(App::AddressableManager().LoadAsset<engine::SceneTemplate>("unknown")) << "the placeholder";
    // The token went out in the login header above and must not appear in any captured log line.
    EXPECT_FALSE(log.Contains("-secret"));
}

TEST_F(StartupTest, RestartsTwentyTimesWithoutGrowth) {
    const auto playAndRestart = [&] {
        EXPECT_TRUE(app.RunStartup());
        // The popup and the render texture scene are left open on purpose: the restart has to
        // clean them up, or the counts below grow.
        New<PopupHandle>(PopupHandle::Type::OVERLAY);
        const auto scene = UIManager::AddRenderTextureScene({8, 8}, {}, {});
        scene->AddPrefab("cone.prefab");
        app.Restart();
        return std::pair(Object::LiveCount(), app.host.Scene().Roots().size());
    };
    // The first round may create objects that stay for good, so its counts are dropped and the
    // second round sets the baseline.
    playAndRestart();
    const auto settled = playAndRestart();
    for (int i = 0; i < 20; ++i) ASSERT_EQ(playAndRestart(), settled) << "restart " << i;

    // After 22 rounds the file has been requested once, so restarts reuse what was downloaded.
    EXPECT_EQ(app.server.Requests("/files/cone.pack").size(), 1u);
    // Login bodies are sent gzipped. The last one still carries the first login's id, so the
    // account survives the restarts too.
    EXPECT_THAT(std::string(AsText(Gunzip(AsBytes(app.server.Requests("/v1/login").back().body)))),
                testing::HasSubstr(TestApp::LOGIN_ID));
}

TEST_F(StartupTest, SurvivesARestartInEveryFrameOfIt) {
    // Interrupts startup after 0, 1, 2 and up to 24 frames, so each restart hits a later point of
    // the flow.
    for (int frames = 0; frames < 25; ++frames) {
        app.host.Frames(frames);
        app.Restart();
    }
    EXPECT_TRUE(app.RunStartup());
    EXPECT_THAT(app.fatalErrors, testing::IsEmpty());
}

TEST_F(StartupTest, StopsAtAnOutdatedVersion) {
    app.version.minimumClientVersion = "1.10.0";
    app.PublishVersion();
    app.Restart();
    EXPECT_FALSE(app.RunStartup());
    EXPECT_TRUE(screen.showsOldVersion);
    EXPECT_TRUE(app.server.Requests("/v1/login").empty());
}

TEST_F(StartupTest, OffersARetryAtEachStageThatTheNetworkFails) {
    const std::string cone = engine::Json(engine::Json::Members{{"name", "cone"}}).ToString();
    const std::string texts(AsText(Gzip(AsBytes("{}"))));
    app.OfferFile("cone.pack", cone, FileLoadTypeData::NORMAL);
    app.OfferFile("en-US.i18n", texts, FileLoadTypeData::PRELOAD);
    // Each script fails first and then gives a good answer, in the order the stages run: check,
    // preload, login, download.
    app.server.Script("/v1/check", {{.status = 503}, TestApp::JsonAnswer(app.version)});
    app.server.Script("/files/en-US.i18n", {{.status = 404}, {.body = texts}});
    LoginResponse<PlayerResponseData> login;
    login.account.id = login.session.sessionId = "id";
    app.server.Script("/v1/login", {{.status = 500}, TestApp::JsonAnswer(login)});
    app.server.Script("/files/cone.pack", {{.status = 404}, {.body = cone}});

    for (size_t prompts = 1; prompts <= 4; ++prompts) {
        EXPECT_FALSE(app.RunStartup());
        ASSERT_EQ(app.connectionPrompts.size(), prompts);
        // Runs a copy of the action, since the retry may add a prompt to the vector and move the
        // stored one while it is running.
        Action(app.connectionPrompts.back())();
    }
    EXPECT_TRUE(app.RunStartup());
    EXPECT_EQ(app.server.Requests("/files/catalog.pack").size(), 1u) << "what had arrived is not fetched again";
}

TEST_F(StartupTest, BrokenContentEndsInTheFatalPrompt) {
    const std::string scene = app.version.files.back().name;
    // Covers JSON that parses but lacks what is needed as well as JSON that is cut short.
    const std::vector<std::pair<std::string, std::string>> faults = {{scene, R"({"name": "no templates"})"},
                                                                     {scene, "{"},
                                                                     {"config.pack", R"({"ecsSceneReferences": []})"},
                                                                     {"catalog.pack", "["}};
    for (const auto& [file, content] : faults) {
        app.OfferFile(file, content, FileLoadTypeData::NORMAL);
        // Cleared each round, so the size of 1 counts this fault's prompt alone.
        app.fatalErrors.clear();
        app.Restart();
        EXPECT_FALSE(app.RunStartup()) << content;
        EXPECT_EQ(app.fatalErrors.size(), 1u) << content;
    }

    // A catalog name that climbs out of its folder has to be refused, not fetched.
    app.version.catalog = "../../outside";
    app.PublishVersion();
    app.Restart();
    EXPECT_FALSE(app.RunStartup());
    EXPECT_TRUE(log.Contains("leads out of its folder"));
}

TEST_F(StartupTest, ResumingChecksTheSessionOnlyAfterLogin) {
    // The first answer keeps the session and renews its id; the second demands a new login.
    app.server.Script("/v1/relogin", {TestApp::JsonAnswer(ReloginCheckResponse{false, "renewed"}),
                                      TestApp::JsonAnswer(ReloginCheckResponse{true, ""})});
    PauseAndResume();
    ASSERT_TRUE(app.RunStartup());
    EXPECT_TRUE(app.server.Requests("/v1/relogin").empty());

    // Two resumes in a row share one check, as the request count below shows.
    PauseAndResume();
    PauseAndResume();
    EXPECT_TRUE(dynamic_cast<ReloginState*>(App::StateManager().ActiveState()));
    app.host.Frames(5);
    EXPECT_FALSE(App::StateManager().IsInReloginState());
    EXPECT_EQ(App::AccountManager().SessionId(), "renewed");
    EXPECT_EQ(app.server.Requests("/v1/relogin").size(), 1u);

    // The weak reference empties when the App instance is replaced, which is how the demanded
    // login shows.
    const Weak<App> before = &App::Instance();
    PauseAndResume();
    app.host.Frames(5);
    EXPECT_FALSE(before);
}

TEST_F(StartupTest, AnErrorStateHoldsTheFlowAndRestartsOnALateResume) {
    const Weak<App> before = &App::Instance();
    App::StateManager().EnterErrorState();
    // A resume after 9 seconds in the error state changes nothing; after one second more, the same
    // resume replaces the App.
    app.host.RunFor(9);
    PauseAndResume();
    app.host.Frame();
    EXPECT_TRUE(before);
    EXPECT_TRUE(app.server.Requests("/v1/check").empty());

    app.host.Time().Skip(1);
    PauseAndResume();
    app.host.Frame();
    EXPECT_FALSE(before);
}

}  // namespace
}  // namespace Tolvex
