/*
 * Declares the request that goes through the engine's web service, with the current attempt in
 * `m_request` and a timer that restarts with each attempt.
 */
#pragma once

#include "framework/services/http/IHttpRequest.h"

namespace engine {
class WebRequest;
}

namespace Tolvex {

/// A request over the network.
class HttpRequest : public IHttpRequest {
public:
    explicit HttpRequest(HttpRequestData data) : IHttpRequest(std::move(data)) {}

    /// Such an answer is never retried automatically.
    static bool IsErrorCodeFatal(int status);

    bool IsDone() const override;
    bool IsSlow() const override;
    float ElapsedTimeSeconds() const override { return m_elapsedTimeSeconds; }
    float DownloadProgress() const override;
    int StatusCode() const override;
    ByteSpan ResponseContent() const override;
    // A status such as 408, which a forced timeout reports, or 0, for no answer, is not fatal, so
    // it leaves a retry open until the count is used up.
    bool CanRetry() const override { return !IsErrorCodeFatal(StatusCode()) && RetryCount() < MaxRetries(); }

private:
    void Transmit() override;
    void Update() override;
    void Cancel() override;
    std::string TransportError() const override;

    Ptr<engine::WebRequest> m_request;
    float m_elapsedTimeSeconds = 0;
    mutable float m_downloadProgress = 0;
};

}  // namespace Tolvex
