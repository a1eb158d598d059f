#pragma once

#include "framework/services/http/IHttpRequest.h"

namespace Tolvex {

/// What passes between a request and the mock server, in place of the network.
struct MockServerWebRequest : Object {
    std::string method;
    std::string url;
    NameValues headers;
    Bytes data;

    bool isDone = false;
    float progress = 0;
    /// Empty unless it has failed.
    std::string error;
    Bytes downloadedData;

    static inline Event<MockServerWebRequest&> OnWebRequestSent;
};

/// A request that the mock server answers. Without a server it never ends.
class MockServerRequest : public IHttpRequest {
public:
    explicit MockServerRequest(HttpRequestData data) : IHttpRequest(std::move(data)) {}

    bool IsDone() const override { return m_request->isDone; }
    float DownloadProgress() const override { return m_request->progress; }
    int StatusCode() const override { return 0; }
    ByteSpan ResponseContent() const override { return m_request->downloadedData; }

private:
    void Transmit() override;
    std::string TransportError() const override { return m_request->error; }

    Ptr<MockServerWebRequest> m_request = New<MockServerWebRequest>();
};

}  // namespace Tolvex
