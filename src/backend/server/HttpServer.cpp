#include "backend/server/HttpServer.h"

#include <charconv>
#include <mutex>

#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <sys/eventfd.h>

#include "foundation/text/Strings.h"

namespace Scrimlands::Backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char HOST[] = "127.0.0.1";
/// Threads that answer requests. Their handler takes one at a time; the others write answers meanwhile.
constexpr size_t ANSWERING_THREADS = 8;
/// How long a refused connection is read to its end, so that its refusal is not lost to a reset.
constexpr std::chrono::seconds DRAIN_TIME{2};

/// Runs each connection on the thread that accepted it, which only hands it to the gate.
struct AtOnce : httplib::TaskQueue {
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return int(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
}

/// Whether the socket is ready for `events` before the deadline.
bool WaitFor(int socket, short events, Clock::time_point deadline) {
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    for (;;) {
        const int ready = poll(&watched, 1, MillisecondsUntil(deadline));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

/// Writes all of it before the deadline, or fails.
bool SendAll(int socket, std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(size_t(sent));
        } else if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else if (!WaitFor(socket, POLLOUT, deadline)) {
            return false;
        }
    }
    return true;
}

/// A request that has all come, read by the library from memory; its answer goes to the socket.
class WholeRequest : public httplib::Stream {
public:
    WholeRequest(int socket, std::string request, Clock::time_point deadline)
        : m_socket(socket), m_request(std::move(request)), m_deadline(deadline) {}

    bool is_readable() const override { return m_position < m_request.size(); }
    bool is_writable() const override { return WaitFor(m_socket, POLLOUT, m_deadline); }

    ssize_t read(char* into, size_t size) override {
        const size_t count = std::min(size, m_request.size() - m_position);
        std::copy_n(m_request.data() + m_position, count, into);
        m_position += count;
        return ssize_t(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        return SendAll(m_socket, {bytes, size}, m_deadline) ? ssize_t(size) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    void Address(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (get(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(address.sin_port);
    }

    int m_socket;
    std::string m_request;
    size_t m_position = 0;
    Clock::time_point m_deadline;
};

/// What the gate has found out about a request that is coming in.
struct Arrival {
    int socket;
    Clock::time_point deadline;
    std::string bytes;
    /// Where its body starts, once its headers have come.
    std::optional<size_t> bodyStart;
    size_t bodyLength = 0;
    /// Refused: read to its end and closed.
    bool isDraining = false;

    bool IsWhole() const { return bodyStart && bytes.size() >= *bodyStart + bodyLength; }
};

/// Where the empty line after the headers ends.
std::optional<size_t> FindBodyStart(std::string_view bytes) {
    for (size_t line = bytes.find('\n'); line != std::string_view::npos; line = bytes.find('\n', line + 1)) {
        if (bytes.substr(line + 1, 1) == "\n") return line + 2;
        if (bytes.substr(line + 1, 2) == "\r\n") return line + 3;
    }
    return std::nullopt;
}

}  // namespace

/// Holds connections until their requests have all come, reading them all on one thread, and hands the whole ones to
/// the answering threads.
class Gate {
public:
    using Answer = std::function<void(int socket, std::string request)>;

    Gate(ConnectionLimits limits, Answer answer)
        : m_limits(limits), m_answer(std::move(answer)), m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        if (m_wake < 0) throw IOError("Cannot make the backend's gate");
    }

    ~Gate() {
        Stop();
        close(m_wake);
    }

    void Start() {
        m_thread = std::jthread([this] { Run(); });
    }

    void Stop() {
        m_isStopping = true;
        Wake();
        if (m_thread.joinable()) m_thread.join();
        for (const Arrival& arrival : m_arrivals) close(arrival.socket);
        m_arrivals.clear();
        const std::scoped_lock lock(m_mutex);
        for (const int socket : m_admitted) close(socket);
        m_admitted.clear();
    }

    /// Takes over the socket.
    void Admit(int socket) {
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        {
            const std::scoped_lock lock(m_mutex);
            m_admitted.push_back(socket);
        }
        Wake();
    }

private:
    void Wake() {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_wake, &one, sizeof one);
    }

    void Run() {
        std::vector<pollfd> watched;
        while (!m_isStopping) {
            TakeAdmitted();
            watched.assign(1, {.fd = m_wake, .events = POLLIN, .revents = 0});
            Clock::time_point next = Clock::now() + std::chrono::hours(1);
            for (const Arrival& arrival : m_arrivals) {
                watched.push_back({.fd = arrival.socket, .events = POLLIN, .revents = 0});
                next = std::min(next, arrival.deadline);
            }
            if (poll(watched.data(), watched.size(), MillisecondsUntil(next)) < 0 && errno != EINTR) break;
            if (watched[0].revents != 0) {
                uint64_t count = 0;
                [[maybe_unused]] const ssize_t read = ::read(m_wake, &count, sizeof count);
            }
            // The arrivals that were watched are the first ones; those admitted meanwhile come after them.
            std::vector<Arrival> waiting;
            for (size_t index = 0; index < m_arrivals.size(); ++index) {
                Arrival& arrival = m_arrivals[index];
                const bool isReady = index + 1 < watched.size() && watched[index + 1].revents != 0;
                if (Move(arrival, isReady)) waiting.push_back(std::move(arrival));
            }
            m_arrivals = std::move(waiting);
        }
    }

    void TakeAdmitted() {
        std::vector<int> admitted;
        {
            const std::scoped_lock lock(m_mutex);
            admitted.swap(m_admitted);
        }
        for (const int socket : admitted) {
            if (m_arrivals.size() >= HttpServer::MAX_WAITING_CONNECTIONS) {
                close(m_arrivals.front().socket);
                m_arrivals.erase(m_arrivals.begin());
            }
            m_arrivals.push_back({.socket = socket, .deadline = Clock::now() + m_limits.headers});
        }
    }

    /// False once the connection has left the gate.
    bool Move(Arrival& arrival, bool isReady) {
        const bool isOpen = !isReady || Read(arrival);
        if (arrival.isDraining) {
            if (isOpen && Clock::now() < arrival.deadline) return true;
            close(arrival.socket);
            return false;
        }
        if (!arrival.bodyStart) {
            if (const std::optional<size_t> start = FindBodyStart(arrival.bytes)) {
                if (!ReadHeaders(arrival, *start)) return true;
            } else if (arrival.bytes.size() > HttpServer::MAX_HEADER_BYTES) {
                return Refuse(arrival, "431 Request Header Fields Too Large");
            }
        }
        // A client may have stopped sending once its request was out.
        if (arrival.IsWhole()) {
            arrival.bytes.resize(*arrival.bodyStart + arrival.bodyLength);
            m_answer(arrival.socket, std::move(arrival.bytes));
            return false;
        }
        if (!isOpen) {
            close(arrival.socket);
            return false;
        }
        if (Clock::now() >= arrival.deadline) return Refuse(arrival, "408 Request Timeout");
        return true;
    }

    /// False when the client has stopped sending, or the connection has failed.
    static bool Read(Arrival& arrival) {
        char buffer[16 << 10];
        for (;;) {
            const ssize_t count = recv(arrival.socket, buffer, sizeof buffer, 0);
            if (count > 0) {
                if (!arrival.isDraining) arrival.bytes.append(buffer, size_t(count));
                if (arrival.bytes.size() > HttpServer::MAX_HEADER_BYTES + HttpServer::MAX_BODY_BYTES) return false;
                continue;
            }
            if (count == 0) return false;
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
    }

    /// Learns the length of the body. False when the request has been refused.
    bool ReadHeaders(Arrival& arrival, size_t bodyStart) {
        std::optional<std::string> length;
        bool isChunked = false;
        const size_t firstLine = arrival.bytes.find('\n') + 1;
        // Without the last line's end, so that each line is followed by one.
        const std::string headers = arrival.bytes.substr(firstLine, bodyStart - firstLine - 1);
        std::string kept;
        for (const std::string& line : Split(headers, '\n')) {
            const size_t colon = line.find(':');
            const std::string name = ToLower(Trim(line.substr(0, colon)));
            const std::string value = colon == std::string::npos ? "" : Trim(line.substr(colon + 1));
            if (name == "content-length") {
                if (length && *length != value) return Refuse(arrival, "400 Bad Request");
                length = value;
            }
            isChunked |= name == "transfer-encoding";
            // The gate answers that one itself, since it reads the body before anyone else sees the request.
            if (name == "expect" && ToLower(value) == "100-continue") {
                if (!SendAll(arrival.socket, "HTTP/1.1 100 Continue\r\n\r\n", arrival.deadline)) {
                    return Refuse(arrival, "408 Request Timeout");
                }
                continue;
            }
            kept += line + "\n";
        }
        if (isChunked) return Refuse(arrival, "411 Length Required");
        size_t bodyLength = 0;
        if (length) {
            const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), bodyLength);
            if (error != std::errc() || end != length->data() + length->size()) {
                return Refuse(arrival, "400 Bad Request");
            }
        }
        if (bodyLength > HttpServer::MAX_BODY_BYTES) return Refuse(arrival, "413 Payload Too Large");

        const std::string body = arrival.bytes.substr(bodyStart);
        arrival.bytes = arrival.bytes.substr(0, firstLine) + kept;
        arrival.bodyStart = arrival.bytes.size();
        arrival.bytes += body;
        arrival.bodyLength = bodyLength;
        arrival.deadline = Clock::now() + m_limits.body;
        return true;
    }

    /// Answers with the status, and reads what is still coming until the client closes. Gives true, since the
    /// connection stays in the gate for that time.
    static bool Refuse(Arrival& arrival, std::string_view status) {
        const std::string answer = fmt::format("HTTP/1.1 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status);
        send(arrival.socket, answer.data(), answer.size(), MSG_NOSIGNAL);
        shutdown(arrival.socket, SHUT_WR);
        arrival.isDraining = true;
        arrival.bytes.clear();
        arrival.deadline = Clock::now() + DRAIN_TIME;
        return true;
    }

    const ConnectionLimits m_limits;
    const Answer m_answer;
    const int m_wake;
    std::atomic<bool> m_isStopping = false;

    std::mutex m_mutex;
    std::vector<int> m_admitted;

    // On the gate's thread only.
    std::vector<Arrival> m_arrivals;
    std::jthread m_thread;
};

struct HttpServer::Listener : httplib::Server {
    explicit Listener(ConnectionLimits limits)
        : limits(limits), gate(limits, [this](int socket, std::string request) {
              answering.enqueue(
                  [this, socket, request = std::move(request)]() mutable { Answer(socket, std::move(request)); });
          }) {
        new_task_queue = [] { return new AtOnce; };
    }

    bool process_and_close_socket(socket_t socket) override {
        gate.Admit(socket);
        return true;
    }

    void Answer(int socket, std::string request) {
        WholeRequest stream(socket, std::move(request), Clock::now() + limits.answer);
        bool isClosed = false;
        process_request(stream, true, isClosed, nullptr);
        shutdown(socket, SHUT_WR);
        close(socket);
    }

    const ConnectionLimits limits;
    socket_t socket = INVALID_SOCKET;
    httplib::ThreadPool answering{ANSWERING_THREADS};
    Gate gate;
    std::jthread thread;
};

HttpServer::HttpServer(int port, ConnectionLimits limits) : m_listener(std::make_unique<Listener>(limits)) {
    httplib::Server& server = *m_listener;
    server.set_payload_max_length(MAX_BODY_BYTES);
    server.set_tcp_nodelay(true);
    // The library's own options would let two backends share one port.
    server.set_socket_options([listener = m_listener.get()](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listener->socket = socket;
    });

    const int bound = port == 0 ? server.bind_to_any_port(HOST) : server.bind_to_port(HOST, port) ? port : -1;
    if (bound < 0) throw IOError(fmt::format("Cannot listen on port {} of {}", port, HOST));
    // The game asks for all the files of a track at once, which overflows the library's queue of five connections.
    listen(m_listener->socket, SOMAXCONN);
    m_url = fmt::format("http://{}:{}", HOST, bound);
}

HttpServer::~HttpServer() {
    if (m_listener->thread.joinable()) {
        m_listener->stop();
        m_listener->thread.join();
    } else {
        close(m_listener->socket);
    }
    m_listener->gate.Stop();
    m_listener->answering.shutdown();
}

void HttpServer::Start(Handler handler) {
    const httplib::Server::Handler serve = [handler = std::move(handler)](const auto& asked, auto& answer) {
        const Response response = handler({.method = asked.method,
                                           .path = asked.path,
                                           .query = {asked.params.begin(), asked.params.end()},
                                           .headers = {asked.headers.begin(), asked.headers.end()},
                                           .body = asked.body});
        answer.status = response.status;
        answer.set_content(response.body, response.contentType);
        if (!response.location.empty()) answer.set_header("Location", response.location);
        for (const auto& [name, value] : response.headers) answer.set_header(name, value);
    };
    httplib::Server& server = *m_listener;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    m_listener->gate.Start();
    m_listener->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // before this, it would not hear `stop`
}

}  // namespace Scrimlands::Backend
