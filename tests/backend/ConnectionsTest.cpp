// Connections that are slow, idle or odd hold up nobody else, and are ended.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/server/HttpServer.h"
#include "foundation/text/Strings.h"
#include "support/backend/BackendTest.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Scrimlands::Backend::ConnectionLimits;
using Scrimlands::Backend::HttpServer;
using Scrimlands::Backend::Response;

/// A connection spoken to byte by byte.
class RawConnection {
public:
    // The port is whatever follows the last colon of the URL, and the host is ignored in favour of
    // loopback. A failed connect is an EXPECT, as a constructor cannot use ASSERT, which returns.
    explicit RawConnection(const std::string& url) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(std::stoi(url.substr(url.rfind(':') + 1))));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    // The moved-from socket becomes -1, so that the descriptor is closed once when a vector of
    // connections grows and moves them.
    RawConnection(RawConnection&& other) noexcept : m_socket(std::exchange(other.m_socket, -1)) {}
    ~RawConnection() {
        if (m_socket >= 0) close(m_socket);
    }

    // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end the
    // whole test program. True means that at least one byte was taken, not that all were.
    bool Send(std::string_view bytes) { return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

    /// All that comes until the server closes, or the time is up.
    std::string Receive(std::chrono::milliseconds time = 5s) {
        std::string received;
        // The end is fixed once, so that a server which trickles its answer cannot stretch the
        // wait.
        const auto end = std::chrono::steady_clock::now() + time;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            pollfd watched{.fd = m_socket, .events = POLLIN, .revents = 0};
            // The check for zero comes first because poll takes a negative timeout as waiting
            // without end.
            if (left <= 0ms || poll(&watched, 1, int(left.count())) <= 0) return received;
            char buffer[4096];
            const ssize_t count = recv(m_socket, buffer, sizeof buffer, 0);
            if (count <= 0) return received;
            received.append(buffer, size_t(count));
        }
    }

    /// Whether the server has closed it, as seen within the time.
    bool IsClosed(std::chrono::milliseconds time) {
        // Unread bytes would hide the end of the stream, so they are drained first. After that an
        // open, silent socket is not readable, while a closed one is, with recv giving 0 or an
        // error. MSG_PEEK leaves a byte that did arrive in place.
        Receive(time);
        pollfd watched{.fd = m_socket, .events = POLLIN, .revents = 0};
        char byte;
        return poll(&watched, 1, 0) > 0 && recv(m_socket, &byte, 1, MSG_PEEK) <= 0;
    }

private:
    int m_socket;
};

class BackendConnections : public BackendTest {};

TEST_F(BackendConnections, SixtyFourSlowConnectionsLeaveAnHonestClientAnswered) {
    constexpr std::string_view SLOW = "GET /v1/check HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    std::vector<RawConnection> slow;
    for (int index = 0; index < 64; ++index) slow.emplace_back(backend->Url());
    for (size_t sent = 0; sent < 3; ++sent) {
        // Each round sends one more letter on all 64 connections, G, E and then T, so that none of
        // them completes even its first line.
        for (RawConnection& connection : slow) ASSERT_TRUE(connection.Send(SLOW.substr(sent, 1)));
        // A timeout of one second makes this request fail if it has to wait for the slow ones.
        const engine::HttpAnswer answer = Send({.method = "POST",
                                                .url = backend->Url() + "/v1/check",
                                                .body = Kandrel::ToBytes("{}"),
                                                .timeoutSeconds = 1});
        EXPECT_EQ(answer.status, 200) << "while " << slow.size() << " connections trickle, " << sent + 1
                                      << " bytes each";
        std::this_thread::sleep_for(2s);
    }
}

/// A server with short limits, whose handler answers with the request's body.
class SlowConnections : public ::testing::Test {
protected:
    SlowConnections() : server(0, {.headers = 300ms, .body = 300ms, .answer = 1s}) {
        server.Start([this](const Scrimlands::Backend::Request& request) {
            ++handled;
            return Response{.body = request.body};
        });
    }

    HttpServer server;
    std::atomic<int> handled = 0;
};

TEST_F(SlowConnections, AreRefusedOnceTheirTimeIsUpAndNeverReachTheHandler) {
    const std::pair<std::string, std::string_view> trickles[] = {
        {"headers", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX: yyyyyyyyyyyyyyyyyyyy"},
        {"a body", "POST / HTTP/1.1\r\nContent-Length: 100\r\n\r\nzzzzzzzzzzzzzzzzzzzzzzzz"},
    };
    for (const auto& [what, bytes] : trickles) {
        SCOPED_TRACE(what);
        RawConnection connection(server.Url());
        std::string received;
        // Each byte is followed by up to 50 ms of listening, so the 56 bytes of the first text
        // would take 2.8 seconds, far past the 300 ms for headers. Bytes that keep coming must not
        // renew that limit.
        for (const char byte : bytes) {
            if (!connection.Send({&byte, 1})) break;
            received += connection.Receive(50ms);
            if (!received.empty()) break;
        }
        EXPECT_TRUE(received.starts_with("HTTP/1.1 408")) << received;
        EXPECT_TRUE(connection.IsClosed(3s));
    }
    RawConnection idle(server.Url());
    EXPECT_TRUE(idle.Receive(3s).starts_with("HTTP/1.1 408"));
    EXPECT_EQ(handled, 0);
}

TEST(ManyConnections, BeyondTheirLimitTheOnesThatHaveWaitedLongestAreClosedWithoutAnAnswer) {
    HttpServer server(0);  // whose limits of time are far off
    server.Start([](const Scrimlands::Backend::Request& request) { return Response{.body = request.body}; });
    std::vector<RawConnection> idle;
    // Ten more than may wait, so that the oldest have to make room, before the honest client adds
    // one more.
    for (size_t opened = 0; opened < HttpServer::MAX_WAITING_CONNECTIONS + 10; ++opened) {
        idle.emplace_back(server.Url());
        std::this_thread::sleep_for(1ms);  // one after the other, as the gate sees them
    }
    RawConnection honest(server.Url());
    ASSERT_TRUE(honest.Send("POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\nhi"));
    EXPECT_TRUE(honest.Receive().ends_with("\r\n\r\nhi"));
    // An empty answer means that not even a 408 was sent; IsClosed then rules out that the
    // connection was merely silent.
    EXPECT_EQ(idle.front().Receive(1s), "") << "the first to wait";
    EXPECT_TRUE(idle.front().IsClosed(0ms));
    EXPECT_FALSE(idle.back().IsClosed(100ms)) << "the last to come";
}

TEST_F(SlowConnections, AnswerWhatTheyCanAndRefuseWhatTheyCannotRead) {
    // The third text is the start of the status line where it begins with HTTP, and otherwise the
    // body that is to come back after a 200. The body over the limit is only announced, as 8388609
    // bytes, and the header of over 71680 bytes has no end, so both are refused before the request
    // is complete.
    const std::tuple<std::string, std::string, std::string> requests[] = {
        {"whole", "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", "hello"},
        {"bare line ends, refused at once", "POST / HTTP/1.1\nContent-Length: 2\n\nhi", "HTTP/1.1 400"},
        {"expects to continue", "POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n", "HTTP/1.1 100"},
        {"chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", "HTTP/1.1 411"},
        {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", "HTTP/1.1 400"},
        {"a length that is no number", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", "HTTP/1.1 400"},
        {"too long a body", fmt::format("POST / HTTP/1.1\r\nContent-Length: {}\r\n\r\n", (8 << 20) + 1),
         "HTTP/1.1 413"},
        {"too long headers", "GET / HTTP/1.1\r\nX: " + std::string(70 << 10, 'x'), "HTTP/1.1 431"},
    };
    for (const auto& [what, request, expected] : requests) {
        SCOPED_TRACE(what);
        RawConnection connection(server.Url());
        ASSERT_TRUE(connection.Send(request));
        // Kept below the 300 ms for a body, so that abc can still follow the 100 in time.
        std::string received = connection.Receive(200ms);
        if (what == "expects to continue") {
            EXPECT_TRUE(received.starts_with(expected)) << received;
            connection.Send("abc");
            received = connection.Receive();
            EXPECT_TRUE(received.starts_with("HTTP/1.1 200")) << received;
            EXPECT_TRUE(received.ends_with("\r\n\r\nabc")) << received;
        } else if (expected.starts_with("HTTP")) {
            EXPECT_TRUE(received.starts_with(expected)) << received;
        } else {
            received += connection.Receive();
            EXPECT_TRUE(received.starts_with("HTTP/1.1 200")) << received;
            EXPECT_TRUE(received.ends_with("\r\n\r\n" + expected)) << received;
        }
    }
    // The whole request and the one that waited to continue; the other six do not reach the
    // handler.
    EXPECT_EQ(handled, 2);
}

}  // namespace
}  // namespace Testing
