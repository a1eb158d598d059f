/*
 * Checks what the `Routes` calls put on the wire and how they react to answers, against the test
 * application's server. Each test sets up answers by path where it needs them, starts a route,
 * runs frames until the request is finished, and then reads the recorded requests. Failures show
 * up in one of three places: the caller's failure callback, `connectionPrompts` or `fatalErrors`.
 */
#include "engine/web/Url.h"
#include "foundation/compression/Deflate.h"
#include "game/shell/routes/Routes.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

using Testing::TestApp;

class RoutesTest : public testing::Test {
protected:
    // Logging in first gives the requests a session to send.
    RoutesTest() { app.LogIn(); }

    /// Runs frames until the request has been answered for the last time.
    void Finish(const Ptr<IHttpRequest>& request) {
        // A failed assertion leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(app.host.RunUntil([&] { return request->IsFinished(); }));
    }

    TestApp app;
};

TEST_F(RoutesTest, SendTheSessionAQueryOrABodyAndDecodeTheAnswer) {
    // The answer's body is packed with gzip, as the route is expected to unpack it before decoding
    // the JSON.
    app.server.On("/v1/player/setName", {.body = std::string(AsText(Gzip(AsBytes(R"({"name": "A & B"})"))))});
    std::string name;
    // The space, "&" and "=" would split or change the query if they were not escaped, so the name
    // must come back whole when the query is parsed.
    Finish(Routes::SetPlayerName("A & B=", [&](const TXSetNameResponse& response) { name = response.name; }));
    const auto rename = app.server.Requests().at(0);
    EXPECT_EQ(name, "A & B");
    EXPECT_EQ(rename.method, "GET");
    EXPECT_EQ(engine::Url{.query = rename.query}.Parameter("name"), "A & B=");
    EXPECT_EQ(rename.Header("SESSION_ID"), TestApp::SESSION_ID);

    Finish(Routes::GDPRDeleteMeStart("analytics", "ads", {}));
    const auto deletion = app.server.Requests("/v1/gdpr/deleteAccount/start").at(0);
    EXPECT_EQ(AsText(Gunzip(AsBytes(deletion.body))), R"({"firebaseId":"analytics","ironsourceId":"ads"})");
    // No answer was set up for the deletion, and no failure callback was passed, so its failure is
    // counted here.
    EXPECT_EQ(app.fatalErrors.size(), 1u);
}

TEST_F(RoutesTest, AJamRunIsNotRetriedBeforeThePrompt) {
    app.server.On("/v1/match/jam/run/start", {.status = 408});
    Finish(Routes::StartJamMatchRun({"match"}, {}));
    EXPECT_EQ(app.server.Requests().size(), 1u);
    EXPECT_EQ(app.connectionPrompts.size(), 1u);
}

TEST_F(RoutesTest, APurchaseKeepsItsIdThroughItsRetriesAndFailsToItsCaller) {
    app.server.On("/v1/shop/purchase", {.status = 408});
    int failures = 0;
    // Both purchases are equal in content, so only their ids can tell them apart.
    for (int i = 0; i < 2; ++i)
        Finish(Routes::PurchaseWithVirtualCurrency({"offer", "placement"}, {}, [&](IHttpRequest&) { ++failures; }));

    std::map<std::string, int> attemptsById;
    for (const auto& request : app.server.Requests()) ++attemptsById[request.Header("REQUEST_ID").value()];
    ASSERT_EQ(attemptsById.size(), 2u);
    // Each id is expected on one first attempt and three retries. The two purchases thus send
    // eight requests, but the failure callback runs once per purchase, not per attempt.
    EXPECT_EQ(attemptsById.begin()->second, 4);
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(app.connectionPrompts.empty());
}

TEST_F(RoutesTest, EqualPaymentsInARowCarryTheirOwnIds) {
    for (const char* path :
         {"/v1/match/jam/join", "/v1/match/jam/host", "/v1/mission/skipRegen", "/v1/banner/trackPiece/pull"}) {
        app.server.On(path, {.body = std::string(AsText(Gzip(AsBytes("{}"))))});
    }
    for (int i = 0; i < 2; ++i) {
        Finish(Routes::JoinNewJamMatch({Sport::BMX, 3, true, 30, 0}, {}));
        Finish(Routes::HostNewJamMatch({Sport::BMX, true, 45, 0}, {}));
        Finish(Routes::SkipMissionRegen({MissionGameMode::single, Sport::BMX, 5}, {}));
        Finish(Routes::PullTrackPiece({"banner"}, {}));
    }
    std::map<std::string, std::set<std::string>> idsByPath;
    for (const auto& request : app.server.Requests())
        idsByPath[request.path].insert(request.Header("REQUEST_ID").value());
    EXPECT_EQ(idsByPath.size(), 4u);
    EXPECT_TRUE(app.fatalErrors.empty());
    // The set drops repeated ids, so a second call that reused the id of the first would leave a
    // size of 1.
    for (const auto& [path, ids] : idsByPath) EXPECT_EQ(ids.size(), 2u) << path;
}

TEST_F(RoutesTest, GhostUploadsAndDeveloperCallsFailWithoutAPrompt) {
    int failures = 0;
    // Without a callback this failure is not counted, but it must not become a fatal error either.
    Finish(Routes::FinishGhostUpload({"upload"}, {}));
    Finish(Routes::FinishGhostUpload({"upload"}, {}, [&] { ++failures; }));
    Finish(Routes::Dev.GetBlocks({}, [&] { ++failures; }));
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(app.fatalErrors.empty());
    // The player is logged in, yet a developer call carries no session.
    EXPECT_FALSE(app.server.Requests("/dev/block").at(0).Header("SESSION_ID"));
}

TEST_F(RoutesTest, LocalPlayerDataNeverReachesTheNetwork) {
    const Ptr<IHttpRequest> request = Routes::LoadPlayerData("player", {});
    // Gives a request that was wrongly sent a few frames to arrive before the server is checked.
    app.host.Frames(3);
    EXPECT_EQ(request->Options().requestType, RequestType::MockServerRequest);
    EXPECT_TRUE(app.server.Requests().empty());
}

}  // namespace
}  // namespace Scrimlands
