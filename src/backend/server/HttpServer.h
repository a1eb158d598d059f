#pragma once

#include "engine/web/Http.h"

namespace Scrimlands::Backend {

struct Request {
    std::string method;
    std::string path;
    /// Unescaped.
    std::map<std::string, std::string> query;
    engine::HttpHeaders headers;
    std::string body;

    // Empty when there is none.
    std::string Header(std::string_view name) const { return engine::FindHeader(headers, name).value_or(""); }
    std::string Query(const std::string& name) const { return query.contains(name) ? query.at(name) : ""; }
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    /// Where a redirect leads.
    std::string location;
    /// Any others, such as a sign-in's challenge.
    engine::HttpHeaders headers;
};

/// How long a connection may take. A connection that is slower is answered with 408 and closed.
struct ConnectionLimits {
    /// From its opening to the end of its request's headers.
    std::chrono::milliseconds headers{5000};
    /// From there to the end of its body.
    std::chrono::milliseconds body{30000};
    /// For the whole answer to be taken.
    std::chrono::milliseconds answer{30000};
};

/// Listens on the loopback interface, and calls its handler on threads of its own. A request reaches a thread only
/// once the whole of it has come, so that connections that are slow or idle hold none.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    /// A longer body is answered with 413, and never reaches the handler.
    static constexpr size_t MAX_BODY_BYTES = 8 << 20;
    /// Longer headers are answered with 431.
    static constexpr size_t MAX_HEADER_BYTES = 64 << 10;
    /// Connections whose requests have not all come. Beyond this many, the one that has waited longest is closed.
    static constexpr size_t MAX_WAITING_CONNECTIONS = 256;

    /// Takes the port, or a free one for 0. Raises `IOError`.
    explicit HttpServer(int port, ConnectionLimits limits = {});
    /// Waits for the requests that are being answered.
    ~HttpServer();

    /// "http://127.0.0.1:PORT".
    const std::string& Url() const { return m_url; }

    void Start(Handler handler);

private:
    struct Listener;

    std::unique_ptr<Listener> m_listener;
    std::string m_url;
};

}  // namespace Scrimlands::Backend
