/*
 * Drives a HomeMatch through sessions and runs against a loopback server with prepared answers,
 * and checks its ids, its callbacks and the requests it sends. A session has to be entered before
 * a run can start, and a run has to be started before it can be restarted or ended. Answers arrive
 * only while the host runs, so the tests settle between steps, except where a call is meant to
 * overlap an outstanding request.
 */
#include <gtest/gtest.h>

#include "foundation/compression/Deflate.h"
#include "game/hometrack/model/HomeMatch.h"
#include "game/protocol/messages/HomeMatches.h"
#include "game/runs/scoring/RunMissionData.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Testing {
namespace {

using namespace Scrimlands;

class HomeMatchTest : public testing::Test {
protected:
    // The run starts are scripted in order, so a test can tell its first run from its second. A
    // restart answers with run-9, which no start hands out, so that id can only have come from the
    // restart.
    HomeMatchTest() {
        app.LogIn();
        app.server.On("/v1/match/home/session/start", TestApp::JsonAnswer(StartHomeMatchSessionResponse{"session-1"}));
        app.server.On("/v1/match/home/session/finish", TestApp::JsonAnswer(EmptyResponse()));
        app.server.Script("/v1/match/home/run/start", {TestApp::JsonAnswer(StartHomeMatchRunResponse{"run-1"}),
                                                       TestApp::JsonAnswer(StartHomeMatchRunResponse{"run-2"})});
        app.server.On("/v1/match/home/run/restart", TestApp::JsonAnswer(StartHomeMatchRunResponse{"run-9"}));
        app.server.On("/v1/match/home/run/finish", TestApp::JsonAnswer(FinishHomeMatchRunResponse()));
    }

    // Runs the host long enough for outstanding requests to be answered and their callbacks to be
    // called, including a start that waits for the end of a run.
    void Settle() { app.host.RunFor(0.5); }

    // Request bodies are sent gzipped and have to be unpacked before they can be parsed.
    static engine::Json Body(const LoopbackServer::Request& request) {
        return engine::Json::Parse(std::string(AsText(Gunzip(AsBytes(request.body)))));
    }

    // Declared before the match, so that it is constructed first and destroyed last.
    TestApp app;
    Ptr<HomeMatch> match = New<HomeMatch>();
    RunMissionData missions;
};

TEST_F(HomeMatchTest, AStartDuringTheEndOfARunWaitsForItsAnswer) {
    std::vector<std::string> calls;
    match->EnterSession([&] { calls.push_back("session"); });
    Settle();
    match->StartRun(Sport::SKATE, [&] { calls.push_back("start " + match->OngoingRunId()); });
    Settle();
    // Not settled on purpose: the finish request is still outstanding when the next start is made.
    match->EndRun(120, true, missions, [&] { calls.push_back("end"); });
    match->StartRun(Sport::SKATE, [&] { calls.push_back("start " + match->OngoingRunId()); });
    LogCapture log;
    // Only one action can wait for the end of a run. A second one is logged and dropped rather
    // than thrown, its callback is not called, and no third start reaches the server.
    match->StartRun(Sport::SKATE, [&] { calls.push_back("never"); });
    EXPECT_TRUE(log.Contains("Action already pending for run end. Cannot start a home match run as pending."));
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"session", "start run-1", "end", "start run-2"}));

    const auto starts = app.server.Requests("/v1/match/home/run/start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(Body(starts[0])["sport"].AsString(), "SKATE");
    EXPECT_EQ(Body(starts[0])["sessionId"].AsString(), "session-1");
    const engine::Json finish = Body(app.server.Requests("/v1/match/home/run/finish").at(0));
    EXPECT_EQ(finish["runId"].AsString(), "run-1");
    EXPECT_EQ(finish["results"]["outcome"].AsString(), "finished");
    EXPECT_EQ(finish["results"]["score"].AsInteger(), 120);
}

TEST_F(HomeMatchTest, RestartsAndBailsWithinTheSession) {
    match->EnterSession();
    Settle();
    match->StartRun(Sport::BMX);
    Settle();
    match->RestartRun();
    Settle();
    EXPECT_EQ(match->OngoingRunId(), "run-9");
    EXPECT_EQ(match->OngoingSessionId(), "session-1");
    // The second argument decides the outcome: false reports "bailed", true reports "finished".
    match->EndRun(999, false, missions);
    Settle();
    EXPECT_EQ(Body(app.server.Requests("/v1/match/home/run/finish").at(0))["results"]["outcome"].AsString(), "bailed");
    EXPECT_TRUE(match->OngoingRunId().empty());

    bool ended = false;
    match->EnsureRunEnded([&] { ended = true; });
    EXPECT_TRUE(ended);  // at once, with nothing outstanding
    match->ExitSession();
    Settle();
    EXPECT_TRUE(match->OngoingSessionId().empty());
}

TEST_F(HomeMatchTest, RefusesCallsInTheWrongState) {
    EXPECT_THROW(match->StartRun(Sport::BMX), InvalidOperationError);
    EXPECT_THROW(match->ExitSession(), InvalidOperationError);
    EXPECT_THROW(match->RestartRun(), InvalidOperationError);
    EXPECT_THROW(match->EndRun(0, true, missions), InvalidOperationError);
    match->EnterSession();
    Settle();
    // The checks work in both directions: a session cannot be entered twice, nor a run started
    // while another is ongoing.
    EXPECT_THROW(match->EnterSession(), InvalidOperationError);
    match->StartRun(Sport::BMX);
    Settle();
    EXPECT_THROW(match->StartRun(Sport::BMX), InvalidOperationError);
    // Takes effect at once, without settling and even with a run ongoing, and the same match can
    // enter a session again afterwards.
    match->Dispose();
    EXPECT_TRUE(match->OngoingSessionId().empty());

    // An empty id from the backend is no session.
    app.server.On("/v1/match/home/session/start", TestApp::JsonAnswer(StartHomeMatchSessionResponse{""}));
    match->EnterSession();
    Settle();
    EXPECT_THROW(match->StartRun(Sport::BMX), InvalidOperationError);
    EXPECT_NO_THROW(match->EnterSession());
}

}  // namespace
}  // namespace Testing
