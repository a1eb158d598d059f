/*
 * Carries a client request through an in-process backend. `Transmit` raises a static event,
 * `MockServer` queues the request with a delay, and `Update` counts that delay down before `Route`
 * picks the handler by method and path. Handlers answer by writing into the shared
 * `MockServerWebRequest`, which the client polls until `isDone`.
 */
#include "framework/services/mock/MockServer.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/web/Url.h"
#include "foundation/text/Strings.h"
#include "framework/app/Log.h"

namespace Tolvex {

void MockServerRequest::Transmit() {
    // Each transmission gets a fresh object, so an earlier answer or error does not show through.
    m_request = New<MockServerWebRequest>();
    m_request->method = engine::EnumName(Method());
    m_request->url = Url();
    m_request->headers = Data().headers;
    m_request->data = Data().body.value_or(Bytes());
    MockServerWebRequest::OnWebRequestSent.Raise(*m_request);
}

Mock::Request::Request(MockServerWebRequest& webRequest, float answerDelay)
    : clientRequest(&webRequest), delay(answerDelay) {
    const std::string& text = webRequest.url;
    // A text without a scheme gets one before parsing. If parsing fails, an empty URL stands in
    // and the request goes on to routing.
    const engine::Url url = engine::Url::Parse(Contains(text, "://") ? text : "mock://" + text).value_or(engine::Url());
    route = url.path;
    for (const std::string& parameter : Split(url.query, '&')) {
        const size_t equals = parameter.find('=');
        // A parameter without "=" is dropped. Only the first "=" separates, so "a=b=c" gives "a"
        // the value "b=c"; a repeated name keeps its last value. Unescaping comes after the split,
        // so that escaped separators stay inside names and values.
        if (equals == parameter.npos) continue;
        queryParameters[engine::UnescapeUrl(parameter.substr(0, equals))] =
            engine::UnescapeUrl(parameter.substr(equals + 1));
    }
}

void MockServerImplementation::Start() {
    const std::vector<BackendRoute> routes = Routes();
    std::string report = fmt::format("Added {} endpoints \n", routes.size());
    for (const BackendRoute& route : routes) {
        if (!m_handlersByMethodAndPath.try_emplace({route.method, route.path}, route.handler).second) {
            throw std::invalid_argument(fmt::format("Two routes for {} {}", route.method, route.path));
        }
        report += fmt::format("{} {}\n", route.method, route.path);
    }
    Log::Info("MOCK SERVER", report);
}

void MockServerImplementation::Update() {
    // The queue is taken out before the walk, so a handler may cause new requests without
    // disturbing the loop. Those join the new queue and wait for the next update.
    for (Mock::Request& request : std::exchange(m_ongoingRequests, {})) {
        request.delayTimer += engine::Engine::Current().Time().UnscaledDeltaTime();
        // With a delay of 0.2 and 0.05 seconds passed, progress is 0.25.
        request.clientRequest->progress = std::min(request.delayTimer / request.delay, 1.0f);
        if (request.delayTimer < request.delay) {
            m_ongoingRequests.push_back(std::move(request));
        } else {
            Route(request);
        }
    }
}

void MockServerImplementation::Route(const Mock::Request& request) {
    const std::string& method = request.clientRequest->method;
    const auto found = m_handlersByMethodAndPath.find({method, request.route});
    if (found == m_handlersByMethodAndPath.end())
        return ErrorResponse(request, fmt::format("No route for {} {}", method, request.route));
    // A handler that fails still ends the request, as the client would otherwise keep waiting.
    if (!RunGuarded("a mock route", [&] { found->second(request); })) ErrorResponse(request, "The handler failed");
}

void MockServerImplementation::Dispose() {
    m_ongoingRequests.clear();
    m_handlersByMethodAndPath.clear();
}

void MockServerImplementation::Response(const Mock::Request& request, Bytes bytes) {
    request.clientRequest->downloadedData = std::move(bytes);
    request.clientRequest->isDone = true;
}

void MockServerImplementation::ErrorResponse(const Mock::Request& request, std::string error) {
    // An empty error means success to the client, so a failure without text gets one.
    request.clientRequest->error = error.empty() ? "Failed" : std::move(error);
    request.clientRequest->isDone = true;
}

void MockServer::Start(Ptr<MockServerImplementation> implementation) {
    m_implementation = std::move(implementation);
    // Routes are built before subscribing: if two collide, the exception leaves no subscription
    // behind.
    m_implementation->Start();
    MockServerWebRequest::OnWebRequestSent.Add(this, [this](MockServerWebRequest& request) {
        m_implementation->AddRequest({request, REQUEST_DELAY});
    });
}

void MockServer::Dispose() {
    // Unsubscribed first, because the callback dereferences the implementation that is released
    // below.
    MockServerWebRequest::OnWebRequestSent.Remove(this);
    if (m_implementation) m_implementation->Dispose();
    m_implementation.Reset();
}

}  // namespace Tolvex
