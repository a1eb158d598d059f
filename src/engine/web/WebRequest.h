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
    void Poll();
    bool WaitUntil(std::chrono::steady_clock::time_point deadline) const;

    const HttpCall m_call;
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

    /// Waits in real time until the next `Update` can complete every request in flight; false if `limit` came first.
    /// A game on a stepped clock calls it before each frame, so that its time does not outrun the network.
    bool WaitForAnswers(std::chrono::milliseconds limit = std::chrono::seconds(30)) const;

private:
    std::vector<Weak<WebRequest>> m_requests;
};

}  // namespace engine
