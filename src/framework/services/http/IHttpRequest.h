#pragma once

#include "framework/services/http/HttpRequestOptions.h"

namespace Tolvex {

class IHttpRequest;

template <class Response>
using ResponseCallback = std::function<void(const Response&)>;
using FailureCallback = std::function<void(IHttpRequest&)>;

/// Hears how a request has ended.
class IResponseHandler {
public:
    virtual ~IResponseHandler() = default;
    virtual void OnSuccess(IHttpRequest& request) = 0;
    virtual void OnFailure(IHttpRequest& request) = 0;
};

/// Everything that a request is made from.
struct HttpRequestData {
    HttpMethod method = HttpMethod::GET;
    std::string url;
    NameValues headers;
    std::optional<Bytes> body;
    HttpRequestOptions options;
    /// A file download has no timeout.
    bool isFileDownload = false;
    /// Sends nothing, and times out.
    bool isForcedTimeout = false;
    std::shared_ptr<IResponseHandler> handler;
};

/// One call with its retries, over the network or to the mock server. The `HttpManager` owns and drives it.
class IHttpRequest : public Object {
public:
    HttpMethod Method() const { return m_data.method; }
    const std::string& Url() const { return m_data.url; }
    const HttpRequestOptions& Options() const { return m_data.options; }
    bool IsFileDownload() const { return m_data.isFileDownload; }
    bool IsForcedTimeout() const { return m_data.isForcedTimeout; }

    bool IsSent() const { return m_isSent; }
    /// The current attempt has ended.
    virtual bool IsDone() const = 0;
    /// No attempt will follow.
    bool IsFinished() const { return m_isFinished; }
    bool IsAborted() const { return m_aborted; }
    virtual bool IsSlow() const { return false; }
    /// Since the last attempt was sent.
    virtual float ElapsedTimeSeconds() const { return 0; }
    /// 0..1; never decreases.
    virtual float DownloadProgress() const = 0;

    /// 0 when no answer has arrived.
    virtual int StatusCode() const = 0;
    bool HasErrors() const { return !Error().empty(); }
    std::string Error() const { return m_rejection.empty() ? TransportError() : m_rejection; }
    virtual ByteSpan ResponseContent() const = 0;
    std::string ResponseContentAsString() const { return std::string(AsText(ResponseContent())); }

    virtual bool CanRetry() const { return false; }
    int RetryCount() const { return m_retryCount; }
    int MaxRetries() const { return Options().retries; }

    /// Ends the request without a callback.
    void Abort();
    /// For a handler: the answer has arrived but is of no use.
    void Reject(std::string reason) { m_rejection = std::move(reason); }

protected:
    explicit IHttpRequest(HttpRequestData data) : m_data(std::move(data)) {}

    const HttpRequestData& Data() const { return m_data; }

private:
    friend class HttpManager;

    void Send();

    virtual void Transmit() = 0;
    virtual void Update() {}
    virtual void Cancel() {}
    /// Empty unless the attempt has failed.
    virtual std::string TransportError() const = 0;

    HttpRequestData m_data;
    std::string m_rejection;
    int m_retryCount = 0;
    bool m_isSent = false;
    bool m_isFinished = false;
    bool m_aborted = false;
};

}  // namespace Tolvex
