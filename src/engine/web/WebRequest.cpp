/*
 * Runs each HTTP call on a thread of its own and hands the answer to the thread that calls
 * `WebClient::Update`. A `WebRequest` owns a `Worker` until it is done; the worker's future
 * carries the answer, which `Poll` moves into the request before it raises `OnCompleted`. The
 * client holds its requests weakly, so keeping them alive is up to the callers.
 */
#include "engine/web/WebRequest.h"

#include <future>

namespace engine {

namespace {

float Fraction(int64_t done, int64_t total) {
    return total > 0 ? std::min(1.0f, float(done) / float(total)) : 0;
}

}  // namespace

struct WebRequest::Worker {
    explicit Worker(const HttpCall& call)
        : answer(std::async(std::launch::async, [this, &call] { return client.Send(call); })) {}
    // The abort comes first so that the future, destroyed next, has a short wait for the thread;
    // the client that the thread uses is destroyed last.
    ~Worker() { client.Abort(); }

    HttpClient client;
    std::future<HttpAnswer> answer;  // its end waits for the thread
};

WebRequest::WebRequest(HttpCall call) : m_call(std::move(call)), m_worker(std::make_unique<Worker>(m_call)) {}

WebRequest::~WebRequest() = default;

float WebRequest::DownloadProgress() const {
    if (!m_worker) return m_answer.status != 0;
    return Fraction(DownloadedBytes(), m_worker->client.CurrentProgress().toReceive);
}

float WebRequest::UploadProgress() const {
    if (!m_worker) return m_answer.status != 0;
    return Fraction(UploadedBytes(), m_worker->client.CurrentProgress().toSend);
}

int64_t WebRequest::DownloadedBytes() const {
    return m_worker ? m_worker->client.CurrentProgress().received.load() : std::ssize(m_answer.body);
}

int64_t WebRequest::UploadedBytes() const {
    return m_worker ? m_worker->client.CurrentProgress().sent.load() : m_uploadedBytes;
}

void WebRequest::Abort() {
    if (!IsDone()) Finish({.result = WebResult::CONNECTION_ERROR, .error = "Request aborted"});
}

void WebRequest::Finish(HttpAnswer answer) {
    m_answer = std::move(answer);
    // Read while the worker still exists, as its counters go with it.
    m_uploadedBytes = UploadedBytes();
    m_worker.reset();
}

void WebRequest::Poll(std::chrono::milliseconds patience) {
    // Patience counts from the sending: with 50 ms, a request sent 20 ms ago is waited for up to
    // 30 more, and zero merely checks.
    if (IsDone() || !WaitUntil(m_sentAt + patience)) return;
    Finish(m_worker->answer.get());
    OnCompleted.Raise(*this);
}

bool WebRequest::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
    return IsDone() || m_worker->answer.wait_until(deadline) == std::future_status::ready;
}

Ptr<WebRequest> WebClient::Send(HttpCall call) {
    auto request = New<WebRequest>(std::move(call));
    m_requests.emplace_back(request);
    return request;
}

void WebClient::Update() {
    // Over a copy, since a listener may send.
    for (const Weak<WebRequest>& request : std::vector(m_requests)) {
        if (request) RunGuarded("a web request's completion", [&] { request->Poll(m_patience); });
    }
    std::erase_if(m_requests, [](const Weak<WebRequest>& request) { return !request || request->IsDone(); });
}

size_t WebClient::InFlightCount() const {
    return std::ranges::count_if(m_requests, [](const auto& request) { return request && !request->IsDone(); });
}

bool WebClient::WaitForAnswers(std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // One deadline is shared, so the limit holds for all requests together rather than for each.
    return std::ranges::all_of(m_requests,
                               [&](const auto& request) { return !request || request->WaitUntil(deadline); });
}

}  // namespace engine
