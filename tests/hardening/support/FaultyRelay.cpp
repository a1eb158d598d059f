/*
 * Listens on a loopback port, passes each request to the target's port and gives the answer back,
 * sometimes spoiled by a fault. One thread accepts, and each connection gets a detached thread
 * that carries one request and one answer and then closes. The fault is picked only after the
 * target has answered, so the target has handled the request even when the client sees a failure.
 * The mutex guards the counts, the open sockets and the number of running threads, which the
 * destructor waits on before the object goes away.
 */
#include "hardening/support/FaultyRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/web/Url.h"
#include "foundation/text/Strings.h"

namespace Scrimlands::Hardening {
namespace {

constexpr std::string_view HEAD_END = "\r\n\r\n";
constexpr int POLL_MILLISECONDS = 100;
/// A request or answer that says nothing for this long is given up.
constexpr int QUIET_LIMIT_MILLISECONDS = 60'000;

uint64_t Mix(uint64_t hash, std::string_view text) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return hash;
}

// Stirs a number into the hash and spreads its bits, so that neighbouring values such as
// occurrence 0 and 1 give unrelated draws.
uint64_t Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    return hash ^ (hash >> 33);
}

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a signal that would end the process.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(size_t(sent));
    }
    return true;
}

/// The value of Content-Length in a message's head; none when it has none.
std::optional<size_t> ContentLength(std::string_view head) {
    for (const std::string& line : Split(head, '\n')) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos || !EqualsIgnoreCase(Trim(line.substr(0, colon)), "content-length")) continue;
        try {
            // stoull throws when there are no digits or the number is too large; the message then
            // counts as having no length.
            return size_t(std::stoull(Trim(line.substr(colon + 1))));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// Reads one HTTP message: its head, and a body of its Content-Length, or to the end when `toEnd` and it has none.
/// None when the other end closes first, or falls quiet, or when `stopping` is set.
std::optional<std::string> ReadMessage(int socket, bool toEnd, const std::atomic<bool>& stopping) {
    std::string message;
    std::optional<size_t> total;
    int quiet = 0;
    char buffer[16384];
    for (;;) {
        // Looked for again after each read until found, since the blank line may arrive split over
        // two reads. A head end at 96 with a Content-Length of 50 gives a total of 96 + 4 + 50 =
        // 150.
        if (!total) {
            const size_t end = message.find(HEAD_END);
            if (end != std::string::npos) {
                const std::optional<size_t> length = ContentLength(std::string_view(message).substr(0, end));
                if (length)
                    total = end + HEAD_END.size() + *length;
                else if (!toEnd)
                    total = end + HEAD_END.size();
            }
        }
        if (total && message.size() >= *total) return message.substr(0, *total);
        // Comes after the check for a complete message, so one that has fully arrived is still
        // returned while stopping.
        if (stopping || quiet >= QUIET_LIMIT_MILLISECONDS) return std::nullopt;

        pollfd wanted{.fd = socket, .events = POLLIN};
        const int ready = poll(&wanted, 1, POLL_MILLISECONDS);
        if (ready < 0) return std::nullopt;
        if (ready == 0) {
            quiet += POLL_MILLISECONDS;
            continue;
        }
        // Only unbroken silence counts towards the limit: 600 empty polls in a row, and any byte
        // starts the count anew.
        quiet = 0;
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got < 0) return std::nullopt;
        if (got == 0) {
            // Without a length, the close of the connection is what marks the end of the body.
            // With a length, an early close means a part is missing, so nothing is returned.
            if (toEnd && !total && message.find(HEAD_END) != std::string::npos) return message;
            return std::nullopt;
        }
        message.append(buffer, size_t(got));
    }
}

// Connects to loopback whatever host the target names; the caller owns the socket, and -1 means
// failure.
int ConnectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) return -1;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socket;
}

}  // namespace

std::string_view FaultyRelay::Name(Fault fault) {
    switch (fault) {
        case Fault::NONE: return "none";
        case Fault::DROP: return "dropped";
        case Fault::DELAY: return "delayed";
        case Fault::CUT: return "cut off";
        case Fault::UNAVAILABLE: return "503";
        case Fault::SCRAMBLE: return "scrambled";
    }
    return "";
}

FaultyRelay::FaultyRelay(Options options) : m_options(std::move(options)) {
    const std::optional<engine::Url> target = engine::Url::Parse(m_options.target);
    if (!target || target->port.empty()) throw IOError("The relay needs a target with a port: " + m_options.target);
    m_targetPort = std::stoi(target->port);

    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free port; getsockname then reads which one for the relay's
    // own address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (m_listener >= 0) close(m_listener);
        throw IOError("The relay cannot listen on loopback");
    }
    m_url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    // Started last, when the listener and the address are ready.
    m_acceptor = std::jthread([this] { Accept(); });
}

FaultyRelay::~FaultyRelay() {
    m_stopping = true;
    // Assigning an empty thread joins the acceptor, so from here on no new connection can be
    // added.
    m_acceptor = {};
    std::unique_lock lock(m_mutex);
    // Wakes threads blocked on a socket but leaves the closing to them, as they still use the
    // descriptor.
    for (const int socket : m_open) shutdown(socket, SHUT_RDWR);
    m_ended.wait(lock, [this] { return m_serving == 0; });
    close(m_listener);
}

std::map<FaultyRelay::Fault, int> FaultyRelay::Counts() const {
    const std::lock_guard lock(m_mutex);
    return m_counts;
}

int FaultyRelay::Answers() const {
    const std::lock_guard lock(m_mutex);
    return m_answers;
}

void FaultyRelay::Accept() {
    while (!m_stopping) {
        pollfd wanted{.fd = m_listener, .events = POLLIN};
        // The timeout lets the loop notice the stop flag within about 100 ms when nobody connects.
        if (poll(&wanted, 1, POLL_MILLISECONDS) <= 0) continue;
        const int client = accept(m_listener, nullptr, nullptr);
        if (client < 0) continue;
        const std::lock_guard lock(m_mutex);
        m_open.push_back(client);
        // Raised before the thread starts, so the destructor cannot see zero while a connection is
        // about to be served.
        ++m_serving;
        std::thread([this, client] {
            Serve(client);
            const std::lock_guard ended(m_mutex);
            --m_serving;
            m_ended.notify_all();
        }).detach();
    }
}

FaultyRelay::Fault FaultyRelay::Choose(std::string_view method, std::string_view path) {
    const std::string key = fmt::format("{} {}", method, path);
    const std::lock_guard lock(m_mutex);
    // Counted per method and path even while faults are off, so the number of a request does not
    // depend on when they are switched on.
    const int occurrence = m_seen[key]++;
    ++m_answers;
    if (!m_enabled || m_options.faults.empty()) return Fault::NONE;
    if (!m_options.path.empty() && path != m_options.path) return Fault::NONE;
    // The draw rests on the seed, the method and path, and how often they were seen, not on the
    // order in which different requests arrive. The third "GET /a" meets the same fate in each run
    // with the same seed and options.
    const uint64_t hash = Mix(Mix(Mix(0xcbf29ce484222325ULL, m_options.seed), key), uint64_t(occurrence));
    // Keeps 53 bits, as many as a double holds exactly, for a draw from 0 up to but not including
    // 1: a rate of 0 never faults, a rate of 1 always does.
    const double draw = double(hash >> 11) / double(uint64_t{1} << 53);
    if (draw >= m_options.rate) return Fault::NONE;
    const Fault fault = m_options.faults[Mix(hash, 7) % m_options.faults.size()];
    ++m_counts[fault];
    return fault;
}

void FaultyRelay::Serve(int client) {
    // Removed and closed under one lock: the system may reuse a closed descriptor's number, and
    // the destructor must not shut down a stranger's socket.
    const auto forget = [this](int socket) {
        const std::lock_guard lock(m_mutex);
        std::erase(m_open, socket);
        close(socket);
    };
    const int on = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const std::optional<std::string> request = ReadMessage(client, false, m_stopping);
    const int upstream = request ? ConnectTo(m_targetPort) : -1;
    if (upstream < 0) {
        forget(client);
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_open.push_back(upstream);
    }
    std::optional<std::string> answer;
    if (SendAll(upstream, *request)) answer = ReadMessage(upstream, true, m_stopping);
    forget(upstream);
    if (!answer) {
        forget(client);
        return;
    }

    // "METHOD /path?query HTTP/1.1"
    const std::vector<std::string> words = Split(request->substr(0, request->find('\r')), ' ');
    const std::string method = words.empty() ? "" : words[0];
    const std::string target = words.size() > 1 ? words[1] : "";
    // The query is left out, so /a?x=1 and /a?x=2 share one count.
    const std::string path = target.substr(0, target.find('?'));
    const Fault fault = Choose(method, path);
    const size_t bodyStart = std::min(answer->size(), answer->find(HEAD_END) + HEAD_END.size());
    switch (fault) {
        case Fault::NONE: SendAll(client, *answer); break;
        case Fault::DROP: break;
        case Fault::DELAY:
            // Sleeps in steps so that stopping is not held up by a long delay; 250 ms takes three
            // steps.
            for (auto waited = std::chrono::milliseconds(0); waited < m_options.delay && !m_stopping;
                 waited += std::chrono::milliseconds(POLL_MILLISECONDS))
                std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MILLISECONDS));
            SendAll(client, *answer);
            break;
        case Fault::CUT:
            // The head goes out whole, so with a Content-Length of 1000 the client is promised
            // 1000 bytes and gets 500.
            SendAll(client, std::string_view(*answer).substr(0, bodyStart + (answer->size() - bodyStart) / 2));
            break;
        case Fault::UNAVAILABLE:
            SendAll(client, "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            break;
        case Fault::SCRAMBLE: {
            std::string scrambled = *answer;
            const size_t body = scrambled.size() - bodyStart;
            uint64_t hash = Mix(m_options.seed, target);
            // Touches the body only, and the length stays the same; 200 bytes get three changes.
            // An empty body is skipped, which also avoids a remainder by zero.
            for (size_t i = 0; body > 0 && i < std::max<size_t>(1, body / 64); ++i) {
                hash = Mix(hash, i);
                scrambled[bodyStart + hash % body] ^= char(1 + (hash >> 32) % 255);
            }
            SendAll(client, scrambled);
            break;
        }
    }
    // Tells the client that nothing more will come; for a dropped answer this end is all it sees.
    shutdown(client, SHUT_WR);
    forget(client);
}

}  // namespace Scrimlands::Hardening
