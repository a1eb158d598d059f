#include "framework/services/http/HttpManager.h"

#include "engine/Engine.h"
#include "engine/web/WebRequest.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/services/http/HttpRequest.h"
#include "framework/services/http/HttpUtils.h"
#include "framework/services/http/Route.h"
#include "framework/services/mock/MockServerRequest.h"

namespace Tolvex {

namespace {

std::string Describe(const IHttpRequest& request) {
    return engine::EnumName(request.Method()) + " " + HttpUtils::Redacted(request.Url());
}

HttpRequestVisualization Visualize(const IHttpRequest& request) {
    std::string status = "200 OK";
    if (!request.IsSent()) {
        status = "Not sent";
    } else if (!request.IsDone()) {
        status = "Pending...";
    } else if (request.HasErrors()) {
        status = fmt::format("{} ERROR", request.StatusCode());
    }
    return {request.Url(), request.ElapsedTimeSeconds(), status};
}

}  // namespace

bool HttpManager::IsConnectionError(int status) {
    return status == 0 || status == 408 || status == 429 || status == 503 || status == 504;
}

void HttpManager::HandleError(IHttpRequest& request) {
    Log::HttpError(fmt::format("Handle error: {}", request.StatusCode()));
    if (!IsConnectionError(request.StatusCode()))
        return App::Instance().PromptFatalError(request.ResponseContentAsString());

    HttpManager* manager = &App::HttpManager();
    App::Instance().PromptConnectionError(
        Bind(manager, [manager, failed = Ptr<IHttpRequest>(&request)] { manager->ResendRequest(*failed); }));
}

Ptr<IHttpRequest> HttpManager::SendRequest(const Route& route, const std::string& host) {
    return SendRequest(route.ToRequestData(host));
}

Ptr<IHttpRequest> HttpManager::SendRequest(HttpRequestData data) {
    if ((data.method == HttpMethod::POST || data.method == HttpMethod::PUT) && !data.body) {
        throw std::invalid_argument(fmt::format("[HTTP] Content cannot be null. Method: {} Url: {}",
                                                engine::EnumName(data.method), HttpUtils::Redacted(data.url)));
    }

    const HttpRequestOptions options = data.options;
    Ptr<IHttpRequest> request;
    if (options.requestType == RequestType::MockServerRequest) {
        request = New<MockServerRequest>(std::move(data));
    } else {
        request = New<HttpRequest>(std::move(data));
    }
    if (!options.suppressDebugLogs)
        Log::HttpInfo(fmt::format("Send {} - {}\n", engine::EnumName(options.requestType), Describe(*request)));

    if (options.queue) {
        m_queue.push_back(request);
        SendNextQueued();
    } else {
        m_requests.push_back(request);
        request->Send();
    }
    return request;
}

Ptr<IHttpRequest> HttpManager::SendFileDownloadRequest(HttpMethod method, std::string url,
                                                       std::shared_ptr<IResponseHandler> handler) {
    return SendRequest({.method = method,
                        .url = std::move(url),
                        .options = {.queue = false},
                        .isFileDownload = true,
                        .handler = std::move(handler)});
}

void HttpManager::ResendRequest(IHttpRequest& request) {
    if (!request.IsFinished()) return;  // a second press of the prompt's button
    request.m_data.isForcedTimeout = false;
    m_requests.emplace_back(&request);
    Retry(request);
}

void HttpManager::Update() {
    // The slot stays taken during the callback, so that what this sends goes behind what is waiting already.
    if (m_queueRequest && Advance(*m_queueRequest)) {
        Finish(*m_queueRequest);
        m_queueRequest.Reset();
    }
    SendNextQueued();

    for (const Ptr<IHttpRequest>& request : std::vector(m_requests)) {
        if (!Advance(*request)) continue;
        std::erase(m_requests, request);
        Finish(*request);
    }
}

bool HttpManager::FlushQueue(std::chrono::milliseconds limit) {
    constexpr std::chrono::milliseconds POLL{10};
    engine::WebClient& web = engine::Engine::Current().Web();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (m_queueRequest || !m_queue.empty()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds::zero()) return false;
        web.WaitForAnswers(std::min(left, POLL));
        web.Update();
        Update();
    }
    return true;
}

void HttpManager::SendNextQueued() {
    if (m_queueRequest || m_queue.empty()) return;
    m_queueRequest = m_queue.front();
    m_queue.pop_front();
    m_queueRequest->Send();
}

bool HttpManager::Advance(IHttpRequest& request) {
    if (request.IsAborted()) return true;
    request.Update();
    if (!request.IsDone()) return false;
    if (!request.HasErrors() || !request.CanRetry()) return true;
    Retry(request);
    return false;
}

void HttpManager::Retry(IHttpRequest& request) {
    ++request.m_retryCount;
    Log::HttpError(fmt::format("Retry {}/{} - {}", request.RetryCount(), request.MaxRetries(), Describe(request)));
    request.Send();
}

void HttpManager::Finish(IHttpRequest& request) {
    request.m_isFinished = true;
    if (request.IsAborted()) return;

    const bool failed = request.HasErrors();
    if (failed) {
        Log::HttpError(fmt::format("Failure: {} - {}\n{}\n", request.Error(), Describe(request),
                                   request.ResponseContentAsString()));
    } else if (!request.Options().suppressDebugLogs) {
        Log::HttpInfo(fmt::format("Success {} - {}\nSize: {}kB", request.StatusCode(), Describe(request),
                                  request.ResponseContent().size() / 1024));
    }
    if (IResponseHandler* handler = request.m_data.handler.get()) {
        RunGuarded("a request's callback", [&] { failed ? handler->OnFailure(request) : handler->OnSuccess(request); });
    }
}

HttpVisualizations HttpManager::GetVisualizations() const {
    HttpVisualizations all;
    for (const auto& request : m_queue) all.queuedRequests.push_back(Visualize(*request));
    for (const auto& request : m_requests) all.unqueuedRequests.push_back(Visualize(*request));
    return all;
}

void HttpManager::OnDispose() {
    // The queued request in flight is left alone: nothing updates it any more, so it calls nobody.
    m_queueRequest.Reset();
    for (const auto& request : std::exchange(m_queue, {})) request->Abort();
    for (const auto& request : std::exchange(m_requests, {})) request->Abort();
}

}  // namespace Tolvex
