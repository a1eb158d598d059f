/*
 * Checks the analytics SDK end to end against a loopback server that serves its configuration and
 * also plays the consumers receiving the events. A test prepares the answers, initialises the API,
 * sends events and then reads back the requests the server recorded. The API is a single instance
 * for the whole process, so its state outlives a test and each one has to initialise it anew.
 * Sending goes on without frames, so waiting for events means sleeping in real time. Sessions and
 * the device platform are tested directly, without the server.
 */
#include <thread>

#include "engine/files/Files.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "framework/app/App.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "game/shell/analytics/ZVAnalyticsStackwellManager.h"
#include "game/shell/analytics/sdk/AnalyticsAPI.h"
#include "support/engine/LoopbackServer.h"
#include "support/engine/TestEngine.h"
#include "support/framework/TestApp.h"

namespace Scrimlands::ZVSW {
namespace {

using engine::Json;
using Testing::LoopbackServer;

class AnalyticsSdk : public testing::Test {
protected:
    /// Its name holds the word "Error", which must not make the fetch of a sound configuration fail.
    std::string ConsumerAt(std::string_view path, int attempts, std::string_view defaults = "null") const {
        // The defaults are inserted as raw JSON, so they must be valid by themselves. Doubled
        // braces become single ones: 3 attempts give "retry":{"attempts":3}.
        return fmt::format(
            R"({{"id":"Error reports","options":{{"url":"{}","retry":{{"attempts":{}}}}},"defaultValues":{}}})",
            m_server.Url(path), attempts, defaults);
    }

    // Takes JSON objects joined by commas; an empty string makes an empty list, which still
    // initialises. The ASSERT leaves just this helper when it fails, and the test goes on.
    void Start(const std::string& consumers) {
        m_server.On("/config", {.body = R"({"meta":{"appName":"test"},"consumers":[)" + consumers +
                                        R"(],"session":{"explicitMaxTTL":9000000,"inactivityTimeout":900000}})"});
        m_api.Initialize(m_server.Url("/config"), "", "7", LogLevel::INFO, 50, "");
        ASSERT_TRUE(m_engine.RunUntil([&] { return m_api.IsInitialized(); }));
    }

    /// The bodies sent to a path once there are that many, while the waits between attempts pass quickly.
    std::vector<Json> Received(std::string_view path, size_t count) {
        // Gives up after 3000 rounds, at least 30 real seconds, in which the engine's clock moves
        // 750 seconds ahead to get past the retry delays. On giving up, fewer bodies than asked
        // for come back, so callers index with at() or compare the whole result.
        for (int tries = 0; tries < 3000 && m_server.Requests(path).size() < count; ++tries) {
            m_engine.Time().Skip(0.25);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<Json> bodies;
        for (const auto& request : m_server.Requests(path)) bodies.push_back(Json::Parse(request.body));
        return bodies;
    }

    // Declared before the engine and therefore destroyed after it, so the server is still there
    // while the engine shuts down.
    LoopbackServer m_server;
    Testing::TestEngine m_engine;
    AnalyticsAPI& m_api = AnalyticsAPI::GetInstance();
};

// The first consumer never answers, yet the second must get its copy.
TEST_F(AnalyticsSdk, EveryConsumerGetsTheEventWithItsOwnDefaultsAndAHangingOneHoldsNobodyUp) {
    m_server.On("/a", {.fault = LoopbackServer::Fault::HANG});
    m_server.On("/b", {});
    Start(ConsumerAt("/a", 5, R"({"app":{"name":"A"},"properties":{"session_id":"fixed"}})") + "," +
          ConsumerAt("/b", 5));
    // Both properties clash with values the SDK sets itself: page_id ends up as "menu", and "mine"
    // gives way to the real session id, or to "fixed" where the consumer's defaults say so.
    m_api.Screen("menu", {{"page_id", "stale"}, {"session_id", "mine"}});

    const Json a = Received("/a", 1).at(0), b = Received("/b", 1).at(0);
    // One event goes to both consumers, so the id is shared although the contents differ.
    EXPECT_EQ(a["message_id"], b["message_id"]);
    EXPECT_EQ(a["context"]["app"]["name"], "A");
    EXPECT_EQ(b["context"]["app"]["name"], "");
    EXPECT_EQ(a["properties"]["session_id"], "fixed");
    EXPECT_NE(b["properties"]["session_id"], "mine");
    EXPECT_EQ(b["properties"]["page_id"], "menu");
    EXPECT_EQ(b["properties"]["event_name"], "page_view");
    // The literal shows the expected shape, seven decimals included; sizeof counts the closing
    // null, hence the minus one, leaving 28.
    EXPECT_EQ(b["sent_at_timestamp"].AsString().size(), sizeof "2026-01-01T00:00:00.0000000Z" - 1);
    // A payload must survive being read and written again without losing or reordering a field.
    EXPECT_EQ(Payload::ParseJson(b.ToString()).ToJson(), b.ToString());

    const auto request = m_server.Requests("/b").at(0);
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("User-Agent"), b["context"]["user_agent"].AsString());
}

// With three attempts, "dropped" uses up the three 500s, "invalid" meets the 422 and is given up
// at once, and "sent" gets the 200. Five requests in that order show both rules, and that events
// wait for their turn.
TEST_F(AnalyticsSdk, RetriesUpToItsAttemptsButNotAnInvalidPayload) {
    m_server.Script("/a", {{500}, {500}, {500}, {422}, {200}});
    // Zero attempts means that nothing is sent to this consumer, not even a first try.
    Start(ConsumerAt("/a", 3) + "," + ConsumerAt("/never", 0));
    for (const char* name : {"dropped", "invalid", "sent"}) m_api.Track(name);

    std::string order;
    for (const Json& body : Received("/a", 5)) order += body["properties"]["event_name"].AsString() + " ";
    EXPECT_EQ(order, "dropped dropped dropped invalid sent ");
    EXPECT_TRUE(m_server.Requests("/never").empty());
}

// The four answers are a missing page, an empty body, cut-off JSON and valid JSON that lacks
// required content.
TEST_F(AnalyticsSdk, ABadConfigurationLeavesItOffAndAnUpdateMerges) {
    for (const LoopbackServer::Answer& answer :
         {LoopbackServer::Answer{404}, {.body = ""}, {.body = "{"}, {.body = R"({"meta":{},"consumers":[]})"}}) {
        m_server.On("/bad", answer);
        m_api.Initialize(m_server.Url("/bad"), "", "", LogLevel::INFO, 2, "");
        m_engine.Frames(3);
        // Must hold whatever state an earlier test left in the shared instance.
        EXPECT_FALSE(m_api.IsInitialized());
        EXPECT_EQ(m_api.GetLogs().size(), 2u);
    }

    // A sound configuration has to work after the failed ones. The update then carries a single
    // session value, with neither meta nor consumers, and is accepted all the same.
    Start("");
    m_server.On("/update", {.body = R"({"session":{"inactivityTimeout":5}})"});
    m_api.Update(m_server.Url("/update"));
    ASSERT_TRUE(m_engine.RunUntil([&] { return !m_api.IsUpdating(); }));
    EXPECT_EQ(m_api.GetLogsByType(LogType::INFO).back().logMessage, "Correctly updated the app configuration.");
}

TEST_F(AnalyticsSdk, ASessionOutlastsTheProcessUntilAPauseOrOldAge) {
    const std::filesystem::path folder = m_engine.Application().PersistentDataPath();
    StackwellLogger logger(m_engine.Time());
    logger.Initialize(LogLevel::NONE, 0);
    // A new Session on the same folder stands for a restarted process, which knows the old id just
    // from the saved file.
    const auto idAfter = [&](int minutes) {
        m_engine.Time().Skip(minutes * 60);
        Session session(logger, m_engine.Time(), folder);
        session.Initialize();
        return session.GetSessionID();
    };

    const std::string first = idAfter(0);
    // Seven pauses of 29 minutes make 203 in all. The id survives because each start counts as
    // activity, so the pauses do not add up.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(idAfter(29), first);
    // The pause is no longer than before, but the age is now 232 minutes, so this change comes
    // from old age alone.
    const std::string second = idAfter(29);
    EXPECT_NE(second, first);
    // Here the session is just 31 minutes old, so it is the pause that ends it.
    const std::string third = idAfter(31);
    EXPECT_NE(third, second);

    // Cut-off JSON must lead to a new session instead of an error. No time passes, so the damaged
    // file is the sole reason for the new id.
    engine::WriteTextFile(folder / Session::SAVED_FILENAME, R"(["cut)");
    EXPECT_NE(idAfter(0), third);
}

TEST(DevicePlatform, AnAndroidDeviceIsAPhoneByAspectSideOrDiagonal) {
    Testing::TestEngine engine({.platform = "Android"});
    // The phones qualify one by one: 3.2 to 1 in aspect, a short side of 360, and a diagonal of
    // about 5.8 inches (3292 pixels at 570 dpi). The last tablet stays just outside, at 2.2 to 1
    // and about 6.6 inches.
    const std::tuple<int2, float, const char*> devices[] = {
        {{3200, 1000}, 100, "androidphone"},  {{780, 360}, 100, "androidphone"},    {{2960, 1440}, 570, "androidphone"},
        {{2560, 1600}, 240, "androidtablet"}, {{2400, 1080}, 400, "androidtablet"},
    };
    for (const auto& [size, dpi, platform] : devices) {
        engine.Screen().SetSize(size);
        engine.Screen().SetDpi(dpi);
        EXPECT_EQ(PayloadFactory::DefineDevicePlatform(), platform) << size.x;
    }
}

// Consent is refused, given, withdrawn and given again, with one screen entered in each phase.
TEST(AnalyticsConsent, ScreensLeaveOnlyWhileThePlayerConsents) {
    Testing::TestApp app({.engine = {.platform = "Android"}});
    app.server.On("/zv/config", {.body = R"({"meta":{"appName":"test"},"session":{},"consumers":[{"id":"views",)"
                                         R"("options":{"url":")" +
                                         app.server.Url("/zv/views") + R"("}}]})"});
    app.server.On("/zv/views", {});
    App::AnalyticsManager().ApplyMustAcceptTos(false);
    const auto manager = New<ZVAnalyticsStackwellManager>(app.server.Url("/zv/config"));
    const auto enter = [&](const std::string& state) {
        App::AnalyticsManager().CreateStateChangeEvent(state);
        app.host.Frames(2);
    };
    // Waits in real time, up to about 3 seconds, and returns every page received, so a surplus one
    // shows up in the comparison.
    const auto pagesSeen = [&](size_t count) {
        for (int tries = 0; tries < 300 && app.server.Requests("/zv/views").size() < count; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // for one that should not come
        std::vector<std::string> pages;
        for (const auto& request : app.server.Requests("/zv/views")) {
            pages.push_back(Json::Parse(request.body)["properties"]["page_name"].AsString());
        }
        return pages;
    };

    // The intro screen must be dropped and not kept for later, or it would appear among the pages
    // once consent is given.
    EXPECT_FALSE(manager->InitWithConsent(false));
    enter("IntroState");
    EXPECT_TRUE(manager->InitWithConsent(true));
    // The configuration has to be in before the next screen, which is expected to arrive.
    ASSERT_TRUE(app.host.RunUntil([] { return AnalyticsAPI::GetInstance().IsInitialized(); }));
    enter("MainMenuState");
    manager->InitWithConsent(false);
    enter("ShopState");
    manager->InitWithConsent(true);
    enter("LobbyState");

    const std::string platform = PayloadFactory::DefineDevicePlatform();
    // MainMenuState is reported in lower case and then with just its first letter raised, behind
    // the platform.
    EXPECT_EQ(pagesSeen(2), (std::vector<std::string>{platform + "|mainmenustate|Mainmenustate",
                                                      platform + "|lobbystate|Lobbystate"}));
    // Giving consent again resumes with the configuration already loaded, without a second fetch.
    EXPECT_EQ(app.server.Requests("/zv/config").size(), 1u);
}

}  // namespace
}  // namespace Scrimlands::ZVSW
