#include "backend/server/HttpServer.h"

#include <httplib.h>

namespace Scrimlands::Backend {
namespace {

constexpr char HOST[] = "127.0.0.1";

}  // namespace

struct HttpServer::Listener {
    httplib::Server server;
    socket_t socket = INVALID_SOCKET;
    std::jthread thread;
};

HttpServer::HttpServer(int port) : m_listener(std::make_unique<Listener>()) {
    httplib::Server& server = m_listener->server;
    server.set_payload_max_length(MAX_BODY_BYTES);
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1);  // an idle connection would hold a thread, and hold up the server's end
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
        m_listener->server.stop();
    } else {
        close(m_listener->socket);
    }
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
    };
    httplib::Server& server = m_listener->server;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    m_listener->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // before this, it would not hear `stop`
}

}  // namespace Scrimlands::Backend
