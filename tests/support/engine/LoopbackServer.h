#pragma once

#include "engine/web/Http.h"

namespace Testing {

/// A real HTTP server on a free port of this machine, which gives scripted answers and records what it is asked.
/// A path without a script is answered with 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// As it was sent, without the "?".
        std::string query;
        engine::HttpHeaders headers;
        std::string body;

        std::optional<std::string> Header(std::string_view name) const { return engine::FindHeader(headers, name); }
    };

    enum class Fault {
        NONE,
        /// Sends nothing until `Release`.
        HANG,
        /// Sends half of the body, and the rest after `Release`.
        STALL,
        /// Sends half of the body and hangs up.
        CUT,
    };

    struct Answer {
        int status = 200;
        std::string body;
        engine::HttpHeaders headers;
        Fault fault = Fault::NONE;
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Answer(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" followed by the path.
    std::string Url(std::string_view path = {}) const;

    /// An address at which connections are refused.
    static std::string RefusingUrl(std::string_view path = {});

    /// Scripts a path, for any method: the answers are given in turn, and the last one from then on.
    void Script(const std::string& path, std::vector<Answer> answers);
    void On(const std::string& path, Answer answer) { Script(path, {std::move(answer)}); }
    void Handle(const std::string& path, Handler handler);

    /// Lets the answers that hang or stall go on, now and from now on.
    void Release();

    /// The requests so far, to one path or to any.
    std::vector<Request> Requests(std::string_view path = {}) const;

    /// Waits until that many requests have arrived in all; false after ten seconds.
    bool WaitForRequests(size_t count) const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};

}  // namespace Testing
