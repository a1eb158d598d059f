#pragma once

#include "engine/web/Http.h"

namespace engine {

/// A call that runs in the background and is polled from the main thread. Made by `WebClient::Send`. It ends only
/// in `WebClient::Update` or by `Abort`, so it does not change within a frame. Dropping it aborts it.
class WebRequest : public Object {
public:
    explicit WebRequest(HttpCall call);
    ~WebRequest() override;

    const HttpCall& Call() const { return m_call; }
    bool IsDone() const { return m_answer.result != WebResult::IN_PROGRESS; }

    /// Empty, and `IN_PROGRESS`, until the request is done.
    const HttpAnswer& Answer() const { return m_answer; }

    /// 0..1.
    float DownloadProgress() const;
    float UploadProgress() const;
    int64_t DownloadedBytes() const;
    int64_t UploadedBytes() const;

    /// Ends a running request at once as a `CONNECTION_ERROR`, without raising `OnCompleted`.
    void Abort();

    Event<WebRequest&> OnCompleted;

private:
    friend class WebClient;
    struct Worker;

    void Finish(HttpAnswer answer);
    void Poll(std::chrono::milliseconds patience);
    bool WaitUntil(std::chrono::steady_clock::time_point deadline) const;

    const HttpCall m_call;
    const std::chrono::steady_clock::time_point m_sentAt = std::chrono::steady_clock::now();
    HttpAnswer m_answer;
    int64_t m_uploadedBytes = 0;
    std::unique_ptr<Worker> m_worker;
};

/// Starts web requests and completes them once a frame.
class WebClient {
public:
    [[nodiscard]] Ptr<WebRequest> Send(HttpCall call);
    [[nodiscard]] Ptr<WebRequest> Get(std::string url) { return Send({.url = std::move(url)}); }

    /// Completes the requests whose answers have arrived, in the order of their sending.
    void Update();

    /// How many requests are held by someone and are not done.
    size_t InFlightCount() const;

    /// How long after its sending, in real time, `Update` waits for a request's answer. An engine on a stepped clock
    /// is patient, so that its time does not outrun the network; a test of an answer that hangs sets zero.
    void SetPatience(std::chrono::milliseconds patience) { m_patience = patience; }

    /// Waits in real time until the next `Update` can complete every request in flight; false if `limit` came first.
    bool WaitForAnswers(std::chrono::milliseconds limit = std::chrono::seconds(30)) const;

private:
    std::vector<Weak<WebRequest>> m_requests;
    std::chrono::milliseconds m_patience{0};
};

}  // namespace engine
