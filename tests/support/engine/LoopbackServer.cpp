/*
 * Runs an HTTP server on a thread of its own and answers each request from a table of handlers by
 * path. A request is recorded first, then its handler gives the answer, and then the answer's
 * fault decides how the reply is sent. One mutex guards the handlers, the records and the released
 * flag, and one condition variable wakes both the faults that wait for release and the tests that
 * wait for requests.
 */
#include "support/engine/LoopbackServer.h"

#include <httplib.h>

namespace Testing {

struct LoopbackServer::State {
    void Serve(const httplib::Request& asked, httplib::Response& response) {
        const Answer answer = AnswerTo(asked);
        // Waits after the request is recorded, so a test can see it arrive while the reply still
        // hangs.
        if (answer.fault == Fault::HANG) AwaitRelease();
        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        if (answer.fault != Fault::STALL && answer.fault != Fault::CUT) {
            response.body = answer.body;
            return;
        }
        // Holds the answer by value because the library calls this after `Serve` has returned. Of
        // a body of 5 bytes it sends 2, then 3 after the release. The full length is announced up
        // front, so a cut leaves the client short.
        const auto sendInHalves = [this, answer](size_t, size_t size, httplib::DataSink& sink) {
            sink.write(answer.body.data(), size / 2);
            if (answer.fault == Fault::CUT) return false;
            AwaitRelease();
            return sink.write(answer.body.data() + size / 2, size - size / 2);
        };
        response.set_content_provider(answer.body.size(), "application/octet-stream", sendInHalves);
    }

    Answer AnswerTo(const httplib::Request& asked) {
        const size_t mark = asked.target.find('?');
        const Request request{asked.method, asked.path, mark == std::string::npos ? "" : asked.target.substr(mark + 1),
                              engine::HttpHeaders(asked.headers.begin(), asked.headers.end()), asked.body};
        std::unique_lock lock(mutex);
        requests.push_back(request);
        changed.notify_all();
        // Copied so that it runs without the lock: a slow handler holds up no other request, and
        // it may call `Requests` itself. An unknown path yields an empty handler, hence the 404.
        const Handler handler = handlers[request.path];
        lock.unlock();
        return handler ? handler(request) : Answer{.status = 404};
    }

    void AwaitRelease() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return released; });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
    bool released = false;

    httplib::Server server;
    int port = 0;
    // Declared last so that it is destroyed, and thereby joined, before the server and the mutex
    // it uses.
    std::jthread listener;
};

LoopbackServer::LoopbackServer() : m_state(std::make_unique<State>()) {
    httplib::Server& server = m_state->server;
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, m_state.get());
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    server.set_keep_alive_max_count(1);  // an idle connection would hold up the server's end
    server.set_tcp_nodelay(true);
    server.set_socket_options([](socket_t) {});  // by default the port could be shared with another test's server
    m_state->port = server.bind_to_any_port("127.0.0.1");
    if (m_state->port < 0) throw Kandrel::IOError("No loopback port is free");
    m_state->listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a reply still waiting for release would keep the listener from ending, and
    // its join would block.
    Release();
    m_state->server.stop();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_state->port, path);
}

std::string LoopbackServer::RefusingUrl(std::string_view path) {
    return fmt::format("http://127.0.0.1:1{}", path);
}

void LoopbackServer::Script(const std::string& path, std::vector<Answer> answers) {
    // The handler is copied for each request, so the copies share one counter. Two answers are
    // given as 0, 1, 1 and so on. The list needs at least one answer, or `at` throws.
    Handle(path, [answers = std::move(answers), turn = std::make_shared<std::atomic<size_t>>()](const Request&) {
        return answers.at(std::min((*turn)++, answers.size() - 1));
    });
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(m_state->mutex);
    m_state->handlers[path] = std::move(handler);
}

void LoopbackServer::Release() {
    const std::lock_guard lock(m_state->mutex);
    m_state->released = true;
    m_state->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::string_view path) const {
    const std::lock_guard lock(m_state->mutex);
    std::vector<Request> requests = m_state->requests;
    std::erase_if(requests, [&](const Request& request) { return !path.empty() && request.path != path; });
    return requests;
}

bool LoopbackServer::WaitForRequests(size_t count) const {
    std::unique_lock lock(m_state->mutex);
    // Counts everything recorded since the start, on any path, including requests answered with
    // 404.
    return m_state->changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_state->requests.size() >= count; });
}

}  // namespace Testing
