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
};

/// Listens on the loopback interface, and calls its handler on threads of its own.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    /// A longer body is answered with 413, and never reaches the handler.
    static constexpr size_t MAX_BODY_BYTES = 8 << 20;

    /// Takes the port, or a free one for 0. Raises `IOError`.
    explicit HttpServer(int port);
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
