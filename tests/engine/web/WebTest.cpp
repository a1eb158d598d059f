/*
 * Drives the web client against servers on the local machine and checks answers, failures,
 * redirects, progress and aborts. A request travels on its own once sent, but it is finished for
 * its owner in the client's Update, so the tests wait for answers first and update afterwards. One
 * test starts a real TLS server as a child process, and the last one covers URL escaping and
 * splitting without a network.
 */
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/web/Url.h"
#include "engine/web/WebRequest.h"
#include "support/common/TempFolder.h"
#include "support/engine/LoopbackServer.h"

namespace engine {
namespace {

using Fault = Testing::LoopbackServer::Fault;

class Web : public testing::Test {
protected:
    // Sends one call and sees it through. The answer has already arrived when IsDone is checked,
    // which proves that arrival alone does not end a request; the Update after it does.
    HttpAnswer Exchange(HttpCall call) {
        const auto request = m_web.Send(std::move(call));
        EXPECT_TRUE(m_web.WaitForAnswers());
        EXPECT_FALSE(request->IsDone()) << "a request ends only in an update";
        m_web.Update();
        return request->Answer();
    }

    // Declared before the client, so it is destroyed after it, and no request outlives the server
    // it talks to.
    Testing::LoopbackServer m_server;
    WebClient m_web;
};

TEST_F(Web, CarriesMethodHeadersAndBinaryBodiesBothWays) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string binary("a\0\xff", 3);
    m_server.On("/put", {201, binary, {{"ETag", "7"}}});
    const HttpAnswer answer = Exchange({"PUT", m_server.Url("/put?a=b+c"), {{"PLAYER_ID", "p1"}}, ToBytes(binary)});

    EXPECT_EQ(answer.result, WebResult::SUCCESS);
    EXPECT_EQ(answer.status, 201);
    EXPECT_EQ(answer.Text(), binary);
    // The header was sent as "ETag" and is found in another case.
    EXPECT_EQ(FindHeader(answer.headers, "etag"), "7");
    const auto seen = m_server.Requests().at(0);
    EXPECT_EQ(seen.method + " " + seen.query + " " + seen.body, "PUT a=b+c " + binary);
    EXPECT_EQ(seen.Header("PLAYER_ID"), "p1");
}

TEST_F(Web, TellsEachKindOfFailure) {
    m_server.On("/hang", {.fault = Fault::HANG});
    m_server.On("/cut", {.body = "12345678", .fault = Fault::CUT});
    m_server.On("/big", {.body = "12345678"});
    m_server.On("/busy", {503, "SEASON_CHANGED"});

    const HttpAnswer busy = Exchange({.url = m_server.Url("/busy")});
    EXPECT_EQ(busy.result, WebResult::PROTOCOL_ERROR);
    EXPECT_EQ(busy.error, "HTTP/1.1 503 Service Unavailable");
    EXPECT_EQ(busy.Text(), "SEASON_CHANGED");
    EXPECT_EQ(Exchange({.url = m_server.Url("/hang"), .timeoutSeconds = 0.05f}).error, "Request timeout");
    // The body has 8 bytes and the limit is 7, so the answer is one byte too long.
    EXPECT_EQ(Exchange({.url = m_server.Url("/big"), .maxAnswerBytes = 7}).result, WebResult::DATA_PROCESSING_ERROR);

    // A port that refuses, a body that breaks off, a scheme that is not for the web, and a header
    // value whose line break would smuggle in a second header. All four must end without a status.
    for (const HttpCall& call : {HttpCall{.url = m_server.RefusingUrl()}, HttpCall{.url = m_server.Url("/cut")},
                                 HttpCall{.url = "file:///dev/null"},
                                 HttpCall{.url = m_server.Url("/big"), .headers = {{"A", "b\r\nC: d"}}}}) {
        const HttpAnswer answer = Exchange(call);
        EXPECT_EQ(answer.result, WebResult::CONNECTION_ERROR) << call.url;
        EXPECT_EQ(answer.status, 0) << call.url;
    }
}

TEST_F(Web, FollowsRedirectsButKeepsHeadersFromOtherHosts) {
    Testing::LoopbackServer other;
    other.On("/file", {.body = "there"});
    m_server.On("/away", {.status = 302, .headers = {{"Location", other.Url("/file")}}});
    m_server.On("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});

    // The call carries a header of its own, so the redirect to the other server is refused instead
    // of handing the header over.
    EXPECT_EQ(Exchange({.url = m_server.Url("/away"), .headers = {{"SESSION_ID", "s"}}}).error, "Redirect refused");
    // Has to be checked before the next call, which carries no header and does reach the other
    // server.
    EXPECT_TRUE(other.Requests().empty());
    EXPECT_EQ(Exchange({.url = m_server.Url("/away")}).Text(), "there");
    EXPECT_EQ(Exchange({.url = m_server.Url("/loop")}).error, "Redirect limit exceeded");
}

TEST_F(Web, AnAnswerOutsideTwoHundredsIsNoSuccess) {
    m_server.On("/away", {.status = 302, .body = "moved", .headers = {{"Location", "/file"}}});
    m_server.On("/unchanged", {.status = 304});
    m_server.On("/choices", {.status = 300, .body = "pick one"});

    const HttpAnswer unfollowed = Exchange({.url = m_server.Url("/away"), .followRedirects = false});
    EXPECT_EQ(unfollowed.result, WebResult::PROTOCOL_ERROR);
    EXPECT_EQ(unfollowed.status, 302);
    EXPECT_EQ(unfollowed.error, "HTTP/1.1 302 Found");
    EXPECT_EQ(FindHeader(unfollowed.headers, "Location"), "/file");
    // Neither answer names a place to go to, so both come back as they are. They still count as
    // errors and need an error text.
    for (const char* path : {"/unchanged", "/choices"}) {
        const HttpAnswer answer = Exchange({.url = m_server.Url(path)});
        EXPECT_EQ(answer.result, WebResult::PROTOCOL_ERROR) << path;
        EXPECT_FALSE(answer.error.empty()) << path;
    }
}

TEST_F(Web, ReportsProgressAndCompletesOnceUnlessAborted) {
    m_server.On("/slow", {.body = std::string(1000, 'x'), .fault = Fault::STALL});
    const auto kept = m_web.Get(m_server.Url("/slow"));
    const auto aborted = m_web.Get(m_server.Url("/slow"));
    // The two requests add different amounts, so the sum tells them apart: 1 means that the kept
    // one completed once and the aborted one not at all.
    int completions = 0;
    const auto first = kept->OnCompleted.Subscribe([&](WebRequest&) { ++completions; });
    const auto second = aborted->OnCompleted.Subscribe([&](WebRequest&) { completions += 10; });

    // Gives up after 2000 waits of at most 5 milliseconds, about ten seconds. The byte count grows
    // here without any Update.
    for (int i = 0; i < 2000 && kept->DownloadedBytes() < 500; ++i) m_web.WaitForAnswers(std::chrono::milliseconds(5));
    EXPECT_EQ(kept->DownloadProgress(), 0.5f);
    aborted->Abort();
    // Abort sets the answer at once, without waiting for an Update.
    EXPECT_EQ(aborted->Answer().error, "Request aborted");
    EXPECT_EQ(m_web.InFlightCount(), 1u);

    m_server.Release();
    ASSERT_TRUE(m_web.WaitForAnswers());
    m_web.Update();
    // A second update must not report the same completion again.
    m_web.Update();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kept->DownloadProgress(), 1);
}

TEST_F(Web, AWorkersBlockingCallCanBeAbortedFromOutside) {
    m_server.On("/hang", {.fault = Fault::HANG});
    HttpClient client;
    HttpAnswer answer;
    std::thread worker([&] { answer = client.Send({"POST", m_server.Url("/hang"), {}, ToBytes("{}")}); });
    // Waits until the server has seen the request, so that Abort meets a call in progress and not
    // one that has yet to start.
    EXPECT_TRUE(m_server.WaitForRequests(1));
    client.Abort();
    // The worker writes the answer, so it may be read only after the join.
    worker.join();
    EXPECT_EQ(answer.error, "Request aborted");
}

TEST_F(Web, ASteppedClockDoesNotOutrunTheNetwork) {
    const Testing::TempFolder data;
    Engine engine({.dataFolder = data.Path()});
    m_server.Handle("/slow", [](const auto&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return Testing::LoopbackServer::Answer{.body = "late"};
    });
    const auto request = engine.Web().Get(m_server.Url("/slow"));
    // A single frame must deliver an answer that takes the server 50 milliseconds, so the frame
    // has to wait for the request in flight.
    engine.Frame();
    EXPECT_EQ(request->Answer().Text(), "late");
}

TEST_F(Web, RefusesAServerWhoseCertificateNobodyVouchesFor) {
    const Testing::TempFolder folder;
    const std::string key = (folder / "key.pem").string(), certificate = (folder / "certificate.pem").string();
    ASSERT_EQ(std::system(fmt::format("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext "
                                      "subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' >/dev/null 2>&1",
                                      key, certificate)
                              .c_str()),
              0);

    // A server that would answer any request that it is let make.
    const std::string log = (folder / "server.log").string();
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order they are added. Standard output must already point to the log
    // when standard error is made a copy of it.
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    // Port 0 lets the system pick a free port, which is then read from the log. The list has to
    // end with a null pointer.
    const char* arguments[] = {"openssl",           "s_server", "-accept",   "127.0.0.1:0", "-cert",
                               certificate.c_str(), "-key",     key.c_str(), "-www",        nullptr};
    pid_t server = 0;
    ASSERT_EQ(posix_spawnp(&server, "openssl", &output, nullptr, const_cast<char**>(arguments), environ), 0);
    posix_spawn_file_actions_destroy(&output);
    // Owns the process, not the memory: the pointer refers to a local variable, and the deleter
    // ends the server and reaps it. This also runs when an ASSERT below leaves the test early.
    const auto stop = std::unique_ptr<pid_t, void (*)(pid_t*)>(&server, [](pid_t* process) {
        kill(*process, SIGTERM);
        waitpid(*process, nullptr, 0);
    });

    std::string port;
    for (int wait = 0; wait < 200 && port.empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        const std::string text = ReadTextFile(log);
        // The line's end must be there too, or a half-written line could yield a port with digits
        // missing. The marker is 17 characters long.
        if (const size_t at = text.find("ACCEPT 127.0.0.1:"); at != text.npos && text.find('\n', at) != text.npos) {
            port = text.substr(at + 17, text.find('\n', at) - at - 17);
        }
    }
    ASSERT_FALSE(port.empty()) << "the server did not start";

    const HttpAnswer answer = Exchange({.url = "https://127.0.0.1:" + port + "/", .timeoutSeconds = 10});
    EXPECT_EQ(answer.result, WebResult::CONNECTION_ERROR);
    EXPECT_THAT(answer.error, testing::HasSubstr("certificate"));
}

TEST(Urls, EscapeAndSplit) {
    EXPECT_EQ(EscapeUrl("a b&c/ä~*"), "a+b%26c%2f%c3%a4~*");
    // An escape with wrong digits, or one cut short at the end, stays as it stands.
    EXPECT_EQ(UnescapeUrl("a+b%26c%2F%c3%a4%zz%4"), "a b&c/ä%zz%4");

    const Url url = Url::Parse("HTTP://me@LocalHost:81/a/b?x=1&y=a%20b#end").value();
    EXPECT_EQ(fmt::format("{} {} {} {} {}", url.scheme, url.host, url.port, url.path, url.fragment),
              "http localhost 81 /a/b end");
    EXPECT_EQ(url.Parameter("y"), "a b");
    EXPECT_FALSE(url.Parameter("z"));
    EXPECT_FALSE(Url::Parse("/path?to=http://a"));
    for (auto text : {"http://127.0.0.1:5/", "http://[::1]"}) EXPECT_TRUE(Url::Parse(text)->IsLoopback()) << text;
    // Each of these mentions the local machine outside the real host: as the start of a longer
    // name, as the user part, or in the fragment.
    for (auto text :
         {"http://127.0.0.1.example.com", "http://localhost@example.com", "http://example.com#@localhost"}) {
        EXPECT_FALSE(Url::Parse(text)->IsLoopback()) << text;
    }
}

}  // namespace
}  // namespace engine
